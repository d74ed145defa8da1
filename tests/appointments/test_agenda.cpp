// The agenda: its list, pictures and alarm on every show, printing, help, and the three grids with
// their exports.
#include <QCalendarWidget>
#include <QDir>
#include <QPrinter>
#include <QTableView>
#include <QToolButton>
#include <QTest>

#include "appointmentfixture.h"
#include "appointments/agenda.h"
#include "appointments/appointmenthelp.h"
#include "appointments/expagenda.h"
#include "common/helpwindow.h"
#include "core/clock.h"
#include "core/programfolder.h"
#include "../common/exportfile.h"
#include "../reports/pdftext.h"
#include "reports/render.h"
#include "soundrecorder.h"

using appointmenttest::Fields;
using namespace testing;

namespace {

// Builds the fields of one appointment, by default at 09:30 with notice "0" and flag "No". Ora is
// always hour and minute joined by a colon, so empty hour and minute give ":". Dettagli carries
// the date, so a grid row can be traced back to its record.
Fields appt(const QString& date, const QString& hour = QStringLiteral("09"), const QString& minute = QStringLiteral("30"),
                   const QString& notice = QStringLiteral("0"), const QString& flag = QStringLiteral("No"),
                   const QString& reason = QStringLiteral("Visita")) {
  return {{"Data", date},     {"OreApp", hour},   {"MinutiApp", minute}, {"Ora", hour + ':' + minute},
          {"Avviso", notice}, {"Causale", reason}, {"Dettagli", "Dettagli " + date}, {"Contatto", "Mario Rossi"},
          {"Tel", "0612345"}, {"Cel", "3331234567"}, {"Importo", "0,00"}, {"Ottemperata", flag}};
}

// The file the agenda loads its alarm from, in the program folder.
QString alarmPath() { return programfolder::file(QStringLiteral("Avviso.mp3")); }

// Reads the display text of column c from each model row, top to bottom.
QStringList column(const ExportForm& w, int c) {
  QStringList out;
  for (int r = 0; r < w.model()->rowCount(); ++r) out << w.model()->index(r, c).data().toString();
  return out;
}

}  // namespace

// init() fixes the clock at 10/03/2024 12:00, which is the "today" that every date in these tests
// is measured against.
class TestAgenda : public QObject {
  Q_OBJECT
  std::unique_ptr<Sound> sound;  // before the session: the agenda takes its player at creation
  std::unique_ptr<Session> session;  // folder, messages, shell and the app's windows
  ProgramFolder* folder = nullptr;
  Messages* messages = nullptr;
  Shell* shell = nullptr;
  TfrmAgenda* agenda = nullptr;

  // Replaces the whole appointments archive with these records, in this order.
  void write(const QList<Fields>& list) { appointmenttest::writeAppointments(*folder, list); }
  // Only the file's presence matters to these tests. With it, a show loads and plays the alarm;
  // without it, the agenda loads but never plays (see withoutAlarmFileNothingPlays).
  void withAlarm() { folder->write(QStringLiteral("Avviso.mp3"), QByteArray("ID3 alarm")); }
  // Hiding first makes each call a fresh show, even when the agenda is already visible. The tests
  // count reloads and alarms per call.
  void showAgenda() {
    agenda->hide();
    agenda->show();
  }
  // Checks all four pictures, two shown and two hidden, so a state with both sets shown fails both
  // present() and none().
  bool present() const {
    return !agenda->imgPresenti->isHidden() && !agenda->imgAppuntamentiSI->isHidden() &&
           agenda->imgAssenti->isHidden() && agenda->imgAppuntamentiNO->isHidden();
  }
  bool none() const {
    return agenda->imgPresenti->isHidden() && agenda->imgAppuntamentiSI->isHidden() &&
           !agenda->imgAssenti->isHidden() && !agenda->imgAppuntamentiNO->isHidden();
  }
  // Picks the date and time out of each list line by their labels: the 10 characters after "Data:
  // " and the 5 after "Ora: ". An untimed appointment gives ":    ", as listsImminentInKeyOrder
  // expects.
  QStringList dates() const {
    QStringList out;
    for (const QString& l : agenda->model()->lines())
      out << l.mid(l.indexOf(QStringLiteral("Data: ")) + 6, 10) + ' ' + l.mid(l.indexOf(QStringLiteral("Ora: ")) + 5, 5);
    return out;
  }

 private slots:
  void init() {
    // The clock is fixed before the session exists, so the windows see 10/03/2024 when they are
    // created. cleanup() releases it with a null QDateTime.
    appclock::fixForTesting(QDateTime(QDate(2024, 3, 10), QTime(12, 0)));
    sound = std::make_unique<Sound>();
    session = std::make_unique<Session>();
    folder = &session->folder;
    messages = &session->messages;
    shell = &session->shell;
    agenda = qobject_cast<TfrmAgenda*>(App::window(QStringLiteral("frmAgenda")));
    QVERIFY(agenda);
  }
  // Resets in reverse order of creation: the session, which holds the agenda and its player, goes
  // before the sound.
  void cleanup() {
    session.reset();
    sound.reset();
    appclock::fixForTesting(QDateTime());
  }

  // Today at creation; the user's choice survives later shows.
  void createdOnToday() {
    QCOMPARE(agenda->calAppuntamenti->selectedDate(), QDate(2024, 3, 10));
    agenda->calAppuntamenti->setSelectedDate(QDate(2023, 7, 1));
    showAgenda();
    agenda->close();
    showAgenda();
    QCOMPARE(agenda->calAppuntamenti->selectedDate(), QDate(2023, 7, 1));
    QCOMPARE(agenda->windowTitle(), QStringLiteral(" Corvalis - Agenda Impegni"));
    QVERIFY(agenda->btnCaricaLista->isHidden());
  }

  // The calendar opens on the day the program started, even when the agenda is first shown on a
  // later day.
  void calendarOnTheStartDay() {
    // The session is rebuilt at 23:59 on the 10th, then the clock moves to 08:00 on the 11th
    // before the agenda is first opened. The calendar still selects the 10th.
    session.reset();
    appclock::fixForTesting(QDateTime(QDate(2024, 3, 10), QTime(23, 59)));
    session = std::make_unique<Session>();
    appclock::fixForTesting(QDateTime(QDate(2024, 3, 11), QTime(8, 0)));
    agenda = qobject_cast<TfrmAgenda*>(Session::open(QStringLiteral("frmAgenda")));
    QVERIFY(agenda);
    QCOMPARE(agenda->calAppuntamenti->selectedDate(), QDate(2024, 3, 10));
    // Turning the page takes the day along: the grids read the month on screen.
    QTest::mouseClick(agenda->calAppuntamenti->findChild<QToolButton*>("qt_calendar_nextmonth"), Qt::LeftButton);
    // 10 March becomes 10 April, so the day of the month is kept.
    QCOMPARE(agenda->calAppuntamenti->selectedDate(), QDate(2024, 4, 10));
  }

  // A missing archive is created empty, shows "none" and sounds nothing.
  void missingArchive() {
    withAlarm();
    showAgenda();
    QVERIFY(folder->exists(appointmenttest::kFile));
    QCOMPARE(folder->bytes(appointmenttest::kFile).size(), 0);
    QVERIFY(none());
    QCOMPARE(agenda->model()->rowCount(), 0);
    QVERIFY(sound->events().isEmpty());
    QVERIFY(messages->seen.isEmpty());
  }

  // An imminent appointment: the pictures of "present", the alarm from the program folder, again
  // from the start at the next show; closing stops it, the archive button does not.
  void imminentSoundsTheAlarm() {
    // Each show reloads and restarts the alarm from the start: two shows give two "load, play"
    // pairs. The archive button and the archive action hide the agenda without stopping the alarm,
    // while closing sends exactly one "stop" and brings the menu back.
    withAlarm();
    write({appt("10/03/2024")});
    showAgenda();
    QVERIFY(present());
    QCOMPARE(sound->events(), (QStringList{"load " + alarmPath(), "play"}));
    showAgenda();
    QCOMPARE(sound->events(), (QStringList{"load " + alarmPath(), "play", "load " + alarmPath(), "play"}));
    sound->clear();
    agenda->btnArchivio->clicked();
    QVERIFY(agenda->isHidden());
    QVERIFY(!App::window(QStringLiteral("frmArchivio_Scadenze"))->isHidden());
    QVERIFY(sound->events().isEmpty());
    showAgenda();
    sound->clear();
    agenda->appApriArchivio->clicked();
    QVERIFY(agenda->isHidden());
    QVERIFY(sound->events().isEmpty());
    showAgenda();
    sound->clear();
    agenda->close();
    QCOMPARE(sound->events(), QStringList{"stop"});
    QVERIFY(agenda->isHidden());
    QVERIFY(!App::window(QStringLiteral("frmAvvio"))->isHidden());
  }

  // A restore from minimised is no show by code: nothing is read again, nothing sounds.
  void restoreDoesNotReload() {
    withAlarm();
    write({appt("10/03/2024")});
    showAgenda();
    sound->clear();
    write({appt("10/03/2024"), appt("09/03/2024")});
    agenda->showMinimized();
    agenda->showNormal();
    QVERIFY(sound->events().isEmpty());
    QCOMPARE(agenda->model()->rowCount(), 1);
  }

  // Without the alarm file there is a load but no play, and closing sends no "stop".
  void withoutAlarmFileNothingPlays() {
    write({appt("10/03/2024")});
    showAgenda();
    QVERIFY(present());
    QCOMPARE(sound->events(), QStringList{"load " + alarmPath()});
    agenda->close();
    QCOMPARE(sound->count("stop"), 0);
  }

  // Only imminent appointments, in key order whatever the file order; an untimed one first in its day.
  void listsImminentInKeyOrder() {
    // Today is 10/03. The records on 11/03 and 12/03, with notice 5, fall within their notice.
    // 20/03 is ten days away with notice 1, so it is left out, and 01/03 is flagged "Sì", so it is
    // left out too. Three rows result, the untimed 11/03 first.
    write({appt("12/03/2024", "08", "00", "5"), appt("11/03/2024", "15", "30", "5"),
           appt("11/03/2024", "", "", "5"), appt("20/03/2024", "10", "00", "1"),
           appt("01/03/2024", "10", "00", "0", "S\u00ec")});
    showAgenda();
    QCOMPARE(dates(), (QStringList{"11/03/2024 :    ", "11/03/2024 15:30", "12/03/2024 08:00"}));
    QCOMPARE(agenda->lstRecords->font().pointSize(), 14);
  }

  // A record that cannot be read is passed over: the ones after it still count and sound.
  void unreadableRecordIsSkipped() {
    withAlarm();
    // "32/13/2024" sits between two readable records. Two rows remain, and although both are
    // imminent the alarm plays once for the show.
    write({appt("09/03/2024"), appt("32/13/2024"), appt("10/03/2024", "11", "00")});
    showAgenda();
    QCOMPARE(agenda->model()->rowCount(), 2);
    QVERIFY(present());
    QCOMPARE(sound->count("play"), 1);
    auto grid = std::make_unique<TfrmExpImminenti>(agenda);
    grid->show();
    QCOMPARE(column(*grid, 1), (QStringList{"09/03/2024", "10/03/2024"}));
  }

  // An archive that cannot be opened is reported and changes nothing on the agenda.
  void unreadableArchive() {
    withAlarm();
    write({appt("10/03/2024")});
    showAgenda();
    QVERIFY(present());
    // A directory now takes the archive's name, so opening the archive fails. The agenda keeps the
    // row from the previous show and plays nothing.
    QFile::remove(folder->file(appointmenttest::kFile));
    QVERIFY(QDir(folder->path()).mkdir(appointmenttest::kFile));
    sound->clear();
    showAgenda();
    QCOMPARE(messages->seen.size(), 1);
    QCOMPARE(messages->seen.first().kind, msg::Kind::Plain);
    QCOMPARE(messages->lastText(), msg::kAccessError);
    QVERIFY(present());
    QCOMPARE(agenda->model()->rowCount(), 1);
    QVERIFY(sound->events().isEmpty());
  }

  void printsTheList() {
    write({appt("10/03/2024")});
    showAgenda();
    const QString pdf = folder->file(QStringLiteral("agenda.pdf"));
    // The hook fills in the printer in place of the print dialog and sends the output to a PDF in
    // the program folder.
    report::setPrintDialogForTesting([pdf](QPrinter& p) {
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(pdf);
      return true;
    });
    agenda->btnStampaClick();
    QVERIFY(QFile::exists(pdf));
    QVERIFY(messages->seen.isEmpty());
    const QString printed = pdftext::all(pdf);
    QVERIFY(printed.contains(QStringLiteral("Riepilogo appuntamenti imminenti")));
    // The key is the date and time as yyyymmddhhmm: 10/03/2024 09:30 gives 202403100930, and it
    // must appear exactly once.
    QCOMPARE(printed.count(QStringLiteral("ID: 202403100930")), 1);

    // A printout that fails is reported.
    report::setPrintDialogForTesting([](QPrinter& p) {
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(QStringLiteral("/nonexistent-folder/x/agenda.pdf"));
      return true;
    });
    agenda->btnStampaClick();
    // The hook is cleared so later tests do not inherit it. The single message also shows that the
    // first printout reported nothing.
    report::setPrintDialogForTesting({});
    QCOMPARE(messages->seen.size(), 1);
    QCOMPARE(messages->seen[0].kind, msg::Kind::Error);
    QCOMPARE(messages->seen[0].text, msg::kListPrintFailed);
  }

  void help() {
    QCOMPARE(helptexts::paragraphs(appointmenthelp::agenda()).size(), 6);
    QCOMPARE(helptexts::paragraphs(appointmenthelp::grids()).size(), 5);
    // The callback runs when the help window comes up modally and closes it, so imgGuidaClick
    // returns.
    const auto answer = onNextModal("frmGuida", [](QWidget* w) {
      QCOMPARE(child<QLabel>(w, "lblTitolo")->text(), QStringLiteral("App Agenda Impegni"));
      w->close();
    });
    agenda->imgGuidaClick();
  }

  // The month grid in key order, N. carried along; the day grid; dates written otherwise match neither.
  void dayAndMonthGrids() {
    // The selected day, 15/04, puts April on screen. "5/4/2024" is written without zeros and 02/05
    // belongs to May, so the month grid keeps three records, sorted by key 202404020915,
    // 202404021830, 202404201000. N. counts down 3, 2, 1.
    write({appt("20/04/2024", "10", "00"), appt("02/04/2024", "18", "30", "0", "S\u00ec"),
           appt("02/04/2024", "09", "15"), appt("5/4/2024"), appt("02/05/2024")});
    agenda->calAppuntamenti->setSelectedDate(QDate(2024, 4, 15));
    {
      TfrmExpMensili month(agenda);
      month.show();
      QCOMPARE(column(month, 1), (QStringList{"02/04/2024", "02/04/2024", "20/04/2024"}));
      QCOMPARE(column(month, 2), (QStringList{"09:15", "18:30", "10:00"}));
      QCOMPARE(column(month, 0), (QStringList{"3", "2", "1"}));
      QCOMPARE(column(month, 14), (QStringList{"202404020915", "202404021830", "202404201000"}));
      // A key typed over shows, and is exported, in place of the computed one.
      QVERIFY(month.model()->setData(month.model()->index(1, 14), QStringLiteral("K1")));
      QCOMPARE(column(month, 14), (QStringList{"202404020915", "K1", "202404201000"}));
      QCOMPARE(month.windowTitle(), QStringLiteral(" Appuntamenti del mese"));
      QCOMPARE(month.size(), QSize(862, 560));
      QCOMPARE(month.params().banner, QStringLiteral("Appuntamenti del mese"));
      QCOMPARE(month.params().sheetName, QStringLiteral("Appuntamenti del mese"));
      QCOMPARE(month.params().help.title, QStringLiteral("Visualizzazione appuntamenti."));
      QCOMPARE(month.panInfo()->text(), QStringLiteral("Esportazione archivio in Microsoft Excel."));
      const int widths[] = {60, 140, 100, 250, 300, 300, 250, 150, 150, 200, 250, 180, 150, 300, 150};
      for (int c = 0; c < 15; ++c) QCOMPARE(month.grid()->columnWidth(c), widths[c]);
    }
    // The day grid for 02/04 holds the 09:15 record (flag "No") and then the 18:30 one ("Sì"),
    // numbered 2 and 1.
    agenda->calAppuntamenti->setSelectedDate(QDate(2024, 4, 2));
    {
      TfrmExpGiornaliere day(agenda);
      day.show();
      QCOMPARE(column(day, 0), (QStringList{"2", "1"}));
      QCOMPARE(column(day, 12), (QStringList{"No", "S\u00ec"}));
    }
    // Neither grid matches "5/4/2024" to 05/04: the day grid is empty, and the month grid still
    // shows the same three rows.
    agenda->calAppuntamenti->setSelectedDate(QDate(2024, 4, 5));
    TfrmExpGiornaliere day5(agenda);
    day5.show();
    QCOMPARE(day5.model()->rowCount(), 0);
    TfrmExpMensili month5(agenda);
    month5.show();
    QCOMPARE(column(month5, 1), (QStringList{"02/04/2024", "02/04/2024", "20/04/2024"}));
  }

  // Which telephone column takes typing differs between the imminent grid and the other two.
  void editableColumns() {
    write({appt("10/03/2024")});
    TfrmExpImminenti imminent(agenda);
    TfrmExpGiornaliere day(agenda);
    imminent.show();
    day.show();
    // Lists the names of the columns whose first-row cell is editable, read through the
    // column-name header role.
    auto editable = [](const ExportForm& w) {
      QStringList out;
      for (int c = 0; c < w.model()->columnCount(); ++c)
        if (w.model()->flags(w.model()->index(0, c)) & Qt::ItemIsEditable)
          out << w.model()->headerData(c, Qt::Horizontal, ExportGridModel::kColumnNameRole).toString();
      return out;
    };
    QCOMPARE(editable(imminent), (QStringList{"colDettagli", "colContatto", "colCel", "colCodice"}));
    QCOMPARE(editable(day), (QStringList{"colDettagli", "colContatto", "colTel", "colCodice"}));
  }

  // An empty archive keeps ten empty rows and exports them; a changed cell is exported as changed
  // and a new opening shows the stored text.
  void exports() {
    // With an empty archive the imminent grid keeps ten blank rows. The export writes a header
    // plus ten rows of 14 empty cells, one fewer than the model's columns: model column c is
    // exported at c - 1.
    folder->write(appointmenttest::kFile, {});
    {
      TfrmExpImminenti w(agenda);
      w.show();
      QCOMPARE(w.model()->rowCount(), 10);
      w.cmdEsportaClick();
      const QList<QStringList> rows = exportfile::rows(folder->bytes(QStringLiteral("Appuntamenti_Imminenti.xls")));
      QCOMPARE(rows.size(), 11);
      QCOMPARE(rows.first().size(), 14);
      QCOMPARE(rows.first().last(), QStringLiteral("Codice univoco"));
      QVERIFY(folder->bytes(QStringLiteral("Appuntamenti_Imminenti.xls"))
                  .contains("<td style=\"text-align: left; font-weight: bold;\" width=150>Codice univoco</td></tr>"));
      QVERIFY(folder->bytes(QStringLiteral("Appuntamenti_Imminenti.xls")).contains("<x:Name>Appuntamenti imminenti</x:Name>"));
      for (int r = 1; r <= 10; ++r) QCOMPARE(rows.at(r), QStringList(14));
    }
    // The only record is flagged "Sì", so the imminent grid has no rows at all, not ten, and the
    // export holds just its header.
    write({appt("10/03/2024", "09", "30", "0", "S\u00ec")});
    {
      TfrmExpImminenti w(agenda);
      w.show();
      QCOMPARE(w.model()->rowCount(), 0);
      w.cmdEsportaClick();
      QCOMPARE(exportfile::rows(folder->bytes(QStringLiteral("Appuntamenti_Imminenti.xls"))).size(), 1);
    }
    agenda->calAppuntamenti->setSelectedDate(QDate(2024, 3, 10));
    {
      TfrmExpGiornaliere w(agenda);
      w.show();
      // Model column 5 (Dettagli) is exported at 4, and the key 202403100930 at 13.
      QVERIFY(w.model()->setData(w.model()->index(0, 5), QStringLiteral("Cambiato")));
      w.cmdEsportaClick();
      const QList<QStringList> rows = exportfile::rows(folder->bytes(QStringLiteral("Appuntamenti_Giornalieri.xls")));
      QCOMPARE(rows.at(1).at(4), QStringLiteral("Cambiato"));
      QCOMPARE(rows.at(1).at(13), QStringLiteral("202403100930"));
    }
    // A new grid shows the stored Dettagli, not the edit, so typing in a grid never reaches the
    // archive.
    TfrmExpGiornaliere again(agenda);
    again.show();
    QCOMPARE(column(again, 5), QStringList{"Dettagli 10/03/2024"});
  }
};

QTEST_MAIN(TestAgenda)
#include "test_agenda.moc"
