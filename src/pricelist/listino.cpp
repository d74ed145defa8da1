/*
 * Builds the service price-list editor on the service archive. The constructor lays out five
 * toolbar groups and a one-column card of ten edits plus the "Non erogabile" box, with a drawn
 * warning triangle beside the price. It maps three controls to record fields whose names differ,
 * normalises the price when the focus leaves it, and sets four required fields. clearCard puts a
 * zero price on every new card. The buttons open the search, print, export and unavailable-service
 * windows.
 */
#include "pricelist/listino.h"

#include <QPainter>

#include "common/cardinput.h"
#include "common/helpwindow.h"
#include "common/ui.h"
#include "core/amounts.h"
#include "core/layouts/service.h"
#include "pricelist/explistino.h"
#include "pricelist/nonerogabili.h"
#include "pricelist/pricelisthelp.h"
#include "pricelist/stampalistino.h"
#include "pricelist/trovalistino.h"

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
  // txtCodice is both the first row of the card and the first required field.
  p.firstField = "txtCodice";
  p.duplicateClears = {QStringLiteral("lblFile01"), QStringLiteral("lblFile02"), QStringLiteral("lblFile03"),
                       QStringLiteral("lblDesc01"), QStringLiteral("lblDesc02"), QStringLiteral("lblDesc03")};
  p.duplicateOpensArchive = true;
  return p;
}

// The yellow warning triangle of the unavailable services.
QPixmap warningTriangle(QSize s) {
  // For a 24×24 pixmap the triangle's corners are (12,2), (22,22) and (2,22). The 2.4-wide bar
  // runs from y 8.4 to 15.6 and the dot sits at 19.2, so the mark scales with the size.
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

}  // namespace

TfrmListino_Prezzi::TfrmListino_Prezzi()
    : ArchiveEditorForm("frmListino_Prezzi", QStringLiteral(" Corvalis - Tariffario Servizi"), QSize(1004, 700),
                        serviceParams()) {
  QFrame* pan = container();

  using SP = QStyle::StandardPixmap;
  using Self = TfrmListino_Prezzi;
  buildFrame(
      {
          editingGroup("shpNuovo", QStringLiteral("la registrazione"), true, on(&Self::cmdTrovaClick)),
          navigationGroup("shpRecord"),
          {"shpUscite",
           {{"cmdEsporta", QStringLiteral("Esporta"), SP::SP_DriveHDIcon,
             QStringLiteral("Esporta le schede in archivio in un file di Microsoft Excel."), on(&Self::cmdEsportaClick)},
            {"cmdNonErogabile", QStringLiteral("Non erogabili"), SP::SP_MessageBoxWarning,
             QStringLiteral("Visualizza il riepilogo dei servizi attualmente non erogabili."),
             on(&Self::cmdNonErogabileClick), 76}}},
          printGroup("shpStampa", on(&Self::cmdStampaClick), 60),
          attachGroup("shpAllega", QStringLiteral("listino_prezzi"), 70),
          helpExitGroup("shpEsci", on(&Self::cmdGuidaClick), QStringLiteral("Visualizza la guida in linea."),
                        QStringLiteral("Esci da questa schermata.")),
      },
      "shpFondo", QStringLiteral("Pronto per archiviare una nuova scheda..."));
  // Runs after buildFrame has created the button by that name, and replaces its standard warning
  // icon with the drawn triangle.
  findChild<QToolButton*>(QStringLiteral("cmdNonErogabile"))->setIcon(QIcon(warningTriangle(QSize(24, 24))));

  // The card: one row per field, in the order of the record and of the Enter chain; the box stands
  // beside the price, outside the chain.
  auto* shpBody = ui::panel(pan, "shpBody", QRect(0, 72, 1004, 588), kCardArea);
  auto* body = ui::panel(shpBody, "sfoCard", QRect(8, 6, 988, 576), Qt::white);
  // Row i's edit top is 8 + 56·i + 18; for the price (i=2) that is 138.
  const auto row = [](int i, int width) { return QRect(20, 8 + i * 56 + 18, width, 0); };
  // At x 200, right of the price edit (20..179). Its top of 136 puts the 32-pixel icon around the
  // 30-pixel edit at 138..167, and the box at y 140 lines up with both.
  auto* icoNonErogabile = ui::label(body, "icoNonErogabile", QRect(200, 8 + 2 * 56 + 16, 32, 32), QString());
  icoNonErogabile->setPixmap(warningTriangle(QSize(32, 32)));
  QList<card::Row> rows = {
      {body, "txtCodice", QStringLiteral("Codice servizio:"), row(0, 260)},
      {body, "txtDescrizione", QStringLiteral("Descrizione:"), row(1, 900)},
      {body, "txtPrezzo", QStringLiteral("Prezzo: \u20ac"), row(2, 160), card::Edit, card::Digits | card::Comma},
      {body, "chkNonErogabile", QStringLiteral("Non erogabile"), QRect(240, 8 + 2 * 56 + 20, 200, 28), card::Check,
       card::NoChain, {}, kUnavailableHint},
      {body, "txtTipologia", QStringLiteral("Tipologia:"), row(3, 900)},
      {body, "txtSupplementi", QStringLiteral("Supplementi:"), row(4, 900)},
      {body, "txtLuogo", QStringLiteral("Tempi richiesti:"), row(5, 900)},
      {body, "txtDurata", QStringLiteral("Periodo erogazione:"), row(6, 900)},
      {body, "txtVincoli", QStringLiteral("Documentazione:"), row(7, 900)},
      {body, "txtResponsabile", QStringLiteral("Responsabile:"), row(8, 900)},
      {body, "txtNote", QStringLiteral("Note:"), row(9, 900)},
  };
  rows += card::attachmentRows(pan);
  card::Style look;
  look.captionFont = ui::verdana(9, true);
  look.editHeight = 30;
  look.highlight = card::Highlight::Painted;
  look.resting = input::kWhite;  // this editor's fields rest white
  // These three controls carry names that differ from their record fields; for example, txtLuogo,
  // captioned "Tempi richiesti", stores TempiRichiesti.
  buildCard(rows, look, {icoNonErogabile},
            {{QStringLiteral("TempiRichiesti"), QStringLiteral("txtLuogo")},
             {QStringLiteral("PeriodoErogazione"), QStringLiteral("txtDurata")},
             {QStringLiteral("Documentazione"), QStringLiteral("txtVincoli")}});

  // Leaving the price gives it two decimals; "12345678,00" is shown whole and cut to the field's
  // ten characters only by Save.
  QLineEdit* txtPrezzo = txt("txtPrezzo");
  input::onExit(txtPrezzo, [txtPrezzo] { txtPrezzo->setText(amounts::normalizeAmountText(txtPrezzo->text())); });

  // The four entries are the fields whose failure blocks a save; only the price uses its own
  // predicate instead of card::filled().
  setRequired({
      {QStringLiteral("txtCodice"), card::filled(), kNoCode},
      {QStringLiteral("txtDescrizione"), card::filled(), kNoDescription},
      // Save stores the price as typed when the focus is still in it; one that cannot be read
      // ("1,2,3") would reach the invoices through the picker, so it is refused like an empty one.
      {QStringLiteral("txtPrezzo"), [](const QString& price) { return amounts::read(price).has_value(); }, kNoPrice},
      {QStringLiteral("txtTipologia"), card::filled(), kNoType},
  });
}

void TfrmListino_Prezzi::clearCard() {
  // The base clear runs first; in the other order it would erase the "0,00" written next.
  ArchiveEditorForm::clearCard();
  txt("txtPrezzo")->setText(kNewPrice);
}

// The tag "listino_prezzi" matches the one given to attachGroup and the one openServiceSearch
// uses.
void TfrmListino_Prezzi::cmdTrovaClick() { showModalTagged<TfrmTrovaListino>(this, QStringLiteral("listino_prezzi")); }
void TfrmListino_Prezzi::cmdStampaClick() { showModalFresh<TfrmStampaListino>(this); }
void TfrmListino_Prezzi::cmdEsportaClick() { showModalFresh<TfrmExpListino>(this); }
void TfrmListino_Prezzi::cmdNonErogabileClick() { showModalFresh<TfrmNonErogabili>(this); }
void TfrmListino_Prezzi::cmdGuidaClick() { ShowHelpPage(this, pricelisthelp::editor()); }
