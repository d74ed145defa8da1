// The revenue chart window: the year, what counts in a month and how it is rounded, the points, the
// kind that outlives a closing, hints, help, and the printout with its copy count.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <atomic>

#include "core/archive.h"
#include "core/clock.h"
#include "core/layouts/invoice.h"
#include "core/record.h"
#include "invoice_output/invoiceoutputhelp.h"
#include "invoice_output/statistiche.h"
#include "reports/render.h"
#include "testsupport.h"
#include "../reports/pdftext.h"

using namespace testing;

namespace {

// One invoice as the year file receives it. Date and total are kept as text, so a row can carry
// decimal commas, signs, blanks or nothing at all. The paid flag defaults to flag::Si, and a row
// with flag::No still counts in its month.
struct Invoice {
  QString data;
  QString total;
  QString saldata = flag::Si;
};

// Builds a whole year file by laying out one invoice record per row, in the order given, and
// joining their bytes with nothing between them. The file therefore measures rows times
// invoice::layout().size(), and the size checks below rely on that. Every record shares the number
// "1" and the client "Rossi"; only the date, the total and the paid flag vary.
QByteArray yearFile(const QList<Invoice>& invoices) {
  QByteArray out;
  for (const Invoice& i : invoices) {
    Record r(invoice::layout());
    r.setText(u"NumFatt", QStringLiteral("1"));
    r.setText(u"Cliente", QStringLiteral("Rossi"));
    r.setText(u"Data", i.data);
    r.setText(u"TotFattura", i.total);
    r.setText(u"Saldata", i.saldata);
    out += r.bytes();
  }
  return out;
}

// The pointer moved over a control; the offscreen screen is smaller than the window, so the event is
// given to the control itself.
void hover(QWidget* control) {
  // The event is placed at local (5,5) with the matching global point and carries no button, so it
  // is a plain move. sendEvent delivers it synchronously, so the hint text is already set when the
  // next comparison runs.
  QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), control->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(control, &move);
}

// The object names of the twelve month labels, January first, so index i is month i+1. month(i)
// reads label i, and kLabels-style pairing with the points' order depends on this order.
const char* const kMonthLabels[] = {"memGennaio", "memFebbraio", "memMarzo",     "memAprile",
                                    "memMaggio",  "memGiugno",   "memLuglio",    "memAgosto",
                                    "memSettembre", "memOttobre", "memNovembre", "memDicembre"};

}  // namespace

// init rebuilds the session, the clock and the window before every test, and cleanup tears them
// down again, so no test sees another's files, messages or hooks.
class TestStatistiche : public QObject {
  Q_OBJECT
  std::unique_ptr<Session> session;
  // Points into the session. It is valid only while the session lives, which is why cleanup resets
  // the session last.
  ProgramFolder* folder = nullptr;
  Messages* messages = nullptr;
  std::unique_ptr<TfrmStatistiche> w;

  // Requires one panel shown and the other hidden, so a state with both or neither visible fails
  // both this check and onChartPanel.
  bool onYearPanel() const { return !w->panAvvio->isHidden() && w->container()->isHidden(); }
  bool onChartPanel() const { return w->panAvvio->isHidden() && !w->container()->isHidden(); }

  // Types the year and clicks "Apri" as a user would. All checking and reading of the year file
  // happens inside that click.
  void open(const QString& year) {
    w->txtAnno->setText(year);
    w->btnApri->click();
  }
  // The chart's point values in month order. The list is empty when nothing has been drawn.
  QList<double> values() const {
    QList<double> out;
    for (const ChartStats::Point& p : w->chartStats->points()) out << p.value;
    return out;
  }
  QString month(int i) const { return child<QLabel>(w.get(), kMonthLabels[i])->text(); }

 private slots:
  // The clock is fixed to 15 June 2022 before the window is built. That is why the year box starts
  // at "2022", both here and after a closed window is shown again.
  void init() {
    session = std::make_unique<Session>(Session::Windows::Later);
    folder = &session->folder;
    messages = &session->messages;
    appclock::fixForTesting(QDateTime(QDate(2022, 6, 15), QTime(10, 0)));
    w = std::make_unique<TfrmStatistiche>();
    w->show();
  }
  // The print-dialog hook is cleared first, because the tests' hooks capture their own local
  // variables by reference and those end with the test. The window goes before the session, which
  // owns the folder and messages the pointers above refer to.
  void cleanup() {
    report::setPrintDialogForTesting({});
    w.reset();
    appclock::fixForTesting(QDateTime());
    session.reset();
  }

  void showingStartsOnTheYearPanel() {
    QCOMPARE(w->objectName(), QStringLiteral("frmStatistiche"));
    QCOMPARE(w->windowTitle(), QStringLiteral(" Corvalis - Statistiche Fatturato"));
    // Both panels have the same size, and the chart sits inside the chart panel with a smaller
    // size.
    QCOMPARE(w->panAvvio->size(), QSize(995, 692));
    QCOMPARE(w->container()->size(), QSize(995, 692));
    QCOMPARE(w->chartStats->size(), QSize(945, 486));
    QCOMPARE(w->txtAnno->text(), QStringLiteral("2022"));
    QVERIFY(onYearPanel());
    QCOMPARE(child<QLabel>(w.get(), "lblApri")->text(), QStringLiteral("Indicare l'anno solare e premere Apri."));
    for (const char* name : kMonthLabels) QVERIFY(child<QLabel>(w.get(), name)->isHidden());
    QVERIFY(child<QLabel>(w.get(), "lblFile")->isHidden());
  }

  // In a window smaller than the panels, the year panel scrolls as the chart panel does: its last
  // commands can still be reached.
  void yearPanelScrollsInASmallerWindow() {
    // The window state is cleared so that a maximized state cannot override the resize below.
    w->setWindowState(Qt::WindowNoState);
    w->resize(900, 560);
    // QTRY waits until the window system has applied the new size before the scroll bar is looked
    // at.
    QTRY_COMPARE(w->size(), QSize(900, 560));
    auto* area = child<QScrollArea>(w.get(), "scrContainer");
    // The year panel lives inside the scroll area's widget, so it is this scroll area that scrolls
    // it.
    QVERIFY(w->panAvvio->parentWidget() == area->widget());
    QTRY_VERIFY(area->verticalScrollBar()->isVisible());
    // After scrolling to the exit image, processEvents lets the scroll take effect before the
    // image's position is measured.
    area->ensureWidgetVisible(w->imgEsci);
    QCoreApplication::processEvents();
    // The exit image's rectangle is taken in viewport coordinates, and it must lie wholly inside
    // the visible viewport.
    const QRect esci(w->imgEsci->mapTo(area->viewport(), QPoint(0, 0)), w->imgEsci->size());
    QVERIFY(area->viewport()->rect().contains(esci));
  }

  // "Apri" wants four characters as typed: a warning, the year panel kept and nothing read.
  void yearOfOtherThanFourCharactersIsRefused_data() {
    QTest::addColumn<QString>("year");
    QTest::newRow("three digits") << QStringLiteral("202");
    QTest::newRow("empty") << QString();
  }
  void yearOfOtherThanFourCharactersIsRefused() {
    QFETCH(QString, year);
    open(year);
    QCOMPARE(messages->seen.size(), 1);
    QCOMPARE(messages->seen[0].kind, msg::Kind::Warning);
    QCOMPARE(messages->seen[0].text, QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
    QVERIFY(onYearPanel());
    // Nothing is created in the program folder. By contrast, a four-digit year without a file does
    // create it, empty.
    QVERIFY(QDir(folder->path()).entryList(QDir::Files).isEmpty());
  }

  // Only digits get in, typed or pasted; Enter moves to "Apri" without pressing it, and Enter there
  // presses it.
  void yearTakesDigitsOnly() {
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    w->txtAnno->clear();
    w->txtAnno->setFocus();
    // The letter, the slash and the dot are dropped as they are typed, which leaves "2021".
    QTest::keyClicks(w->txtAnno, QStringLiteral("2a0/2.1"));
    QCOMPARE(w->txtAnno->text(), QStringLiteral("2021"));
    // Over a selection, "../x" would leave a non-digit text. The paste is refused as a whole, so
    // the selected year stays.
    QApplication::clipboard()->setText(QStringLiteral("../x"));
    w->txtAnno->selectAll();
    w->txtAnno->paste();
    QCOMPARE(w->txtAnno->text(), QStringLiteral("2021"));
    // Enter here only moves the focus: no message appears and the year panel stays.
    QTest::keyClick(w->txtAnno, Qt::Key_Return);
    QVERIFY(w->btnApri->hasFocus());
    QVERIFY(onYearPanel());
    QVERIFY(messages->seen.isEmpty());
    // The focus now rests on "Apri", so this Enter presses it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(onChartPanel());
    QVERIFY(folder->exists(QStringLiteral("2021.fat")));
  }

  // A year with no file on disk gets an empty file created, twelve zero points, the chart panel,
  // the file's full path in lblFile and a title naming the year.
  void yearWithoutAFileChartsTwelveZeros() {
    open(QStringLiteral("2023"));
    QVERIFY(folder->exists(QStringLiteral("2023.fat")));
    QCOMPARE(folder->bytes(QStringLiteral("2023.fat")).size(), 0);
    QCOMPARE(values(), QList<double>(12, 0.0));
    QVERIFY(onChartPanel());
    QCOMPARE(child<QLabel>(w.get(), "lblFile")->text(), folder->file(QStringLiteral("2023.fat")));
    QCOMPARE(w->lblTitolo->text(), QStringLiteral("Rappresentazione grafica delle fatture emesse nell'anno 2023."));
    QVERIFY(messages->seen.isEmpty());
  }

  // Each month adds up its invoices' totals; the sum is kept as its 15-digit text and rounded to the
  // euro from that text. The points carry the months' names and colours.
  void monthsAddUpAndRoundToTheEuro() {
    // Only dates in the form DD/MM/YYYY with a month from 01 to 12 and the year asked for are
    // counted. Blanks around a date or a total are ignored. Worked sums: March is 100,40 + 100,20
    // = 200,60; January is 1234 + 0,5 = 1234,5; February is 0,49; November is 7,25; December is
    // empty + (-2,5) = -2,5.
    folder->write(QStringLiteral("2022.fat"),
                  yearFile({{"10/03/2022", "100,40"},
                            {"28/03/2022", "100,20", flag::No},   // unpaid invoices count too
                            {"02/01/2022", "1234"},
                            {"31/01/2022", "0,5"},
                            {"07/02/2022", "0,49"},
                            {"15/03/2021", "999"},                // another year
                            {"5/3/2022", "999"},                  // no two-digit month
                            {"01/13/2022", "999"},                // no such month
                            {"01/12/2021", ""},                   // another year: its total is never read
                            {"09/12/2022", ""},                   // counts, but no total to read
                            {"10/12/2022", "-2,5"},
                            {" 11/11/2022 ", "  7,25 "}}));
    open(QStringLiteral("2022"));
    QVERIFY(onChartPanel());
    QVERIFY(messages->seen.isEmpty());
    // Those sums rounded to the euro: 200,60 gives 201, 1234,5 gives 1235 (a half goes away from
    // zero), 0,49 gives 0, 7,25 gives 7 and -2,5 gives -3. A month with no invoice, such as May,
    // shows 0.
    QCOMPARE(month(2), QStringLiteral("201"));
    QCOMPARE(month(0), QStringLiteral("1235"));
    QCOMPARE(month(1), QStringLiteral("0"));
    QCOMPARE(month(10), QStringLiteral("7"));
    QCOMPARE(month(11), QStringLiteral("-3"));  // symmetric rounding
    QCOMPARE(month(4), QStringLiteral("0"));
    // The points carry the same rounded values as the labels, one point per month in calendar
    // order.
    QCOMPARE(values(), (QList<double>{1235, 0, 201, 0, 0, 0, 0, 0, 0, 0, 7, -3}));
    const ChartStats::Point& march = w->chartStats->points()[2];
    QCOMPARE(march.label, QStringLiteral("Marzo"));
    QCOMPARE(march.colour.rgba(), 0xFFFFE4C4u);
    // A point's mark is the same text its month label shows.
    QCOMPARE(march.mark, QStringLiteral("201"));
    const QStringList names{"Gennaio", "Febbraio", "Marzo", "Aprile", "Maggio", "Giugno",
                            "Luglio", "Agosto", "Settembre", "Ottobre", "Novembre", "Dicembre"};
    const QList<QRgb> colours{0xFFFF0000, 0xFF0000FF, 0xFFFFE4C4, 0xFFFF00FF, 0xFFC0DCC0, 0xFFFFFF00,
                              0xFF00FF00, 0xFFC0C0C0, 0xFFF0FBFF, 0xFF87CEEB, 0xFF800000, 0xFF008000};
    // The twelve points follow calendar order, each with its fixed name and its fixed colour.
    for (int i = 0; i < 12; ++i) {
      QCOMPARE(w->chartStats->points()[i].label, names[i]);
      QCOMPARE(w->chartStats->points()[i].colour.rgba(), colours[i]);
    }
    // The year file is only read.
    QCOMPARE(folder->bytes(QStringLiteral("2022.fat")).size(), 12 * invoice::layout().size());
  }

  // A year file that exists but cannot be opened is reported and never emptied or re-created.
  void unreadableYearFileIsReported_data() {
    // Two ways to make an existing year file fail to open: a directory under its name, or a file
    // with every permission removed.
    QTest::addColumn<bool>("folderInItsPlace");
    QTest::newRow("a folder in its place") << true;
    QTest::newRow("a file without rights") << false;
  }
  void unreadableYearFileIsReported() {
    QFETCH(bool, folderInItsPlace);
    const QString path = folder->file(QStringLiteral("2022.fat"));
    if (folderInItsPlace) {
      QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("2022.fat")));
    } else {
      folder->write(QStringLiteral("2022.fat"), yearFile({{"10/03/2022", "100"}}));
      QFile::setPermissions(path, QFileDevice::Permissions());
      // The probe shows whether the cleared permissions really block opening. When they do not,
      // the case cannot be tested and is skipped.
      if (QFile probe(path); probe.open(QIODevice::ReadOnly)) QSKIP("running with rights that open any file");
    }
    open(QStringLiteral("2022"));
    // Permissions are restored right after the click and before any comparison. A failing QCOMPARE
    // returns at once and would otherwise leave behind a file nobody can read or remove.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QCOMPARE(messages->seen.size(), 1);
    QCOMPARE(messages->seen[0].kind, msg::Kind::Plain);
    QCOMPARE(messages->seen[0].text, msg::kAccessError);
    QVERIFY(onYearPanel());
    // The directory is left as it was, and the file still holds exactly its one record.
    if (folderInItsPlace) QVERIFY(QFileInfo(path).isDir());
    else QCOMPARE(folder->bytes(QStringLiteral("2022.fat")).size(), invoice::layout().size());
  }

  // A year file another program cuts after the chart counted it: nothing is drawn from the part
  // read, no message, and the year panel stays.
  void aYearFileCutWhileReadDrawsNothing() {
    folder->write(QStringLiteral("2022.fat"),
                  yearFile({{"10/01/2022", "120"}, {"10/06/2022", "30"}, {"10/12/2022", "80"}}));
    // Static, so the lambda below can use them without capturing anything.
    static QString file;
    static std::atomic<int> opens;
    file = folder->file(QStringLiteral("2022.fat"));
    opens = 0;
    // The first open counts the invoices; the read's own open finds the file cut to one.
    ArchiveFile::stepForTesting = [](ArchiveFile::Step s) {
      // The first open only counts the three invoices. On the second open the file is cut to one
      // record, so the read that follows finds less than was counted.
      if (s == ArchiveFile::Step::Opened && ++opens == 2) QFile::resize(file, invoice::layout().size());
    };
    open(QStringLiteral("2022"));
    // The hook is removed at once so it cannot reach any later open.
    ArchiveFile::stepForTesting = nullptr;
    // At least two opens show that the cut really happened during the read.
    QVERIFY(opens >= 2);
    QVERIFY(messages->seen.isEmpty());
    QVERIFY(onYearPanel());
    QVERIFY(values().isEmpty());
  }

  // The kind chosen stays through a closing; a new showing resets the year and the points, keeps
  // the title and the month labels, and the next "Apri" draws the same points as a pie.
  void pieOutlivesClosingTheWindow() {
    // March holds 50 and April 150, so April's pie slice must come out three times March's.
    folder->write(QStringLiteral("2021.fat"), yearFile({{"10/03/2021", "50"}, {"10/04/2021", "150"}}));
    open(QStringLiteral("2021"));
    const QList<double> before = values();
    w->btnTorta->click();
    QCOMPARE(w->chartStats->kind(), ChartStats::Kind::Pie);
    // "Esci" only hides the window; the same object is shown again below.
    w->btnEsci->click();
    QVERIFY(w->isHidden());
    w->show();
    QVERIFY(onYearPanel());
    // The year box returns to the clock's year, 2022, even though 2021 was open.
    QCOMPARE(w->txtAnno->text(), QStringLiteral("2022"));
    QVERIFY(w->chartStats->points().isEmpty());
    QCOMPARE(w->lblTitolo->text(), QStringLiteral("Rappresentazione grafica delle fatture emesse nell'anno 2021."));
    QCOMPARE(month(3), QStringLiteral("150"));
    open(QStringLiteral("2021"));
    QCOMPARE(w->chartStats->kind(), ChartStats::Kind::Pie);
    QCOMPARE(values(), before);
    const ChartStats::Geometry g = w->chartStats->geometry(QRectF(w->chartStats->rect()), w->chartStats);
    // Slice index 3 is April and index 2 is March, which gives 150 = 3 × 50.
    QVERIFY(qFuzzyCompare(g.slices[3].second, 3 * g.slices[2].second));
    w->btnBarre->click();
    QCOMPARE(w->chartStats->kind(), ChartStats::Kind::Bar);
  }

  // Hints as the table says; the chart and the background clear them, the first text never returns.
  void hintsOnTheChartPanel() {
    open(QStringLiteral("2022"));
    QCOMPARE(w->panInfo->text(), QStringLiteral("Grafico statistico incassi mensili."));
    const QList<std::pair<QWidget*, QString>> hints{
        {w->btnTorta, "Visualizza le statistiche degli incassi sotto forma di grafico a torta tridimensionale."},
        {w->btnBarre, "Visualizza le statistiche degli incassi sotto forma di grafico a barre tridimensionali."},
        {w->btnStampa, "Stampa il grafico corrente."},
        {w->btnEsci, "Esci da questo ambiente di lavoro."},
        {w->cmdGuida, "Visualizza la pagina della guida sensibile al contesto."},
    };
    // For each control, hovering sets its hint and hovering the chart then clears it to empty. The
    // opening text does not come back.
    for (const auto& [control, hint] : hints) {
      hover(control);
      QCOMPARE(w->panInfo->text(), hint);
      hover(w->chartStats);
      QCOMPARE(w->panInfo->text(), QString());
    }
    // The background image clears a hint just as the chart does.
    hover(w->btnStampa);
    hover(w->imgFattura);
    QCOMPARE(w->panInfo->text(), QString());
  }

  void helpPageHasFourParagraphs() {
    const HelpPage page = invoiceoutputhelp::statistics();
    QCOMPARE(page.title, QStringLiteral("App Statistiche Fatturato"));
    const QStringList paragraphs = helptexts::paragraphs(page);
    QCOMPARE(paragraphs.size(), 4);
    const QStringList starts{
        "L'app Statistiche Fatturato consente di visualizzare e stampare grafici statistici sulle entrate mensili",
        "La prima operazione da eseguire per visualizzare i grafici statistici",
        QStringLiteral("Il grafico che appare \u00e8 costituito da dodici barre tridimensionali"),
        "Il pulsante Stampa grafico consente di ottenere su carta"};
    // On failure, the whole paragraph is printed to show where it differs.
    for (int i = 0; i < 4; ++i) QVERIFY2(paragraphs[i].startsWith(starts[i]), qPrintable(paragraphs[i]));
    // A run of three line breaks would put an empty line between paragraphs. None is allowed.
    QVERIFY(!page.text.contains(QStringLiteral("\r\n\r\n\r\n")));
  }

  // The typed answer becomes the printer's copy count before the dialog opens. Anything that is
  // not plain digits fitting 32 bits falls back to 1, a leading blank included. A count above
  // report::kMaxDialogCopies is lowered to that maximum.
  void copyCountRules_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("preset");
    QTest::newRow("empty") << QString() << 1;
    QTest::newRow("blanks") << QStringLiteral("  ") << 1;
    QTest::newRow("letter") << QStringLiteral("2a") << 1;
    QTest::newRow("leading blank") << QStringLiteral(" 3") << 1;
    QTest::newRow("beyond 32 bits") << QStringLiteral("99999999999") << 1;
    QTest::newRow("three") << QStringLiteral("3") << 3;
    QTest::newRow("above the dialog's maximum") << QStringLiteral("5000") << report::kMaxDialogCopies;
  }
  void copyCountRules() {
    QFETCH(QString, typed);
    QFETCH(int, preset);
    open(QStringLiteral("2022"));
    // The typed text answers the copies query, and seen records each query that was asked.
    Queries queries;
    queries.typed = typed;
    int seen = -1;
    // The hook reads the copy count set before the dialog and returns false, as if the dialog were
    // cancelled.
    report::setPrintDialogForTesting([&](QPrinter& p) {
      seen = p.copyCount();
      return false;
    });
    w->btnStampa->click();
    QCOMPARE(queries.seen.size(), 1);
    QCOMPARE(queries.seen[0].caption, QStringLiteral("Numero copie da stampare"));
    QCOMPARE(queries.seen[0].prompt, QStringLiteral("Copie:"));
    // The query always starts at "1", whatever is typed afterwards.
    QCOMPARE(queries.seen[0].prefilled, QStringLiteral("1"));
    QCOMPARE(seen, preset);
    QCOMPARE(messages->seen.size(), 1);  // the question only: a cancelled dialog says nothing
  }

  // The copies query is wide enough for its whole caption beside the title bar's icon and buttons.
  void copiesQueryShowsItsCaption() {
    open(QStringLiteral("2022"));
    QString caption;
    int width = 0;
    // The handler reads the caption and the width of the query as it opens, then closes it so the
    // click can return.
    const auto answer = onNextModal("the copies query", [&](QWidget* query) {
      caption = query->windowTitle();
      width = query->width();
      query->close();
    });
    w->btnStampa->click();
    QCOMPARE(caption, QStringLiteral("Numero copie da stampare"));
    // The minimum width is the caption drawn in the bold title font plus msg::kTitleBarChrome.
    QFont title = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    title.setBold(true);
    QVERIFY2(width >= QFontMetrics(title).horizontalAdvance(caption) + msg::kTitleBarChrome, qPrintable(QString::number(width)));
  }

  // No to the question, or Cancel in the query, ends the printing before the dialog.
  void noOrCancelPrintsNothing_data() {
    // yes answers the confirmation question, and ok answers the copies query.
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("ok");
    QTest::newRow("No") << false << true;
    QTest::newRow("Cancel") << true << false;
  }
  void noOrCancelPrintsNothing() {
    QFETCH(bool, yes);
    QFETCH(bool, ok);
    open(QStringLiteral("2022"));
    messages->answer = yes;
    Queries queries;
    queries.ok = ok;
    bool asked = false;
    // The hook would mark that the dialog was reached. Both rows expect it never to be called.
    report::setPrintDialogForTesting([&](QPrinter&) { return asked = true; });
    w->btnStampa->click();
    QVERIFY(!asked);
    QCOMPARE(messages->seen.size(), 1);
    QCOMPARE(messages->seen[0].kind, msg::Kind::Confirm);
    QCOMPARE(messages->seen[0].text, QStringLiteral("Si vuole stampare il presente grafico statistico?"));
    // The copies query is asked only after a Yes.
    QCOMPARE(queries.seen.size(), yes ? 1 : 0);
  }

  // Three copies confirmed: three landscape A4 pages, each the whole chart; a dialog left at no
  // copy prints nothing.
  void printsOneLandscapePagePerCopy() {
    // January holds 120 and December 80, so the printed chart has values at both ends of the year.
    folder->write(QStringLiteral("2022.fat"), yearFile({{"10/01/2022", "120"}, {"10/12/2022", "80"}}));
    open(QStringLiteral("2022"));
    const QString pdf = folder->file(QStringLiteral("grafico.pdf"));
    Queries queries;
    queries.typed = QStringLiteral("3");
    // The hook turns printing into a PDF file and accepts the dialog, so the pages can be read
    // back.
    report::setPrintDialogForTesting([&](QPrinter& p) {
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(pdf);
      return true;
    });
    w->btnStampa->click();
    // Three copies give three pages. 842 x 595 points is A4 lying on its side.
    QCOMPARE(pdftext::info(pdf, QStringLiteral("Pages")), QStringLiteral("3"));
    QCOMPARE(pdftext::info(pdf, QStringLiteral("Page size")), QStringLiteral("842 x 595 pts (A4)"));
    const QStringList pages = pdftext::pages(pdf);
    QCOMPARE(pages.size(), 3);
    // Every copy repeats the whole page: the title, the total label, the first and last months and
    // the note on rounding.
    for (const QString& page : pages)
      for (const QString& words : {QStringLiteral("Statistiche incassi mensili"), QStringLiteral("Incassi:"),
                                   QStringLiteral("Gennaio"), QStringLiteral("Dicembre"),
                                   QStringLiteral("Tutti gli importi sono arrotondati all'euro")})
        QVERIFY2(page.contains(words), qPrintable(words));
    // Only the confirmation appears; no error is reported.
    QCOMPARE(messages->seen.size(), 1);

    // The PDF is removed so that its absence below shows nothing was printed.
    QFile::remove(pdf);
    report::setPrintDialogForTesting([&](QPrinter& p) {
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(pdf);
      p.setCopyCount(0);
      return true;
    });
    w->btnStampa->click();
    QVERIFY(!QFile::exists(pdf));
    // Each print asked its confirmation, so there are two messages and no error.
    QCOMPARE(messages->seen.size(), 2);
  }

  void printerFailureIsReported() {
    open(QStringLiteral("2022"));
    // A directory at the PDF's path keeps the printer from writing its file.
    QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("grafico.pdf")));
    Queries queries;
    report::setPrintDialogForTesting([&](QPrinter& p) {
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(folder->file(QStringLiteral("grafico.pdf")));
      return true;
    });
    w->btnStampa->click();
    // The confirmation comes first and the print error second.
    QCOMPARE(messages->seen.size(), 2);
    QCOMPARE(messages->seen[1].kind, msg::Kind::Error);
    QCOMPARE(messages->seen[1].text, QStringLiteral("Errore di stampa: il grafico non \u00e8 stato stampato."));
  }
};

QTEST_MAIN(TestStatistiche)
#include "test_statistiche.moc"
