#include <QTest>

#include "core/amounts.h"
#include "core/clock.h"
#include "core/text.h"

// Rounding, reading, writing and the field rules, as tables of cases.
class TestAmounts : public QObject {
  Q_OBJECT
 private slots:
  void roundDecimals_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("expected");
    QTest::addRow("2.675 held below") << 2.675 << 2 << 2.67;
    QTest::addRow("2.345 held above") << 2.345 << 2 << 2.35;
    QTest::addRow("1.005") << 1.005 << 2 << 1.0;
    QTest::addRow("0.03125 half up") << 0.03125 << 4 << 0.0313;
    QTest::addRow("0.125 half up") << 0.125 << 2 << 0.13;
    QTest::addRow("0.5 at 0") << 0.5 << 0 << 1.0;
    QTest::addRow("7 at 0") << 7.0 << 0 << 7.0;
    QTest::addRow("negative n is 0") << 2.5 << -3 << 3.0;
    QTest::addRow("-2.4 at 0") << -2.4 << 0 << -2.0;
    QTest::addRow("-2.6 at 0") << -2.6 << 0 << -3.0;
    QTest::addRow("-5 at 2") << -5.0 << 2 << -5.0;
    QTest::addRow("-2.675 mirrors") << -2.675 << 2 << -2.67;
  }
  void roundDecimals() {
    QFETCH(double, x);
    QFETCH(int, n);
    QFETCH(double, expected);
    QCOMPARE(amounts::roundDecimals(x, n), expected);
  }

  void readAndWrite_data() {
    QTest::addColumn<QString>("in");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QString>("written");  // the value read, written again
    QTest::addRow("lone comma") << QStringLiteral(",") << true << QStringLiteral("0");
    QTest::addRow("blanks around, sign") << QStringLiteral("  -12,50 ") << true << QStringLiteral("-12,5");
    QTest::addRow("plus sign") << QStringLiteral("+3") << true << QStringLiteral("3");
    QTest::addRow("comma first") << QStringLiteral(",5") << true << QStringLiteral("0,5");
    QTest::addRow("comma last") << QStringLiteral("5,") << true << QStringLiteral("5");
    QTest::addRow("exponent") << QStringLiteral("5E-5") << true << QStringLiteral("5E-5");
    QTest::addRow("exponent lower case, sign") << QStringLiteral("1,5e+3") << true << QStringLiteral("1500");
    QTest::addRow("fifteen digits") << QStringLiteral("999999999999999") << true << QStringLiteral("999999999999999");
    QTest::addRow("ten to fifteen") << QStringLiteral("1000000000000000") << true << QStringLiteral("1E15");
    QTest::addRow("rounded to fifteen") << QStringLiteral("0,1234567890123456") << true << QStringLiteral("0,123456789012346");
    QTest::addRow("0.0001 fixed") << QStringLiteral("0,0001") << true << QStringLiteral("0,0001");
    QTest::addRow("below 0.0001") << QStringLiteral("0,00005") << true << QStringLiteral("5E-5");
    QTest::addRow("small with digits") << QStringLiteral("-0,000015") << true << QStringLiteral("-1,5E-5");
    QTest::addRow("negative zero") << QStringLiteral("-0") << true << QStringLiteral("0");
    QTest::addRow("empty") << QString() << false << QString();
    QTest::addRow("blanks") << QStringLiteral("   ") << false << QString();
    QTest::addRow("two commas") << QStringLiteral("1,2,3") << false << QString();
    QTest::addRow("point") << QStringLiteral("1.5") << false << QString();
    QTest::addRow("letter") << QStringLiteral("12a") << false << QString();
    QTest::addRow("sign alone") << QStringLiteral("-") << false << QString();
    QTest::addRow("exponent without digits") << QStringLiteral("1E") << false << QString();
    QTest::addRow("exponent alone") << QStringLiteral("E5") << false << QString();
    QTest::addRow("blank inside") << QStringLiteral("1 000") << false << QString();
    QTest::addRow("too large") << QStringLiteral("1E400") << false << QString();
    QTest::addRow("far too large") << QStringLiteral("0,0001E000000000000000000000400") << false << QString();
    QTest::addRow("too small reads zero") << QStringLiteral("1E-400") << true << QStringLiteral("0");
    QTest::addRow("other digits") << QStringLiteral("\u0661") << false << QString();
    QTest::addRow("sign and comma alone") << QStringLiteral("-,") << true << QStringLiteral("0");
    QTest::addRow("leading zeros") << QStringLiteral("007,50") << true << QStringLiteral("7,5");
    QTest::addRow("fifteen digits, decimals") << QStringLiteral("12345678901,2345") << true << QStringLiteral("12345678901,2345");
    QTest::addRow("sixteen digits, decimals") << QStringLiteral("1234567890,123456") << true << QStringLiteral("1234567890,12346");
    QTest::addRow("non-breaking blank") << QStringLiteral("\u00a05") << false << QString();
    QTest::addRow("accented letter after") << QStringLiteral("5\u00e8") << false << QString();
  }
  void readAndWrite() {
    QFETCH(QString, in);
    QFETCH(bool, readable);
    QFETCH(QString, written);
    const auto v = amounts::read(in);
    QCOMPARE(v.has_value(), readable);
    if (v) QCOMPARE(amounts::write(*v), written);
    // A field's stored bytes read as their text.
    const QByteArray stored = text::toCp1252(in);
    QCOMPARE(amounts::read(QByteArrayView(stored)), v);
  }

  void writer() {
    QCOMPARE(amounts::write(22.5), QStringLiteral("22,5"));
    QCOMPARE(amounts::write(25), QStringLiteral("25"));
    QCOMPARE(amounts::write(0.03125), QStringLiteral("0,03125"));
    QCOMPARE(amounts::write(0.00005), QStringLiteral("5E-5"));
    QCOMPARE(amounts::write(1e15), QStringLiteral("1E15"));
    QCOMPARE(amounts::write(-1.5e20), QStringLiteral("-1,5E20"));
    QCOMPARE(amounts::write(amounts::roundDecimals(-0.00001, 4)), QStringLiteral("0"));
    QCOMPARE(amounts::write(2.0 * 12.5 - 2.5), QStringLiteral("22,5"));
    QCOMPARE(amounts::write(0.1 + 0.2), QStringLiteral("0,3"));  // fifteen digits drop the error
  }

  void fieldRules_data() {
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    const QString a = QStringLiteral("amount"), p = QStringLiteral("price"), n = QStringLiteral("number"),
                  s = QStringLiteral("start");
    QTest::addRow("amount blank") << a << QStringLiteral("  ") << QStringLiteral("0,00");
    QTest::addRow("amount lone comma") << a << QStringLiteral(",") << QStringLiteral("0,00");
    QTest::addRow("amount ,5") << a << QStringLiteral(",5") << QStringLiteral("0,50");
    QTest::addRow("amount 5,") << a << QStringLiteral("5,") << QStringLiteral("5,00");
    QTest::addRow("amount 007") << a << QStringLiteral("007") << QStringLiteral("7,00");
    QTest::addRow("amount 12,3") << a << QStringLiteral("12,3") << QStringLiteral("12,30");
    QTest::addRow("amount 12,345") << a << QStringLiteral("12,345") << QStringLiteral("12,35");
    QTest::addRow("amount 2,675") << a << QStringLiteral("2,675") << QStringLiteral("2,67");
    QTest::addRow("amount 1,005") << a << QStringLiteral("1,005") << QStringLiteral("1,00");
    QTest::addRow("amount 0,004") << a << QStringLiteral("0,004") << QStringLiteral("0,00");
    QTest::addRow("amount 1,2,3") << a << QStringLiteral("1,2,3") << QStringLiteral("0,00");
    QTest::addRow("amount negative") << a << QStringLiteral("-2,5") << QStringLiteral("-2,50");
    QTest::addRow("amount 1E15") << a << QStringLiteral("1000000000000000") << QStringLiteral("1E15,00");
    QTest::addRow("price blank") << p << QStringLiteral("   ") << QString();
    QTest::addRow("price 1,5") << p << QStringLiteral("1,5") << QStringLiteral("1,50");
    QTest::addRow("price 7") << p << QStringLiteral("7") << QStringLiteral("7,00");
    QTest::addRow("price 1,205 stays") << p << QStringLiteral("1,205") << QStringLiteral("1,205");
    QTest::addRow("price 2,00005") << p << QStringLiteral("2,00005") << QStringLiteral("2,00");
    QTest::addRow("price 4,44449") << p << QStringLiteral("4,44449") << QStringLiteral("4,4445");
    QTest::addRow("price lone comma") << p << QStringLiteral(",") << QStringLiteral("0,00");
    QTest::addRow("price 1,2,3") << p << QStringLiteral("1,2,3") << QStringLiteral("0,00");
    QTest::addRow("number blank stays") << n << QStringLiteral("   ") << QStringLiteral("   ");
    QTest::addRow("number empty stays") << n << QString() << QString();
    QTest::addRow("number ,12346") << n << QStringLiteral(",12346") << QStringLiteral("0,1235");
    QTest::addRow("number 1,50") << n << QStringLiteral("1,50") << QStringLiteral("1,5");
    QTest::addRow("number 1,99995") << n << QStringLiteral("1,99995") << QStringLiteral("1,9999");
    QTest::addRow("number 010") << n << QStringLiteral("010") << QStringLiteral("10");
    QTest::addRow("number lone comma") << n << QStringLiteral(",") << QStringLiteral("0");
    QTest::addRow("number 1,5,5") << n << QStringLiteral("1,5,5") << QString();
    QTest::addRow("start blank") << s << QStringLiteral("  ") << QStringLiteral("1");
    QTest::addRow("start 00012") << s << QStringLiteral("00012") << QStringLiteral("12");
    QTest::addRow("start 0") << s << QStringLiteral("0") << QStringLiteral("0");
    QTest::addRow("start 99999") << s << QStringLiteral("99999") << QStringLiteral("99999");
    QTest::addRow("start 2,5 half up") << s << QStringLiteral("2,5") << QStringLiteral("3");
    QTest::addRow("start abc") << s << QStringLiteral("abc") << QStringLiteral("1");
  }
  void fieldRules() {
    QFETCH(QString, rule);
    QFETCH(QString, in);
    QFETCH(QString, out);
    QString got;
    if (rule == QLatin1String("amount")) got = amounts::normalizeAmountText(in);
    else if (rule == QLatin1String("price")) got = amounts::normalizePriceText(in);
    else if (rule == QLatin1String("number")) got = amounts::normalizeNumberText(in);
    else got = amounts::normalizeStartNumber(in);
    QCOMPARE(got, out);
  }

  void dates_data() {
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("normalized");  // empty: no date
    QTest::addRow("leap day") << QStringLiteral("29/02/2024") << QStringLiteral("29/02/2024");
    QTest::addRow("no leap day") << QStringLiteral("29/02/2023") << QString();
    QTest::addRow("31 february") << QStringLiteral("31/02/2025") << QString();
    QTest::addRow("31 april") << QStringLiteral("31/04/2024") << QString();
    QTest::addRow("one-digit day") << QStringLiteral("5/03/2024") << QStringLiteral("05/03/2024");
    QTest::addRow("one-digit day and month") << QStringLiteral("5/3/2024") << QStringLiteral("05/03/2024");
    QTest::addRow("blanks around") << QStringLiteral(" 05/03/2024 ") << QStringLiteral("05/03/2024");
    QTest::addRow("two-digit year") << QStringLiteral("5/3/24") << QString();
    QTest::addRow("missing year") << QStringLiteral("05/03") << QString();
    QTest::addRow("three-digit day") << QStringLiteral("005/03/2024") << QString();
    QTest::addRow("blank inside") << QStringLiteral("05/ 3/2024") << QString();
    QTest::addRow("sign") << QStringLiteral("+5/03/2024") << QString();
    QTest::addRow("dashes") << QStringLiteral("05-03-2024") << QString();
    QTest::addRow("five-digit year") << QStringLiteral("05/03/20245") << QString();
    QTest::addRow("four parts") << QStringLiteral("1/05/03/2024") << QString();
    QTest::addRow("empty month") << QStringLiteral("05//2024") << QString();
    QTest::addRow("slash after") << QStringLiteral("05/03/2024/") << QString();
    QTest::addRow("letters") << QStringLiteral("ieri") << QString();
    QTest::addRow("accented digit look-alike") << QStringLiteral("05/03/202\u00b9") << QString();
    QTest::addRow("empty") << QString() << QString();
  }
  void dates() {
    QFETCH(QString, in);
    QFETCH(QString, normalized);
    QCOMPARE(datetext::isValid(in), !normalized.isEmpty());
    QCOMPARE(datetext::normalize(in), normalized);
    // A record's field read in the code page gives the same date.
    QCOMPARE(datetext::parse(QByteArrayView(text::toCp1252(in))), datetext::parse(in));
  }

  // Every day and month, valid or not, of the years where the calendar's rules turn, in both forms,
  // as Qt's calendar makes them.
  void datesAsTheCalendarMakesThem() {
    for (const int y : {0, 1, 4, 99, 100, 400, 1582, 1600, 1900, 1999, 2000, 2023, 2024, 2100, 9999})
      for (int m = 0; m <= 13; ++m)
        for (int d = 0; d <= 32; ++d) {
          const QDate expected(y, m, d);
          const QString year = QString::number(y).rightJustified(4, QLatin1Char('0'));
          const QString padded = QStringLiteral("%1/%2/").arg(d, 2, 10, QLatin1Char('0')).arg(m, 2, 10, QLatin1Char('0'));
          QCOMPARE(datetext::parse(padded + year), expected);
          QCOMPARE(datetext::parse(QStringLiteral("%1/%2/").arg(d).arg(m) + year), expected);
        }
  }
};

QTEST_GUILESS_MAIN(TestAmounts)
#include "test_amounts.moc"
