// The appointment summaries: the criteria window's checks and resets, and the summary's lines,
// totals, find, printout and closing.
#include <QComboBox>
#include <QDir>
#include <QPrinter>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "appointmentfixture.h"
#include "appointments/appointmenthelp.h"
#include "appointments/menuriepcosti.h"
#include "appointments/riepcosti.h"
#include "core/clock.h"
#include "reports/render.h"

using appointmenttest::Fields;
using namespace testing;

namespace {

// Builds one archive record as ordered name and value pairs; the order counts, as linesAndFilters
// reaches the flag at index 9. The time must be HH:MM: "09:30" gives hour "09" by left(2) and
// minutes "30" by mid(3).
Fields appt(const QString& date, const QString& time, const QString& contact, const QString& amount,
                   const QString& reason = QStringLiteral("Visita")) {
  return {{"Data", date},       {"OreApp", time.left(2)}, {"MinutiApp", time.mid(3)}, {"Ora", time},
          {"Avviso", "0"},      {"Causale", reason},      {"Contatto", contact},        {"Cel", "3331234567"},
          {"Importo", amount},  {"Ottemperata", "No"}};
}

// Expected both for a three-digit year and for an empty one.
const QString kYear = QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");

}  // namespace

// Each test runs on a new Session with the clock at noon on 1 June 2024, so the criteria window
// starts on 2024 and the program folder holds only what the test writes.
class TestRiepCosti : public QObject {
  Q_OBJECT
  std::unique_ptr<Session> session;  // folder, messages, shell and the app's windows
  // Point into the session, so they hold only between init and cleanup, which destroys it.
  ProgramFolder* folder = nullptr;
  Messages* messages = nullptr;
  TfrmMenuRiepCosti* menu = nullptr;

  void write(const QList<Fields>& list) { appointmenttest::writeAppointments(*folder, list); }
  // Sets the edit text of the four pick-lists rather than selecting an item, so the window's
  // checks see exactly the given text, empty or non-existing days included.
  void choose(const QString& d1, const QString& m1, const QString& d2, const QString& m2) {
    menu->txtGiornoInizio->setEditText(d1);
    menu->txtMeseInizio->setEditText(m1);
    menu->txtGiornoFine->setEditText(d2);
    menu->txtMeseFine->setEditText(m2);
  }
  // Opens the summary from the criteria window and hands it to `look` before closing it.
  void openSummary(const std::function<void(TfrmRiepCosti&)>& look) {
    // Set only inside the handler, so the check after the click fails when a criterion is refused
    // and no summary opens.
    bool seen = false;
    const auto answer = onNextModal("the cost summary", [&](QWidget* w) {
      auto* s = qobject_cast<TfrmRiepCosti*>(w);
      // A failing QVERIFY returns from the handler only; seen then stays false and the caller
      // reports it.
      QVERIFY(s);
      seen = true;
      look(*s);
      // Closing the modal summary is what lets btnVisualizzaClick return.
      s->close();
    });
    menu->btnVisualizzaClick();
    QVERIFY(seen);
  }
  // Each line starts with "ID: " and the twelve-digit key, as the tests below read them.
  static QStringList lines(const TfrmRiepCosti& s) { return s.model()->lines(); }

 private slots:
  void init() {
    appclock::fixForTesting(QDateTime(QDate(2024, 6, 1), QTime(12, 0)));
    session = std::make_unique<Session>();
    folder = &session->folder;
    messages = &session->messages;
    menu = qobject_cast<TfrmMenuRiepCosti*>(App::window(QStringLiteral("frmMenuRiepCosti")));
    QVERIFY(menu);
    menu->show();
  }
  void cleanup() {
    session.reset();
    appclock::fixForTesting(QDateTime());
  }

  // Showing the window again clears client and months and puts the year back to the clock's 2024
  // after 2023 was typed; the day and month lists still hold 31 and 12 items.
  void showResetsTheCriteria() {
    QCOMPARE(menu->txtAnno->text(), QStringLiteral("2024"));
    QCOMPARE(menu->lblAnnoInizio->text(), QStringLiteral("2024"));
    menu->txtCliente->setText(QStringLiteral("Rossi"));
    choose("01", "Marzo", "31", "Marzo");
    menu->txtAnno->setText(QStringLiteral("2023"));
    QCOMPARE(menu->lblAnnoFine->text(), QStringLiteral("2023"));
    menu->close();
    menu->show();
    QCOMPARE(menu->txtCliente->text(), QString());
    QCOMPARE(menu->txtMeseInizio->currentText(), QString());
    QCOMPARE(menu->txtAnno->text(), QStringLiteral("2024"));
    QCOMPARE(menu->txtGiornoInizio->count(), 31);
    QCOMPARE(menu->txtMeseFine->count(), 12);
  }

  // Typed keys pass a digits-only filter one by one: "2a0x2" leaves "202", and the start-year
  // label follows.
  void yearTakesDigitsOnly() {
    menu->txtAnno->clear();
    menu->txtAnno->setFocus();
    QTest::keyClicks(menu->txtAnno, QStringLiteral("2a0x2"));
    QCOMPARE(menu->txtAnno->text(), QStringLiteral("202"));
    QCOMPARE(menu->lblAnnoInizio->text(), QStringLiteral("202"));
  }

  // Pasted text keeps only what a digit field takes; Enter moves along the chain, and Enter on
  // "Visualizza riepilogo" presses it.
  void yearPasteAndEnterChain() {
    menu->txtAnno->clear();
    // A pasted text with any non-digit is refused whole: "20a4" leaves the field empty, while
    // "2025" goes in and reaches the end-year label.
    menu->txtAnno->insert(QStringLiteral("20a4"));
    QCOMPARE(menu->txtAnno->text(), QString());
    menu->txtAnno->insert(QStringLiteral("2025"));
    QCOMPARE(menu->lblAnnoFine->text(), QStringLiteral("2025"));
    menu->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(menu));
    QStringList chain;
    menu->txtAnno->setFocus();
    // The focused widget is taken up to its nearest named parent, as a combo's inner line edit has
    // no name.
    for (int i = 0; i < 7; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      QWidget* f = QApplication::focusWidget();
      while (f && f->objectName().isEmpty()) f = f->parentWidget();
      chain << (f ? f->objectName() : QString());
    }
    QCOMPARE(chain, (QStringList{"txtCliente", "txtTarga", "txtGiornoInizio", "txtMeseInizio", "txtGiornoFine",
                                 "txtMeseFine", "btnVisualizza"}));
    QVERIFY(messages->seen.isEmpty());
    // With a valid year and no days, the start-day warning shows that Enter ran the same checks as
    // a click.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(messages->lastText(),
             QStringLiteral("Attenzione: indicare il giorno di inizio intervallo selezionandolo dall'elenco a cascata."));
  }

  // Day and month take no typing: Backspace and Delete empty them, a text that is no item is
  // emptied on leaving, a month in any letter case stays; the focus drops the selected item.
  void pickListsTakeNoTyping() {
    menu->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(menu));
    QComboBox* day = menu->txtGiornoInizio;
    // Item 4 is "05"; taking the focus drops the index to -1 but keeps the text, and typed "1a" or
    // Left leave it unchanged.
    day->setCurrentIndex(4);
    day->setFocus();
    QCOMPARE(day->currentIndex(), -1);
    QCOMPARE(day->currentText(), QStringLiteral("05"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1a"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QCOMPARE(day->currentText(), QStringLiteral("05"));
    // Tab does not move on from any of the four: only Enter does.
    for (QComboBox* c : {menu->txtGiornoInizio, menu->txtMeseInizio, menu->txtGiornoFine, menu->txtMeseFine})
      for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        c->setFocus();
        QTest::keyClick(QApplication::focusWidget(), key);
        // The focus may sit on the combo's own line edit, so either counts as staying.
        QCOMPARE(QApplication::focusWidget()->parentWidget() == c || QApplication::focusWidget() == c, true);
      }
    day->setFocus();
    QCOMPARE(day->currentText(), QStringLiteral("05"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    QCOMPARE(day->currentText(), QString());
    // 32 is no item of the day list, so leaving empties it; " MARZO " survives the same exit,
    // blanks and capitals included, while the partial "Marz" does not.
    day->setEditText(QStringLiteral("32"));
    menu->txtCliente->setFocus();
    QCOMPARE(day->currentText(), QString());
    QComboBox* month = menu->txtMeseFine;
    month->setFocus();
    month->setEditText(QStringLiteral(" MARZO "));
    menu->txtCliente->setFocus();
    QCOMPARE(month->currentText(), QStringLiteral(" MARZO "));
    month->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QCOMPARE(month->currentText(), QString());
    month->setEditText(QStringLiteral("Marz"));
    menu->txtCliente->setFocus();
    QCOMPARE(month->currentText(), QString());
  }

  // The wait label shows on the mouse-down of "Visualizza riepilogo" and stays while the summary is
  // open; closing the summary hides it.
  void waitLabel() {
    // QTest::mouseClick is used rather than btnVisualizzaClick because the label appears on the
    // mouse-down; the handler samples it while the summary is open.
    choose("01", "Marzo", "31", "Marzo");
    bool shownWhileOpen = false;
    const auto answer = onNextModal("the cost summary", [&](QWidget* w) {
      shownWhileOpen = menu->lblAttendere->isVisible();
      w->close();
    });
    QTest::mouseClick(menu->btnVisualizza, Qt::LeftButton);
    QVERIFY(shownWhileOpen);
    QVERIFY(menu->lblAttendere->isHidden());
    QVERIFY(messages->seen.isEmpty());
  }

  // The first missing criterion in the order year, start day, start month, end day, end month.
  void checksInOrder_data() {
    QTest::addColumn<QString>("year");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    const QString tail = QStringLiteral(" intervallo selezionandolo dall'elenco a cascata.");
    // A three-digit year is refused first even with all four dates filled.
    QTest::newRow("short year") << "202" << QStringList{"01", "Marzo", "31", "Marzo"} << kYear << "txtAnno";
    QTest::newRow("empty year, all empty") << "" << QStringList{"", "", "", ""} << kYear << "txtAnno";
    QTest::newRow("all empty") << "2024" << QStringList{"", "", "", ""}
                               << "Attenzione: indicare il giorno di inizio" + tail << "txtGiornoInizio";
    // End day and month are empty too, yet only the start month is named: the first missing
    // criterion wins.
    QTest::newRow("start month") << "2024" << QStringList{"01", "", "", ""}
                                 << "Attenzione: indicare il mese di inizio" + tail << "txtMeseInizio";
    QTest::newRow("end day") << "2024" << QStringList{"01", "Marzo", "", "Marzo"}
                             << "Attenzione: indicare il giorno di fine" + tail << "txtGiornoFine";
    QTest::newRow("end month") << "2024" << QStringList{"01", "Marzo", "31", ""}
                               << "Attenzione: indicare il mese di fine" + tail << "txtMeseFine";
  }
  void checksInOrder() {
    QFETCH(QString, year);
    QFETCH(QStringList, fields);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    menu->activateWindow();
    menu->txtAnno->setText(year);
    choose(fields[0], fields[1], fields[2], fields[3]);
    // Shown by hand so the row proves a refused check hides it again.
    menu->lblAttendere->show();
    menu->btnVisualizzaClick();
    // One warning only, however many criteria are missing.
    QCOMPARE(messages->seen.size(), 1);
    QCOMPARE(messages->seen.first().kind, msg::Kind::Warning);
    QCOMPARE(messages->lastText(), message);
    QVERIFY(menu->lblAttendere->isHidden());
    QCOMPARE(menu->focusWidget() ? menu->focusWidget()->objectName() : QString(), focus);
  }

  void datesMustExist_data() {
    QTest::addColumn<QString>("year");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("message");
    // Nonexistent dates give a Plain message, unlike the Warning of a missing criterion, with the
    // two sentences joined by \n\r\n\r.
    const QString valid = QStringLiteral("\n\r\n\rPer poter visualizzare il riepilogo \u00e8 necessario indicare una data valida.");
    // 30 April exists, 31 April does not, so the start is refused and written 31/04/2024.
    QTest::newRow("31 April") << "2024" << QStringList{"31", "Aprile", "30", "Maggio"}
                              << "Attenzione: la data 31/04/2024 di inizio intervallo non esiste." + valid;
    // 2023 is no leap year, so 29 February is refused at the end; the lower-case "febbraio" is
    // taken as a month, as the message is about the date.
    QTest::newRow("29 February 2023") << "2023" << QStringList{"01", "Febbraio", "29", "febbraio"}
                                      << "Attenzione: la data 29/02/2023 di fine intervallo non esiste." + valid;
    // Both dates exist, so 15/03 before 16/03 gets the order message with both dates in brackets.
    QTest::newRow("end before start")
        << "2024" << QStringList{"16", "Marzo", "15", "Marzo"}
        << QStringLiteral("Attenzione: la data di fine intervallo (15/03/2024) non pu\u00f2 essere anteriore a quella di "
                          "inizio intervallo (16/03/2024).\n\r\n\rPer poter visualizzare il riepilogo \u00e8 necessario "
                          "indicare un intervallo di tempo valido.");
  }
  void datesMustExist() {
    QFETCH(QString, year);
    QFETCH(QStringList, fields);
    QFETCH(QString, message);
    menu->txtAnno->setText(year);
    choose(fields[0], fields[1], fields[2], fields[3]);
    menu->btnVisualizzaClick();  // nothing opens: a summary would wait here for the user
    QCOMPARE(messages->seen.size(), 1);
    QCOMPARE(messages->seen.first().kind, msg::Kind::Plain);
    QCOMPARE(messages->lastText(), message);
  }

  // 2024 is a leap year, so 29/02/2024 on both ends opens a one-day summary with no message.
  void leapDayOpens() {
    choose("29", "Febbraio", "29", "Febbraio");
    openSummary([](TfrmRiepCosti& s) { QCOMPARE(s.lblIntervallo->text(), QStringLiteral("Dal   29/02/2024   al   29/02/2024")); });
    QVERIFY(messages->seen.isEmpty());
  }

  // In a window smaller than its panel (a small screen), the panel scrolls: "Esci" at its foot can
  // still be reached.
  void panelScrollsInASmallerWindow() {
    // A one-digit start day "1" is accepted, the interval being the whole year.
    choose("1", "Gennaio", "31", "Dicembre");
    openSummary([](TfrmRiepCosti& s) {
      // The window state is cleared first so the resize to 900 by 560 takes effect; QTRY waits for
      // it.
      s.setWindowState(Qt::WindowNoState);
      s.resize(900, 560);
      QTRY_COMPARE(s.size(), QSize(900, 560));
      auto* area = child<QScrollArea>(&s, "scrContainer");
      QVERIFY(area);
      QTRY_VERIFY(area->verticalScrollBar()->isVisible());
      QWidget* esci = child<QWidget>(&s, "btnEsci");
      area->ensureWidgetVisible(esci);
      // Lets the scroll asked by ensureWidgetVisible apply before the button's rect is compared
      // with the viewport.
      QCoreApplication::processEvents();
      QVERIFY(area->viewport()->rect().contains(QRect(esci->mapTo(area->viewport(), QPoint(0, 0)), esci->size())));
    });
  }

  // Bounds belong to the interval, fulfilled or not; lines in key order; filters as the search's.
  void linesAndFilters() {
    // Four records: 16/03 for 1,00, a fulfilled 15/03 10:00 for 2,00, 15/03 09:30 for 10,50 with
    // reason Controllo, and 14/03 for 4,00.
    Fields fulfilled = appt("15/03/2024", "10:00", "Rossi Mario", "2,00");
    // Index 9 is the Ottemperata pair in appt's order.
    fulfilled[9].second = QStringLiteral("S\u00ec");
    write({appt("16/03/2024", "08:00", "Mario Rossi", "1,00"), fulfilled,
           appt("15/03/2024", "09:30", "Mario Rossi", "10,50", "Controllo"),
           appt("14/03/2024", "09:30", "Anna Bianchi", "4,00")});
    choose("15", "Marzo", "15", "Marzo");
    openSummary([](TfrmRiepCosti& s) {
      // Only the two 15/03 records fall in the one-day interval, 09:30 before 10:00 though written
      // the other way round; the total 10,50 + 2,00 = 12,50 counts the fulfilled one.
      QCOMPARE(lines(s).size(), 2);
      QVERIFY(lines(s).at(0).startsWith(QStringLiteral("ID: 202403150930")));
      QVERIFY(lines(s).at(1).startsWith(QStringLiteral("ID: 202403151000")));
      QCOMPARE(s.lblTotCosti->text(), QStringLiteral("12,50"));
      QCOMPARE(s.titTipologia->text(), QStringLiteral("- - -"));
      QCOMPARE(s.lblConta->text(), QStringLiteral("0"));
      QCOMPARE(s.windowTitle(), QStringLiteral(" Corvalis - Riepiloghi Appuntamenti"));
    });
    QVERIFY(menu->lblAttendere->isHidden());
    choose("01", "Marzo", "31", "Marzo");
    // Upper-case ROSSI matches both "Mario Rossi" and "Rossi Mario", three March records, but not
    // Anna Bianchi; the title shows the client as typed.
    menu->txtCliente->setText(QStringLiteral("ROSSI"));
    openSummary([](TfrmRiepCosti& s) {
      QCOMPARE(lines(s).size(), 3);
      QCOMPARE(s.titTipologia->text(), QStringLiteral("ROSSI"));
    });
    // The trailing blank is kept in the match: "Rossi " occurs only in "Rossi Mario".
    menu->txtCliente->setText(QStringLiteral("Rossi "));
    openSummary([](TfrmRiepCosti& s) {
      QCOMPARE(lines(s).size(), 1);
      QVERIFY(lines(s).first().contains(QStringLiteral("Rossi Mario")));
    });
    menu->txtCliente->setText(QStringLiteral("rossi"));
    // The second field filters on the reason: "controllo" keeps the single 09:30 record among the
    // Rossi ones.
    menu->txtTarga->setText(QStringLiteral("controllo"));
    openSummary([](TfrmRiepCosti& s) {
      QCOMPARE(lines(s).size(), 1);
      QCOMPARE(s.lblConta->text(), QStringLiteral("2"));
    });
    // A client of blanks only filters nothing, so all four March records are listed.
    menu->txtCliente->setText(QStringLiteral("   "));
    menu->txtTarga->clear();
    openSummary([](TfrmRiepCosti& s) { QCOMPARE(lines(s).size(), 4); });
    QCOMPARE(menu->txtCliente->text(), QStringLiteral("   "));  // criteria kept
  }

  void totals_data() {
    QTest::addColumn<QStringList>("amounts");
    QTest::addColumn<QString>("total");
    // Amounts use a decimal comma and the total shows two decimals, as "10" + "2" gives "12,00"
    // and no records give "0,00".
    QTest::newRow("10,50 + 0,25") << QStringList{"10,50", "0,25"} << "10,75";
    QTest::newRow("10 + 2") << QStringList{"10", "2"} << "12,00";
    QTest::newRow("0,10 + 0,20") << QStringList{"0,10", "0,20"} << "0,30";
    QTest::newRow("none") << QStringList{} << "0,00";
    // A record whose amount or date cannot be read is left out; the rest still count.
    QTest::newRow("unreadable amount skipped") << QStringList{"1,00", "abc", "2,00"} << "3,00";
  }
  void totals() {
    QFETCH(QStringList, amounts);
    QFETCH(QString, total);
    QList<Fields> list;
    for (const QString& a : amounts) list << appt("10/03/2024", "09:00", "Mario Rossi", a);
    // Each row adds a record dated 40/03/2024 for 5,00; no expected total includes it and the
    // count below leaves it out, so a bad date drops the record from sum and list.
    list << appt("40/03/2024", "09:00", "Mario Rossi", "5,00");
    write(list);
    choose("01", "Marzo", "31", "Marzo");
    openSummary([&](TfrmRiepCosti& s) {
      QCOMPARE(s.lblTotCosti->text(), total);
      QCOMPARE(lines(s).size(), qsizetype(amounts.size() - amounts.count("abc")));
    });
  }

  // An archive of several megabytes is read in chunks at once: the summary is still every
  // listed record once, in key order, with the total of exactly those.
  void largeArchiveListsEveryRecordOnce() {
    // 8000 records: day 1 + i % 28, April when i % 10 == 0 (800 records), amount "abc" when i % 50
    // == 25 (160 records, never April, as such i end in 5).
    QList<Fields> list;
    const auto two = [](int v) { return QString::number(v).rightJustified(2, u'0'); };
    for (int i = 0; i < 8000; ++i) {
      const QString date = two(1 + i % 28) + (i % 10 == 0 ? QStringLiteral("/04/2024") : QStringLiteral("/03/2024"));
      // Hour i / 28 % 24 and minute i / 672 % 60, with i / 672 at most 11, let day, hour and
      // minute together give back i, so each record has its own key.
      list << appt(date, two(i / 28 % 24) + u':' + two(i / 672 % 60), QStringLiteral("Mario Rossi"),
                   i % 50 == 25 ? QStringLiteral("abc") : QStringLiteral("0,10"));
    }
    write(list);
    choose("01", "Marzo", "31", "Marzo");
    openSummary([](TfrmRiepCosti& s) {
      const QStringList l = lines(s);
      QCOMPARE(l.size(), 8000 - 800 - 160);  // April and unreadable amounts left out
      // The first 16 characters are "ID: " and the twelve-digit key; a strict rise means no record
      // is listed twice and the order is by key.
      for (qsizetype k = 1; k < l.size(); ++k) QVERIFY(l.at(k - 1).left(16) < l.at(k).left(16));
      // 7040 listed records at 0,10 each give 704,00.
      QCOMPARE(s.lblTotCosti->text(), QStringLiteral("704,00"));
    });
  }

  void unreadableArchive() {
    // A folder under the archive's name makes the archive unopenable.
    QVERIFY(QDir(folder->path()).mkdir(appointmenttest::kFile));
    choose("01", "Marzo", "31", "Marzo");
    menu->lblAttendere->show();
    menu->btnVisualizzaClick();
    QCOMPARE(messages->lastText(), TfrmMenuRiepCosti::kAccessFailed);
    QCOMPARE(messages->seen.last().kind, msg::Kind::Plain);
    QVERIFY(menu->lblAttendere->isHidden());
  }

  void printout() {
    QList<Fields> list;
    // Five records, 01 to 05/03/2024 at 1,00 each, so the printout's total reads € 5,00.
    for (int d = 1; d <= 5; ++d)
      list << appt(QStringLiteral("%1/03/2024").arg(d, 2, 10, QLatin1Char('0')), "09:00", "Mario Rossi", "1,00");
    write(list);
    choose("01", "Marzo", "31", "Marzo");
    const QString pdf = folder->file(QStringLiteral("riepilogo.pdf"));
    QStringList printed;
    // Replaces the print dialog with one that sends a PDF into the program folder and accepts by
    // returning true.
    report::setPrintDialogForTesting([pdf](QPrinter& p) {
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(pdf);
      return true;
    });
    openSummary([&](TfrmRiepCosti& s) {
      // Answering no to the print question must leave no PDF behind.
      messages->answer = false;
      s.PrintListReport();
      QCOMPARE(messages->lastText(), TfrmRiepCosti::kAskPrint);
      QVERIFY(!QFile::exists(pdf));
      messages->answer = true;
      s.PrintListReport();
      // The title and extra lines come from the report parameters, to be looked for in the
      // extracted text.
      printed = QStringList{s.params().printTitle()} + s.params().printExtraLines();
    });
    report::setPrintDialogForTesting({});
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(p.waitForFinished());
    // NFKC turns compatibility forms in the extracted text into plain characters before comparing.
    const QString text = QString::fromUtf8(p.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
    QCOMPARE(text.count(QStringLiteral("ID: 202403")), 5);
    // Text extraction does not keep every blank: the printed lines are compared without them, and
    // the texts given to the printout exactly.
    const QString flat = text.simplified();
    for (const QString& line : printed)
      QVERIFY2(flat.contains(line.simplified()), qPrintable(line));
    QCOMPARE(printed, (QStringList{QStringLiteral("Riepilogo appuntamenti   -   Contatto:  - - -"),
                                   QStringLiteral("- - - - - - - - - - - - - - - -"),
                                   QStringLiteral("INTERVALLO SELEZIONATO:    Dal   01/03/2024   al   31/03/2024"),
                                   QStringLiteral("TOTALE IMPORTI:            \u20ac 5,00")}));
  }

  // With nothing written the summary opens empty: printing warns at once without asking first, as
  // the single message shows.
  void emptySummaryIsNotPrinted() {
    choose("01", "Marzo", "31", "Marzo");
    openSummary([&](TfrmRiepCosti& s) {
      s.PrintListReport();
      QCOMPARE(messages->seen.size(), 1);
      QCOMPARE(messages->seen.first().kind, msg::Kind::Warning);
      QCOMPARE(messages->lastText(),
               QStringLiteral("Operazione di stampa non applicabile: il riepilogo non contiene nessuna voce."));
      s.FindNextInList();
      QCOMPARE(messages->seen.last().kind, msg::Kind::Plain);
      QCOMPARE(messages->lastText(), QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
    });
  }

  // The last find lives for the run: the same text in a later summary starts after line 1.
  void findKeepsItsTextAcrossSummaries() {
    // Both records match ROSSI, so row 1 in the second summary can only come from the find
    // resuming after the row found in the first.
    write({appt("01/03/2024", "09:00", "Mario Rossi", "1,00"),
           appt("02/03/2024", "09:00", "Mario Rossi", "1,00")});
    choose("01", "Marzo", "31", "Marzo");
    openSummary([](TfrmRiepCosti& s) {
      s.txtTrova->setText(QStringLiteral("ROSSI"));
      s.FindNextInList();
      QCOMPARE(s.lstRecords->selectedRow(), 0);
    });
    openSummary([](TfrmRiepCosti& s) {
      s.txtTrova->setText(QStringLiteral("ROSSI"));
      s.FindNextInList();
      QCOMPARE(s.lstRecords->selectedRow(), 1);
    });
  }

  // Enter in the find field does nothing: only Trova finds.
  void enterDoesNotFind() {
    // Anna Bianchi is the second record, so a working find selects row 1.
    write({appt("01/03/2024", "09:00", "Mario Rossi", "1,00"), appt("02/03/2024", "09:00", "Anna Bianchi", "1,00")});
    choose("01", "Marzo", "31", "Marzo");
    openSummary([](TfrmRiepCosti& s) {
      s.txtTrova->setText(QStringLiteral("bianchi"));
      s.txtTrova->setFocus();
      QTest::keyClick(s.txtTrova, Qt::Key_Return);
      // No row selected and the summary still open: Enter neither found nor closed the window.
      QCOMPARE(s.lstRecords->selectedRow(), -1);
      QVERIFY(s.isVisible());
      s.btnTrova->click();
      QCOMPARE(s.lstRecords->selectedRow(), 1);
    });
  }

  // The summary's help text splits into exactly four paragraphs.
  void help() { QCOMPARE(helptexts::paragraphs(appointmenthelp::summary()).size(), 4); }
};

QTEST_MAIN(TestRiepCosti)
#include "test_riepcosti.moc"
