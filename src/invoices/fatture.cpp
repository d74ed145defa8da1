/*
 * The proforma invoice editor: a toolbar, issuer, client and number blocks, six switchable pages
 * of five article lines each, a totals panel and a bottom row with the VAT rate and the note. The
 * constructor lists the card's fields as rows in Enter-chain order and lets buildCard create them
 * and bind them to the invoice record layout; pages, totals and header buttons are built around
 * them. Editing a figure empties the computed amounts until cmdCalcolaClick runs again. beforeSave
 * runs that calculation and keeps its result in lastCalc_, which beforeWrite requires to be
 * finished. Issuer defaults come from the settings in formShow and go back in formClose only if
 * they were read.
 */
#include "invoices/fatture.h"

#include <QCheckBox>
#include <QDialog>
#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>

#include <optional>
#include <string_view>

#include "common/cardinput.h"
#include "common/checkdialog.h"
#include "common/helpwindow.h"
#include "common/openers.h"
#include "common/windowfactory.h"
#include "core/amounts.h"
#include "core/archive.h"
#include "core/clock.h"
#include "core/invoicesettings.h"
#include "core/layouts/invoice.h"
#include "core/provinces.h"
#include "core/text.h"
#include "invoices/invoicecard.h"
#include "invoices/invoicehelp.h"
#include "invoices/numerazionefat.h"

namespace {

using SP = QStyle::StandardPixmap;

constexpr int kLinesPerPage = 5;

// The picture of a summary command: a calendar sheet whose months are marked, one of twelve for
// the month, three for the quarter, all twelve for the year.
QPixmap periodPicture(int marked) {
  return ui::drawn(QSize(24, 24), [marked](QPainter& p) {
    p.setPen(QPen(QColor(0x34, 0x49, 0x5E), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2.5, 3.5, 19, 18));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xC0, 0x39, 0x2B));
    p.drawRect(QRectF(3, 4, 18, 4));
    for (int m = 0; m < 12; ++m) {
      // Cells are filled from the top left, four per row: 1 fills only the first cell, 3 the first
      // three cells of the top row, 12 all three rows.
      p.setBrush(m < marked ? QColor(0x2E, 0x86, 0xC1) : QColor(0xD5, 0xDB, 0xE1));
      p.drawRect(QRectF(4 + (m % 4) * 4.2, 9.5 + (m / 4) * 3.8, 3.2, 2.8));
    }
  });
}
const QColor kBlock(0xC8, 0xD6, 0xE3);

// Where the fields of a line sit on its page, left to right (x, width), how they take typing and
// what leaving them does to their text. The figures (quantity, price, discount) take digits and
// commas only and empty the amounts computed from them.
struct Column {
  // Object-name prefix of the column; the line number is appended for each field's name, and
  // prefix + 3 names the column captions on the pages.
  const char* prefix;
  const char* title;
  int x, width;
  Qt::Alignment align;
  // Input flags given to the column's card rows.
  card::Flags flags = 0;
  // Tidy-up applied to a field's text when focus leaves it; set only for the three figures.
  QString (*exitRule)(const QString&) = nullptr;
};
constexpr card::Flags kFigure = card::Digits | card::Comma;
// Quantity, code, description, price and discount become card edits; txtImporto is a label made by
// buildPages and chkEs a check box, both handled apart in the constructor's line loop.
const Column kColumns[] = {
    {"txtQuant", "Quant.", 44, 54, Qt::AlignCenter, kFigure, amounts::normalizeNumberText},
    {"txtCodice", "Codice articolo:", 108, 142, Qt::AlignLeft | Qt::AlignVCenter},
    {"txtDesc", "Descrizione:", 260, 300, Qt::AlignLeft | Qt::AlignVCenter},
    {"txtPrezzo", "Prezzo:", 570, 108, Qt::AlignRight | Qt::AlignVCenter, kFigure, amounts::normalizePriceText},
    // A line's Enter chain ends at its exempt box.
    {"txtPercSconto", "% Sc.", 688, 54, Qt::AlignCenter, kFigure | card::EndsChain, amounts::normalizeNumberText},
    {"txtImporto", "Importo tot.", 756, 100, Qt::AlignRight | Qt::AlignVCenter},
    {"chkEs", "Es.", 871, 26, Qt::AlignLeft},
};

// Page 1 is "A" through page 6 "F": pageName("shpAvanti_", 3) gives "shpAvanti_C".
const QString kPageLetters = QStringLiteral("ABCDEF");

// The card field each issuer default of Numerazione.ini fills, by its key there.
constexpr std::pair<const char*, const char*> kIssuerFields[] = {
    {"Nome", "txtDitta"},
    {"Indirizzo", "txtViaDitta"},
    {"CAP", "txtCapDitta"},
    {"Comune", "txtCittaDitta"},
    {"Provincia", "txtProvDitta"},
    {"Partita IVA", "txtIvaDitta"},
    {"Codice Fiscale", "txtCodFiscDitta"},
    {"Campo Libero 1", "txtLibero01"},
    {"Campo Libero 2", "txtLibero02"},
    {"Pagamento", "txtPagamento"},
    {"Banca Appoggio", "txtBanca"},
    {"Iban", "txtIban"},
    {"Aliquota Iva", "txtPercIva"},
};
// Only the count is checked: a key of kIssuerKeys not listed here still compiles and maps to an
// empty field name in issuerField.
static_assert(std::size(kIssuerFields) == invoicesettings::kIssuerKeys.size());

// The field of the issuer key i, in the order the keys are read and written.
QString issuerField(int i) {
  // Lookup is by key text, not by position, so the two tables may list the keys in different
  // orders.
  const std::string_view key = invoicesettings::kIssuerKeys[std::size_t(i)];
  for (const auto& [k, field] : kIssuerFields)
    if (key == k) return QLatin1String(field);
  return {};
}

QString pageName(const char* prefix, int page) { return QLatin1String(prefix) + kPageLetters[page - 1]; }

QPixmap arrowPicture(QSize s, bool forward, bool working) {
  return ui::drawn(s, [=](QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(working ? QColor(0x28, 0xA7, 0x45) : QColor(0xC0, 0xC0, 0xC0));
    const qreal w = s.width(), h = s.height();
    // The forward triangle points right and the back triangle left, each spanning 70% of the
    // square's height.
    const QPolygonF tri = forward ? QPolygonF({QPointF(w * 0.25, h * 0.15), QPointF(w * 0.85, h * 0.5), QPointF(w * 0.25, h * 0.85)})
                                  : QPolygonF({QPointF(w * 0.75, h * 0.15), QPointF(w * 0.15, h * 0.5), QPointF(w * 0.75, h * 0.85)});
    p.drawPolygon(tri);
  });
}

// The green arrow of the import buttons, the calendar of the today button, the round badges.
QPixmap smallPicture(QSize s, QColor c, const QString& glyph) {
  return ui::drawn(s, [=](QPainter& p) {
    p.setBrush(c);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(1, 1, s.width() - 2, s.height() - 2), 4, 4);
    p.setPen(Qt::white);
    // The glyph is 3/5 of the button's height, at least 8 pixels: a 22-pixel button gets 13.
    p.setFont(ui::verdanaPixels(std::max(8, s.height() * 3 / 5), true));
    p.drawText(QRectF(0, 0, s.width(), s.height()), Qt::AlignCenter, glyph);
  });
}

QPixmap titlePicture(QSize s, const QString& words) {
  return ui::drawn(s, [=](QPainter& p) {
    // As large as the box allows, the words whole.
    int px = s.height() * 3 / 5;
    while (px > 7 && QFontMetrics(ui::verdanaPixels(px, true)).horizontalAdvance(words) > s.width() - 8) --px;
    p.setFont(ui::verdanaPixels(px, true));
    p.setPen(QColor(0x1F, 0x3F, 0x7F));
    p.drawText(QRectF(0, 0, s.width(), s.height()), Qt::AlignCenter, words);
  });
}

QLabel* caption(QWidget* parent, const QString& name, QRect r, const QString& text) {
  return ui::label(parent, qPrintable(name), r, text, ui::verdana(8));
}

// The line amounts and the totals: read-only labels, right-aligned.
QLabel* amountLabel(QWidget* parent, const char* name, QRect r) {
  QLabel* l = ui::label(parent, name, r, QString(), ui::verdana(10, true));
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  l->setAutoFillBackground(true);
  l->setStyleSheet(QStringLiteral("background-color: #EEF3F8; padding-right: 4px;"));
  return l;
}

PictureButton* smallButton(QWidget* parent, const char* name, QRect r, QColor c, const QString& glyph) {
  PictureButton* b = ui::picture(parent, name, r, smallPicture(r.size(), c, glyph));
  b->setCursor(Qt::PointingHandCursor);
  return b;
}

// A whole number as the numbering setting holds it: an optional sign and digits.
std::optional<qint64> wholeNumber(const QString& s) {
  const QString t = text::trim(s);
  // A leading sign is stripped before the digit test and applied again at the end: "+12" gives 12
  // and "-5" gives -5, while "", a lone "+", an inner space or more than 15 digits give nothing.
  // Fifteen digits keep the value well inside qint64.
  const QString digits = t.startsWith(QLatin1Char('+')) || t.startsWith(QLatin1Char('-')) ? t.mid(1) : t;
  if (digits.isEmpty() || digits.size() > 15 || !text::isAllDigits(digits)) return std::nullopt;
  const qint64 v = digits.toLongLong();
  return t.startsWith(QLatin1Char('-')) ? -v : v;
}

// The year file is named by lblFile; First and Save report access failures as warnings, the
// other commands as errors.
ArchiveEditorForm::Params editorParams() {
  ArchiveEditorForm::Params p;
  p.layout = &invoice::layout();
  p.firstField = "txtCliente";
  // Access failures are errors for every command except Save and First, which warn.
  p.accessBox = msg::Kind::Error;
  p.saveAccessBox = msg::Kind::Warning;
  p.firstAccessBox = msg::Kind::Warning;
  return p;
}

}  // namespace

TfrmFatture::TfrmFatture() : ArchiveEditorForm("frmFatture", QStringLiteral(" Corvalis - Emissione Fatture Proforma"), QSize(1180, 690), editorParams()) {
  QFrame* pan = container();
  using Self = TfrmFatture;
  // open("x") builds a click handler that opens window x with no tags.
  const auto open = [this](const char* window) { return [this, window] { openNamed(window); }; };
  buildFrame(
      {
          {"shpPulsanti01",
           {{"cmdNuovo", QStringLiteral("Nuovo"), SP::SP_FileIcon,
             QStringLiteral("Prepara la schermata per l'emissione di una nuova fattura proforma."), on(&Self::cmdNuovoClick), 56},
            {"cmdSalva", QStringLiteral("Salva"), SP::SP_DialogSaveButton, QStringLiteral("Salva o aggiorna la fattura proforma corrente."),
             [this] { cmdSalvaClick(); }, 56},
            {"cmdTrova", QStringLiteral("Trova"), SP::SP_FileDialogDetailedView, QStringLiteral("Trova una fattura proforma in archivio."),
             [this] { openNamed("frmTrovaFatture", {{QStringLiteral("lblMemory"), QStringLiteral("fatture")}}); }, 56},
            {"cmdSospese", QStringLiteral("Sospese"), SP::SP_MessageBoxWarning,
             QStringLiteral("Visualizza il riepilogo delle fatture proforma non saldate."), open("frmSospeseFat"), 56}}},
          {"shpPulsanti02",
           {{"cmdAnteprima", QStringLiteral("Anteprima"), SP::SP_FileDialogContentsView,
             QStringLiteral("Visualizza l'anteprima di stampa della fattura proforma corrente."), open("frmAnteprimaFat"), 56},
            {"cmdStampa", QStringLiteral("Stampa"), SP::SP_ComputerIcon, QStringLiteral("Stampa la fattura proforma corrente."),
             open("frmStampaFat"), 56},
            {"cmdPDF", QStringLiteral("PDF"), SP::SP_DriveFDIcon, QStringLiteral("Esporta la fattura proforma corrente in formato PDF."),
             open("frmCrea_PDF_Fat"), 56}}},
          navigationGroup("shpPulsanti03", 56,
                          {QStringLiteral("Visualizza la prima fattura proforma in archivio."),
                           QStringLiteral("Visualizza la fattura proforma precedente in archivio."),
                           QStringLiteral("Visualizza la fattura proforma successiva in archivio."),
                           QStringLiteral("Visualizza l'ultima fattura proforma in archivio.")}),
          {"shpPulsanti04",
           {{"cmdNumerazione", QStringLiteral("Numera"), SP::SP_FileDialogListView,
             QStringLiteral("Imposta il numero iniziale per la numerazione delle fatture proforma."),
             [this] {
               // The numbering dialog lives on the stack, is told by its lblMemory tag that it
               // serves invoices, and is destroyed when exec returns.
               TfrmNumerazioneFat d(this);
               d.lblMemory->setText(QStringLiteral("fatture"));
               d.setWindowTitle(QStringLiteral(" Impostazione inizio numerazione fatture"));
               d.exec();
             },
             56},
            {"cmdEsporta", QStringLiteral("Esporta"), SP::SP_DriveHDIcon,
             QStringLiteral("Esporta le fatture proforma in archivio in un file di Microsoft Excel."), open("frmExpFatture"), 56},
            {"cmdRiepMensile", QStringLiteral("Mensile"), SP::SP_FileDialogInfoView,
             QStringLiteral("Visualizza il riepilogo mensile delle fatture proforma emesse."),
             [this] { openNamed("frmRiepMensile", {{QStringLiteral("lblAnno"), text::trim(lblAnno->text())}}); }, 56, periodPicture(1)},
            {"cmdRiepTrimestrale", QStringLiteral("Trimestre"), SP::SP_FileDialogInfoView,
             QStringLiteral("Visualizza il riepilogo trimestrale delle fatture proforma emesse."),
             [this] { openNamed("frmRiepTrimestrale", {{QStringLiteral("lblAnno"), text::trim(lblAnno->text())}}); }, 56, periodPicture(3)},
            {"cmdRiepAnnuale", QStringLiteral("Annuale"), SP::SP_FileDialogInfoView,
             QStringLiteral("Visualizza il riepilogo annuale delle fatture proforma emesse."), open("frmRiepAnnuale"), 56, periodPicture(12)}}},
          helpExitGroup("shpPulsanti05", [this] { ShowHelpPage(this, invoicehelp::editor()); },
                        QStringLiteral("Visualizza la pagina della guida sensibile al contesto.")),
      },
      "shpFondo", QStringLiteral("Pronto per archiviare una nuova scheda..."));

  // The three header blocks, the six pages, the totals and the bottom row.
  auto* panDitta = ui::panel(pan, "panDitta", QRect(0, 72, 392, 282), Qt::white);
  auto* panCliente = ui::panel(pan, "panCliente", QRect(396, 72, 392, 282), Qt::white);
  auto* panNumFattura = ui::panel(pan, "panNumFattura", QRect(792, 72, 388, 282), Qt::white);
  // All six pages share one rectangle; showPage makes one of them visible.
  for (int page = 1; page <= 6; ++page)
    grpPage[std::size_t(page - 1)] = ui::panel(pan, qPrintable(ui::numbered(QStringLiteral("grpPage"), page)), QRect(0, 360, 945, 230), Qt::white);
  auto* panTotali = ui::panel(pan, "panTotali", QRect(953, 360, 227, 230), Qt::white);
  auto* panFondo = ui::panel(pan, "panFondo", QRect(0, 596, 1180, 54), Qt::white);

  // Runs before buildCard, which receives quiet_: the pages and the totals add their titles, arrow
  // squares and amount labels to it here.
  buildPages();
  buildTotals(panTotali, panFondo);

  // The card in the order of its Enter chain: the header's cycle (the last row goes back to the
  // first), the rate, then each line from its quantity to its exempt box.
  const auto at = [](int x, int y, int w) { return QRect(x, y, w, 0); };
  QList<card::Row> rows = {
      {panNumFattura, "txtNumFatt", QStringLiteral("Proforma n."), at(8, 24, 180)},
      {panNumFattura, "txtData", QStringLiteral("Data emissione:"), at(196, 24, 152), card::Edit, card::Centred},
      {panNumFattura, "txtPagamento", QStringLiteral("Pagamento:"), at(8, 68, 372)},
      {panNumFattura, "txtBanca", QStringLiteral("Banca d'appoggio:"), at(8, 112, 372)},
      {panNumFattura, "txtIban", QStringLiteral("IBAN:"), at(8, 156, 372), card::Edit, card::UpperTrim},
      {panFondo, "txtNote", QStringLiteral("NOTE:"), QRect(120, 22, 1052, 0)},
      {panDitta, "txtDitta", QStringLiteral("Ditta emittente:"), at(8, 24, 376)},
  };
  // The rows the issuer and the client blocks share: address and the two codes.
  const auto addressRows = [&](QWidget* block, const QString& who) {
    // Called once for each block; who is the suffix of the names (txtViaDitta, txtViaCliente), the
    // same suffixes the header buttons and btnCancDittaClick use.
    rows += QList<card::Row>{
        {block, QStringLiteral("txtVia") + who, QStringLiteral("Via e numero civico:"), at(8, 68, 376)},
        {block, QStringLiteral("txtCap") + who, QStringLiteral("CAP:"), at(8, 112, 90)},
        {block, QStringLiteral("txtCitta") + who, QStringLiteral("Citt\u00e0:"), at(106, 112, 210)},
        {block, QStringLiteral("txtProv") + who, QStringLiteral("Prov."), at(324, 112, 60), card::Combo, card::UpperTrim, provinceCodes()},
        {block, QStringLiteral("txtIva") + who, QStringLiteral("Partita IVA:"), at(8, 156, 158), card::Edit, card::Digits},
        {block, QStringLiteral("txtCodFisc") + who, QStringLiteral("Codice fiscale:"), at(200, 156, 158), card::Edit, card::UpperTrim},
    };
  };
  addressRows(panDitta, QStringLiteral("Ditta"));
  rows += QList<card::Row>{
      {panDitta, "txtLibero01", QStringLiteral("Campo libero 1:"), at(8, 200, 376)},
      {panDitta, "txtLibero02", QStringLiteral("Campo libero 2:"), at(8, 244, 376)},
      {panCliente, "txtCliente", QStringLiteral("Cliente:"), at(8, 24, 348)},
  };
  addressRows(panCliente, QStringLiteral("Cliente"));
  rows += QList<card::Row>{
      {panCliente, "txtRiferimenti", QStringLiteral("Riferimenti:"), at(8, 200, 376), card::Edit, card::EndsChain},
      {panFondo, "txtPercIva", QStringLiteral("IVA:"), QRect(8, 22, 70, 0), card::Edit, card::Centred | kFigure | card::EndsChain},
  };
  // The line fields are appended last, line by line and left to right within a line, so Enter runs
  // through each line in column order; the positions repeat the row layout of buildPages.
  for (int n = 1; n <= invoice::kLines; ++n) {
    QWidget* page = grpPage[std::size_t((n - 1) / kLinesPerPage)];
    const int y = 52 + 32 * ((n - 1) % kLinesPerPage);
    for (const Column& c : kColumns) {
      const QString name = ui::numbered(QLatin1String(c.prefix), n);
      const QRect r(c.x, y, c.width, 0);
      // The exempt box becomes a check row with its hint; txtImporto gets no row, as buildPages
      // already made it a read-only label.
      if (QLatin1String(c.prefix) == QLatin1String("chkEs"))
        rows.append({page, name, {}, r, card::Check, 0, {}, QStringLiteral("Contrassegna come articolo esente da IVA.")});
      else if (QLatin1String(c.prefix) != QLatin1String("txtImporto"))
        rows.append({page, name, {}, r, card::Edit, c.flags});
    }
  }
  rows.append({panTotali, "chkSaldata", QStringLiteral("Saldata"), QRect(120, 188, 100, 32), card::Check, 0, {},
               QStringLiteral("Contrassegna come fattura saldata.")});
  // Hidden labels hold the year file path, the year, the numbering start and the year-suffix flag;
  // being on the card, they are found by name like the fields.
  for (const char* hidden : {"lblFile", "lblAnno", "lblInizio", "lblSolare"}) rows.append({pan, hidden, {}, {}, card::Hidden});
  QList<QPair<QString, QString>> overrides;
  // Each override pairs a record field with the control that holds it under another name: the
  // other-information fields go to the hidden mem labels, and each "Esente" n to chkEs n.
  for (const auto& [fieldName, label] : invoicecard::kOtherInformation) {
    rows.append({pan, QLatin1String(label), {}, {}, card::Hidden});
    overrides.append({QLatin1String(fieldName), QLatin1String(label)});
  }
  for (int n = 1; n <= invoice::kLines; ++n)
    overrides.append({ui::numbered(QStringLiteral("Esente"), n), ui::numbered(QStringLiteral("chkEs"), n)});

  card::Style look;
  look.captionFont = ui::verdana(8);
  look.captionHeight = 16;
  look.editHeight = 26;
  look.highlight = card::Highlight::Rect;
  look.wrap = false;
  const card::Card& c = buildCard(rows, look, quiet_, overrides);

  lblFile = c.get<QLabel>(QStringLiteral("lblFile"));
  lblAnno = c.get<QLabel>(QStringLiteral("lblAnno"));
  lblInizio = c.get<QLabel>(QStringLiteral("lblInizio"));
  lblSolare = c.get<QLabel>(QStringLiteral("lblSolare"));
  // lblInizio and lblSolare hold "1" and "ANNO" until cmdNuovoClick reads the numbering settings.
  lblInizio->setText(QStringLiteral("1"));
  lblSolare->setText(QStringLiteral("ANNO"));
  txtProvDitta = c.get<QComboBox>(QStringLiteral("txtProvDitta"));
  txtProvCliente = c.get<QComboBox>(QStringLiteral("txtProvCliente"));
  // Alignment per column is applied once the card exists; the null check skips names that are no
  // line edit, such as the exempt boxes.
  for (int n = 1; n <= invoice::kLines; ++n)
    for (const Column& col : kColumns)
      if (auto* e = c.get<QLineEdit>(ui::numbered(QLatin1String(col.prefix), n))) e->setAlignment(col.align);
  // Where the chain leaves the order of the rows: the header's cycle closes, the rate joins it at
  // the note, each line ends at its exempt box.
  input::enterTo(c.get(QStringLiteral("txtRiferimenti")), c.get(QStringLiteral("txtNumFatt")));
  input::enterTo(c.get(QStringLiteral("txtPercIva")), c.get(QStringLiteral("txtNote")));
  for (int n = 1; n <= invoice::kLines; ++n)
    input::enterTo(c.get(ui::numbered(QStringLiteral("txtPercSconto"), n)), c.get(ui::numbered(QStringLiteral("chkEs"), n)));
  // The line fields and total controls it looks up exist only after buildCard.
  installFigureRules();
  // Only the client's province is tidied again on leaving: the picker and stored invoices write it.
  input::normalizeOnExit(txtProvCliente, [](const QString& t) { return text::trim(text::upperAscii(t)); });

  buildHeaderCommands(panDitta, panCliente, panNumFattura);
  // A hidden 1x1 button whose click trims txtNumFatt; it has no caption and takes no visible
  // space.
  btnFocus = ui::button(pan, "btnFocus", QRect(0, 0, 1, 1), QString());
  btnFocus->hide();
  connect(btnFocus, &QPushButton::clicked, this,
          [this] { edit(QStringLiteral("txtNumFatt"))->setText(text::trim(edit(QStringLiteral("txtNumFatt"))->text())); });

  // Checked in this order, so an empty client is reported before a missing number; txtData has two
  // rules, filled first, then a valid date.
  setRequired({
      {QStringLiteral("txtCliente"), card::filled(), kNoClient},
      {QStringLiteral("txtNumFatt"), card::filled(), kNoNumber},
      {QStringLiteral("txtData"), card::filled(), kNoDate},
      {QStringLiteral("txtData"), [](const QString& t) { return datetext::isValid(t); }, kBadDate},
  });
  showPage(1);
}

// findChild returns null for a name that is no line edit, such as a combo or a check box.
QLineEdit* TfrmFatture::edit(const QString& name) const { return findChild<QLineEdit*>(name); }

// Every key or edit in a figure empties what the calculation computed from it (its line's amount,
// then the five totals) until the next calculation; leaving it tidies its text. Installed once the
// card's own key filters are in place, so the emptying sees every key first.
void TfrmFatture::installFigureRules() {
  QList<QWidget*> totals;
  // The five total controls, in the order of invoicecalc::kTotals.
  for (const int t : invoicecalc::kTotals) totals << boundControl(t);
  for (int n = 1; n <= invoice::kLines; ++n)
    for (const Column& c : kColumns) {
      // Only the quantity, price and discount columns carry an exitRule, so only their fields get
      // these rules.
      if (!c.exitRule) continue;
      QLineEdit* e = edit(ui::numbered(QLatin1String(c.prefix), n));
      // Typing in a figure of line n empties that line's txtImporto label and all five totals.
      input::emptiesOnInput(e, QList<QWidget*>{control(ui::numbered(QStringLiteral("txtImporto"), n))} + totals);
      input::normalizeOnExit(e, c.exitRule);
    }
  // The rate empties only the totals, as no line amount is computed from it.
  input::emptiesOnInput(edit(QStringLiteral("txtPercIva")), totals);
  input::normalizeOnExit(edit(QStringLiteral("txtPercIva")), amounts::normalizeNumberText);
  // A price tidied to more than ten characters shows them until a key is released in it.
  input::cutOnKeyRelease(edit(QStringLiteral("txtPrezzo02")), 10);
}

// The buttons of the header blocks: logo, clearing the issuer, the checks, the client picker,
// other information, today's date.
void TfrmFatture::buildHeaderCommands(QFrame* panDitta, QFrame* panCliente, QFrame* panNumFattura) {
  // Runs once for the issuer block and once for the client block; who and block are copied into
  // the inner lambda's capture by name.
  for (const auto& [who, block] : {std::pair{QStringLiteral("Ditta"), panDitta}, std::pair{QStringLiteral("Cliente"), panCliente}}) {
    const auto check = [&, who = who, block = block](const char* button, int x, bool taxCode, const char* fieldPrefix) {
      // The two check buttons sit at y 158, beside the VAT field (x 8-166) and the tax-code field
      // (x 200-358).
      auto* b = smallButton(block, qPrintable(QLatin1String(button) + who), QRect(x, 158, 22, 22), QColor(0x28, 0xB4, 0x63),
                            QStringLiteral("\u2713"));
      input::statusHint(b, panInfo, taxCode ? QStringLiteral("Controlla il codice fiscale.") : QStringLiteral("Controlla il numero di partita IVA."));
      // f is the full field name, such as txtIvaCliente; its text is read only when the button is
      // pressed.
      connect(b, &PictureButton::clicked, this, [this, taxCode, f = QLatin1String(fieldPrefix) + who] { openCheck(taxCode, f); });
    };
    check("btnIva", 170, false, "txtIva");
    check("btnCodFisc", 362, true, "txtCodFisc");
  }
  auto* btnLogo = smallButton(panDitta, "btnLogo", QRect(334, 2, 22, 20), QColor(0x2E, 0x86, 0xC1), QStringLiteral("L"));
  auto* btnCancDitta = smallButton(panDitta, "btnCancDitta", QRect(362, 2, 22, 20), QColor(0xC0, 0x39, 0x2B), QStringLiteral("x"));
  auto* impCliente = smallButton(panCliente, "impCliente", QRect(362, 26, 22, 22), QColor(0x28, 0xA7, 0x45), QStringLiteral("\u25b6"));
  auto* cmdDatiComputer = ui::button(panCliente, "cmdDatiComputer", QRect(8, 240, 376, 32), QStringLiteral("Altre informazioni"));
  // Pressing the button does not take focus from the field being edited.
  cmdDatiComputer->setFocusPolicy(Qt::NoFocus);
  auto* impOggi = smallButton(panNumFattura, "impOggi", QRect(356, 26, 22, 22), QColor(0x2E, 0x86, 0xC1), QStringLiteral("\u25a6"));
  auto* shpNumFattura = ui::panel(panNumFattura, "shpNumFattura", QRect(8, 196, 372, 78), kBlock);
  QLabel* imgNumFattura = ui::label(shpNumFattura, "imgNumFattura", QRect(0, 0, 372, 78), QString());
  imgNumFattura->setPixmap(titlePicture(QSize(372, 78), QStringLiteral("FATTURA PROFORMA")));
  for (QWidget* w : {static_cast<QWidget*>(shpNumFattura), static_cast<QWidget*>(imgNumFattura)}) input::clearsHint(w, panInfo);

  const auto hint = [this](QWidget* w, const char* h) { input::statusHint(w, panInfo, QString::fromUtf8(h)); };
  hint(btnCancDitta, "Cancella i dati della Ditta emittente.");
  hint(btnLogo, "Carica il logo della Ditta emittente.");
  hint(cmdDatiComputer, "Apri la finestra per l'inserimento di ulteriori informazioni.");
  hint(impCliente, "Importa i dati del cliente dall'archivio anagrafico.");
  hint(impOggi, "Inserisci la data corrente.");

  connect(btnCancDitta, &PictureButton::clicked, this, &TfrmFatture::btnCancDittaClick);
  connect(btnLogo, &PictureButton::clicked, this, [this] { openNamed("frmLogo"); });
  connect(impCliente, &PictureButton::clicked, this, [this] { openClientPicker(this, QStringLiteral("fatture")); });
  connect(impOggi, &PictureButton::clicked, this, [this] { edit(QStringLiteral("txtData"))->setText(datetext::today()); });
  connect(cmdDatiComputer, &QPushButton::clicked, this, [this] {
    QList<ControlText> texts{{QStringLiteral("lblMemory"), QStringLiteral("fatture")}};
    for (const auto& [fieldName, label] : invoicecard::kOtherInformation)
      texts.append({QStringLiteral("txt") + QLatin1String(label).mid(3), text::trim(ui::textOf(control(QLatin1String(label))))});
    openNamed("frmDatiFattura", texts);
  });
}

// What the pages hold besides the line fields: arrows, title, column titles, line numbers, amounts
// and import buttons.
void TfrmFatture::buildPages() {
  for (int page = 1; page <= 6; ++page) {
    QFrame* grp = grpPage[std::size_t(page - 1)];
    // The title row: back arrow, title picture, forward arrow, each arrow on a small white square.
    auto* shpBack = ui::panel(grp, qPrintable(pageName("shpIndietro_", page)), QRect(4, 2, 28, 28), Qt::white, kBlock);
    auto* shpForward = ui::panel(grp, qPrintable(pageName("shpAvanti_", page)), QRect(913, 2, 28, 28), Qt::white, kBlock);
    auto* title = ui::label(grp, qPrintable(ui::numbered(QStringLiteral("imgPagina"), page)), QRect(40, 2, 865, 28), QString());
    title->setPixmap(titlePicture(title->size(), QStringLiteral("ARTICOLI DA %1 A %2").arg(page * 5 - 4).arg(page * 5)));
    quiet_ << shpBack << shpForward << title;
    const auto arrow = [&](QFrame* square, const QString& name, bool isForward, int target) {
      // Only targets 1-6 work: page 1's back arrow (target 0) and page 6's forward arrow (target
      // 7) stay plain pictures.
      const bool working = target >= 1 && target <= 6;
      const QPixmap pm = arrowPicture(QSize(24, 24), isForward, working);
      // The arrows at the two ends are pictures only: no click, no hint, no hand cursor.
      if (!working) {
        ui::label(square, qPrintable(name), QRect(2, 2, 24, 24), QString())->setPixmap(pm);
        return;
      }
      PictureButton* b = ui::picture(square, qPrintable(name), QRect(2, 2, 24, 24), pm);
      b->setCursor(Qt::PointingHandCursor);
      input::statusHint(b, panInfo,
                        isForward ? QStringLiteral("Visualizza i prossimi cinque articoli.")
                                  : QStringLiteral("Visualizza i cinque articoli precedenti."));
      connect(b, &PictureButton::clicked, this, [this, target] {
        showPage(target);
        edit(ui::numbered(QStringLiteral("txtQuant"), target * 5 - 4))->setFocus(Qt::OtherFocusReason);
      });
    };
    arrow(shpBack, pageName("imgIndietro_", page), false, page - 1);
    arrow(shpForward, pageName("imgAvanti_", page), true, page + 1);

    for (const Column& c : kColumns)
      caption(grp, pageName("tit", page) + QLatin1String(c.prefix + 3), QRect(c.x, 34, c.width + 10, 16), QLatin1String(c.title));

    for (int k = 0; k < kLinesPerPage; ++k) {
      const int n = (page - 1) * kLinesPerPage + k + 1, y = 52 + 32 * k;
      QLabel* num = ui::label(grp, qPrintable(ui::numbered(QStringLiteral("lblNum"), n)), QRect(6, y, 30, 26),
                              QString::number(n) + QLatin1Char('.'), ui::verdana(9, true));
      num->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      num->setStyleSheet(QStringLiteral("color: #800000;"));
      QLabel* amount = amountLabel(grp, qPrintable(ui::numbered(QStringLiteral("txtImporto"), n)), QRect(756, y, 100, 26));
      // Shows "0,00" until a calculation writes a figure; clearCard empties it.
      amount->setText(QStringLiteral("0,00"));
      quiet_ << amount;
      PictureButton* imp = smallButton(grp, qPrintable(ui::numbered(QStringLiteral("impMag"), n)), QRect(910, y + 2, 22, 22),
                                       QColor(0x28, 0xA7, 0x45), QStringLiteral("\u25c0"));
      input::statusHint(imp, panInfo, QStringLiteral("Importa i dati dell'articolo dal magazzino."));
      connect(imp, &PictureButton::clicked, this, [this, n] {
        // "fat_art_" plus the line number tells the import window which line to fill.
        openNamed("frmImportaMagazzinoFat", {{QStringLiteral("lblMemory"), ui::numbered(QStringLiteral("fat_art_"), n)}});
      });
    }
  }
}

void TfrmFatture::buildTotals(QFrame* panTotali, QFrame* panFondo) {
  const char* names[] = {"txtTotImponibile", "txtTotImposta", "txtTotIva", "txtTotEsente", "txtTotFattura"};
  const char* titles[] = {"Tot. imponibile:", "Tot. imposta:", "Tot. IVA inclusa:", "Tot. esente:", "TOTALE:"};
  for (int i = 0; i < 5; ++i) {
    // "txtTotImponibile" + 3 gives "TotImponibile", so its caption is named
    // lblTotImponibileCaption.
    caption(panTotali, QStringLiteral("lbl") + QLatin1String(names[i] + 3) + QStringLiteral("Caption"), QRect(8, 10 + 34 * i, 100, 24),
            QLatin1String(titles[i]));
    // The total labels enter quiet_ before buildCard receives it.
    quiet_ << amountLabel(panTotali, names[i], QRect(108, 10 + 34 * i, 111, 24));
  }
  auto* cmdCalcola = ui::button(panTotali, "cmdCalcola", QRect(8, 188, 100, 32), QStringLiteral("Calcola"));
  // Pressing it must not take the focus first: the calculation decides on the figure still in use.
  cmdCalcola->setFocusPolicy(Qt::NoFocus);
  input::statusHint(cmdCalcola, panInfo, QStringLiteral("Effettua il calcolo dei totali."));
  connect(cmdCalcola, &QPushButton::clicked, this, [this, cmdCalcola] {
    // Afterwards the focus is on the button, as on any button pressed, so Tab goes on from there;
    // a figure in use that cannot be read keeps it, as the calculation stopped on it there.
    const bool stopsInUse = unreadableInUse().has_value();
    cmdCalcolaClick();
    if (!stopsInUse) cmdCalcola->setFocus(Qt::MouseFocusReason);
  });
  caption(panFondo, QStringLiteral("lblPercento"), QRect(82, 22, 20, 26), QStringLiteral("%"));
}

QString TfrmFatture::archivePath() const { return text::trim(lblFile->text()); }

// The year file path and the year are kept in hidden labels; archivePath and year() read them back
// trimmed.
void TfrmFatture::openYear(const QString& path, const QString& year) {
  lblFile->setText(path);
  lblAnno->setText(year);
  setWindowTitle(QStringLiteral(" Corvalis - Emissione fatture proforma anno ") + year);
}

void TfrmFatture::showPage(int n) {
  // An n outside 1-6 leaves every page hidden.
  for (int i = 1; i <= 6; ++i) grpPage[std::size_t(i - 1)]->setVisible(i == n);
}

int TfrmFatture::currentPage() const {
  for (int i = 1; i <= 6; ++i)
    if (!grpPage[std::size_t(i - 1)]->isHidden()) return i;
  return 0;
}

void TfrmFatture::openNamed(const char* window, const QList<ControlText>& tags) {
  // The tags go through writeControlTexts into the dialog's controls by object name; capturing
  // tags by reference holds because the callback receives the dialog within this call.
  windows::openModal(QLatin1String(window), this, [&tags](QDialog* d) { writeControlTexts(d, tags); });
}

void TfrmFatture::openCheck(bool taxCode, const QString& fieldName) {
  const QString t = text::trim(edit(fieldName)->text());
  // A tax-code field holding only digits holds a VAT number.
  const bool vat = !taxCode || (!t.isEmpty() && text::isAllDigits(t));
  OpenCheckDialog(this, vat ? checks::Code::VatNumber : checks::Code::TaxCode, t);
}

void TfrmFatture::btnCancDittaClick() {
  // Only the issuer's name, address, codes and free fields are cleared; the payment, bank, IBAN
  // and rate fields keep their text.
  for (const char* name : {"txtDitta", "txtViaDitta", "txtCapDitta", "txtCittaDitta", "txtIvaDitta", "txtCodFiscDitta", "txtLibero01",
                           "txtLibero02"})
    edit(QLatin1String(name))->clear();
  // The province is an editable combo, so its edit text is cleared rather than an item.
  txtProvDitta->setEditText(QString());
  edit(QStringLiteral("txtDitta"))->setFocus(Qt::OtherFocusReason);
}

void TfrmFatture::formShow() {
  invoicesettings::Settings s;
  // issuerRead_ records whether the settings were read; formClose depends on it.
  issuerRead_ = s.load();
  // Each issuer key's value goes to its field; clearCard below does not list those fields, so the
  // defaults stay on the card.
  for (int i = 0; i < int(invoicesettings::kIssuerKeys.size()); ++i) ui::setTextOf(control(issuerField(i)), s.issuer(i));
  clearCard();
}

void TfrmFatture::formClose() {
  // Defaults that could not be read were never on the card: writing the card's would wipe them.
  const bool saved = issuerRead_ && invoicesettings::update([this](invoicesettings::Settings& s) {
    for (int i = 0; i < int(invoicesettings::kIssuerKeys.size()); ++i) s.setIssuer(i, text::trim(ui::textOf(control(issuerField(i)))));
  });
  if (!saved) msg::warning(this, kIssuerNotSaved);
  // The window returns to the main menu whether or not the defaults were saved.
  returnToMainMenu(this);
}

void TfrmFatture::clearCard() {
  QStringList names{QStringLiteral("txtNumFatt"),    QStringLiteral("txtData"),           QStringLiteral("txtCliente"),
                    QStringLiteral("txtViaCliente"), QStringLiteral("txtCapCliente"),     QStringLiteral("txtCittaCliente"),
                    QStringLiteral("txtProvCliente"), QStringLiteral("txtIvaCliente"),    QStringLiteral("txtCodFiscCliente"),
                    QStringLiteral("txtRiferimenti"), QStringLiteral("txtNote")};
  // The other-information labels are emptied too, so a new card does not keep the previous
  // invoice's extra texts.
  for (const auto& [fieldName, label] : invoicecard::kOtherInformation) names << QLatin1String(label);
  for (const char* prefix : {"txtQuant", "txtCodice", "txtDesc", "txtPrezzo", "txtPercSconto", "txtImporto"})
    for (int n = 1; n <= invoice::kLines; ++n) names << ui::numbered(QLatin1String(prefix), n);
  for (const QString& name : std::as_const(names)) ui::setTextOf(control(name), QString());
  // The totals are emptied, not set to zero, like the line amounts in the list above.
  for (const int t : invoicecalc::kTotals) ui::setTextOf(boundControl(t), QString());
  lblPosizione->clear();
  // Every exempt box and the paid box are unchecked, and the card returns to its first page.
  for (int n = 1; n <= invoice::kLines; ++n) findChild<QCheckBox*>(ui::numbered(QStringLiteral("chkEs"), n))->setChecked(false);
  showPage(1);
  findChild<QCheckBox*>(QStringLiteral("chkSaldata"))->setChecked(false);
  // No item stays selected; an editable combo would lose its text with it.
  for (QComboBox* c : {txtProvDitta, txtProvCliente}) {
    const QString keep = c->currentText();
    c->setCurrentIndex(-1);
    c->setEditText(keep);
  }
  focusFirstField();
}

void TfrmFatture::cmdNuovoClick() {
  invoicesettings::Settings s;
  // Settings that cannot be read are no start of 1: the numbers would begin again.
  const bool readable = s.load();
  // The values are written even when load failed; readable decides afterwards whether they count.
  lblInizio->setText(s.start());
  lblSolare->setText(s.yearSuffix());
  // An empty start falls back to 1.
  if (text::trim(lblInizio->text()).isEmpty()) lblInizio->setText(QStringLiteral("1"));
  ArchiveFile f;
  // The record count comes from the open year file; if the file cannot be opened, the card is left
  // as it was.
  if (!openArchive(f)) return accessError(msg::Kind::Error);
  const qint64 count = f.count();
  f.close();
  // The card is cleared before the start is checked, so a bad setting leaves an empty card and an
  // error.
  clearCard();
  const auto start = wholeNumber(lblInizio->text());
  if (!readable || !start) return accessError(msg::Kind::Error);
  // The next number is the start plus the records already stored: start 1 with 5 records gives 6,
  // or, with the year suffix, "6/" followed by today's four-digit year.
  QString number = QString::number(*start + count);
  if (text::trim(lblSolare->text()) == flag::Si)
    number += QLatin1Char('/') + QString::number(appclock::today().year()).rightJustified(4, QLatin1Char('0'));
  edit(QStringLiteral("txtNumFatt"))->setText(number);
  edit(QStringLiteral("txtData"))->setText(datetext::today());
  focusFirstField();
}

// Returns the layout index of the figure that has focus when its text is not empty and
// amounts::read rejects it; the rate is tested before the line figures. Any other focused widget,
// or a figure that is empty or readable, gives nothing.
std::optional<int> TfrmFatture::unreadableInUse() const {
  const QWidget* inUse = focusWidget();
  if (!inUse) return std::nullopt;
  const auto unreadable = [inUse](QWidget* field) {
    if (field != inUse) return false;
    const QString t = ui::textOf(field);
    return !text::trim(t).isEmpty() && !amounts::read(t);
  };
  if (unreadable(boundControl(invoicecalc::kPercIva))) return invoicecalc::kPercIva;
  for (const invoice::Column c : {invoice::Column::Quant, invoice::Column::Prezzo, invoice::Column::PercSconto})
    for (int n = 1; n <= invoice::kLines; ++n)
      if (unreadable(boundControl(invoice::lineField(c, n)))) return invoice::lineField(c, n);
  return std::nullopt;
}

invoicecalc::Result TfrmFatture::cmdCalcolaClick() {
  const std::optional<int> unreadable = unreadableInUse();
  // The edit in use is ended only when its text is readable; an unreadable one keeps focus and its
  // text as typed.
  if (!unreadable) input::endEdit(this);
  using invoice::Column;
  invoicecalc::Input in;
  for (int n = 1; n <= invoice::kLines; ++n) {
    auto& l = in.lines[std::size_t(n - 1)];
    l.quant = cardText(invoice::lineField(Column::Quant, n));
    l.prezzo = cardText(invoice::lineField(Column::Prezzo, n));
    l.sconto = cardText(invoice::lineField(Column::PercSconto, n));
    l.importo = cardText(invoice::lineField(Column::Importo, n));
    // The exempt control's state goes in as a flag, read through a cast to QCheckBox.
    l.esente = qobject_cast<QCheckBox*>(boundControl(invoice::lineField(Column::Esente, n)))->isChecked();
  }
  in.percIva = cardText(invoicecalc::kPercIva);
  invoicecalc::Result r = invoicecalc::calculate(in);
  // A figure that could not be read marks the result as stopped there, so finished() is false and
  // refuseStopped can find the field.
  if (unreadable) r.stop(*unreadable);
  for (int n = 1; n <= invoice::kLines; ++n) {
    const invoicecalc::LineResult& l = r.lines[std::size_t(n - 1)];
    // Only values the calculation returns are written back; any other line field keeps its text.
    if (l.quant) setCardText(invoice::lineField(Column::Quant, n), *l.quant);
    if (l.prezzo) setCardText(invoice::lineField(Column::Prezzo, n), *l.prezzo);
    if (l.importo) setCardText(invoice::lineField(Column::Importo, n), *l.importo);
  }
  if (r.percIva) setCardText(invoicecalc::kPercIva, *r.percIva);
  // Every total is written on each run, in the order of kTotals.
  for (std::size_t i = 0; i < r.totals.size(); ++i) setCardText(invoicecalc::kTotals[i], r.totals[i]);
  return r;
}

bool TfrmFatture::beforeSave() {
  // A figure in use that cannot be read is not emptied behind the user's back: Save stops on it
  // before anything else, with the text as typed.
  const bool unreadable = unreadableInUse().has_value();
  // The calculation runs even with an unreadable figure, and its result is kept for beforeWrite.
  lastCalc_ = cmdCalcolaClick();
  if (!unreadable) return true;
  refuseStopped();
  return false;
}

bool TfrmFatture::beforeWrite() {
  // lastCalc_ is the result kept by beforeSave; a calculation that stopped on any figure blocks
  // the write.
  if (!lastCalc_.finished()) {
    refuseStopped();
    return false;
  }
  QLineEdit* data = edit(QStringLiteral("txtData"));
  // The date is normalized just before writing; setRequired has already required it to be valid.
  data->setText(datetext::normalize(data->text()));
  return true;
}

void TfrmFatture::refuseStopped() {
  msg::warning(this, kNotCalculated);
  if (QWidget* w = boundControl(lastCalc_.stoppedAt.value_or(-1))) {
    for (int page = 1; page <= 6; ++page)
      if (grpPage[std::size_t(page - 1)]->isAncestorOf(w)) showPage(page);
    w->setFocus(Qt::OtherFocusReason);
  }
}

QString TfrmFatture::year() const { return text::trim(lblAnno->text()); }

// One entry per layout field, keyed by the field's name: check boxes give params().flagOn or
// flagOff, every other field its card text.
QHash<QString, QString> TfrmFatture::invoiceCard() const {
  QHash<QString, QString> card;
  const RecordLayout& l = invoice::layout();
  for (int i = 0; i < l.fieldCount(); ++i) {
    const auto* box = qobject_cast<const QCheckBox*>(boundControl(i));
    card.insert(QLatin1String(l.field(i).name),
                box ? (box->isChecked() ? params().flagOn : params().flagOff) : cardText(i));
  }
  return card;
}
