/*
 * Runs the self-certification editor on top of ArchiveEditorForm: it builds a card of declarant
 * fields, a memo for the declaration text, the place and date of issue and a delivered check box,
 * and adds its own save and print checks. The memo's text passes through cardText and setCardText,
 * which turn the widget's '\n' breaks into the record's CR LF and back, and limitMemo caps its
 * length while the user types. formShow loads the remembered place of issue and then clears the
 * card; clearCard keeps that place and dates the card today; formClose writes the place back only
 * when it was read. The buttons open the search, export, not-delivered, print and preview dialogs;
 * print and preview open only after printChecks passes.
 */
#include "declarations/certificazioni.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextCursor>
#include <QTextDocument>

#include "common/cardinput.h"
#include "common/checkdialog.h"
#include "common/helpwindow.h"
#include "common/openers.h"
#include "common/ui.h"
#include "core/clock.h"
#include "core/inifile.h"
#include "core/layouts/certification.h"
#include "core/programfolder.h"
#include "core/text.h"
#include "declarations/certlists.h"
#include "declarations/declarationhelp.h"
#include "declarations/declarationprint.h"
#include "declarations/expcert.h"

namespace {

// The save warnings go with the setRequired rules in the constructor and the print warnings with
// printChecks. Saving needs the telephone and subject but not the place; printing needs the place
// but not the telephone or subject.
const QString kSaveNoName =
    QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare il nome del dichiarante.");
const QString kSaveNoSex = QStringLiteral(
    "Attenzione: per salvare la scheda \u00e8 necessario indicare il sesso del dichiarante usando la lettera M oppure F.");
const QString kSaveNoTel = QStringLiteral(
    "Attenzione: per salvare la scheda \u00e8 necessario indicare il recapito telefonico del dichiarante.");
const QString kSaveNoSubject =
    QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare l'oggetto della dichiarazione.");
const QString kSaveNoDate = QStringLiteral(
    "Attenzione: per salvare la scheda \u00e8 necessario indicare la data di emissione della dichiarazione.");
const QString kPrintNoName =
    QStringLiteral("Attenzione: per stampare la scheda \u00e8 necessario indicare il nome del dichiarante.");
const QString kPrintNoSex = QStringLiteral(
    "Attenzione: per stampare la scheda \u00e8 necessario indicare il sesso del dichiarante usando la lettera M oppure F.");
const QString kPrintNoPlace = QStringLiteral(
    "Attenzione: per stampare la scheda \u00e8 necessario indicare il luogo di emissione della dichiarazione.");
const QString kPrintNoDate = QStringLiteral(
    "Attenzione: per stampare la scheda \u00e8 necessario indicare la data di emissione della dichiarazione.");

const QColor kCardArea(0xD9, 0xE4, 0xEE);
const QColor kSandyBrown(0xF4, 0xA4, 0x60);

// Shared by the save and print checks, so both accept only the single letters M and F.
card::Rule sexRule() { return card::oneOf({QStringLiteral("M"), QStringLiteral("F")}); }

// The memo shows line breaks as '\n'; the record holds them as CR LF.
QString memoToStored(QString s) { return s.replace(QLatin1Char('\n'), text::CRLF); }
// CR LF pairs are replaced first and any bare CR after that, so text whose breaks are CR alone
// still shows one line each. "a\r\nb\rc" becomes "a\nb\rc" and then "a\nb\nc". Reversing the order
// would turn each CR LF into two breaks.
QString storedToMemo(QString s) {
  s.replace(text::CRLF, QStringLiteral("\n"));
  return s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// Typing and pasting into the memo stop at `capacity` characters, each line break counted as the
// CR LF it becomes in the record: the end of an insertion that does not fit is dropped. Text set by
// code (a stored declaration, shown whole even with the bare line breaks another program wrote) is
// put in with undo off, as in the edits, and is never cut.
void limitMemo(QPlainTextEdit* m, int capacity) {
  // The flag lives on the heap so that the lambda stored in the connection can share it. It is set
  // while the lambda removes text, so the contentsChange that the removal itself raises returns at
  // once.
  auto busy = std::make_shared<bool>(false);
  QObject::connect(m->document(), &QTextDocument::contentsChange, m, [m, capacity, busy](int pos, int, int added) {
    // Returns early for pure removals, for the lambda's own cut, and for text put in while undo is
    // off, which is how code-set text arrives.
    if (*busy || added <= 0 || !m->document()->isUndoRedoEnabled()) return;
    const QString all = m->toPlainText();
    // Each '\n' counts twice because it is stored as CR LF. With a capacity of 5000, 4994
    // characters holding 4 breaks count 4998 and fit. A paste that brings the text to 4998
    // characters with 4 breaks counts 5002, so the excess is 2.
    int excess = int(all.size() + all.count(QLatin1Char('\n'))) - capacity;
    if (excess <= 0) return;
    // The insertion ends where the edit's cursor stands after it: Qt may report a wider change (a
    // paste at the very start comes as the whole first line replaced), whose end is not the paste's.
    int end = std::min(pos + added, int(all.size()));
    // The end is pulled back to the cursor only when the cursor lies inside the reported range;
    // otherwise the range's end is used, clipped to the text.
    if (const int at = m->textCursor().position(); at >= pos && at < end) end = at;
    int cut = 0;  // characters dropped from the end of the insertion
    // Walks back from the end, taking 2 for a break and 1 for anything else, until the excess is
    // covered or the start of the insertion is reached. With an excess of 2, a pasted "abc" loses
    // "c" and "b". If a break covers the last unit, the text ends one under the cap. An insertion
    // smaller than the excess is removed whole.
    for (int i = end - 1; i >= pos && excess > 0; --i, ++cut)
      excess -= all[i] == QLatin1Char('\n') ? 2 : 1;
    *busy = true;
    // Selects the dropped tail, from end minus cut up to end, and removes it while busy is set.
    QTextCursor c(m->document());
    c.setPosition(end - cut);
    c.setPosition(end, QTextCursor::KeepAnchor);
    c.removeSelectedText();
    *busy = false;
  });
}

using ui::drawn;

// Arrow icon for the import button. It is built from fractions of the width and height, so it
// scales with the size passed in.
QPixmap greenArrow(QSize s) {
  return drawn(s, [s](QPainter& p) {
    const double w = s.width(), h = s.height();
    QPainterPath a;
    a.moveTo(w * 0.9, h * 0.5);
    a.lineTo(w * 0.5, h * 0.12);
    a.lineTo(w * 0.5, h * 0.34);
    a.lineTo(w * 0.1, h * 0.34);
    a.lineTo(w * 0.1, h * 0.66);
    a.lineTo(w * 0.5, h * 0.66);
    a.lineTo(w * 0.5, h * 0.88);
    a.closeSubpath();
    p.setPen(QPen(QColor(0x1E, 0x7B, 0x1E), 1.5));
    p.setBrush(QColor(0x3C, 0xB3, 0x71));
    p.drawPath(a);
  });
}

// Calendar icon: a rounded box inset 2 px on the sides, 4 px at the top and 2 px at the bottom,
// with a band over its top 30% and a fixed number below it.
QPixmap calendar(QSize s) {
  return drawn(s, [s](QPainter& p) {
    const QRectF r(2, 4, s.width() - 4, s.height() - 6);
    p.setPen(QPen(QColor(0x42, 0x7A, 0xA8), 1.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(r, 3, 3);
    p.fillRect(QRectF(r.left(), r.top(), r.width(), r.height() * 0.3), QColor(0xD2, 0x2B, 0x2B));
    p.setFont(ui::verdana(7, true));
    p.drawText(r.adjusted(0, r.height() * 0.3, 0, 0), Qt::AlignCenter, QStringLiteral("31"));
  });
}

// A decorative flourish of three cubic curves over a grey baseline at 85% of the height, drawn
// into the signature area of the card.
QPixmap signature(QSize s) {
  return drawn(s, [s](QPainter& p) {
    p.setPen(QPen(QColor(0x20, 0x30, 0x80), 2));
    QPainterPath f;
    const double w = s.width(), h = s.height();
    f.moveTo(w * 0.1, h * 0.6);
    f.cubicTo(w * 0.2, h * 0.1, w * 0.3, h * 0.9, w * 0.4, h * 0.45);
    f.cubicTo(w * 0.5, h * 0.1, w * 0.55, h * 0.8, w * 0.7, h * 0.4);
    f.cubicTo(w * 0.78, h * 0.2, w * 0.85, h * 0.7, w * 0.92, h * 0.5);
    p.drawPath(f);
    p.setPen(QPen(Qt::gray, 1));
    p.drawLine(QPointF(w * 0.05, h * 0.85), QPointF(w * 0.95, h * 0.85));
  });
}

}  // namespace

// The Params block is built by an immediately called lambda so that the two members outside its
// aggregate initialiser can be set before it reaches the base class. The six names listed are the
// attachment labels.
TfrmCertificazioni::TfrmCertificazioni()
    : ArchiveEditorForm("frmCertificazioni", QStringLiteral(" Corvalis - Dichiarazioni Sostitutive"), QSize(1072, 716),
                        [] {
                          Params p{certification::kFileName, &certification::layout(), "txtNome", msg::Kind::Error,
                                   {QStringLiteral("lblFile01"), QStringLiteral("lblFile02"), QStringLiteral("lblFile03"),
                                    QStringLiteral("lblDesc01"), QStringLiteral("lblDesc02"), QStringLiteral("lblDesc03")},
                                   QStringLiteral("OK"), QStringLiteral("No")};
                          p.saveAccessBox = msg::Kind::Plain;
                          p.stripClearsHint = false;
                          return p;
                        }()) {
  QFrame* pan = container();

  using SP = QStyle::StandardPixmap;
  using Self = TfrmCertificazioni;
  const QString contextHelp = QStringLiteral("Visualizza la pagina della guida in linea sensibile al contesto.");
  // Six button groups plus a status panel, shpInfo, with its opening text. The print group sends
  // print and preview to handlers that run printChecks first; the status hints below write into
  // this panel.
  buildFrame(
      {
          editingGroup("shpPulsanti01", QStringLiteral("l'inserimento"), true, on(&Self::cmdTrovaClick)),
          attachGroup("shpPulsanti02", QStringLiteral("certificazioni")),
          printGroup("shpPulsanti03", on(&Self::cmdStampaClick), 68, on(&Self::cmdAnteprimaClick),
                     QStringLiteral("Visualizza l'anteprima di stampa della scheda corrente.")),
          navigationGroup("shpPulsanti04"),
          {"shpPulsanti05",
           {{"cmdEsporta", QStringLiteral("Esporta"), SP::SP_DriveHDIcon,
             QStringLiteral("Esporta l'archivio in un file di Microsoft Excel."), on(&Self::cmdEsportaClick)},
            {"cmdDaConsegnare", QStringLiteral("Consegne"), SP::SP_MessageBoxWarning,
             QStringLiteral("Visualizza il riepilogo delle autocertificazioni non consegnate."), on(&Self::cmdDaConsegnareClick)}}},
          helpExitGroup("shpPulsanti06", on(&Self::cmdGuidaClick), contextHelp),
      },
      "shpInfo", QStringLiteral("Pronto per archiviare una nuova scheda..."));

  // The card, laid out like the printed declaration.
  auto* shpSfondo = ui::panel(pan, "shpSfondo", QRect(0, 72, 1072, 606), kCardArea);
  // The title section is white on the card's coloured background; it is passed to buildCard along
  // with the rows.
  auto* shpSezione01 = ui::panel(shpSfondo, "shpSezione01", QRect(8, 6, 1056, 48), Qt::white);
  auto* heading = ui::label(shpSezione01, "imgTitolo", QRect(0, 0, 1056, 48),
                            QStringLiteral("<div style='font-size:15pt;font-weight:bold;color:#1F3F6E'>"
                                           "DICHIARAZIONE SOSTITUTIVA DI CERTIFICAZIONE</div>"
                                           "<div style='font-size:8pt;color:#404040'>(Art. 46 D.P.R. 28 dicembre 2000, n. 445)</div>"),
                            ui::verdana(9));
  heading->setAlignment(Qt::AlignCenter);
  auto* dichiara = ui::label(shpSfondo, "imgDichiara", QRect(8, 222, 1056, 28), QStringLiteral("DICHIARA"), ui::verdana(14, true));
  dichiara->setAlignment(Qt::AlignCenter);
  dichiara->setStyleSheet(QStringLiteral("color: #1F3F6E;"));
  auto* shpTesto = ui::panel(shpSfondo, "shpTesto", QRect(8, 252, 1056, 204), Qt::white);
  auto* shpConsegnata = ui::panel(shpSfondo, "shpConsegnata", QRect(796, 470, 268, 40), kSandyBrown);
  ui::label(shpSfondo, "lblLuogo", QRect(8, 540, 60, 28), QStringLiteral("Luogo:"), ui::verdana(10, true));
  ui::label(shpSfondo, "lblData", QRect(420, 540, 50, 28), QStringLiteral("Data:"), ui::verdana(10, true));

  // The Enter chain follows the rows; the memo ends its run (Enter there starts a new line), Tab
  // goes on to the subject, and the delivered flag closes the tab order.
  auto cell = [](int x, int y, int w) { return QRect(x, y + 18, w, 0); };
  using card::Edit;
  // One-character, upper-cased and centred boxes, used for each postcode and province letter.
  constexpr card::Flags box = card::OneChar | card::UpperTrim | card::Centred;
  // The tops of the three field rows. cell places each edit 18 px below its row's top, leaving
  // room for the caption, and passes a height of 0 on to the card builder.
  const int y1 = 60, y2 = 114, y3 = 168;
  // The order of these rows is the Enter order. The sex field is upper-cased but not limited to
  // one character, so sexRule is what rejects longer text.
  QList<card::Row> rows = {
      {shpSfondo, "txtNome", QStringLiteral("NOME E COGNOME:"), cell(8, y1, 440)},
      {shpSfondo, "txtDataNasc", QStringLiteral("DATA DI NASCITA:"), cell(494, y1, 130)},
      {shpSfondo, "txtSesso", QStringLiteral("SESSO:"), cell(634, y1, 60), Edit, card::UpperTrim | card::Centred},
      {shpSfondo, "txtLuogoNasc", QStringLiteral("LUOGO DI NASCITA:"), cell(704, y1, 360)},
      {shpSfondo, "txtCodFisc", QStringLiteral("CODICE FISCALE:"), cell(8, y2, 220), Edit, card::UpperTrim},
      {shpSfondo, "txtCittadinanza", QStringLiteral("CITTADINANZA:"), cell(274, y2, 200)},
      {shpSfondo, "txtIndirizzo", QStringLiteral("INDIRIZZO:"), cell(484, y2, 440)},
      {shpSfondo, "txtNum", QStringLiteral("N. CIVICO:"), cell(934, y2, 130)},
  };
  // Five boxes 28 px apart starting at x 8, each 26 wide, so the last one ends at 146, before the
  // residence city at 158. The report reads them as txtCap01 to txtCap05.
  rows += card::series({shpSfondo, "txtCap", QStringLiteral("CAP:"), cell(8, y3, 26), Edit, box}, 5, {28, 0});
  rows.append({shpSfondo, "txtLocalita", QStringLiteral("CITTA' DI RESIDENZA:"), cell(158, y3, 440)});
  // Two province boxes at x 608 and 636, ending at 662, before the telephone field at 674; the
  // report reads them as txtProv01 and txtProv02.
  rows += card::series({shpSfondo, "txtProv", QStringLiteral("PROV."), cell(608, y3, 26), Edit, box}, 2, {28, 0});
  // The place and date have no caption of their own because lblLuogo and lblData above label them.
  // The memo sits inside the white text panel.
  rows += {
      {shpSfondo, "txtTel", QStringLiteral("RECAPITO TELEFONICO:"), cell(674, y3, 390)},
      {shpTesto, "txtDichiarazione", {}, QRect(4, 4, 1048, 196), card::Memo},
      {shpSfondo, "txtOggetto", QStringLiteral("Oggetto dichiarazione:"), cell(8, 462, 760)},
      {shpSfondo, "txtLuogo", {}, QRect(70, 540, 330, 28)},
      {shpSfondo, "txtData", {}, QRect(472, 540, 140, 28), Edit, card::Centred},
      {shpConsegnata, "chkConsegnata", QStringLiteral("Consegnata"), QRect(12, 6, 240, 28), card::Check, 0, {},
       QStringLiteral("Spunta questa casella per indicare che l'autocertificazione \u00e8 stata consegnata.")},
  };
  rows += card::attachmentRows(pan);
  card::Style look;
  look.captionFont = ui::verdana(8, true);
  const card::Card& c = buildCard(rows, look, {shpSezione01});
  // Kept for setCardText, which writes the memo directly instead of through the base class.
  txtDichiarazione_ = c.get<QPlainTextEdit>(QStringLiteral("txtDichiarazione"));
  txtDichiarazione_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  limitMemo(txtDichiarazione_, certification::kMemoCapacity);
  // The record index of the declaration field; cardText and setCardText compare against it to pick
  // out the memo.
  memoField_ = certification::layout().indexOf(u"Dichiarazione");

  // The icons sit to the right of the fields they serve: the arrow by the name, the check button
  // by the tax code, and the calendar by the date.
  auto* impPersona = ui::picture(shpSfondo, "impPersona", QRect(452, y1 + 18, 32, 28), greenArrow(QSize(32, 28)));
  auto* btnCodFisc = ui::tool(shpSfondo, "btnCodFisc", QRect(232, y2 + 18, 32, 28), QString(), SP::SP_DialogApplyButton);
  btnCodFisc->setToolButtonStyle(Qt::ToolButtonIconOnly);
  auto* impOggi = ui::picture(shpSfondo, "impOggi", QRect(616, 540, 30, 28), calendar(QSize(30, 28)));
  ui::label(shpSfondo, "imgFirma", QRect(766, 520, 298, 76), QString())->setPixmap(signature(QSize(298, 76)));
  input::statusHint(impPersona, panInfo, QStringLiteral("Importa i dati dall'archivio anagrafico."));
  input::statusHint(impOggi, panInfo, QStringLiteral("Inserisci la data corrente."));
  input::statusHint(btnCodFisc, panInfo, QStringLiteral("Controlla il codice fiscale."));

  // Checked before saving, with each field's own warning.
  setRequired({
      {QStringLiteral("txtNome"), card::filled(), kSaveNoName},
      {QStringLiteral("txtSesso"), sexRule(), kSaveNoSex},
      {QStringLiteral("txtTel"), card::filled(), kSaveNoTel},
      {QStringLiteral("txtOggetto"), card::filled(), kSaveNoSubject},
      {QStringLiteral("txtData"), card::filled(), kSaveNoDate},
  });

  connect(impPersona, &PictureButton::clicked, this, &TfrmCertificazioni::impPersonaClick);
  connect(impOggi, &PictureButton::clicked, this, &TfrmCertificazioni::impOggiClick);
  connect(btnCodFisc, &QToolButton::clicked, this, &TfrmCertificazioni::btnCodFiscClick);
}

QLineEdit* TfrmCertificazioni::edit(const char* name) const { return findChild<QLineEdit*>(QLatin1String(name)); }

// The place is read before the base class clears the card, because the base clear would also empty
// txtLuogo. The date is reset on every clear, so each new or cleared card carries today's date.
void TfrmCertificazioni::clearCard() {
  // The place of issue stays for the next declaration; the date starts from today.
  const QString place = edit("txtLuogo")->text();
  ArchiveEditorForm::clearCard();
  ui::setTextOf(edit("txtLuogo"), place);
  edit("txtData")->setText(datetext::today());
}

// Only the memo is converted, with its breaks becoming CR LF; every other field passes through as
// the base class reads it.
QString TfrmCertificazioni::cardText(int field) const {
  const QString t = ArchiveEditorForm::cardText(field);
  return field == memoField_ ? memoToStored(t) : t;
}

// setPlainText puts the text in with undo off, so limitMemo leaves stored text alone even when it
// is longer than the capacity.
void TfrmCertificazioni::setCardText(int field, const QString& t) {
  if (field == memoField_) txtDichiarazione_->setPlainText(storedToMemo(t));
  else ArchiveEditorForm::setCardText(field, t);
}

// The result of load is kept for formClose. The place is set before clearCard, which keeps it and
// fills in today's date.
void TfrmCertificazioni::formShow() {
  IniFile ini;
  placeRead_ = ini.load(programfolder::file(certification::kIniFile));
  ui::setTextOf(edit("txtLuogo"), ini.value(certification::kIniSection, certification::kIniKey));
  clearCard();
}

// The result of the write is cast away, so a failed write never stops the base close that follows.
void TfrmCertificazioni::formClose() {
  // A place that could not be read when shown was never on the card, and one that cannot be
  // remembered is no reason to keep the user in the editor: either way the file keeps the place it
  // had.
  if (placeRead_)
    static_cast<void>(IniFile::write(programfolder::file(certification::kIniFile), certification::kIniSection,
                                     certification::kIniKey, text::trim(edit("txtLuogo")->text())));
  ArchiveEditorForm::formClose();
}

// The client picker's texts go straight into the controls they name.
void TfrmCertificazioni::setClientBlock(const QList<ControlText>& texts) { writeControlTexts(this, texts); }

// The checks run in the listed order.
bool TfrmCertificazioni::printChecks() {
  return card::passes(this, {
                                {QStringLiteral("txtNome"), card::filled(), kPrintNoName},
                                {QStringLiteral("txtSesso"), sexRule(), kPrintNoSex},
                                {QStringLiteral("txtLuogo"), card::filled(), kPrintNoPlace},
                                {QStringLiteral("txtData"), card::filled(), kPrintNoDate},
                            });
}

// The tag matches the one set on the search list and the one used by the client picker.
void TfrmCertificazioni::cmdTrovaClick() { showModalTagged<TfrmTrovaCert>(this, QStringLiteral("certificazioni")); }
void TfrmCertificazioni::cmdEsportaClick() { showModalFresh<TfrmExpCert>(this); }
void TfrmCertificazioni::cmdDaConsegnareClick() { showModalFresh<TfrmCertDaConsegnare>(this); }

// The preview reads the editor's controls as they stand, so unsaved edits appear in it.
void TfrmCertificazioni::cmdAnteprimaClick() {
  if (printChecks()) showModalFresh<TfrmAnteprimaCert>(this);
}

void TfrmCertificazioni::cmdStampaClick() {
  if (printChecks()) showModalFresh<TfrmStampaCert>(this);
}

void TfrmCertificazioni::cmdGuidaClick() { ShowHelpPage(this, declarationhelp::editor()); }
void TfrmCertificazioni::impPersonaClick() { openClientPicker(this, QStringLiteral("certificazioni")); }
void TfrmCertificazioni::impOggiClick() { edit("txtData")->setText(datetext::today()); }

// An all-digit code is checked as a VAT number; a code that holds letters, or an empty one, is
// checked as a tax code.
void TfrmCertificazioni::btnCodFiscClick() {
  const QString t = text::trim(edit("txtCodFisc")->text());
  OpenCheckDialog(this, !t.isEmpty() && text::isAllDigits(t) ? checks::Code::VatNumber : checks::Code::TaxCode, t);
}
