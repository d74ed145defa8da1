#pragma once
#include <QLineEdit>

#include "common/archiveeditor.h"
#include "common/handback.h"

class QCheckBox;
class QPushButton;

// The documents archive editor, on Archivio_Documenti.pro. Its two dates change only through the
// date picker, and a card can name one digital copy of the document in Documenti_Allegati.
class TfrmAltri : public ArchiveEditorForm, public DateFieldTarget {
  Q_OBJECT
 public:
  TfrmAltri();

  void cmdTrovaClick();
  void cmdStampaClick();
  void cmdEsportaClick();
  void cmdDaCompletareClick();
  void cmdGuidaClick();
  void btnSfogliaClick();
  void btnApriClick();
  void btnCancellaClick();

  // DateFieldTarget: "datapro" -> txtDataPro, "datades" -> txtDataDes; any other tag writes nothing.
  void setDateField(const QString& tag, const QString& date) override;

 private:
  QLineEdit* txt(const char* name) const { return findChild<QLineEdit*>(QLatin1String(name)); }
};

// The list of documents to complete reads its archive when the program starts, so the archive
// exists from the first start on.
void documentsAtStartup();
