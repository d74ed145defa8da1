// The status rules and the list line of an appointment, on records built in memory.
#include <QTest>

#include "appointments/appointmentstatus.h"
#include "core/clock.h"
#include "core/layouts/appointment.h"
#include "core/record.h"
#include "core/text.h"

namespace {
// Sets only the date and the flag on a new appointment record, so the rows below vary just these
// two fields.
Record appointmentOf(const QString& date, const QString& flagText) {
  Record r(appointment::layout());
  r.setText(u"Data", date);
  r.setText(u"Ottemperata", flagText);
  return r;
}
}  // namespace

class TestAppointmentStatus : public QObject {
  Q_OBJECT

 private slots:
  // The clock stands at one minute to midnight on 10 March 2024, yet the today row must not be
  // expired, so the rows show that expiry goes by the day, not the time.
  void init() { appclock::fixForTesting(QDateTime(QDate(2024, 3, 10), QTime(23, 59, 0))); }
  // An invalid QDateTime goes to the clock after each row, the counterpart of the time set in
  // init.
  void cleanup() { appclock::fixForTesting(QDateTime()); }

  // Only a flag equal to flag::Si is fulfilled and only an exact "No" is still to fulfil; other
  // letter cases or an empty flag give false for all three.
  void rules_data() {
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("flag");
    QTest::addColumn<bool>("toFulfil");
    QTest::addColumn<bool>("expired");
    QTest::addColumn<bool>("fulfilled");
    const QString si = flag::Si;
    QTest::newRow("today, not fulfilled") << "10/03/2024" << "No" << true << false << false;
    // 09/03/2024 lies before the clock's day 10/03/2024, so an unfulfilled appointment on it is
    // expired.
    QTest::newRow("yesterday, not fulfilled") << "09/03/2024" << "No" << true << true << false;
    QTest::newRow("past, fulfilled") << "01/01/2024" << si << false << false << true;
    QTest::newRow("future, not fulfilled") << "11/03/2024" << "No" << true << false << false;
    QTest::newRow("lower-case si") << "01/01/2024" << "si" << false << false << false;
    QTest::newRow("upper-case SI") << "01/01/2024" << "SI" << false << false << false;
    QTest::newRow("empty flag") << "01/01/2024" << "" << false << false << false;
    QTest::newRow("lower-case no") << "01/01/2024" << "no" << false << false << false;
    // 31/02/2024 names no real day: such a date, like an empty one, keeps the appointment to
    // fulfil but never makes it expired.
    QTest::newRow("malformed date") << "31/02/2024" << "No" << true << false << false;
    QTest::newRow("empty date") << "" << "No" << true << false << false;
    // A one-digit day is still read: 5 March falls before 10 March, so the row expects expired.
    QTest::newRow("one-digit day") << "5/03/2024" << "No" << true << true << false;
  }
  void rules() {
    QFETCH(QString, date);
    QFETCH(QString, flag);
    const Record r = appointmentOf(date, flag);
    QTEST(IsToFulfil(r), "toFulfil");
    QTEST(IsExpired(r), "expired");
    QTEST(IsFulfilled(r), "fulfilled");
  }

  void listLine() {
    Record r(appointment::layout());
    r.setText(u"Data", QStringLiteral("05/03/2024"));
    r.setText(u"Ora", QStringLiteral("09:30"));
    r.setText(u"Causale", QStringLiteral("Visita fiscale"));
    r.setText(u"Contatto", QStringLiteral("Mario Rossi"));
    r.setText(u"Cel", QStringLiteral("3331234567"));
    const QString line = AppointmentListLine(r);
    // The reason column is 54 wide and the contact 30: 14 + 40 and 11 + 19 blanks.
    QCOMPARE(line, QStringLiteral("Data: 05/03/2024  Ora: 09:30  Causale: Visita fiscale") + QString(40, u' ') +
                       QStringLiteral("  Contatto: Mario Rossi") + QString(19, u' ') + QStringLiteral(" Cel. 3331234567"));
    // 6 + 10 + 7 + 5 + 11 for date, time and the reason label, 54 for the reason, 12 + 30 for the
    // contact and 6 + 10 for the mobile make 151; empty fields keep the same widths, which gives
    // the 141 below.
    QCOMPARE(line.size(), 151);

    // The reason keeps 54 characters, the contact 30; the mobile is never cut or padded.
    const QString reason = QString(50, u'r') + QStringLiteral("ABCDEFGHIJ");
    const QString contact = QString(30, u'c') + QStringLiteral("XYZWV");
    const QString mobile = QString(30, u'9');
    r.setText(u"Causale", reason);
    r.setText(u"Contatto", contact);
    r.setText(u"Cel", mobile);
    const QString cut = AppointmentListLine(r);
    QCOMPARE(cut.mid(39, 54), reason.left(54));
    QCOMPARE(cut.mid(93, 12), QStringLiteral("  Contatto: "));
    QCOMPARE(cut.mid(105, 30), contact.left(30));
    // The contact ends at 105 + 30 = 135, so everything from there on is the mobile part.
    QCOMPARE(cut.mid(135), QStringLiteral(" Cel. ") + mobile);

    // An empty record still has every column.
    QCOMPARE(AppointmentListLine(Record(appointment::layout())).size(), 141);

  }
};

QTEST_GUILESS_MAIN(TestAppointmentStatus)
#include "test_appointmentstatus.moc"
