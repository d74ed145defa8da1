#pragma once
// The proforma invoice editor: one invoice of the year file named in lblFile, 30 lines on six pages
// of five, the calculation of the amounts, the issuer defaults of Numerazione.ini.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <array>
#include <optional>

#include "common/archiveeditor.h"
#include "common/handback.h"
#include "common/ui.h"
#include "core/invoicecalc.h"

class QCheckBox;
class QPushButton;

class TfrmFatture : public ArchiveEditorForm, public ClientBlockTarget, public InvoiceSource {
  Q_OBJECT
 public:
  TfrmFatture();

  QLabel* lblFile;
  QLabel* lblAnno;
  QLabel* lblInizio;
  QLabel* lblSolare;
  QPushButton* btnFocus;
  QComboBox* txtProvDitta;
  QComboBox* txtProvCliente;
  std::array<QFrame*, 6> grpPage{};  // grpPage01 … grpPage06

  // The invoice menu's hand-over: the year file's full path, its year, the caption.
  void openYear(const QString& path, const QString& year);

  void cmdNuovoClick() override;
  // The calculation of the line amounts and the totals, as "Calcola" runs it: the edit in use ends
  // first, so that the card shows what Save stores. A text in use that its exit rule would empty or
  // zero stays as typed, with the focus, and stops the calculation there.
  invoicecalc::Result cmdCalcolaClick();
  // The page of lines 5n-4 … 5n shown, the others hidden; n = 1 … 6.
  void showPage(int n);
  int currentPage() const;
  void btnCancDittaClick();

  void setClientBlock(const QList<ControlText>& texts) override { writeControlTexts(this, texts); }

  // InvoiceSource: lblFile, lblAnno and the card for the invoice outputs.
  QString yearFile() const override { return archivePath(); }
  QString year() const override;
  QHash<QString, QString> invoiceCard() const override;

 protected:
  void formShow() override;
  void formClose() override;
  void clearCard() override;
  bool beforeSave() override;
  bool beforeWrite() override;
  QString archivePath() const override;

 private:
  // Whether the issuer defaults on the card came from Numerazione.ini (or there was none): only
  // then does the close write them back over it.
  bool issuerRead_ = true;
  void buildHeaderCommands(QFrame* panDitta, QFrame* panCliente, QFrame* panNumFattura);
  void buildPages();
  void installFigureRules();
  void buildTotals(QFrame* panTotali, QFrame* panFondo);
  QLineEdit* edit(const QString& name) const;
  // The figure in use (a quantity, price, discount or the rate) when its exit rule would empty or
  // zero its text because the text cannot be read: its field in the invoice record.
  std::optional<int> unreadableInUse() const;
  // The warning of a calculation that stopped, with its field's page shown and the focus on it.
  void refuseStopped();
  // A window built by another app, opened modally by its instance name; `tags` sets named
  // controls of it first.
  void openNamed(const char* window, const QList<ControlText>& tags = {});
  void openCheck(bool taxCode, const QString& field);

  QList<QWidget*> quiet_;  // background controls that clear the hint line
  invoicecalc::Result lastCalc_;
};

inline const QString kNoClient =
    QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare il nome o la ragione sociale del cliente.");
inline const QString kNoNumber = QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare il numero della fattura.");
inline const QString kNoDate = QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare la data della fattura.");
inline const QString kBadDate = QStringLiteral(
    "Attenzione: la data indicata non esiste.\n\r\n\r"
    "Per poter salvare la scheda \u00e8 necessario indicare una data valida nel formato gg/mm/anno.");
inline const QString kNotCalculated = QStringLiteral(
    "Attenzione: non \u00e8 possibile calcolare gli importi della fattura.\n\r\n\r"
    "Per poter salvare la scheda \u00e8 necessario correggere il valore numerico del campo selezionato.");
inline const QString kIssuerNotSaved = QStringLiteral(
    "Attenzione: il sistema non permette di salvare i dati della Ditta emittente.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
