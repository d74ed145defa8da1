// The painter routine and its outputs: where objects land on the sheet, clipping, wrapping, the
// print dialog's outcomes and the preview window.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "core/clock.h"
#include "pdftext.h"
#include "reports/listreport.h"
#include "reports/previewdialog.h"
#include "reports/render.h"
#include "testsupport.h"

using namespace report;

namespace {
constexpr double kDpi = 150;
// Millimetres to pixels at kDpi, 25.4 mm to the inch: px(210) = qRound(1240.16) = 1240 and px(40)
// = qRound(236.2) = 236.
int px(double mm) { return qRound(mm * kDpi / 25.4); }

// The box (millimetres on the sheet) that holds every non-white pixel; empty when the page is blank.
QRect inkBounds(const QImage& page) {
  // Starts as a null QRect. Uniting it with each non-white pixel's 1x1 rectangle grows it to the
  // smallest box that covers them all, measured in pixels. On an all-white page it stays null.
  QRect bounds;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      if (page.pixel(x, y) != qRgb(255, 255, 255)) bounds |= QRect(x, y, 1, 1);
  return bounds;
}
}  // namespace

// Every test function writes its PDFs into dir_, one temporary folder for the whole run.
class TestRender : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;

 private slots:
  void initTestCase() { QVERIFY(dir_.isValid()); }
  // Runs after each test function. The print dialog hooks below capture the test's locals by
  // reference, so clearing the hook keeps a later print from calling into a finished test's stack.
  void cleanup() { setPrintDialogForTesting({}); }

  // kind 0 is a filled rectangle, 1 a picture, and 2 a text object with a background and no text.
  // Only the rectangle is tried in landscape.
  void objectsLandInMillimetres_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QPageLayout::Orientation>("orientation");
    QTest::newRow("rectangle, portrait") << 0 << QPageLayout::Portrait;
    QTest::newRow("rectangle, landscape") << 0 << QPageLayout::Landscape;
    QTest::newRow("picture") << 1 << QPageLayout::Portrait;
    QTest::newRow("text background") << 2 << QPageLayout::Portrait;
  }
  void objectsLandInMillimetres() {
    QFETCH(int, kind);
    QFETCH(QPageLayout::Orientation, orientation);
    Report r;
    r.orientation = orientation;
    r.margins = QMarginsF(10, 20, 10, 10);
    const QRectF box(30, 40, 20, 10);  // from the margins' corner: on the sheet at 40, 60
    const QColor red(200, 0, 0);
    if (kind == 0) {
      // The outline is set to an invalid QColor, so the ink measured below is expected to be the
      // red fill alone.
      r.objects.addRect(QStringLiteral("shp"), box, red).outline = QColor();
    } else if (kind == 1) {
      // The picture has the box's own 2:1 proportion, and the test expects it to fill the 20 by 10
      // mm box exactly.
      QImage image(40, 20, QImage::Format_RGB32);
      image.fill(red);
      r.objects.addPicture(QStringLiteral("img"), box, image);
    } else {
      r.objects.addText(QStringLiteral("txt"), box, TextStyle{}.withFill(red));
    }
    const QImage page = renderPage(r, 0, kDpi);
    // A4 at 150 dpi is px(210) = 1240 by px(297) = qRound(1753.9) = 1754 pixels, with the sides
    // swapped in landscape.
    QCOMPARE(page.size(), orientation == QPageLayout::Portrait ? QSize(px(210), px(297)) : QSize(px(297), px(210)));
    const QRect ink = inkBounds(page);
    // Allows one pixel of rounding on the top-left corner, expected at px(40) = 236, px(60) = 354.
    // The failure message prints where the ink began.
    QVERIFY2(qAbs(ink.left() - px(40)) <= 1 && qAbs(ink.top() - px(60)) <= 1, qPrintable(QStringLiteral("%1,%2").arg(ink.left()).arg(ink.top())));
    // Two pixels of slack on the size, expected px(20) = 118 by px(10) = 59.
    QVERIFY(qAbs(ink.width() - px(20)) <= 2 && qAbs(ink.height() - px(10)) <= 2);
    // 50, 65 mm is the centre of the box on the sheet (40 + 10, 60 + 5), far from any softened
    // edge, so the colour must match exactly.
    QCOMPARE(QColor(page.pixel(px(50), px(65))), red);
  }

  void textStaysInItsBox_data() {
    QTest::addColumn<TextFlow>("flow");
    QTest::addColumn<int>("align");
    QTest::newRow("single line, left") << TextFlow::SingleLine << int(Qt::AlignLeft);
    QTest::newRow("single line, centred") << TextFlow::SingleLine << int(Qt::AlignHCenter);
    QTest::newRow("single line, right") << TextFlow::SingleLine << int(Qt::AlignRight);
    QTest::newRow("lines") << TextFlow::Lines << int(Qt::AlignLeft);
    QTest::newRow("word wrap") << TextFlow::WordWrap << int(Qt::AlignLeft);
  }
  void textStaysInItsBox() {
    QFETCH(TextFlow, flow);
    QFETCH(int, align);
    Report r;
    // Zero margins make the box's coordinates the sheet's.
    r.margins = QMarginsF(0, 0, 0, 0);
    const QRectF box(50, 50, 40, 12);
    QString text;
    // Forty words, an overlong unbroken word and four short lines overflow the 40 by 12 mm box
    // both across and down, so anything drawn outside the box would show as ink there.
    for (int i = 0; i < 40; ++i) text += QStringLiteral("Parola%1 ").arg(i);
    text += QStringLiteral("\nWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW\nfine\nfine\nfine\nfine");
    r.objects.addText(QStringLiteral("txt"), box, TextStyle(QStringLiteral("Arial"), 12).withFlow(flow).withAlign(Qt::Alignment(align)),
                      text);
    const QImage page = renderPage(r, 0, kDpi);
    const QRect ink = inkBounds(page);
    QVERIFY(!ink.isEmpty());
    // The box in pixels is px(50) = 295, px(40) = 236, px(12) = 71, grown by one pixel on each
    // side for softened edges.
    const QRect allowed = QRect(px(50), px(50), px(40), px(12)).adjusted(-1, -1, 1, 1);
    QVERIFY2(allowed.contains(ink), qPrintable(QStringLiteral("ink %1,%2 %3x%4").arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())));
    if (flow == TextFlow::SingleLine) {
      QVERIFY(ink.height() < px(6));  // one line only, breaks and all
      // Right-aligned, the single line must reach within three pixels of the box's right edge.
      if (align == Qt::AlignRight) QVERIFY(ink.right() >= allowed.right() - 3);
    } else {
      QVERIFY(ink.height() > px(9));  // several lines down to the box's bottom
    }
  }

  void wordWrapKeepsLineBreaks() {
    Report r;
    TextStyle memo(QStringLiteral("Arial"), 12);
    memo.flow = TextFlow::WordWrap;
    // The memo box is 190 by 88 mm. Its text breaks twice with CR LF pairs before a sentence long
    // enough to wrap.
    r.objects.addText(QStringLiteral("txtDichiarazione"), QRectF(0, 0, 190, 88), memo,
                      QStringLiteral("di essere residente in [citt\u00e0]\r\ndi essere nato il 01/01/1980\r\n"
                                     "e che tutto quanto dichiarato corrisponde al vero, consapevole delle "
                                     "sanzioni penali previste in caso di dichiarazioni mendaci e di formazione "
                                     "o uso di atti falsi, come richiamate nella presente"));
    const QString path = dir_.filePath(QStringLiteral("wrap.pdf"));
    QCOMPARE(printToPdf(r, path), Outcome::Done);
    // The PDF's extracted text is taken one line at a time. Blank lines are dropped and runs of
    // spaces are collapsed by simplified(), so only the wording of each printed line is compared.
    const QStringList lines = pdftext::all(path).split(QLatin1Char('\n'));
    QStringList printed;
    for (const QString& l : lines)
      if (!l.trimmed().isEmpty()) printed << l.simplified();
    // Two lines come from the CR LF breaks, and the long sentence needs at least two more at this
    // width.
    QVERIFY(printed.size() >= 4);
    QCOMPARE(printed[0], QStringLiteral("di essere residente in [citt\u00e0]"));
    QCOMPARE(printed[1], QStringLiteral("di essere nato il 01/01/1980"));
    QVERIFY(printed[2].startsWith(QStringLiteral("e che tutto quanto")));
    QVERIFY(printed.last().endsWith(QStringLiteral("come richiamate nella presente")));
    QCOMPARE(pageCount(r), 1);
  }

  void printDialogOutcome_data() {
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("file");
    QTest::addColumn<Outcome>("expected");
    QTest::newRow("cancel prints nothing") << false << QStringLiteral("cancel.pdf") << Outcome::Cancelled;
    QTest::newRow("print") << true << QStringLiteral("printed.pdf") << Outcome::Done;
    // The path names a folder that dir_ does not have, so the printer cannot open its output and
    // the outcome is Failed.
    QTest::newRow("printer cannot start") << true << QStringLiteral("missing/folder/x.pdf") << Outcome::Failed;
  }
  void printDialogOutcome() {
    QFETCH(bool, accept);
    QFETCH(QString, file);
    QFETCH(Outcome, expected);
    const QString path = dir_.filePath(file);
    int asked = 0;
    // Takes the print dialog's place: it counts each showing, points the printer at the row's
    // file, and accepts or cancels as the row says.
    setPrintDialogForTesting([&](QPrinter& printer) {
      ++asked;
      printer.setOutputFileName(path);
      return accept;
    });
    Report r = listReport();
    // One entry under a title, which the printed page must then show.
    QCOMPARE(fillListReport(r, QStringLiteral("Riepilogo clienti"), {QStringLiteral("Bianchi Anna")}), Outcome::Done);
    QCOMPARE(print(r, nullptr), expected);
    QCOMPARE(asked, 1);
    // Only a print that was Done leaves a file; cancelling or a failed start leaves none.
    QCOMPARE(QFile::exists(path), expected == Outcome::Done);
    if (expected == Outcome::Done) {
      const QStringList pages = pdftext::pages(path);
      QCOMPARE(pages.size(), 1);
      QVERIFY(pages[0].contains(QStringLiteral("Bianchi Anna")));
    }
  }

  // An orientation chosen in the print dialog does not turn the sheet under a page laid out for the
  // other one: the whole page prints, on the report's own orientation.
  void printKeepsTheReportsOrientation_data() {
    QTest::addColumn<QPageLayout::Orientation>("report");
    QTest::addColumn<QPageLayout::Orientation>("chosen");
    QTest::addColumn<QString>("size");
    // The expected sizes are in points: 842 x 595 is A4 turned to landscape, and 595 x 842 is A4
    // upright.
    QTest::newRow("landscape list, portrait chosen") << QPageLayout::Landscape << QPageLayout::Portrait
                                                     << QStringLiteral("842 x 595 pts (A4)");
    QTest::newRow("portrait card, landscape chosen") << QPageLayout::Portrait << QPageLayout::Landscape
                                                     << QStringLiteral("595 x 842 pts (A4)");
  }
  void printKeepsTheReportsOrientation() {
    QFETCH(QPageLayout::Orientation, report);
    QFETCH(QPageLayout::Orientation, chosen);
    QFETCH(QString, size);
    const QString path = dir_.filePath(QStringLiteral("turned.pdf"));
    // Every row writes the same file, so a file left by an earlier row is removed before it could
    // pass the checks.
    QFile::remove(path);
    setPrintDialogForTesting([&](QPrinter& printer) {
      printer.setOutputFileName(path);
      printer.setPageOrientation(chosen);
      return true;
    });
    Report r;
    r.orientation = report;
    // The far corner of the printable area, past what the other orientation's sheet holds.
    const QSizeF area = r.printableArea().size();
    r.objects.addText(QStringLiteral("txtAngolo"), QRectF(area.width() - 30, area.height() - 6, 30, 6),
                      TextStyle(QStringLiteral("Arial"), 10).withAlign(Qt::AlignRight), QStringLiteral("Angolo"));
    QCOMPARE(print(r, nullptr), Outcome::Done);
    QCOMPARE(pdftext::info(path, QStringLiteral("Page size")), size);
    QVERIFY(pdftext::all(path).contains(QStringLiteral("Angolo")));
  }

  // A page range chosen in the print dialog prints those sheets only; one past the last sheet prints
  // nothing. The list below runs over three sheets: entries 0-52, 53-108, 109-119 and the footer.
  void printHonoursThePageRange_data() {
    // A from of 0 leaves the printer's range unset, as the hook below shows. Otherwise from and to
    // are the 1-based sheet numbers handed to QPrinter::setFromTo.
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<Outcome>("expected");
    QTest::addColumn<QStringList>("firstEntries");  // the first entry of each printed sheet
    QTest::newRow("every page") << 0 << 0 << Outcome::Done
                                << QStringList{QStringLiteral("Voce 0"), QStringLiteral("Voce 53"), QStringLiteral("Voce 109")};
    QTest::newRow("second page only") << 2 << 2 << Outcome::Done << QStringList{QStringLiteral("Voce 53")};
    // The range 2 to 9 reaches past the last sheet and still prints sheets 2 and 3.
    QTest::newRow("from the second on") << 2 << 9 << Outcome::Done
                                        << QStringList{QStringLiteral("Voce 53"), QStringLiteral("Voce 109")};
    // Sheets 4 and 5 do not exist, so nothing prints, the outcome is Cancelled and no file is
    // written.
    QTest::newRow("past the last page") << 4 << 5 << Outcome::Cancelled << QStringList();
  }
  void printHonoursThePageRange() {
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(Outcome, expected);
    QFETCH(QStringList, firstEntries);
    const QString path = dir_.filePath(QStringLiteral("range.pdf"));
    QFile::remove(path);
    setPrintDialogForTesting([&](QPrinter& printer) {
      printer.setOutputFileName(path);
      if (from > 0) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(from, to);
      }
      return true;
    });
    Report r = listReport();
    QStringList lines;
    for (int i = 0; i < 120; ++i) lines << QStringLiteral("Voce %1").arg(i);
    QCOMPARE(fillListReport(r, QStringLiteral("Riepilogo"), lines), Outcome::Done);
    QCOMPARE(print(r, nullptr), expected);
    QCOMPARE(QFile::exists(path), expected == Outcome::Done);
    if (expected != Outcome::Done) return;
    // Static, so the pattern is built once for all rows. Each page's first match is its first
    // entry, or an empty string where a page holds none.
    static const QRegularExpression entry(QStringLiteral("Voce \\d+"));
    QStringList firsts;
    for (const QString& page : pdftext::pages(path)) firsts << entry.match(page).captured();
    QCOMPARE(firsts, firstEntries);
  }

  // No hook is installed here, because cleanup() cleared it, so print() opens the real dialog and
  // the armed answer rejects it.
  void realPrintDialogCancelled() {
    bool sawDialog = false;
    // Kept in answer until print() returns. If no modal dialog came, its destruction fails the
    // test.
    const auto answer = testing::onNextModal("the print dialog", [&](QWidget* w) {
      // Checked by class name with inherits(), so either the dialog class or its abstract base
      // satisfies it.
      sawDialog = w->inherits("QPrintDialog") || w->inherits("QAbstractPrintDialog");
      static_cast<QDialog*>(w)->reject();
    });
    Report r = listReport();
    QCOMPARE(print(r, nullptr), Outcome::Cancelled);
    QVERIFY(sawDialog);
  }

  void previewShowsEveryPageAtFullSize() {
    Report r = listReport();
    QStringList lines;
    for (int i = 0; i < 120; ++i) lines << QStringLiteral("Voce %1").arg(i);
    QCOMPARE(fillListReport(r, QStringLiteral("Riepilogo"), lines), Outcome::Done);

    PreviewDialog preview(r);
    QCOMPARE(preview.windowTitle(), QStringLiteral("Anteprima di stampa"));
    QVERIFY(preview.isModal());
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    QCOMPARE(preview.view()->pageCount(), pageCount(r));
    // 120 entries fill three sheets, as the page-range test also shows.
    QCOMPARE(preview.view()->pageCount(), 3);
    QCOMPARE(preview.view()->zoomFactor(), 1.0);
    QCOMPARE(preview.paintOutcome(), Outcome::Done);

    // Printing from the preview: a failure reaches the caller's handler, nothing else happens.
    int failures = 0;
    preview.setPrintFailureHandler([&] { ++failures; });
    setPrintDialogForTesting([&](QPrinter& printer) {
      // The file lies in a folder that does not exist, so printing from the preview fails.
      printer.setOutputFileName(dir_.filePath(QStringLiteral("no/such/folder.pdf")));
      return true;
    });
    preview.findChild<QAction*>(QStringLiteral("actPrint"))->trigger();
    QCOMPARE(preview.printOutcome(), Outcome::Failed);
    QCOMPARE(failures, 1);
    // A cancelled dialog must not reach the failure handler, so failures stays at 1.
    setPrintDialogForTesting([](QPrinter&) { return false; });
    preview.findChild<QAction*>(QStringLiteral("actPrint"))->trigger();
    QCOMPARE(preview.printOutcome(), Outcome::Cancelled);
    QCOMPARE(failures, 1);

    // The preview opened maximized; going to full screen and back must return it there.
    QVERIFY(preview.isMaximized());
    preview.findChild<QAction*>(QStringLiteral("actFullScreen"))->trigger();
    QVERIFY(preview.isFullScreen());
    preview.findChild<QAction*>(QStringLiteral("actFullScreen"))->trigger();
    QVERIFY(!preview.isFullScreen());
    QVERIFY(preview.isMaximized());  // back as it opened, not at a size of its own
    preview.findChild<QAction*>(QStringLiteral("actZoom200"))->trigger();
    QCOMPARE(preview.view()->zoomFactor(), 2.0);
    preview.findChild<QAction*>(QStringLiteral("actClose"))->trigger();
    QVERIFY(!preview.isVisible());
  }

  void showPreviewReturnsWhenClosed() {
    // The awaited text only names the dialog in a failure message: whichever modal dialog comes
    // next is rejected, and closing the preview that way still counts as Done.
    const auto answer = testing::onNextModal("frmPreview", [](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    QCOMPARE(showPreview(listReport(), nullptr), Outcome::Done);
  }

  void noSuchPage() {
    // Index 1 and index -1 on an unfilled list report must both give a null QImage rather than a
    // blank sheet.
    QVERIFY(renderPage(listReport(), 1).isNull());
    QVERIFY(renderPage(listReport(), -1).isNull());
  }
};

// QTEST_MAIN builds the QApplication the widgets need. The moc include is required because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestRender)
#include "test_render.moc"
