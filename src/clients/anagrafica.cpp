#include "clients/anagrafica.h"

#include <QFrame>
#include <QPainter>

#include "common/cardinput.h"
#include "clients/clientdialogs.h"
#include "common/checkdialog.h"
#include "common/helptexts.h"
#include "common/helpwindow.h"
#include "common/openers.h"
#include "common/ui.h"
#include "core/layouts/client.h"
#include "core/text.h"
#include "platform/shell.h"

namespace {

const QString kNoName = QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare il nome del cliente.");
const QString kNoSex = QStringLiteral(
    "Attenzione: per salvare la scheda \u00e8 necessario indicare il sesso del cliente usando la lettera M oppure F.");

constexpr int kRow = 54;  // label + edit
const QColor kCardArea(0xC8, 0xD6, 0xE3);

QPixmap personPicture(QSize s) {
  QPixmap pm(s);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x42, 0x7A, 0xA8));
  p.drawEllipse(QRectF(s.width() * 0.3, 4, s.width() * 0.4, s.width() * 0.4));
  p.drawRoundedRect(QRectF(s.width() * 0.15, s.width() * 0.48, s.width() * 0.7, s.height() - s.width() * 0.5), 12, 12);
  return pm;
}

}  // namespace

QLineEdit* TfrmAnagrafica::addField(QWidget* panel, const char* field, const QString& caption, int x, int y, int w) {
  if (!caption.isEmpty())
    ui::label(panel, qPrintable(QStringLiteral("lbl") + QLatin1String(field) + QStringLiteral("Caption")), QRect(x, y, std::max(w, 160), 18),
              caption, ui::verdana(8));
  auto* e = ui::edit(panel, qPrintable(QStringLiteral("txt") + QLatin1String(field)), QRect(x, y + 18, w, 28));
  input::paintedHighlight(e);
  return e;
}

TfrmAnagrafica::TfrmAnagrafica()
    : ArchiveEditorForm("frmAnagrafica", QStringLiteral(" Corvalis - Anagrafica Clienti"), QSize(1004, 700),
                        Params{client::kFileName, &client::layout(), "txtNome", msg::Kind::Error,
                               {QStringLiteral("lblFile01"), QStringLiteral("lblFile02"), QStringLiteral("lblFile03"),
                                QStringLiteral("lblDesc01"), QStringLiteral("lblDesc02"), QStringLiteral("lblDesc03")}}) {
  QFrame* pan = container();

  using SP = QStyle::StandardPixmap;
  using Self = TfrmAnagrafica;
  const QList<QWidget*> shapes = buildFrame(
      {
          editingGroup("shpPulsanti01", QStringLiteral("l'inserimento"), true, on(&Self::cmdTrovaClick)),
          {"shpPulsanti02",
           {{"cmdFile", QStringLiteral("Allega file"), SP::SP_DirOpenIcon, QStringLiteral("Allega file alla scheda corrente."),
             on(&Self::cmdFileClick), 76}}},
          {"shpPulsanti03",
           {{"cmdStampa", QStringLiteral("Stampa"), SP::SP_ComputerIcon, QStringLiteral("Stampa la scheda corrente."),
             on(&Self::cmdStampaClick), 76}}},
          navigationGroup("shpPulsanti04"),
          {"shpPulsanti05",
           {{"cmdEsporta", QStringLiteral("Esporta"), SP::SP_DriveHDIcon,
             QStringLiteral("Esporta l'archivio in un file di Microsoft Excel."), on(&Self::cmdEsportaClick)},
            {"cmdQuestioni", QStringLiteral("Questioni"), SP::SP_MessageBoxWarning,
             QStringLiteral("Visualizza il riepilogo delle questioni in sospeso."), on(&Self::cmdQuestioniClick)}}},
          {"shpPulsanti06",
           {{"cmdGuida", QStringLiteral("Guida"), SP::SP_DialogHelpButton,
             QStringLiteral("Visualizza la pagina della guida in linea sensibile al contesto."), on(&Self::cmdGuidaClick), 50},
            {"cmdEsci", QStringLiteral("Esci"), SP::SP_DialogCloseButton, QStringLiteral("Esci da questa schermata di lavoro."),
             [this] { close(); }, 50}}},
      },
      "shpFondo", QStringLiteral("Pronto per archiviare una nuova scheda..."));

  // The card.
  auto* sfoSfondo01 = ui::panel(pan, "sfoSfondo01", QRect(0, 72, 1004, 592), kCardArea);
  auto* up = ui::panel(sfoSfondo01, "sfoSfondo02", QRect(8, 6, 988, 118), Qt::white);
  addField(up, "Nome", QStringLiteral("NOME, COGNOME O RAGIONE SOCIALE:"), 8, 4, 520);
  addField(up, "Indirizzo", QStringLiteral("INDIRIZZO:"), 538, 4, 330);
  addField(up, "Num", QStringLiteral("N. CIVICO:"), 878, 4, 100);
  ui::label(up, "lblCapCaption", QRect(8, 4 + kRow, 150, 18), QStringLiteral("CAP:"), ui::verdana(8));
  for (int i = 1; i <= 5; ++i) addField(up, qPrintable(QStringLiteral("Cap0%1").arg(i)), QString(), 8 + (i - 1) * 28, 4 + kRow, 26);
  addField(up, "Localita", QStringLiteral("LOCALITA':"), 158, 4 + kRow, 300);
  ui::label(up, "lblProvCaption", QRect(468, 4 + kRow, 60, 18), QStringLiteral("PROV."), ui::verdana(8));
  addField(up, "Prov01", QString(), 468, 4 + kRow, 26);
  addField(up, "Prov02", QString(), 496, 4 + kRow, 26);
  addField(up, "Tel", QStringLiteral("TEL."), 532, 4 + kRow, 170);
  addField(up, "Email", QStringLiteral("E-MAIL:"), 712, 4 + kRow, 232);
  auto* btnEmail = ui::tool(up, "btnEmail", QRect(948, 4 + kRow + 18, 32, 28), QString(), SP::SP_ArrowRight);
  btnEmail->setToolButtonStyle(Qt::ToolButtonIconOnly);
  input::statusHint(btnEmail, panInfo, QStringLiteral("Invia una e-mail all'indirizzo indicato."));

  auto* low = ui::panel(sfoSfondo01, "shpSepara", QRect(8, 130, 988, 456), Qt::white);
  auto checkButton = [&](const char* name, int x, int y, const QString& hint) {
    auto* bt = ui::tool(low, name, QRect(x, y + 18, 32, 28), QString(), SP::SP_DialogApplyButton);
    bt->setToolButtonStyle(Qt::ToolButtonIconOnly);
    input::statusHint(bt, panInfo, hint);
    return bt;
  };
  addField(low, "DataNasc", QStringLiteral("DATA DI NASCITA:"), 8, 4, 130);
  addField(low, "Sesso", QStringLiteral("SESSO:"), 148, 4, 50);
  addField(low, "LuogoNasc", QStringLiteral("LUOGO DI NASCITA:"), 208, 4, 300);
  addField(low, "CodFisc", QStringLiteral("CODICE FISCALE:"), 518, 4, 250);
  auto* btnCodFisc = checkButton("btnCodFisc", 772, 4, QStringLiteral("Controlla il codice fiscale."));
  addField(low, "PartitaIva", QStringLiteral("PARTITA IVA:"), 8, 4 + kRow, 160);
  auto* btnPartitaIva = checkButton("btnPartitaIva", 172, 4 + kRow, QStringLiteral("Controlla il numero di partita IVA."));
  addField(low, "Iban", QStringLiteral("IBAN:"), 214, 4 + kRow, 360);
  auto* btnIban = checkButton("btnIban", 578, 4 + kRow, QStringLiteral("Controlla l'IBAN."));
  addField(low, "Pec", QStringLiteral("PEC:"), 620, 4 + kRow, 360);
  addField(low, "Carta", QStringLiteral("CARTA DI CREDITO N."), 8, 4 + 2 * kRow, 250);
  auto* btnCarta = checkButton("btnCarta", 262, 4 + 2 * kRow, QStringLiteral("Controlla il numero di carta di credito."));
  addField(low, "ScadeCarta", QStringLiteral("SCADENZA:"), 304, 4 + 2 * kRow, 120);
  addField(low, "Cel", QStringLiteral("TEL. CELLULARE:"), 434, 4 + 2 * kRow, 240);
  addField(low, "Cittadinanza", QStringLiteral("CITTADINANZA:"), 684, 4 + 2 * kRow, 296);
  auto* line = new QFrame(low);
  line->setObjectName(QStringLiteral("linSepara"));
  line->setGeometry(8, 4 + 3 * kRow + 2, 972, 2);
  line->setFrameShape(QFrame::HLine);
  ui::label(low, "icoOmino", QRect(8, 4 + 3 * kRow + 12, 80, 120), QString())->setPixmap(personPicture(QSize(80, 120)));
  const int y4 = 4 + 3 * kRow + 8;
  addField(low, "Occupazione", QStringLiteral("OCCUPAZIONE:"), 98, y4, 560);
  addField(low, "Civile", QStringLiteral("STATO CIVILE:"), 668, y4, 312);
  addField(low, "TipoDoc", QStringLiteral("DOCUMENTO (tipo e numero):"), 98, y4 + kRow, 320);
  addField(low, "EnteRil", QStringLiteral("ENTE RILASCIO:"), 428, y4 + kRow, 272);
  addField(low, "DataRil", QStringLiteral("DATA RILASCIO:"), 710, y4 + kRow, 130);
  addField(low, "DataSca", QStringLiteral("DATA SCADENZA:"), 850, y4 + kRow, 130);
  addField(low, "Prodotti", QStringLiteral("SERVIZI DI INTERESSE:"), 98, y4 + 2 * kRow, 882);
  addField(low, "Questioni", QStringLiteral("QUESTIONI IN SOSPESO:"), 98, y4 + 3 * kRow, 882);
  addField(low, "Note", QStringLiteral("NOTE:"), 98, y4 + 4 * kRow, 882);

  for (const char* n : {"lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02", "lblDesc03"}) ui::hiddenLabel(pan, n);
  bindFields();

  // Input behaviours along the Enter chain, which is also the record's order.
  auto e = [this](const char* n) { return findChild<QLineEdit*>(QLatin1String(n)); };
  const char* chain[] = {"txtNome", "txtIndirizzo", "txtNum", "txtCap01", "txtCap02", "txtCap03", "txtCap04", "txtCap05",
                         "txtLocalita", "txtProv01", "txtProv02", "txtTel", "txtEmail", "txtDataNasc", "txtSesso",
                         "txtLuogoNasc", "txtCodFisc", "txtPartitaIva", "txtIban", "txtPec", "txtCarta", "txtScadeCarta",
                         "txtCel", "txtCittadinanza", "txtOccupazione", "txtCivile", "txtTipoDoc", "txtEnteRil",
                         "txtDataRil", "txtDataSca", "txtProdotti", "txtQuestioni", "txtNote"};
  const int n = int(std::size(chain));
  for (int i = 0; i < n; ++i) {
    QLineEdit* self = e(chain[i]);
    QLineEdit* next = e(chain[(i + 1) % n]);
    const QString name = QLatin1String(chain[i]);
    if (name.startsWith(QLatin1String("txtCap")) || name.startsWith(QLatin1String("txtProv"))) {
      input::singleCharBox(self, next);
      input::upperTrimTyping(self);
    } else if (name == QLatin1String("txtPartitaIva")) {
      input::digitsOnly(self, next);
    } else {
      input::enterTo(self, next);
    }
    if (i > 0) setTabOrder(e(chain[i - 1]), self);
  }
  for (const char* n : {"txtSesso", "txtCodFisc", "txtIban", "txtCarta"}) input::upperTrimTyping(e(n));
  for (const char* n : {"txtEmail", "txtPec"}) input::trimTyping(e(n));

  for (QWidget* bg : shapes + QList<QWidget*>{this, pan, sfoSfondo01, up, low}) input::clearsHint(bg, panInfo);

  setRequired({
      {QStringLiteral("txtNome"), [e] { return text::trim(e("txtNome")->text()).isEmpty(); }, kNoName},
      {QStringLiteral("txtSesso"), [e] { return text::trim(e("txtSesso")->text()).isEmpty(); }, kNoSex},
      {QStringLiteral("txtSesso"),
       [e] {
         const QString s = text::trim(e("txtSesso")->text());
         return s != QLatin1String("M") && s != QLatin1String("F");
       },
       kNoSex},
  });

  connect(btnEmail, &QToolButton::clicked, this, &TfrmAnagrafica::btnEmailClick);
  connect(btnCodFisc, &QToolButton::clicked, this, &TfrmAnagrafica::btnCodFiscClick);
  connect(btnPartitaIva, &QToolButton::clicked, this, &TfrmAnagrafica::btnPartitaIvaClick);
  connect(btnIban, &QToolButton::clicked, this, &TfrmAnagrafica::btnIbanClick);
  connect(btnCarta, &QToolButton::clicked, this, &TfrmAnagrafica::btnCartaClick);
}

void TfrmAnagrafica::cmdTrovaClick() { openClientSearch(this); }
void TfrmAnagrafica::cmdFileClick() { OpenAttachDialog(this, QStringLiteral("anagrafica")); }
void TfrmAnagrafica::cmdStampaClick() { openClientCardPrint(this); }
void TfrmAnagrafica::cmdEsportaClick() { openClientExport(this); }
void TfrmAnagrafica::cmdQuestioniClick() { openPendingIssues(this); }

void TfrmAnagrafica::cmdGuidaClick() {
  const auto page = helptexts::clients();
  ShowHelpPage(this, page.title, page.text);
}

void TfrmAnagrafica::btnEmailClick() { TMisc::openMail(text::trim(findChild<QLineEdit*>(QStringLiteral("txtEmail"))->text())); }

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
