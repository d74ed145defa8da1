/*
 * Declares the client registry editor: its constructor, which builds the card, and the slots that
 * its toolbar and check buttons connect to.
 */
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
  void cmdStampaClick();
  void cmdEsportaClick();
  void cmdQuestioniClick();
  void cmdGuidaClick();
  void btnEmailClick();
  void btnCodFiscClick();
  void btnPartitaIvaClick();
  void btnIbanClick();
  void btnCartaClick();

};
