/*
 * Builds the revenue chart window from two panels: a year panel where a four-digit year is typed,
 * and a chart panel filled from that year's invoice file. On "Apri" the file is scanned in chunks,
 * and each record's date and total are decoded through the invoice layout. The totals are added
 * into twelve monthly sums, each sum is rounded to the euro through the hidden month labels, and
 * the twelve points go to the chart. formShow shows the year panel; only a complete read swaps it
 * for the chart panel, whose print command paints the current chart through the chart's own paint
 * routine.
 */
#include "invoice_output/statistiche.h"

#include <QPainter>

#include <vector>

#include "common/cardinput.h"
#include "common/helpwindow.h"
#include "common/ui.h"
#include "core/amounts.h"
#include "core/archive.h"
#include "core/clock.h"
#include "core/layouts/invoice.h"
#include "core/programfolder.h"
#include "core/record.h"
#include "core/text.h"
#include "invoice_output/invoiceoutputhelp.h"
#include "platform/messages.h"
#include "records/scan.h"
#include "reports/render.h"

const QString TfrmStatistiche::kYearWarning =
    QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");
const QString TfrmStatistiche::kAskPrint = QStringLiteral("Si vuole stampare il presente grafico statistico?");
const QString TfrmStatistiche::kCopiesCaption = QStringLiteral("Numero copie da stampare");
const QString TfrmStatistiche::kCopiesPrompt = QStringLiteral("Copie:");
const QString TfrmStatistiche::kPrintFailed =
    QStringLiteral("Errore di stampa: il grafico non \u00e8 stato stampato.");

namespace {

// One row per calendar month, indexed 0-11: the two-digit month matched in stored dates, the
// object name of its hidden sum label, the name shown on the chart and the ARGB colour of its bar
// or slice.
struct Month {
  const char* digits;  // characters 4-5 of the date
  const char* label;   // hidden label
  const char* name;    // point label
  QRgb colour;
};

// A month's index here is also its index in memMesi and in the sums of btnApriClick, so the rows
// must stay in calendar order.
const std::array<Month, 12> kMonths{{
    {"01", "memGennaio", "Gennaio", 0xFFFF0000},
    {"02", "memFebbraio", "Febbraio", 0xFF0000FF},
    {"03", "memMarzo", "Marzo", 0xFFFFE4C4},
    {"04", "memAprile", "Aprile", 0xFFFF00FF},
    {"05", "memMaggio", "Maggio", 0xFFC0DCC0},
    {"06", "memGiugno", "Giugno", 0xFFFFFF00},
    {"07", "memLuglio", "Luglio", 0xFF00FF00},
    {"08", "memAgosto", "Agosto", 0xFFC0C0C0},
    {"09", "memSettembre", "Settembre", 0xFFF0FBFF},
    {"10", "memOttobre", "Ottobre", 0xFF87CEEB},
    {"11", "memNovembre", "Novembre", 0xFF800000},
    {"12", "memDicembre", "Dicembre", 0xFF008000},
}};

const QColor kSlateBlue(0x6A, 0x5A, 0xCD);

// Month 0-11 of a stored date when it falls in `year`, -1 otherwise: characters 4-5 must be one of
// "01" ... "12" and characters 7-10 the year; the day plays no part.
int monthOf(const QString& storedDate, const QString& year) {
  // Ten spaces are appended so that a date shorter than ten characters still yields slices to
  // compare; those slices trim to empty and match neither the year nor any month. A "dd/mm/yyyy"
  // text has its month at characters 4-5 and its year at 7-10.
  const QString d = text::trim(storedDate) + QString(10, QLatin1Char(' '));
  // The year is tested first, so a record of another year is rejected without looking at its
  // month.
  if (text::trim(text::midCopy(d, 7, 4)) != year) return -1;
  const QString m = text::trim(text::midCopy(d, 4, 2));
  for (int i = 0; i < 12; ++i)
    if (m == QLatin1String(kMonths[std::size_t(i)].digits)) return i;
  return -1;
}

// An invoice that counts: its month and total.
using Counted = std::pair<int, double>;

// Where the chart reads an invoice's date and total, and the year it counts.
struct ChartFields {
  // Offset of each field in the record and its width, taken from the invoice layout on each Apri.
  int dataAt, dataWidth, totalAt, totalWidth;
  QString year;
};

// Only the two fields that count are decoded; a total is converted only for an invoice that
// counts, and one that is no number is passed over.
std::optional<Counted> countedOf(const char* record, const ChartFields& f) {
  // The date is decoded first, so records outside the year never have their total parsed.
  const int month = monthOf(field::readCounted(record + f.dataAt, f.dataWidth), f.year);
  if (month < 0) return std::nullopt;
  // A total that amounts::read rejects drops the whole invoice: it adds nothing and does not mark
  // its month as counted.
  const std::optional<double> total = amounts::read(field::readCounted(record + f.totalAt, f.totalWidth));
  if (!total) return std::nullopt;
  return Counted{month, *total};
}

// A chunk's invoices in file order, added afterwards in file order: the sums are those of one
// reading from first to last.
bool gatherInvoice(const Record& rec, const ChartFields& f, qint64, std::vector<Counted>& chunk) {
  if (const std::optional<Counted> c = countedOf(rec.bytes().constData(), f)) chunk.push_back(*c);
  return true;
}

// Decorative picture for the year panel: two axes and four bars, each with a darker right side and
// a lighter top offset 6 pixels for depth. In the 200x160 picture the first bar starts at x 30 and
// is about 61 pixels tall (0.45 × 0.85 × 160).
QPixmap chartPicture(QSize s) {
  return ui::drawn(s, [s](QPainter& p) {
    const double w = s.width(), h = s.height();
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 2));
    p.drawLine(QPointF(w * 0.08, h * 0.92), QPointF(w * 0.95, h * 0.92));
    p.drawLine(QPointF(w * 0.08, h * 0.92), QPointF(w * 0.08, h * 0.05));
    const QColor colours[] = {QColor(0xFF, 0, 0), QColor(0, 0, 0xFF), QColor(0xFF, 0xE4, 0xC4), QColor(0, 0x80, 0)};
    const double heights[] = {0.45, 0.7, 0.35, 0.85};
    for (int i = 0; i < 4; ++i) {
      const QRectF bar(w * (0.15 + 0.2 * i), h * (0.92 - heights[i] * 0.85), w * 0.13, h * heights[i] * 0.85);
      p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
      p.setBrush(colours[i].darker(140));
      // The side and the top are painted before the front face, so the face covers their edges.
      p.drawPolygon(QPolygonF({bar.topRight(), bar.topRight() + QPointF(6, -6), bar.bottomRight() + QPointF(6, -6),
                               bar.bottomRight()}));
      p.setBrush(colours[i].lighter(130));
      p.drawPolygon(QPolygonF({bar.topLeft(), bar.topLeft() + QPointF(6, -6), bar.topRight() + QPointF(6, -6),
                               bar.topRight()}));
      p.setBrush(colours[i]);
      p.drawRect(bar);
    }
  });
}

// Decorative sheet for the chart panel: a white page 60% of the width, five ruled lines with the
// last one half as long, and a glyph in the bottom-right corner a quarter of the sheet's height.
QPixmap invoicePicture(QSize s) {
  return ui::drawn(s, [s](QPainter& p) {
    const QRectF sheet(s.width() * 0.2, 2, s.width() * 0.6, s.height() - 4);
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1.5));
    p.setBrush(Qt::white);
    p.drawRect(sheet);
    p.setPen(QPen(QColor(0x6A, 0x5A, 0xCD), 2));
    for (int i = 1; i <= 5; ++i) {
      const double y = sheet.top() + sheet.height() * i / 7;
      p.drawLine(QPointF(sheet.left() + 6, y), QPointF(sheet.right() - (i == 5 ? sheet.width() / 2 : 6), y));
    }
    p.setPen(QColor(0xD0, 0x44, 0x98));
    p.setFont(ui::verdanaPixels(int(sheet.height() / 4), true));
    p.drawText(sheet.adjusted(0, 0, -4, -2), Qt::AlignRight | Qt::AlignBottom, QStringLiteral("\u20ac"));
  });
}

// Icons come from the widget's current style, so they follow the platform theme.
QPixmap standardPicture(QWidget* w, QStyle::StandardPixmap which, int size) {
  return w->style()->standardIcon(which).pixmap(size, size);
}

}  // namespace

// Builds both panels at once; the chart panel is hidden at the end, so the window opens on the
// year panel.
TfrmStatistiche::TfrmStatistiche()
    : AppWindow("frmStatistiche", QStringLiteral(" Corvalis - Statistiche Fatturato"), QSize(995, 692),
                QColor(0x42, 0x7A, 0xA8)) {
  // The year panel lies over the chart panel, scrolling with it; one of them is visible at a time.
  panAvvio = panelOver(container(), "panAvvio", QSize(995, 692));

  ui::label(panAvvio, "imgGrafico", QRect(397, 110, 200, 160), QString())->setPixmap(chartPicture(QSize(200, 160)));
  lblApri = ui::label(panAvvio, "lblApri", QRect(147, 300, 700, 32), QStringLiteral("Indicare l'anno solare e premere Apri."),
                      ui::verdana(14, true));
  lblApri->setAlignment(Qt::AlignCenter);
  txtAnno = ui::edit(panAvvio, "txtAnno", QRect(377, 350, 150, 60), 4, ui::verdana(28, true));
  txtAnno->setAlignment(Qt::AlignCenter);
  btnApri = ui::button(panAvvio, "btnApri", QRect(537, 350, 90, 60), QStringLiteral("Apri"));
  imgGuida = ui::picture(panAvvio, "imgGuida", QRect(891, 630, 40, 40), standardPicture(this, QStyle::SP_DialogHelpButton, 40));
  imgEsci = ui::picture(panAvvio, "imgEsci", QRect(941, 630, 40, 40), standardPicture(this, QStyle::SP_DialogCloseButton, 40));
  lblFile = ui::hiddenLabel(panAvvio, "lblFile");
  // Twelve hidden labels, one per month, hold each month's sum as text; btnApriClick writes them
  // and reads them back, so the value drawn is the one a label holds.
  for (std::size_t i = 0; i < kMonths.size(); ++i) memMesi[i] = ui::hiddenLabel(panAvvio, kMonths[i].label, QStringLiteral("0"));
  // Enter focuses "Apri" without pressing it; only digits are taken, typed, pasted or dropped.
  input::digitsOnly(txtAnno, btnApri);

  QFrame* pan = container();
  // Size 20 in the device-independent pixels of the window's design, so that the title with its
  // year fits the panel.
  QFont titleFont = ui::verdana(20, true);
  titleFont.setPixelSize(20);
  lblTitolo = ui::label(pan, "lblTitolo", QRect(25, 8, 890, 36),
                        QStringLiteral("Rappresentazione grafica delle fatture emesse nell'anno solare."), titleFont);
  lblTitolo->setStyleSheet(QStringLiteral("color: #6A5ACD;"));
  lblRigo04 = ui::label(pan, "lblRigo04", QRect(25, 48, 945, 18),
                        QStringLiteral("Il presente grafico statistico mostra gli incassi al lordo dell'IVA relativi a ciascun "
                                       "mese dell'anno in base alle fatture proforma emesse."));
  lblRigo05 = ui::label(pan, "lblRigo05", QRect(25, 66, 945, 18),
                        QStringLiteral("Servirsi dei pulsanti in calce per visualizzare il tipo di grafico desiderato e per "
                                       "mandarlo in stampa."));
  cmdGuida = ui::picture(pan, "cmdGuida", QRect(934, 8, 36, 36), standardPicture(this, QStyle::SP_DialogHelpButton, 36));
  QFrame* shpSfondo = ui::panel(pan, "shpSfondo", QRect(15, 88, 965, 496), Qt::white, QColor(0xC0, 0xC0, 0xC0));
  // The chart sits inside shpSfondo's white area, 10 pixels in from its left and 5 from its top.
  chartStats = new ChartStats(pan);
  chartStats->setGeometry(25, 93, 945, 486);
  btnTorta = ui::button(pan, "btnTorta", QRect(25, 596, 230, 36), QStringLiteral("Visualizza grafico a torta"));
  btnBarre = ui::button(pan, "btnBarre", QRect(265, 596, 230, 36), QStringLiteral("Visualizza grafico a barre"));
  btnStampa = ui::button(pan, "btnStampa", QRect(505, 596, 170, 36), QStringLiteral("Stampa grafico"));
  btnEsci = ui::button(pan, "btnEsci", QRect(685, 596, 100, 36), QStringLiteral("Esci"));
  imgFattura = ui::label(pan, "imgFattura", QRect(890, 588, 80, 60), QString());
  imgFattura->setPixmap(invoicePicture(QSize(80, 60)));
  QFrame* shpInfo = ui::panel(pan, "shpInfo", QRect(15, 652, 965, 32), kSlateBlue);
  panInfo = ui::label(shpInfo, "panInfo", QRect(10, 5, 945, 22), QStringLiteral("Grafico statistico incassi mensili."),
                      ui::font(QStringLiteral("Tahoma"), 11));
  panInfo->setStyleSheet(QStringLiteral("color: white;"));

  input::statusHint(btnTorta, panInfo,
                    QStringLiteral("Visualizza le statistiche degli incassi sotto forma di grafico a torta tridimensionale."));
  input::statusHint(btnBarre, panInfo,
                    QStringLiteral("Visualizza le statistiche degli incassi sotto forma di grafico a barre tridimensionali."));
  input::statusHint(btnStampa, panInfo, QStringLiteral("Stampa il grafico corrente."));
  input::statusHint(btnEsci, panInfo, QStringLiteral("Esci da questo ambiente di lavoro."));
  input::statusHint(cmdGuida, panInfo, QStringLiteral("Visualizza la pagina della guida sensibile al contesto."));
  // These background widgets are given clearsHint on panInfo, the counterpart of the statusHint
  // calls above, which give each button its own text there.
  for (QWidget* bg : {static_cast<QWidget*>(this), static_cast<QWidget*>(pan), static_cast<QWidget*>(shpSfondo),
                      static_cast<QWidget*>(shpInfo), static_cast<QWidget*>(chartStats), static_cast<QWidget*>(imgFattura)})
    input::clearsHint(bg, panInfo);

  connect(btnApri, &QPushButton::clicked, this, &TfrmStatistiche::btnApriClick);
  connect(btnTorta, &QPushButton::clicked, this, &TfrmStatistiche::btnTortaClick);
  connect(btnBarre, &QPushButton::clicked, this, &TfrmStatistiche::btnBarreClick);
  connect(btnStampa, &QPushButton::clicked, this, &TfrmStatistiche::btnStampaClick);
  // The help pictures on both panels open the same page, and both exit controls close the window.
  connect(imgGuida, &PictureButton::clicked, this, &TfrmStatistiche::imgGuidaClick);
  connect(cmdGuida, &PictureButton::clicked, this, &TfrmStatistiche::imgGuidaClick);
  connect(btnEsci, &QPushButton::clicked, this, &QWidget::close);
  connect(imgEsci, &PictureButton::clicked, this, &QWidget::close);

  pan->hide();
}

void TfrmStatistiche::formShow() {
  // Preset to today's year, padded to four digits, so it passes the length check of btnApriClick
  // unchanged.
  txtAnno->setText(QString::number(appclock::today().year()).rightJustified(4, QLatin1Char('0')));
  // Points are cleared on each show, so a reopened window never shows the previous chart.
  chartStats->clearPoints();
  container()->hide();
  panAvvio->show();
  txtAnno->setFocus();
}

void TfrmStatistiche::btnApriClick() {
  // The length is checked on the untrimmed text; as digitsOnly admits only digits, four characters
  // means four digits.
  if (txtAnno->text().size() != 4) {
    msg::warning(this, kYearWarning);
    txtAnno->setFocus();
    return;
  }
  const QString year = text::trim(txtAnno->text());
  // lblFile holds the year file's full path in the program folder; both the open and the scan
  // below read it back from the label.
  lblFile->setText(programfolder::file(invoice::yearFileName(year)));
  lblTitolo->setText(QStringLiteral("Rappresentazione grafica delle fatture emesse nell'anno ") + year +
                     QLatin1Char('.'));
  // Every month is reset to "0" first, so a month without invoices in the new year shows zero
  // rather than an earlier sum.
  for (QLabel* m : memMesi) m->setText(QStringLiteral("0"));

  const RecordLayout& layout = invoice::layout();
  // Offsets are looked up by field name, so they follow the layout rather than fixed positions.
  const ChartFields fields{layout.offset(layout.indexOf(u"Data")), layout.field(layout.indexOf(u"Data")).width,
                           layout.offset(layout.indexOf(u"TotFattura")),
                           layout.field(layout.indexOf(u"TotFattura")).width, year};

  ArchiveFile file;
  // The layout's record size is passed to openPath; on failure the access message is shown and the
  // year panel stays.
  if (!file.openPath(text::trim(lblFile->text()), layout.size())) {
    msg::plain(this, msg::kAccessError);
    return;
  }
  std::vector<std::vector<Counted>> chunks;
  // file.count() tells the scan how many records to expect, and the ListRead result reports
  // whether they were all read.
  const ListRead read = scanChunks<std::vector<Counted>>(
      text::trim(lblFile->text()), layout, file.count(),
      ChunkVisit<std::vector<Counted>>(&gatherInvoice, fields), chunks);
  // A read that breaks off, or meets the file shorter than it was counted, ends here without a
  // word: the year panel stays, and no month is drawn from part of the year.
  if (read != ListRead::Done) return;
  // counted marks months that received at least one invoice: such a month is written from its sum
  // even if that is zero, while a month without any invoice keeps the "0" set above.
  std::array<double, 12> sums{};
  std::array<bool, 12> counted{};
  for (const std::vector<Counted>& chunk : chunks)
    for (const auto& [month, amount] : chunk) {
      sums[std::size_t(month)] += amount;
      counted[std::size_t(month)] = true;
    }
  file.close();

  // Each month is rounded to the euro from the 15-digit text of its sum, not from the sum itself.
  QList<ChartStats::Point> points;
  for (std::size_t i = 0; i < kMonths.size(); ++i) {
    if (counted[i]) memMesi[i]->setText(amounts::write(sums[i]));
    // For example, a sum of 1234.6 is written to the label, read back, rounded to 1235 and written
    // again; a label text that amounts::read rejects counts as 0.
    const double rounded = amounts::roundDecimals(amounts::read(memMesi[i]->text()).value_or(0), 0);
    memMesi[i]->setText(amounts::write(rounded));
    // The point's value is read back from the rounded label text, and the same text is its
    // caption, so the chart and the label agree.
    points.append({amounts::read(memMesi[i]->text()).value_or(0), QLatin1String(kMonths[i].name),
                   QColor::fromRgba(kMonths[i].colour), memMesi[i]->text()});
  }
  // Only after all twelve points are built does the chart panel replace the year panel.
  chartStats->setPoints(points);
  panAvvio->hide();
  container()->show();
}

// An empty text, or one with any non-digit, gives 1; digits that toInt cannot hold give 1;
// otherwise the number is capped at report::kMaxDialogCopies. "3" gives 3, "abc" gives 1, and "0"
// passes the checks and gives 0.
int TfrmStatistiche::copyCount(const QString& typed) {
  QString t = typed;
  if (text::trim(t).isEmpty()) t = QStringLiteral("1");
  if (!text::isAllDigits(t)) t = QStringLiteral("1");
  bool ok = false;
  const int n = t.toInt(&ok);
  if (!ok) return 1;
  return std::min(n, report::kMaxDialogCopies);
}

void TfrmStatistiche::btnStampaClick() {
  // Printing follows two confirmations, the yes/no question and the copies query preset with "1";
  // cancelling either prints nothing.
  if (!msg::ask(this, kAskPrint)) return;
  QString typed = QStringLiteral("1");
  if (!msg::inputQuery(this, kCopiesCaption, kCopiesPrompt, typed)) return;
  const report::PaintedPrint job{.name = chartStats->title, .copies = copyCount(typed)};
  // The job takes the chart's title as its name; the chart paints itself into the area the print
  // routine gives it, so the printout shows the current kind, bars or pie.
  const report::Outcome outcome =
      report::printPainted(job, [this](QPainter& p, const QRectF& area) { chartStats->paint(p, area); }, this);
  // Only Outcome::Failed brings up the error; any other outcome ends quietly.
  if (outcome == report::Outcome::Failed) msg::error(this, kPrintFailed);
}

void TfrmStatistiche::imgGuidaClick() { ShowHelpPage(this, invoiceoutputhelp::statistics()); }
