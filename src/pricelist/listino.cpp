#include "pricelist/listino.h"

#include <QCheckBox>
#include <QPainter>

#include "common/cardinput.h"
#include "common/helptexts.h"
#include "common/helpwindow.h"
#include "common/openers.h"
#include "common/ui.h"
#include "core/amounts.h"
#include "core/layouts/service.h"
#include "core/text.h"
#include "pricelist/pricelistdialogs.h"

namespace {

const QString kNoCode =
    QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare il codice del servizio erogato.");
const QString kNoDescription =
    QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare la descrizione del servizio erogato.");
const QString kNoPrice =
    QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare il prezzo del servizio erogato.");
const QString kNoType =
    QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare la tipologia del servizio erogato.");
const QString kUnavailableHint =
    QStringLiteral("Spunta questa casella per indicare che attualmente il servizio non \u00e8 erogabile.");
const QString kNewPrice = QStringLiteral("0,00");

const QColor kCardArea(0xC8, 0xD6, 0xE3);

ArchiveEditorForm::Params serviceParams() {
  ArchiveEditorForm::Params p;
  p.fileName = service::kFileName;
  p.layout = &service::layout();
  p.firstField = "txtCodice";
  p.duplicateClears = {QStringLiteral("lblFile01"), QStringLiteral("lblFile02"), QStringLiteral("lblFile03"),
                       QStringLiteral("lblDesc01"), QStringLiteral("lblDesc02"), QStringLiteral("lblDesc03")};
  p.duplicateOpensArchive = true;
  return p;
}

// The yellow warning triangle of the unavailable services.
QPixmap warningTriangle(QSize s) {
  return ui::drawn(s, [s](QPainter& p) {
    const double w = s.width(), h = s.height();
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 2));
    p.setBrush(QColor(0xFF, 0xD7, 0x00));
    p.drawPolygon(QPolygonF({QPointF(w / 2, 2), QPointF(w - 2, h - 2), QPointF(2, h - 2)}));
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), w / 10, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(w / 2, h * 0.35), QPointF(w / 2, h * 0.65));
    p.drawPoint(QPointF(w / 2, h * 0.8));
  });
}

HelpPage priceListHelp() {
  return {QStringLiteral("App Tariffario Servizi"),
          helptexts::join({
              QStringLiteral(
                  "L'app Tariffario Servizi registra tutti i servizi erogati dallo studio, in modo da rendere pi\u00f9 "
                  "veloce la compilazione delle fatture proforma: le voci del tariffario possono infatti essere "
                  "importate direttamente nelle righe della fattura."),
              QStringLiteral(
                  "Ogni scheda contiene il codice del servizio, la descrizione, il prezzo in euro, la tipologia, gli "
                  "eventuali supplementi, i tempi richiesti per l'erogazione, il periodo dell'anno in cui il servizio "
                  "pu\u00f2 essere erogato, la documentazione che il cliente deve produrre, il responsabile "
                  "all'interno dello studio ed eventuali note."),
              QStringLiteral(
                  "Per creare una nuova scheda \u00e8 sufficiente fare clic sul pulsante Nuovo, compilare i campi e "
                  "premere Salva. Per modificare una scheda gi\u00e0 archiviata bisogna richiamarla con la funzione "
                  "di ricerca oppure con le frecce di scorrimento dell'archivio, apportare le modifiche e premere "
                  "nuovamente Salva."),
              QStringLiteral(
                  "Il pulsante Duplica serve a registrare tariffe diverse dello stesso servizio, concordate con "
                  "clienti diversi: basta richiamare la scheda, fare clic su Duplica, modificare il prezzo e i campi "
                  "desiderati e premere Salva."),
              QStringLiteral(
                  "Il pulsante Trova consente di cercare le schede usando pi\u00f9 filtri contemporaneamente, mentre "
                  "il pulsante Allega file permette di associare a ogni scheda fino a tre file di qualsiasi tipo."),
              QStringLiteral(
                  "Un servizio che al momento non pu\u00f2 essere erogato si contrassegna con la casella Non "
                  "erogabile: il pulsante con il triangolo giallo mostra l'elenco di tutti questi servizi, e "
                  "l'importazione nelle fatture proforma propone soltanto i servizi erogabili."),
              QStringLiteral(
                  "Ogni scheda pu\u00f2 essere stampata su carta, mentre l'intero tariffario pu\u00f2 essere "
                  "esportato in un foglio di Microsoft Excel."),
          })};
}

}  // namespace

TfrmListino_Prezzi::TfrmListino_Prezzi()
    : ArchiveEditorForm("frmListino_Prezzi", QStringLiteral(" Corvalis - Tariffario Servizi"), QSize(1004, 700),
                        serviceParams()) {
  QFrame* pan = container();

  using SP = QStyle::StandardPixmap;
  using Self = TfrmListino_Prezzi;
  const QList<QWidget*> shapes = buildFrame(
      {
          editingGroup("shpNuovo", QStringLiteral("la registrazione"), true, on(&Self::cmdTrovaClick)),
          navigationGroup("shpRecord"),
          {"shpUscite",
           {{"cmdEsporta", QStringLiteral("Esporta"), SP::SP_DriveHDIcon,
             QStringLiteral("Esporta le schede in archivio in un file di Microsoft Excel."), on(&Self::cmdEsportaClick)},
            {"cmdStampa", QStringLiteral("Stampa"), SP::SP_ComputerIcon, QStringLiteral("Stampa la scheda corrente."),
             on(&Self::cmdStampaClick)},
            {"cmdFile", QStringLiteral("Allega file"), SP::SP_DirOpenIcon, QStringLiteral("Allega file alla scheda corrente."),
             on(&Self::cmdFileClick), 70},
            {"cmdNonErogabile", QStringLiteral("Non erogabili"), SP::SP_MessageBoxWarning,
             QStringLiteral("Visualizza il riepilogo dei servizi attualmente non erogabili."),
             on(&Self::cmdNonErogabileClick), 76}}},
          {"shpEsci",
           {{"cmdGuida", QStringLiteral("Guida"), SP::SP_DialogHelpButton, QStringLiteral("Visualizza la guida in linea."),
             on(&Self::cmdGuidaClick), 50},
            {"cmdEsci", QStringLiteral("Esci"), SP::SP_DialogCloseButton, QStringLiteral("Esci da questa schermata."),
             [this] { close(); }, 50}}},
      },
      "shpFondo", QStringLiteral("Pronto per archiviare una nuova scheda..."));
  findChild<QToolButton*>(QStringLiteral("cmdNonErogabile"))->setIcon(QIcon(warningTriangle(QSize(24, 24))));

  // The card: one row per field, in the order of the record and of the Enter chain.
  auto* card = ui::panel(pan, "shpBody", QRect(0, 72, 1004, 588), kCardArea);
  auto* body = ui::panel(card, "sfoCard", QRect(8, 6, 988, 576), Qt::white);
  const struct {
    const char* edit;
    const char* caption;
    int width;
  } rows[] = {
      {"txtCodice", "Codice servizio:", 260},     {"txtDescrizione", "Descrizione:", 720},
      {"txtPrezzo", "Prezzo: \u20ac", 160},       {"txtTipologia", "Tipologia:", 720},
      {"txtSupplementi", "Supplementi:", 720},    {"txtLuogo", "Tempi richiesti:", 720},
      {"txtDurata", "Periodo erogazione:", 720},  {"txtVincoli", "Documentazione:", 720},
      {"txtResponsabile", "Responsabile:", 720},  {"txtNote", "Note:", 720},
  };
  QList<QLineEdit*> chain;
  for (int i = 0; i < int(std::size(rows)); ++i) {
    const int y = 14 + i * 52;
    ui::label(body, qPrintable(QStringLiteral("lblCampo") + ui::numbered(QString(), i + 1)), QRect(20, y + 4, 200, 24),
              QString::fromUtf8(rows[i].caption), ui::verdana(10, true));
    chain << ui::edit(body, rows[i].edit, QRect(230, y, rows[i].width, 32));
  }
  auto* icoNonErogabile = ui::label(body, "icoNonErogabile", QRect(430, 14 + 2 * 52, 32, 32), QString());
  icoNonErogabile->setPixmap(warningTriangle(QSize(32, 32)));
  auto* chkNonErogabile = ui::check(body, "chkNonErogabile", QRect(470, 14 + 2 * 52 + 2, 200, 28), QStringLiteral("Non erogabile"));
  chkNonErogabile->setFocusPolicy(Qt::ClickFocus);  // outside the chain and the tab order
  input::statusHint(chkNonErogabile, panInfo, kUnavailableHint);

  for (const char* n : {"lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02", "lblDesc03"}) ui::hiddenLabel(pan, n);
  bindFields({{QStringLiteral("TempiRichiesti"), QStringLiteral("txtLuogo")},
              {QStringLiteral("PeriodoErogazione"), QStringLiteral("txtDurata")},
              {QStringLiteral("Documentazione"), QStringLiteral("txtVincoli")}});

  QLineEdit* txtPrezzo = txt("txtPrezzo");
  for (qsizetype i = 0; i < chain.size(); ++i) {
    QLineEdit* next = chain.at((i + 1) % chain.size());
    if (chain.at(i) == txtPrezzo) input::digitsOnly(txtPrezzo, next, true);
    else input::enterTo(chain.at(i), next);
    if (i > 0) setTabOrder(chain.at(i - 1), chain.at(i));
    input::paintedHighlight(chain.at(i), input::kWhite);
  }
  // Leaving the price gives it two decimals; "12345678,00" is shown whole and cut to the field's
  // ten characters only by Save.
  input::onExit(txtPrezzo, [txtPrezzo] { txtPrezzo->setText(amounts::normalizeAmountText(txtPrezzo->text())); });

  for (QWidget* bg : shapes + QList<QWidget*>{this, pan, card, body, icoNonErogabile}) input::clearsHint(bg, panInfo);

  setRequired({
      {QStringLiteral("txtCodice"), card::filled(), kNoCode},
      {QStringLiteral("txtDescrizione"), card::filled(), kNoDescription},
      // Save stores the price as typed when the focus is still in it; one that cannot be read
      // ("1,2,3") would reach the invoices through the picker, so it is refused like an empty one.
      {QStringLiteral("txtPrezzo"), [this](const QString&) { return bool(amounts::read(txt("txtPrezzo")->text())); }, kNoPrice},
      {QStringLiteral("txtTipologia"), card::filled(), kNoType},
  });
}

void TfrmListino_Prezzi::clearCard() {
  ArchiveEditorForm::clearCard();
  txt("txtPrezzo")->setText(kNewPrice);
}

void TfrmListino_Prezzi::cmdTrovaClick() { openServiceSearch(this); }
void TfrmListino_Prezzi::cmdFileClick() { OpenAttachDialog(this, QStringLiteral("listino_prezzi")); }
void TfrmListino_Prezzi::cmdStampaClick() { openServiceCardPrint(this); }
void TfrmListino_Prezzi::cmdEsportaClick() { openServiceExport(this); }
void TfrmListino_Prezzi::cmdNonErogabileClick() { openUnavailableServices(this); }
void TfrmListino_Prezzi::cmdGuidaClick() { ShowHelpPage(this, priceListHelp()); }
