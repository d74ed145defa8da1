/*
 * Builds and drives the practices editor on the practice archive. The constructor lays out eight
 * toolbar groups, a card of four stacked sections on a 56-pixel row grid, 32 hidden document
 * labels and the attachment rows, then sets the fields a save requires. Every control is found
 * later by its object name through control() or findChild. The names in the rows must therefore
 * match those used by trimmedText, setControlText, clearCard, setRequired and the document
 * accessors. The buttons open modal windows (search, urgent list, export, folder, document list,
 * check dialogs) or write today's date.
 */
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

// Shown when a required field is empty on save. Each message belongs to one setRequired entry.
const QString kNoSubject =
    QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare l'oggetto della pratica.");
const QString kNoProtocol = QStringLiteral(
    "Attenzione: per salvare la scheda \u00e8 necessario indicare il numero di protocollo della pratica.");
const QString kNoOpening =
    QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare la data di apertura della pratica.");
const QString kNoClient =
    QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare il nome del cliente.");
// Shown by cmdCartellaClick when the card has no position yet.
const QString kFolderOfNewCard = QStringLiteral(
    "Attenzione: l'abbinamento di una cartella ad una pratica pu\u00f2 avvenire soltanto dopo che la scheda \u00e8 "
    "stata inserita in archivio.");

const QColor kCardArea(0xC8, 0xD6, 0xE3);
const QColor kSection(0xF4, 0xF7, 0xFA);
constexpr int kLabelHeight = 18;
constexpr int kEditHeight = 28;
// A row is an 18-pixel caption plus a 28-pixel edit plus a 10-pixel gap, for 56 in all.
constexpr int kRow = 56;

QPixmap standardPixmap(QStyle::StandardPixmap which) {
  return QApplication::style()->standardIcon(which).pixmap(24, 24);
}

// An edit whose caption's top is at (x, y).
QRect cell(int x, int y, int w) { return QRect(x, y + kLabelHeight, w, 0); }

}  // namespace

// Built once on first use and shared by every editor. txtStato's combo lists these entries in this
// order.
const QStringList& TfrmPratica::states() {
  static const QStringList s = {QStringLiteral("Aperta"), QStringLiteral("In lavorazione"), QStringLiteral("Sospesa"),
                                QStringLiteral("Non saldata"), QStringLiteral("Chiusa e saldata")};
  return s;
}

TfrmPratica::TfrmPratica()
    : ArchiveEditorForm("frmPratica", QStringLiteral(" Corvalis - Gestione Pratiche"), QSize(1004, 640),
                        Params{practice::kFileName, &practice::layout(), "txtOggetto", msg::Kind::Error, {}}) {
  QFrame* pan = container();

  // Toolbar and information strip.
  using SP = QStyle::StandardPixmap;
  using Self = TfrmPratica;
  // The eight groups shpPulsanti01-08 are each given 56 as their last number, and shpFondo holds
  // the ready text.
  buildFrame(
      {
          editingGroup("shpPulsanti01", QStringLiteral("la registrazione"), false, on(&Self::cmdTrovaClick), 56),
          attachGroup("shpPulsanti02", QStringLiteral("pratica"), 56, "cmdAllega", QStringLiteral("Allega")),
          {"shpPulsanti03",
           {{"cmdCartella", QStringLiteral("Cartella"), SP::SP_DirOpenIcon,
             QStringLiteral("Gestisci la cartella abbinata alla scheda corrente."), on(&Self::cmdCartellaClick), 56}}},
          printGroup("shpPulsanti04", on(&Self::cmdStampaClick), 56, on(&Self::cmdAnteprimaClick)),
          {"shpPulsanti05",
           {{"cmdUrgente", QStringLiteral("Urgenti"), SP::SP_MessageBoxWarning,
             QStringLiteral("Visualizza il riepilogo delle pratiche urgenti."), on(&Self::cmdUrgenteClick), 56}}},
          navigationGroup("shpPulsanti06", 56),
          {"shpPulsanti07",
           {{"cmdExcel", QStringLiteral("Excel"), SP::SP_DriveHDIcon,
             QStringLiteral("Esporta le schede in archivio in un file di Microsoft Excel."), on(&Self::cmdExcelClick), 56}}},
          helpExitGroup("shpPulsanti08", on(&Self::cmdGuidaClick), QStringLiteral("Visualizza la guida in linea."),
                        QStringLiteral("Esci dalla schermata di lavoro corrente."), 56),
      },
      "shpFondo", QStringLiteral("Pronto per stampare una nuova scheda..."), 3);

  // The card: four sections on light panels, in the order of the record.
  auto* sfoSfondo = ui::panel(pan, "sfoSfondo", QRect(0, 70, 1004, 534), kCardArea);
  // Each section starts 7 below the previous one's QRect::bottom(), which is top+height−1. sec1
  // spans 6..237 (height 232), so sec2 starts at 244 with height 120. sec3 starts at 370 and sec4
  // at 440, both with height 64. sec4 ends at 503, inside sfoSfondo's 534.
  auto* sec1 = ui::panel(sfoSfondo, "shpSezione01", QRect(8, 6, 988, 4 * kRow + 8), kSection);
  auto* sec2 = ui::panel(sfoSfondo, "shpSezione02", QRect(8, sec1->geometry().bottom() + 7, 988, 2 * kRow + 8), kSection);
  auto* sec3 = ui::panel(sfoSfondo, "shpSezione03", QRect(8, sec2->geometry().bottom() + 7, 988, kRow + 8), kSection);
  auto* sec4 = ui::panel(sfoSfondo, "shpSezione04", QRect(8, sec3->geometry().bottom() + 7, 988, kRow + 8), kSection);
  using card::Combo;
  using card::Edit;
  // The values are 4, 60, 116 and 172, relative to each section panel; sec2 reuses y1 and y2 for
  // its own two rows. sec1's last row ends at 172+56=228, inside its height of 232.
  const int y1 = 4, y2 = 4 + kRow, y3 = 4 + 2 * kRow, y4 = 4 + 3 * kRow;
  // Each row holds a parent, an object name, a caption and a cell, optionally followed by a kind,
  // input flags, combo items and a status hint. txtProvRes and txtCodFisc take card::UpperTrim;
  // txtPartitaIva takes card::Digits.
  QList<card::Row> rows = {
      {sec1, "txtOggetto", QStringLiteral("Oggetto pratica:"), cell(10, y1, 680)},
      {sec1, "txtTipologia", QStringLiteral("Tipologia:"), cell(702, y1, 276)},
      {sec1, "txtProtocollo", QStringLiteral("Protocollo n."), cell(10, y2, 200)},
      {sec1, "txtApertura", QStringLiteral("Data apertura:"), cell(222, y2, 130)},
      {sec1, "txtChiusura", QStringLiteral("Data chiusura:"), cell(396, y2, 130)},
      {sec1, "txtStato", QStringLiteral("Stato avanzamento:"), cell(570, y2, 408), Combo, 0, states()},
      {sec1, "txtDocumenti", QStringLiteral("Documenti principali:"), cell(10, y3, 640)},
      {sec1, "txtUffici", QStringLiteral("Uffici interessati:"), cell(10, y4, 560)},
      {sec1, "txtConsulente", QStringLiteral("Consulente o curatore:"), cell(582, y4, 396)},
      {sec2, "txtCliente", QStringLiteral("Cliente:"), cell(10, y1, 370)},
      {sec2, "txtRecapito", QStringLiteral("Recapito preferenziale:"), cell(420, y1, 220)},
      {sec2, "txtIndirizzoRes", QStringLiteral("Via / Piazza e numero civico:"), cell(652, y1, 326)},
      {sec2, "txtComuneRes", QStringLiteral("Comune di residenza:"), cell(10, y2, 250)},
      {sec2, "txtProvRes", QStringLiteral("Prov."), cell(272, y2, 76), Combo, card::UpperTrim, provinceCodes()},
      {sec2, "txtCapRes", QStringLiteral("CAP:"), cell(360, y2, 80)},
      {sec2, "txtCodFisc", QStringLiteral("Codice fiscale:"), cell(452, y2, 230), Edit, card::UpperTrim},
      {sec2, "txtPartitaIva", QStringLiteral("Partita IVA:"), cell(730, y2, 200), Edit, card::Digits},
      {sec3, "txtSaldati", QStringLiteral("Pagamenti saldati:"), cell(10, y1, 478)},
      {sec3, "txtSospesi", QStringLiteral("Pagamenti da effettuare:"), cell(500, y1, 478)},
      {sec4, "txtNote", QStringLiteral("Note:"), cell(10, y1, 760)},
      {sec4, "chkUrgente", QStringLiteral("Pratica urgente"), cell(790, y1, 188), card::Check, 0, {},
       QStringLiteral("Contrassegna la pratica come urgente.")},
  };
  // Adds rows lblDoc01 to lblDoc32 with no caption or rect. They are named by ui::numbered, the
  // same call that document() and setDocument() use, so the names agree.
  for (int n = 1; n <= 32; ++n) rows.append({pan, ui::numbered(QStringLiteral("lblDoc"), n), {}, {}, card::Hidden});
  rows += card::attachmentRows(pan);
  card::Style look;
  look.highlight = card::Highlight::Rect;
  buildCard(rows, look);

  // Makes a 24-pixel picture button from a standard style icon and gives it a status hint on
  // panInfo.
  auto imp = [&](QWidget* parent, const char* name, QRect r, SP icon, const QString& hint) {
    auto* p = ui::picture(parent, name, r, standardPixmap(icon));
    input::statusHint(p, panInfo, hint);
    return p;
  };
  // Makes an icon-only tool button with the apply icon and connects its click to the given member
  // function.
  auto check = [&](QWidget* parent, const char* name, QRect r, const QString& hint, void (Self::*click)()) {
    auto* b = ui::tool(parent, name, r, QString(), SP::SP_DialogApplyButton);
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    input::statusHint(b, panInfo, hint);
    connect(b, &QToolButton::clicked, this, click);
  };
  const QString today = QStringLiteral("Inserisci la data corrente.");
  // The picture sits 4 pixels right of txtApertura, which spans 222..351. Its top is y2+18+2=80,
  // which centres 24 pixels on the 28-pixel edit starting at 78. impChiusura repeats this beside
  // txtChiusura (396..525).
  auto* impApertura = imp(sec1, "impApertura", QRect(356, y2 + kLabelHeight + 2, 24, 24), SP::SP_BrowserReload, today);
  auto* impChiusura = imp(sec1, "impChiusura", QRect(530, y2 + kLabelHeight + 2, 24, 24), SP::SP_BrowserReload, today);
  // Placed right of txtDocumenti (10..650) and aligned with that edit's top and height.
  auto* btnElenco = ui::button(sec1, "btnElenco", QRect(662, y3 + kLabelHeight, 316, kEditHeight),
                               QStringLiteral("Elenco documenti associati a pratica"));
  input::statusHint(btnElenco, panInfo,
                    QStringLiteral("Visualizza l'elenco dettagliato dei documenti associati alla pratica."));
  auto* impCliente = imp(sec2, "impCliente", QRect(384, y1 + kLabelHeight + 2, 24, 24), SP::SP_ArrowRight,
                         QStringLiteral("Importa i dati dall'archivio anagrafico dei clienti."));
  // The buttons start 4 pixels right of their edits: txtCodFisc ends at 682 and txtPartitaIva at
  // 930.
  check(sec2, "btnCodFisc", QRect(686, y2 + kLabelHeight, 32, kEditHeight), QStringLiteral("Controlla il codice fiscale."),
        &Self::btnCodFiscClick);
  check(sec2, "btnPartitaIva", QRect(934, y2 + kLabelHeight, 32, kEditHeight),
        QStringLiteral("Controlla il numero di partita IVA."), &Self::btnPartitaIvaClick);

  // Only these four fields block a save, each with card::filled() and its own message.
  setRequired({
      {QStringLiteral("txtOggetto"), card::filled(), kNoSubject},
      {QStringLiteral("txtProtocollo"), card::filled(), kNoProtocol},
      {QStringLiteral("txtApertura"), card::filled(), kNoOpening},
      {QStringLiteral("txtCliente"), card::filled(), kNoClient},
  });

  connect(btnElenco, &QPushButton::clicked, this, &TfrmPratica::btnElencoClick);
  connect(impCliente, &PictureButton::clicked, this, &TfrmPratica::impClienteClick);
  // The date buttons overwrite whatever the date edit holds with datetext::today().
  connect(impApertura, &PictureButton::clicked, this, [this] { setControlText(QStringLiteral("txtApertura"), datetext::today()); });
  connect(impChiusura, &PictureButton::clicked, this, [this] { setControlText(QStringLiteral("txtChiusura"), datetext::today()); });
}

// Reads the control through ui::textOf, so edits, combos and hidden labels are handled alike, then
// trims the result.
QString TfrmPratica::trimmedText(const QString& name) const { return text::trim(ui::textOf(control(name))); }

void TfrmPratica::setControlText(const QString& name, const QString& text) {
  // A name with no matching control is skipped without any message.
  if (QWidget* w = control(name)) ui::setTextOf(w, text);
}

void TfrmPratica::clearCard() {
  // Index -1 leaves both combos with no item selected. These findChild calls expect both combos to
  // exist.
  for (const char* name : {"txtStato", "txtProvRes"}) findChild<QComboBox*>(QLatin1String(name))->setCurrentIndex(-1);
  ArchiveEditorForm::clearCard();
}

void TfrmPratica::cmdNuovoClick() {
  // The card is cleared before the date is written; the reverse order would wipe the date.
  clearCard();
  setControlText(QStringLiteral("txtApertura"), datetext::today());
}

// Unlike trimmedText, the label text is returned untrimmed.
QString TfrmPratica::document(int n) const { return ui::textOf(control(ui::numbered(QStringLiteral("lblDoc"), n))); }

void TfrmPratica::setDocument(int n, const QString& name) { setControlText(ui::numbered(QStringLiteral("lblDoc"), n), name); }

void TfrmPratica::setClientBlock(const QList<ControlText>& texts) { writeControlTexts(this, texts); }

// The tag "pratica" routes the picked client back through setClientBlock.
void TfrmPratica::impClienteClick() { openClientPicker(this, QStringLiteral("pratica")); }

void TfrmPratica::cmdGuidaClick() { ShowHelpPage(this, practicehelp::editor()); }

void TfrmPratica::btnCodFiscClick() {
  // The same trimmed text chooses the check kind through taxCodeButtonTarget and is the text that
  // gets checked.
  const QString t = trimmedText(QStringLiteral("txtCodFisc"));
  OpenCheckDialog(this, checks::taxCodeButtonTarget(t), t);
}

void TfrmPratica::btnPartitaIvaClick() {
  OpenCheckDialog(this, checks::Code::VatNumber, trimmedText(QStringLiteral("txtPartitaIva")));
}

void TfrmPratica::btnElencoClick() {
  // The editor is passed both as the dialog's owner and as its second argument. exec() blocks
  // until the dialog closes.
  TfrmDettagli dlg(this, this);
  dlg.exec();
}

void TfrmPratica::cmdCartellaClick() {
  // An empty position, including one made only of spaces, means the card was never stored. Such a
  // card gets the warning and no folder window.
  const QString number = text::trim(lblPosizione->text());
  if (number.isEmpty()) return msg::warning(this, kFolderOfNewCard);
  showModalTagged<TfrmCartella>(this, number);
}

// The search is opened with the tag "pratica", the same tag searchParams sets on its list.
void TfrmPratica::cmdTrovaClick() { showModalTagged<TfrmTrovaPratica>(this, QStringLiteral("pratica")); }
void TfrmPratica::cmdUrgenteClick() { showModalFresh<TfrmUrgenti>(this); }
void TfrmPratica::cmdExcelClick() { showModalFresh<TfrmExpPratiche>(this); }
// Preview and print both work from practicecard::card().
void TfrmPratica::cmdAnteprimaClick() { practicecard::preview(practicecard::card(), this); }
void TfrmPratica::cmdStampaClick() { practicecard::print(practicecard::card(), this); }
