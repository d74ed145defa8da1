#pragma once
// The attach-files dialog and the routines behind every attached file: a chosen file is copied at
// once into the one flat folder Documenti_Allegati of the program folder, and a card keeps only its
// bare name.
#include <QString>
#include <array>

#include "common/forms.h"
#include "common/handback.h"
#include "core/record.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace attachments {
// The folder that holds every attached file.
QString folder();
// The file a card's name stands for, or empty when the name is not a bare file name (empty, "." or
// "..", or holding a path separator): such a name is never opened.
QString filePath(const QString& name);
// The width of a card's file-name fields.
inline constexpr int kNameWidth = kAttachmentFields[0].width;
// The name under which a file is copied, one that a card's field of `width` holds as it is: each
// character outside Windows-1252, and each slash or backslash (a name a Windows folder could not
// hold, and filePath refuses), becomes "_"; a name too long loses the end of its stem, the
// extension kept.
QString storableName(const QString& name, int width = kNameWidth);
// name with `suffix` before its extension, the stem shortened so that the whole fits `width`.
QString fitName(const QString& name, const QString& suffix, int width = kNameWidth);
}  // namespace attachments

// The open dialog dlgFile; the chosen file, or empty when the user cancels.
QString ChooseAttachment(QWidget* parent);
// Copies `source` into the folder and puts the copy's name into `edit`: its own name when a field of
// `width` holds it, otherwise attachments::storableName (made free when another file has it). A
// file of its own name already there is replaced only after the user agrees; a file chosen from
// inside the folder is never touched. A failed copy is reported and `edit` keeps its previous name.
// True when `edit` now names a file in the folder.
bool CopyAttachment(QWidget* parent, const QString& source, QLineEdit* edit, int width = attachments::kNameWidth);
// ChooseAttachment, then CopyAttachment unless cancelled.
void BrowseAndCopyAttachment(QWidget* parent, QLineEdit* edit, int width = attachments::kNameWidth);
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
