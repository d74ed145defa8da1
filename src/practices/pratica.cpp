#include "practices/pratica.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>

#include "common/cardinput.h"
#include "common/checkdialog.h"
#include "common/helpwindow.h"
#include "common/openers.h"
#include "common/ui.h"
#include "core/clock.h"
#include "core/layouts/practice.h"
#include "core/provinces.h"
#include "core/text.h"
#include "practices/cartella.h"
#include "practices/dettagli.h"
#include "practices/exppratiche.h"
#include "practices/practicecard.h"
#include "practices/practicehelp.h"
#include "practices/practicelists.h"

namespace {

const QString kNoSubject =
    QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare l'oggetto della pratica.");
const QString kNoProtocol = QStringLiteral(
    "Attenzione: per salvare la scheda \u00e8 necessario indicare il numero di protocollo della pratica.");
const QString kNoOpening =
    QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare la data di apertura della pratica.");
const QString kNoClient =
    QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare il nome del cliente.");
const QString kFolderOfNewCard = QStringLiteral(
    "Attenzione: l'abbinamento di una cartella ad una pratica pu\u00f2 avvenire soltanto dopo che la scheda \u00e8 "
    "stata inserita in archivio.");

const QColor kCardArea(0xC8, 0xD6, 0xE3);
const QColor kSection(0xF4, 0xF7, 0xFA);
constexpr int kLabelHeight = 18;
constexpr int kEditHeight = 28;
constexpr int kRow = 56;

// The Enter chain, which is also the order of fields 1-20; it leaves out btnElenco and chkUrgente.
const char* const kChain[] = {"txtOggetto",   "txtTipologia", "txtProtocollo",   "txtApertura",  "txtChiusura",
                              "txtStato",     "txtDocumenti", "txtUffici",       "txtConsulente", "txtCliente",
                              "txtRecapito",  "txtIndirizzoRes", "txtComuneRes", "txtProvRes",   "txtCapRes",
                              "txtCodFisc",   "txtPartitaIva", "txtSaldati",     "txtSospesi",   "txtNote"};

QPixmap standardPixmap(QStyle::StandardPixmap which) {
  return QApplication::style()->standardIcon(which).pixmap(24, 24);
}

}  // namespace

const QStringList& TfrmPratica::states() {
  static const QStringList s = {QStringLiteral("Aperta"), QStringLiteral("In lavorazione"), QStringLiteral("Sospesa"),
                                QStringLiteral("Non saldata"), QStringLiteral("Chiusa e saldata")};
  return s;
}

QLineEdit* TfrmPratica::lineEdit(const char* name) const { return findChild<QLineEdit*>(QLatin1String(name)); }

QLineEdit* TfrmPratica::addField(QWidget* panel, const char* field, const QString& caption, QRect r) {
  const QString f = QLatin1String(field);
  ui::label(panel, qPrintable(QStringLiteral("lbl") + f + QStringLiteral("Caption")),
            QRect(r.x(), r.y(), std::max(r.width(), 160), kLabelHeight), caption, ui::verdana(8));
  return ui::edit(panel, qPrintable(QStringLiteral("txt") + f), QRect(r.x(), r.y() + kLabelHeight, r.width(), kEditHeight));
}

QComboBox* TfrmPratica::addCombo(QWidget* panel, const char* field, const QString& caption, QRect r,
                                 const QStringList& items) {
  const QString f = QLatin1String(field);
  ui::label(panel, qPrintable(QStringLiteral("lbl") + f + QStringLiteral("Caption")),
            QRect(r.x(), r.y(), std::max(r.width(), 60), kLabelHeight), caption, ui::verdana(8));
  auto* c = ui::combo(panel, qPrintable(QStringLiteral("txt") + f),
                      QRect(r.x(), r.y() + kLabelHeight, r.width(), kEditHeight), items, true);
  // Any typed text is kept as typed: no completion from the items, and Enter adds no item.
  c->setCompleter(nullptr);
  c->setInsertPolicy(QComboBox::NoInsert);
  input::resetComboIndex(c);
  return c;
}

TfrmPratica::TfrmPratica()
    : ArchiveEditorForm("frmPratica", QStringLiteral(" Corvalis - Gestione Pratiche"), QSize(1004, 640),
                        Params{practice::kFileName, &practice::layout(), "txtOggetto", msg::Kind::Error, {}}) {
  QFrame* pan = container();

  // Toolbar and information strip.
  using SP = QStyle::StandardPixmap;
  using Self = TfrmPratica;
  const QList<QWidget*> shapes = buildFrame(
      {
          editingGroup("shpPulsanti01", QStringLiteral("la registrazione"), false, on(&Self::cmdTrovaClick), 56),
          {"shpPulsanti02",
           {{"cmdAllega", QStringLiteral("Allega"), SP::SP_FileLinkIcon,
             QStringLiteral("Allega file alla scheda corrente."), on(&Self::cmdAllegaClick), 56}}},
          {"shpPulsanti03",
           {{"cmdCartella", QStringLiteral("Cartella"), SP::SP_DirOpenIcon,
             QStringLiteral("Gestisci la cartella abbinata alla scheda corrente."), on(&Self::cmdCartellaClick), 56}}},
          {"shpPulsanti04",
           {{"cmdAnteprima", QStringLiteral("Anteprima"), SP::SP_FileDialogContentsView,
             QStringLiteral("Visualizza l'anteprima di stampa."), on(&Self::cmdAnteprimaClick), 56},
            {"cmdStampa", QStringLiteral("Stampa"), SP::SP_ComputerIcon,
             QStringLiteral("Stampa la scheda corrente."), on(&Self::cmdStampaClick), 56}}},
          {"shpPulsanti05",
           {{"cmdUrgente", QStringLiteral("Urgenti"), SP::SP_MessageBoxWarning,
             QStringLiteral("Visualizza il riepilogo delle pratiche urgenti."), on(&Self::cmdUrgenteClick), 56}}},
          navigationGroup("shpPulsanti06", 56),
          {"shpPulsanti07",
           {{"cmdExcel", QStringLiteral("Excel"), SP::SP_DriveHDIcon,
             QStringLiteral("Esporta le schede in archivio in un file di Microsoft Excel."), on(&Self::cmdExcelClick), 56}}},
          {"shpPulsanti08",
           {{"cmdGuida", QStringLiteral("Guida"), SP::SP_DialogHelpButton,
             QStringLiteral("Visualizza la guida in linea."), on(&Self::cmdGuidaClick), 56},
            {"cmdEsci", QStringLiteral("Esci"), SP::SP_DialogCloseButton,
             QStringLiteral("Esci dalla schermata di lavoro corrente."), [this] { close(); }, 56}}},
      },
      "shpFondo", QStringLiteral("Pronto per stampare una nuova scheda..."), 3);

  // The card: four sections on light panels.
  auto* sfoSfondo = ui::panel(pan, "sfoSfondo", QRect(0, 70, 1004, 534), kCardArea);
  auto* sec1 = ui::panel(sfoSfondo, "shpSezione01", QRect(8, 6, 988, 4 * kRow + 8), kSection);
  auto* sec2 = ui::panel(sfoSfondo, "shpSezione02", QRect(8, sec1->geometry().bottom() + 7, 988, 2 * kRow + 8), kSection);
  auto* sec3 = ui::panel(sfoSfondo, "shpSezione03", QRect(8, sec2->geometry().bottom() + 7, 988, kRow + 8), kSection);
  auto* sec4 = ui::panel(sfoSfondo, "shpSezione04", QRect(8, sec3->geometry().bottom() + 7, 988, kRow + 8), kSection);
  auto imp = [&](QWidget* parent, const char* name, QRect r, SP icon, const QString& hint) {
    auto* p = ui::picture(parent, name, r, standardPixmap(icon));
    input::statusHint(p, panInfo, hint);
    return p;
  };
  auto check = [&](QWidget* parent, const char* name, QRect r, const QString& hint) {
    auto* b = ui::tool(parent, name, r, QString(), SP::SP_DialogApplyButton);
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    input::statusHint(b, panInfo, hint);
    return b;
  };
  const QString today = QStringLiteral("Inserisci la data corrente.");

  int y = 4;
  addField(sec1, "Oggetto", QStringLiteral("Oggetto pratica:"), QRect(10, y, 680, 0));
  addField(sec1, "Tipologia", QStringLiteral("Tipologia:"), QRect(702, y, 276, 0));
  y += kRow;
  addField(sec1, "Protocollo", QStringLiteral("Protocollo n."), QRect(10, y, 200, 0));
  addField(sec1, "Apertura", QStringLiteral("Data apertura:"), QRect(222, y, 130, 0));
  auto* impApertura = imp(sec1, "impApertura", QRect(356, y + kLabelHeight + 2, 24, 24), SP::SP_BrowserReload, today);
  addField(sec1, "Chiusura", QStringLiteral("Data chiusura:"), QRect(396, y, 130, 0));
  auto* impChiusura = imp(sec1, "impChiusura", QRect(530, y + kLabelHeight + 2, 24, 24), SP::SP_BrowserReload, today);
  addCombo(sec1, "Stato", QStringLiteral("Stato avanzamento:"), QRect(570, y, 408, 0), states());
  y += kRow;
  addField(sec1, "Documenti", QStringLiteral("Documenti principali:"), QRect(10, y, 640, 0));
  auto* btnElenco = ui::button(sec1, "btnElenco", QRect(662, y + kLabelHeight, 316, kEditHeight),
                               QStringLiteral("Elenco documenti associati a pratica"));
  input::statusHint(btnElenco, panInfo,
                    QStringLiteral("Visualizza l'elenco dettagliato dei documenti associati alla pratica."));
  y += kRow;
  addField(sec1, "Uffici", QStringLiteral("Uffici interessati:"), QRect(10, y, 560, 0));
  addField(sec1, "Consulente", QStringLiteral("Consulente o curatore:"), QRect(582, y, 396, 0));

  y = 4;
  addField(sec2, "Cliente", QStringLiteral("Cliente:"), QRect(10, y, 370, 0));
  auto* impCliente = imp(sec2, "impCliente", QRect(384, y + kLabelHeight + 2, 24, 24), SP::SP_ArrowRight,
                         QStringLiteral("Importa i dati dall'archivio anagrafico dei clienti."));
  addField(sec2, "Recapito", QStringLiteral("Recapito preferenziale:"), QRect(420, y, 220, 0));
  addField(sec2, "IndirizzoRes", QStringLiteral("Via / Piazza e numero civico:"), QRect(652, y, 326, 0));
  y += kRow;
  addField(sec2, "ComuneRes", QStringLiteral("Comune di residenza:"), QRect(10, y, 250, 0));
  addCombo(sec2, "ProvRes", QStringLiteral("Prov."), QRect(272, y, 76, 0), provinceCodes());
  addField(sec2, "CapRes", QStringLiteral("CAP:"), QRect(360, y, 80, 0));
  addField(sec2, "CodFisc", QStringLiteral("Codice fiscale:"), QRect(452, y, 230, 0));
  auto* btnCodFisc = check(sec2, "btnCodFisc", QRect(686, y + kLabelHeight, 32, kEditHeight),
                           QStringLiteral("Controlla il codice fiscale."));
  addField(sec2, "PartitaIva", QStringLiteral("Partita IVA:"), QRect(730, y, 200, 0));
  auto* btnPartitaIva = check(sec2, "btnPartitaIva", QRect(934, y + kLabelHeight, 32, kEditHeight),
                              QStringLiteral("Controlla il numero di partita IVA."));

  addField(sec3, "Saldati", QStringLiteral("Pagamenti saldati:"), QRect(10, 4, 478, 0));
  addField(sec3, "Sospesi", QStringLiteral("Pagamenti da effettuare:"), QRect(500, 4, 478, 0));

  addField(sec4, "Note", QStringLiteral("Note:"), QRect(10, 4, 760, 0));
  auto* chkUrgente = ui::check(sec4, "chkUrgente", QRect(790, 4 + kLabelHeight, 188, kEditHeight),
                               QStringLiteral("Pratica urgente"));
  input::statusHint(chkUrgente, panInfo, QStringLiteral("Contrassegna la pratica come urgente."));

  for (int n = 1; n <= 32; ++n) ui::hiddenLabel(pan, qPrintable(ui::numbered(QStringLiteral("lblDoc"), n)));
  for (const char* n : {"lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02", "lblDesc03"})
    ui::hiddenLabel(pan, n);
  bindFields();

  // Input behaviours along the Enter chain, which is also the tab order.
  const int n = int(std::size(kChain));
  for (int i = 0; i < n; ++i) {
    QWidget* self = control(QLatin1String(kChain[i]));
    QWidget* next = control(QLatin1String(kChain[(i + 1) % n]));
    input::focusRect(self);
    if (self->objectName() == QLatin1String("txtPartitaIva"))
      input::digitsOnly(static_cast<QLineEdit*>(self), next);
    else
      input::enterTo(self, next);
    if (i > 0) setTabOrder(control(QLatin1String(kChain[i - 1])), self);
  }
  input::upperTrimTyping(lineEdit("txtCodFisc"));
  input::upperTrimTyping(findChild<QComboBox*>(QStringLiteral("txtProvRes"))->lineEdit());

  for (QWidget* bg : shapes + QList<QWidget*>{this, pan, sfoSfondo, sec1, sec2, sec3, sec4}) input::clearsHint(bg, panInfo);

  auto empty = [this](const char* name) { return [this, name] { return trimmedText(QLatin1String(name)).isEmpty(); }; };
  setRequired({
      {QStringLiteral("txtOggetto"), empty("txtOggetto"), kNoSubject},
      {QStringLiteral("txtProtocollo"), empty("txtProtocollo"), kNoProtocol},
      {QStringLiteral("txtApertura"), empty("txtApertura"), kNoOpening},
      {QStringLiteral("txtCliente"), empty("txtCliente"), kNoClient},
  });

  connect(btnCodFisc, &QToolButton::clicked, this, &TfrmPratica::btnCodFiscClick);
  connect(btnPartitaIva, &QToolButton::clicked, this, &TfrmPratica::btnPartitaIvaClick);
  connect(btnElenco, &QPushButton::clicked, this, &TfrmPratica::btnElencoClick);
  connect(impCliente, &PictureButton::clicked, this, &TfrmPratica::impClienteClick);
  connect(impApertura, &PictureButton::clicked, this, [this] { setControlText(QStringLiteral("txtApertura"), datetext::today()); });
  connect(impChiusura, &PictureButton::clicked, this, [this] { setControlText(QStringLiteral("txtChiusura"), datetext::today()); });
}

QString TfrmPratica::trimmedText(const QString& name) const { return text::trim(ui::textOf(control(name))); }

void TfrmPratica::setControlText(const QString& name, const QString& text) {
  if (QWidget* w = control(name)) ui::setTextOf(w, text);
}

void TfrmPratica::clearCard() {
  for (const char* name : {"txtStato", "txtProvRes"}) findChild<QComboBox*>(QLatin1String(name))->setCurrentIndex(-1);
  ArchiveEditorForm::clearCard();
}

void TfrmPratica::cmdNuovoClick() {
  clearCard();
  setControlText(QStringLiteral("txtApertura"), datetext::today());
}

void TfrmPratica::setClientBlock(const QList<ControlText>& texts) { writeControlTexts(this, texts); }

void TfrmPratica::cmdAllegaClick() { OpenAttachDialog(this, QStringLiteral("pratica")); }

void TfrmPratica::impClienteClick() { openClientPicker(this, QStringLiteral("pratica")); }

void TfrmPratica::cmdGuidaClick() { ShowHelpPage(this, practicehelp::editor()); }

void TfrmPratica::btnCodFiscClick() {
  const QString t = trimmedText(QStringLiteral("txtCodFisc"));
  OpenCheckDialog(this, checks::taxCodeButtonTarget(t), t);
}

void TfrmPratica::btnPartitaIvaClick() {
  OpenCheckDialog(this, checks::Code::VatNumber, trimmedText(QStringLiteral("txtPartitaIva")));
}

void TfrmPratica::btnElencoClick() {
  TfrmDettagli dlg(this);
  for (int n = 1; n <= TfrmDettagli::kDocuments; ++n)
    dlg.document(n)->setText(trimmedText(ui::numbered(QStringLiteral("lblDoc"), n)));
  dlg.exec();
}

void TfrmPratica::cmdCartellaClick() {
  const QString number = text::trim(lblPosizione->text());
  if (number.isEmpty()) return msg::warning(this, kFolderOfNewCard);
  TfrmCartella dlg(this);
  dlg.lblMemory->setText(number);
  dlg.exec();
}

void TfrmPratica::cmdTrovaClick() { showModalTagged<TfrmTrovaPratica>(this, QStringLiteral("pratica")); }
void TfrmPratica::cmdUrgenteClick() { showModalFresh<TfrmUrgenti>(this); }
void TfrmPratica::cmdExcelClick() { showModalFresh<TfrmExpPratiche>(this); }
void TfrmPratica::cmdAnteprimaClick() { practicecard::preview(practicecard::card(), this); }
void TfrmPratica::cmdStampaClick() { practicecard::print(practicecard::card(), this); }
