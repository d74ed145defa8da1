#pragma once
#include <QLineEdit>
#include <QPushButton>

#include "common/archiveeditor.h"

// The client registry editor, on Anagrafica.pro.
class TfrmAnagrafica : public ArchiveEditorForm {
  Q_OBJECT
 public:
  TfrmAnagrafica();

  void cmdTrovaClick();
  void cmdFileClick();
  void cmdStampaClick();
  void cmdEsportaClick();
  void cmdQuestioniClick();
  void cmdGuidaClick();
  void btnEmailClick();
  void btnCodFiscClick();
  void btnPartitaIvaClick();
  void btnIbanClick();
  void btnCartaClick();

 private:
  QLineEdit* addField(QWidget* panel, const char* field, const QString& caption, int x, int y, int w);
};
