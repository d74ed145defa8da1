// The appointment key, the imminence rule and the agenda's and summary's lines.
#include <QTest>

#include "appointmentfixture.h"
#include "appointments/appointmentrules.h"
#include "core/text.h"

using appointmenttest::Fields;

namespace {

// Builds a Record over the appointment layout from the given fields.
Record rec(const Fields& f) { return Record(appointment::layout(), appointmenttest::record(f)); }

// A fixed today, which keeps the imminence cases independent of the real date.
const QDate kToday(2024, 3, 10);

}  // namespace

class TestAppointmentRules : public QObject {
  Q_OBJECT
 private slots:
  void key_data() {
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("ore");
    QTest::addColumn<QString>("minuti");
    QTest::addColumn<QString>("key");
    // The key is the year, month and day followed by the hours and minutes.
    QTest::newRow("date and time") << "05/03/2024" << "09" << "30" << "202403050930";
    QTest::newRow("no time") << "05/03/2024" << "" << "" << "20240305";
    // The date is cut at fixed positions, not parsed. For 5/3/2024, the four characters from index
    // 6 give "24", the two from 3 give "/2" and the two from 0 give "5/", which makes "24/25/"
    // followed by "0930".
    QTest::newRow("short date") << "5/3/2024" << "09" << "30" << "24/25/0930";
    QTest::newRow("empty") << "" << "" << "" << "";
  }
  void key() {
    QFETCH(QString, data);
    QFETCH(QString, ore);
    QFETCH(QString, minuti);
    QFETCH(QString, key);
    QCOMPARE(AppointmentKey(data, ore, minuti), key);
    // The record form writes code-page bytes, which must decode to the same key as the text form.
    text::CodePageLine bytes;
    AppointmentKey(rec({{"Data", data}, {"OreApp", ore}, {"MinutiApp", minuti}}), bytes);
    QCOMPARE(text::fromCp1252(bytes.data(), bytes.size()), key);
  }

  void imminence_data() {
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("avviso");
    QTest::addColumn<QString>("flag");
    QTest::addColumn<int>("expected");
    const int yes = int(Imminence::Imminent), no = int(Imminence::NotImminent), bad = int(Imminence::Unreadable);
    QTest::newRow("today, no notice") << "10/03/2024" << "0" << "No" << yes;
    QTest::newRow("tomorrow, no notice") << "11/03/2024" << "0" << "No" << no;
    // Tomorrow becomes imminent once the notice covers one day.
    QTest::newRow("tomorrow, one day") << "11/03/2024" << "1" << "No" << yes;
    QTest::newRow("long past") << "01/01/2020" << "0" << "No" << yes;
    // 10/12/2024 is 275 days from today, which a notice of 999 covers.
    QTest::newRow("far off, long notice") << "10/12/2024" << "999" << "No" << yes;
    QTest::newRow("fulfilled") << "01/01/2020" << "0" << "S\u00ec" << no;
    // Only the exact "No" counts as unfulfilled, so an empty flag or "no" is never imminent.
    QTest::newRow("empty flag") << "01/01/2020" << "0" << "" << no;
    QTest::newRow("lower-case flag") << "01/01/2020" << "0" << "no" << no;
    QTest::newRow("no such date") << "32/13/2024" << "0" << "No" << bad;
    // An unreadable date gives Unreadable even when the flag is "Sì".
    QTest::newRow("no such date, fulfilled") << "32/13/2024" << "0" << "S\u00ec" << bad;
    QTest::newRow("empty notice") << "10/03/2024" << "" << "No" << bad;
    QTest::newRow("notice not digits") << "10/03/2024" << "-1" << "No" << bad;
    QTest::newRow("empty date") << "" << "0" << "No" << bad;
  }
  void imminence() {
    QFETCH(QString, data);
    QFETCH(QString, avviso);
    QFETCH(QString, flag);
    QFETCH(int, expected);
    QCOMPARE(int(IsImminent(data, avviso, flag, kToday)), expected);
    // The record form must give the same answer as the text form.
    QCOMPARE(int(IsImminent(rec({{"Data", data}, {"Avviso", avviso}, {"Ottemperata", flag}}), kToday)), expected);
  }

  void agendaLine() {
    const Fields f = {{"Data", "05/03/2024"}, {"OreApp", "09"},       {"MinutiApp", "30"},  {"Ora", "09:30"},
                      {"Causale", "Visita fiscale"}, {"Contatto", "Mario Rossi"}, {"Cel", "3331234567"}};
    const QString line = AgendaListLine(rec(f));
    // The reason is padded to 45 characters (14 + 31) and the contact to 30 (11 + 19). That makes
    // 48 + 45 + 12 + 30 + 6 + 10 = 151.
    QCOMPARE(line, QStringLiteral("ID: 202403050930  Data: 05/03/2024  Ora: 09:30  Visita fiscale") + QString(31, ' ') +
                       QStringLiteral("  Contatto: Mario Rossi") + QString(19, ' ') + QStringLiteral(" Cel. 3331234567"));
    QCOMPARE(line.size(), 151);
    // A long reason is cut to 45, so the contact always starts at the same column.
    Fields longer = f;
    // Index 4 is Causale.
    longer[4].second = QString(60, 'x');
    QCOMPARE(AgendaListLine(rec(longer)).indexOf(QStringLiteral("  Contatto: ")), line.indexOf(QStringLiteral("  Contatto: ")));
  }

  void summaryLine() {
    const Fields f = {{"Data", "05/03/2024"},        {"OreApp", "09"},          {"MinutiApp", "30"},
                      {"Ora", "09:30"},              {"Causale", "Visita fiscale"}, {"Contatto", "Mario Rossi"},
                      {"Cel", "3331234567"},         {"Importo", "1250,00"}};
    // The summary pads the reason to 40 characters, the contact to 24 and the mobile to 12 (10 +
    // 2), then follows them with "  €" and the amount.
    QCOMPARE(AppointmentSummaryLine(rec(f)),
             QStringLiteral("ID: 202403050930  Data: 05/03/2024  Ora: 09:30  Visita fiscale") + QString(26, ' ') +
                 QStringLiteral("  Contatto: Mario Rossi") + QString(13, ' ') + QStringLiteral("  Cel. 3331234567") +
                 QString(2, ' ') + QStringLiteral("  \u20ac 1250,00"));
    // The amount is never cut; contact and mobile are.
    Fields longer = f;
    // Indexes 5, 6 and 7 are Contatto, Cel and Importo.
    longer[5].second = QString(30, 'c');
    longer[6].second = QString(20, '3');
    longer[7].second = QStringLiteral("999999999999999");
    const QString line = AppointmentSummaryLine(rec(longer));
    // A 30-character contact cut to 24 and a 20-digit mobile cut to 12 keep "€" at 48 + 40 + 12 +
    // 24 + 7 + 12 + 2 = 145.
    QCOMPARE(line.indexOf(QStringLiteral("\u20ac ")), 145);
    QVERIFY(line.endsWith(QStringLiteral("\u20ac 999999999999999")));

  }
};

QTEST_MAIN(TestAppointmentRules)
#include "test_appointmentrules.moc"
