#pragma once
#include <QLineEdit>

#include "common/archiveeditor.h"
#include "common/handback.h"

class QComboBox;

// The practices editor, on Pratiche.pro.
class TfrmPratica : public ArchiveEditorForm, public ClientBlockTarget, public DocumentListTarget {
  Q_OBJECT
 public:
  TfrmPratica();

  // The progress states offered by txtStato, in their order.
  static const QStringList& states();

  // New also puts today's date into the opening date; showing the window does not.
  void cmdNuovoClick() override;
  void cmdTrovaClick();
  void cmdCartellaClick();
  void cmdAnteprimaClick();
  void cmdStampaClick();
  void cmdUrgenteClick();
  void cmdExcelClick();
  void cmdGuidaClick();
  void btnElencoClick();
  void impClienteClick();
  void btnCodFiscClick();
  void btnPartitaIvaClick();

  // ClientBlockTarget: the client picker's client block under the tag "pratica".
  void setClientBlock(const QList<ControlText>& texts) override;

  // DocumentListTarget: lblDoc01-32.
  QString document(int n) const override;
  void setDocument(int n, const QString& name) override;

  // The trimmed text of a card control (edits, combos, hidden labels), as printouts and dialogs read it.
  QString trimmedText(const QString& control) const;
  void setControlText(const QString& control, const QString& text);

 protected:
  void clearCard() override;
};
