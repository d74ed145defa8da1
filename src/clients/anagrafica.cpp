/*
 * Builds the client registry editor on ArchiveEditorForm. It sets up six toolbar groups, a card of
 * edits on two white panels with the attachment rows appended, small check buttons beside the
 * codes, and two required-field rules. Params carry the archive file and layout, txtNome as first
 * field, a message kind and the six attachment label names. Each handler opens a dialog, the mail
 * program, or a check dialog given the trimmed text of one field.
 */
#include "clients/anagrafica.h"

#include <QFrame>
#include <QPainter>

#include "clients/clienthelp.h"
#include "clients/expanagrafica.h"
#include "clients/questioni.h"
#include "clients/stampaanagrafica.h"
#include "clients/trovaanagrafica.h"
#include "common/cardinput.h"
#include "common/checkdialog.h"
#include "common/helpwindow.h"
#include "common/openers.h"
#include "common/ui.h"
#include "core/layouts/client.h"
#include "core/text.h"
#include "platform/shell.h"

namespace {

// Paired with txtNome and txtSesso in setRequired; the sex message names the only two letters
// accepted.
const QString kNoName = QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare il nome del cliente.");
const QString kNoSex = QStringLiteral(
    "Attenzione: per salvare la scheda \u00e8 necessario indicare il sesso del cliente usando la lettera M oppure F.");

// Row pitch: with rows starting at y 4, the second row sits at 58, the third at 112, and the block
// below the separator at 174.
constexpr int kRow = 54;  // caption + edit
const QColor kCardArea(0xC8, 0xD6, 0xE3);

// Sizes the figure from the width. For 80x120 the head is a 32-px circle at (24,4) and the body a
// 56x80 rounded rectangle at (12,38.4).
QPixmap personPicture(QSize s) {
  return ui::drawn(s, [s](QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x42, 0x7A, 0xA8));
    p.drawEllipse(QRectF(s.width() * 0.3, 4, s.width() * 0.4, s.width() * 0.4));
    p.drawRoundedRect(QRectF(s.width() * 0.15, s.width() * 0.48, s.width() * 0.7, s.height() - s.width() * 0.5), 12, 12);
  });
}

// An edit whose caption's top is at (x, y).
QRect cell(int x, int y, int w) { return QRect(x, y + 18, w, 0); }

}  // namespace

// Params are given by position: file, layout, first field, message kind, then the six label names.
TfrmAnagrafica::TfrmAnagrafica()
    : ArchiveEditorForm("frmAnagrafica", QStringLiteral(" Corvalis - Anagrafica Clienti"), QSize(1004, 700),
                        Params{client::kFileName, &client::layout(), "txtNome", msg::Kind::Error,
                               {QStringLiteral("lblFile01"), QStringLiteral("lblFile02"), QStringLiteral("lblFile03"),
                                QStringLiteral("lblDesc01"), QStringLiteral("lblDesc02"), QStringLiteral("lblDesc03")}}) {
  QFrame* pan = container();

  using SP = QStyle::StandardPixmap;
  using Self = TfrmAnagrafica;
  const QString contextHelp = QStringLiteral("Visualizza la pagina della guida in linea sensibile al contesto.");
  buildFrame(
      {
          editingGroup("shpPulsanti01", QStringLiteral("l'inserimento"), true, on(&Self::cmdTrovaClick)),
          attachGroup("shpPulsanti02", QStringLiteral("anagrafica")),
          printGroup("shpPulsanti03", on(&Self::cmdStampaClick)),
          navigationGroup("shpPulsanti04"),
          {"shpPulsanti05",
           {{"cmdEsporta", QStringLiteral("Esporta"), SP::SP_DriveHDIcon,
             QStringLiteral("Esporta l'archivio in un file di Microsoft Excel."), on(&Self::cmdEsportaClick)},
            {"cmdQuestioni", QStringLiteral("Questioni"), SP::SP_MessageBoxWarning,
             QStringLiteral("Visualizza il riepilogo delle questioni in sospeso."), on(&Self::cmdQuestioniClick)}}},
          helpExitGroup("shpPulsanti06", on(&Self::cmdGuidaClick), contextHelp),
      },
      "shpFondo", QStringLiteral("Pronto per archiviare una nuova scheda..."));

  // The card, in the order of the record (which is also the Enter chain).
  auto* sfoSfondo01 = ui::panel(pan, "sfoSfondo01", QRect(0, 72, 1004, 592), kCardArea);
  // The upper panel is 118 tall, enough for two rows of kRow; the lower panel starts 6 px below it
  // at y 130.
  auto* up = ui::panel(sfoSfondo01, "sfoSfondo02", QRect(8, 6, 988, 118), Qt::white);
  auto* low = ui::panel(sfoSfondo01, "shpSepara", QRect(8, 130, 988, 456), Qt::white);
  using card::Edit;
  // CAP and province are entered as series of one-character boxes, upper-cased and trimmed.
  constexpr card::Flags box = card::OneChar | card::UpperTrim;
  const int y2 = 4 + kRow, y3 = 4 + 2 * kRow, y4 = 4 + 3 * kRow + 8;
  QList<card::Row> rows = {
      {up, "txtNome", QStringLiteral("NOME, COGNOME O RAGIONE SOCIALE:"), cell(8, 4, 520)},
      {up, "txtIndirizzo", QStringLiteral("INDIRIZZO:"), cell(538, 4, 330)},
      {up, "txtNum", QStringLiteral("N. CIVICO:"), cell(878, 4, 100)},
  };
  // Five 26-px CAP boxes step 28 px from x 8, so the last one starts at 120 and ends at 146,
  // before Località at 158. The two province boxes end at 522, before Tel at 532.
  rows += card::series({up, "txtCap", QStringLiteral("CAP:"), cell(8, y2, 26), Edit, box}, 5, {28, 0});
  rows.append({up, "txtLocalita", QStringLiteral("LOCALITA':"), cell(158, y2, 300)});
  rows += card::series({up, "txtProv", QStringLiteral("PROV."), cell(468, y2, 26), Edit, box}, 2, {28, 0});
  rows += {
      {up, "txtTel", QStringLiteral("TEL."), cell(532, y2, 170)},
      {up, "txtEmail", QStringLiteral("E-MAIL:"), cell(712, y2, 232), Edit, card::Trim},
      {low, "txtDataNasc", QStringLiteral("DATA DI NASCITA:"), cell(8, 4, 130)},
      {low, "txtSesso", QStringLiteral("SESSO:"), cell(148, 4, 50), Edit, card::UpperTrim},
      {low, "txtLuogoNasc", QStringLiteral("LUOGO DI NASCITA:"), cell(208, 4, 300)},
      {low, "txtCodFisc", QStringLiteral("CODICE FISCALE:"), cell(518, 4, 250), Edit, card::UpperTrim},
      {low, "txtPartitaIva", QStringLiteral("PARTITA IVA:"), cell(8, y2, 160), Edit, card::Digits},
      {low, "txtIban", QStringLiteral("IBAN:"), cell(214, y2, 360), Edit, card::UpperTrim},
      {low, "txtPec", QStringLiteral("PEC:"), cell(620, y2, 360), Edit, card::Trim},
      {low, "txtCarta", QStringLiteral("CARTA DI CREDITO N."), cell(8, y3, 250), Edit, card::UpperTrim},
      {low, "txtScadeCarta", QStringLiteral("SCADENZA:"), cell(304, y3, 120)},
      {low, "txtCel", QStringLiteral("TEL. CELLULARE:"), cell(434, y3, 240)},
      {low, "txtCittadinanza", QStringLiteral("CITTADINANZA:"), cell(684, y3, 296)},
      {low, "txtOccupazione", QStringLiteral("OCCUPAZIONE:"), cell(98, y4, 560)},
      {low, "txtCivile", QStringLiteral("STATO CIVILE:"), cell(668, y4, 312)},
      {low, "txtTipoDoc", QStringLiteral("DOCUMENTO (tipo e numero):"), cell(98, y4 + kRow, 320)},
      {low, "txtEnteRil", QStringLiteral("ENTE RILASCIO:"), cell(428, y4 + kRow, 272)},
      {low, "txtDataRil", QStringLiteral("DATA RILASCIO:"), cell(710, y4 + kRow, 130)},
      {low, "txtDataSca", QStringLiteral("DATA SCADENZA:"), cell(850, y4 + kRow, 130)},
      {low, "txtProdotti", QStringLiteral("SERVIZI DI INTERESSE:"), cell(98, y4 + 2 * kRow, 882)},
      {low, "txtQuestioni", QStringLiteral("QUESTIONI IN SOSPESO:"), cell(98, y4 + 3 * kRow, 882)},
      {low, "txtNote", QStringLiteral("NOTE:"), cell(98, y4 + 4 * kRow, 882)},
  };
  // Attachment rows go on the outer panel after every card row, so they come last in the Enter
  // chain.
  rows += card::attachmentRows(pan);
  card::Style look;
  look.highlight = card::Highlight::Painted;
  buildCard(rows, look);

  // Each small button is icon-only, gets a status hint in panInfo and calls one member slot.
  auto tool = [&](QWidget* parent, const char* name, QRect r, SP icon, const QString& hint, void (Self::*click)()) {
    auto* b = ui::tool(parent, name, r, QString(), icon);
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    input::statusHint(b, panInfo, hint);
    connect(b, &QToolButton::clicked, this, click);
  };
  // Each tool button stands 4 px right of its edit, 18 px below the row top and level with the
  // edit. For example, txtEmail ends at 944 and btnEmail starts at 948, and txtCodFisc ends at 768
  // with btnCodFisc at 772.
  tool(up, "btnEmail", QRect(948, y2 + 18, 32, 28), SP::SP_ArrowRight, QStringLiteral("Invia una e-mail all'indirizzo indicato."),
       &Self::btnEmailClick);
  tool(low, "btnCodFisc", QRect(772, 22, 32, 28), SP::SP_DialogApplyButton, QStringLiteral("Controlla il codice fiscale."),
       &Self::btnCodFiscClick);
  tool(low, "btnPartitaIva", QRect(172, y2 + 18, 32, 28), SP::SP_DialogApplyButton,
       QStringLiteral("Controlla il numero di partita IVA."), &Self::btnPartitaIvaClick);
  tool(low, "btnIban", QRect(578, y2 + 18, 32, 28), SP::SP_DialogApplyButton, QStringLiteral("Controlla l'IBAN."), &Self::btnIbanClick);
  tool(low, "btnCarta", QRect(262, y3 + 18, 32, 28), SP::SP_DialogApplyButton,
       QStringLiteral("Controlla il numero di carta di credito."), &Self::btnCartaClick);
  auto* line = new QFrame(low);
  line->setObjectName(QStringLiteral("linSepara"));
  // The rule sits at y 168, between the third row at 112 and the lower block at 174.
  line->setGeometry(8, 4 + 3 * kRow + 2, 972, 2);
  line->setFrameShape(QFrame::HLine);
  // The 80x120 figure at x 8 fills the left margin that the lower-block fields leave by starting
  // at x 98.
  ui::label(low, "icoOmino", QRect(8, 4 + 3 * kRow + 12, 80, 120), QString())->setPixmap(personPicture(QSize(80, 120)));

  // The sex must be exactly one of "M" or "F"; any other text, empty included, fails.
  setRequired({
      {QStringLiteral("txtNome"), card::filled(), kNoName},
      {QStringLiteral("txtSesso"), card::oneOf({QStringLiteral("M"), QStringLiteral("F")}), kNoSex},
  });
}

void TfrmAnagrafica::cmdTrovaClick() { showModalTagged<TfrmTrovaAnagrafica>(this, QStringLiteral("anagrafica")); }
void TfrmAnagrafica::cmdStampaClick() { showModalFresh<TfrmStampaAnagrafica>(this); }
void TfrmAnagrafica::cmdEsportaClick() { showModalFresh<TfrmExpAnagrafica>(this); }
void TfrmAnagrafica::cmdQuestioniClick() { showModalFresh<TfrmQuestioni>(this); }

void TfrmAnagrafica::cmdGuidaClick() {
  ShowHelpPage(this, clienthelp::registry());
}

void TfrmAnagrafica::btnEmailClick() { TMisc::openMail(text::trim(findChild<QLineEdit*>(QStringLiteral("txtEmail"))->text())); }

// A non-empty all-digit code is checked as a VAT number and anything else as a tax code. So
// "12345678901" goes to VatNumber, and an empty field goes to TaxCode.
void TfrmAnagrafica::btnCodFiscClick() {
  const QString t = text::trim(findChild<QLineEdit*>(QStringLiteral("txtCodFisc"))->text());
  OpenCheckDialog(this, !t.isEmpty() && text::isAllDigits(t) ? checks::Code::VatNumber : checks::Code::TaxCode, t);
}
void TfrmAnagrafica::btnPartitaIvaClick() {
  OpenCheckDialog(this, checks::Code::VatNumber, text::trim(findChild<QLineEdit*>(QStringLiteral("txtPartitaIva"))->text()));
}
void TfrmAnagrafica::btnIbanClick() {
  OpenCheckDialog(this, checks::Code::Iban, text::trim(findChild<QLineEdit*>(QStringLiteral("txtIban"))->text()));
}
void TfrmAnagrafica::btnCartaClick() {
  OpenCheckDialog(this, checks::Code::Card, text::trim(findChild<QLineEdit*>(QStringLiteral("txtCarta"))->text()));
}
