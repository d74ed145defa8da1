#pragma once
// The attach-files dialog and the routines behind every attached file: a chosen file is copied at
// once into the one flat folder Documenti_Allegati of the program folder, and a card keeps only its
// bare name.
#include <QString>
#include <array>

#include "common/forms.h"
#include "common/handback.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace attachments {
// The folder that holds every attached file.
QString folder();
// The file a card's name stands for, or empty when the name is not a bare file name (empty, "." or
// "..", or holding a path separator): such a name is never opened.
QString filePath(const QString& name);
}  // namespace attachments

// The open dialog dlgFile; the chosen file, or empty when the user cancels.
QString ChooseAttachment(QWidget* parent);
// Copies `source` into the folder under its own name and puts that name into `edit`. A file of that
// name already there is replaced only after the user agrees; a file chosen from inside the folder
// is never touched. A failed copy is reported and `edit` keeps its previous name. True when `edit`
// now names a file in the folder.
bool CopyAttachment(QWidget* parent, const QString& source, QLineEdit* edit);
// ChooseAttachment, then CopyAttachment unless cancelled.
void BrowseAndCopyAttachment(QWidget* parent, QLineEdit* edit);
// Opens the file the edit names through the desktop.
void OpenAttachedFile(const QLineEdit* edit);
// Empties the edit; the file stays in the folder.
void ClearAttachedFile(QLineEdit* edit);

class TfrmAllegaCartella : public FormDialog {
  Q_OBJECT
 public:
  explicit TfrmAllegaCartella(QWidget* owner);
  QLabel* lblMemory() const { return lblMemory_; }
  // The rows' file names and descriptions.
  void setAttachments(const AttachmentSet& set);
  AttachmentSet attachments() const;  // trimmed
  // Writes the rows back into the tag's editor and closes; an unknown tag leaves the dialog open.
  void btnApplicaClick();

 private:
  struct Row {
    QLineEdit* file;
    QLineEdit* description;
  };
  std::array<Row, 3> rows_;
  QLabel* lblMemory_;
};

// The editor whose attachments a caller tag names, or null.
AttachmentTarget* attachmentTarget(const QString& tag);
