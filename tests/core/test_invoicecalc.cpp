#include <QTest>

#include "core/invoicecalc.h"

using invoicecalc::Input;
using invoicecalc::Result;

// The invoice calculation on the texts of a card.
class TestInvoiceCalc : public QObject {
  Q_OBJECT

  static void line(Input& in, int n, const QString& q, const QString& p, const QString& s = {}, bool esente = false) {
    auto& l = in.lines[std::size_t(n - 1)];
    l.quant = q;
    l.prezzo = p;
    l.sconto = s;
    l.esente = esente;
  }
  static QStringList totals(const Result& r) {
    QStringList out;
    for (const QString& t : invoicecalc::kTotals) out << r.text(t);
    return out;
  }

 private slots:
  void fourLinesAtTwentyTwo() {
    Input in;
    in.percIva = QStringLiteral("22");
    line(in, 1, QStringLiteral("2"), QStringLiteral("12,50"), QStringLiteral("10"));
    line(in, 2, QString(), QStringLiteral("10,125"));
    line(in, 3, QStringLiteral("3"), QString(), QString(), true);
    line(in, 4, QStringLiteral("1"), QStringLiteral("5,00"), QString(), true);
    const Result r = invoicecalc::calculate(in);
    QVERIFY(r.finished());
    QCOMPARE(r.text(QStringLiteral("txtImporto01")), QStringLiteral("22,50"));
    QCOMPARE(r.text(QStringLiteral("txtImporto02")), QStringLiteral("10,125"));
    QCOMPARE(r.text(QStringLiteral("txtImporto03")), QStringLiteral("0,00"));
    QCOMPARE(r.text(QStringLiteral("txtImporto04")), QStringLiteral("5,00"));
    QCOMPARE(r.text(QStringLiteral("txtQuant02")), QStringLiteral("1"));
    QCOMPARE(r.text(QStringLiteral("txtPrezzo03")), QStringLiteral("0,00"));
    QVERIFY(r.text(QStringLiteral("txtImporto05")).isNull());
    QVERIFY(r.text(QStringLiteral("txtPercIva")).isNull());  // the rate was there
    QCOMPARE(totals(r), (QStringList{"32,63", "7,18", "39,80", "5,00", "44,80"}));
  }

  void lineAmounts_data() {
    QTest::addColumn<QString>("q");
    QTest::addColumn<QString>("p");
    QTest::addColumn<QString>("s");
    QTest::addColumn<QString>("amount");
    QTest::addRow("four decimals half up") << "2,5" << "4,4445" << "" << "11,1113";
    QTest::addRow("small") << "1,5" << "0,0015" << "" << "0,0022";
    QTest::addRow("discount 15") << "3" << "1,3333" << "15" << "3,3999";
    QTest::addRow("0,03125") << "1" << "0,0625" << "50" << "0,0313";
    QTest::addRow("discount 100") << "4" << "7" << "100" << "0,00";
    QTest::addRow("whole") << "2" << "12,5" << "" << "25,00";
    QTest::addRow("blank discount") << "2" << "3" << "   " << "6,00";
  }
  void lineAmounts() {
    QFETCH(QString, q);
    QFETCH(QString, p);
    QFETCH(QString, s);
    QFETCH(QString, amount);
    Input in;
    line(in, 9, q, p, s);
    const Result r = invoicecalc::calculate(in);
    QVERIFY(r.finished());
    QCOMPARE(r.text(QStringLiteral("txtImporto09")), amount);
  }

  void emptyInvoice() {
    Input in;
    in.lines[2].importo = QStringLiteral("7,00");  // an old amount is summed, not rewritten
    in.lines[3].sconto = QStringLiteral("50");     // a discount alone is ignored
    const Result r = invoicecalc::calculate(in);
    QVERIFY(r.finished());
    QCOMPARE(r.text(QStringLiteral("txtPercIva")), QStringLiteral("0"));
    QVERIFY(r.text(QStringLiteral("txtImporto03")).isNull());
    QCOMPARE(r.writes.size(), 6);
    QCOMPARE(totals(r), (QStringList{"7,00", "0,00", "7,00", "0,00", "7,00"}));
    in.lines[2].importo.clear();
    QCOMPARE(totals(invoicecalc::calculate(in)), (QStringList{"0,00", "0,00", "0,00", "0,00", "0,00"}));
  }

  void negativeDiscountRoundsSymmetrically() {
    Input in;
    in.percIva = QStringLiteral("22");
    line(in, 1, QStringLiteral("1"), QStringLiteral("10,00"), QStringLiteral("150"));
    const Result r = invoicecalc::calculate(in);
    QCOMPARE(r.text(QStringLiteral("txtImporto01")), QStringLiteral("-5,00"));
    QCOMPARE(totals(r), (QStringList{"-5,00", "-1,10", "-6,10", "0,00", "-6,10"}));
  }

  void taxableAtFour() {
    Input in;
    in.percIva = QStringLiteral("4");
    line(in, 1, QString(), QStringLiteral("10,125"));
    QCOMPARE(totals(invoicecalc::calculate(in)), (QStringList{"10,13", "0,41", "10,53", "0,00", "10,53"}));
  }

  void unreadableRateStopsAfterTheLines() {
    Input in;
    in.percIva = QStringLiteral("2,2,2");
    line(in, 1, QStringLiteral("2"), QStringLiteral("3"));
    const Result r = invoicecalc::calculate(in);
    QCOMPARE(r.stoppedAt, QStringLiteral("txtPercIva"));
    QCOMPARE(r.text(QStringLiteral("txtImporto01")), QStringLiteral("6,00"));
    QCOMPARE(totals(r), (QStringList{"0,00", "0,00", "0,00", "0,00", "0,00"}));
  }

  void unreadablePriceStopsItsLine() {
    Input in;
    in.percIva = QStringLiteral("22");
    for (int n = 1; n <= 30; ++n) {
      line(in, n, QStringLiteral("1"), QStringLiteral("2"));
      in.lines[std::size_t(n - 1)].importo = QStringLiteral("old");
    }
    line(in, 7, QString(), QStringLiteral("1,2,3"));
    const Result r = invoicecalc::calculate(in);
    QCOMPARE(r.stoppedAt, QStringLiteral("txtPrezzo07"));
    for (int n = 1; n <= 6; ++n) QCOMPARE(r.text(invoicecalc::lineControl("txtImporto", n)), QStringLiteral("2,00"));
    QCOMPARE(r.text(QStringLiteral("txtQuant07")), QStringLiteral("1"));
    for (int n = 7; n <= 30; ++n) QVERIFY(r.text(invoicecalc::lineControl("txtImporto", n)).isNull());
    QCOMPARE(totals(r), (QStringList{"0,00", "0,00", "0,00", "0,00", "0,00"}));
  }

  void whereOtherStopsHappen() {
    Input in;
    line(in, 2, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1,,"));
    QCOMPARE(invoicecalc::calculate(in).stoppedAt, QStringLiteral("txtPercSconto02"));
    line(in, 2, QStringLiteral("x"), QStringLiteral("1"));
    QCOMPARE(invoicecalc::calculate(in).stoppedAt, QStringLiteral("txtQuant02"));
    // An amount label that cannot be read back: the quantity of its line.
    Input label;
    label.lines[4].importo = QStringLiteral("abc");
    QCOMPARE(invoicecalc::calculate(label).stoppedAt, QStringLiteral("txtQuant05"));
    // Amounts of 10^15 and more are out of range: the quantity of their line.
    Input big;
    line(big, 3, QStringLiteral("999999"), QStringLiteral("9999999999"));
    const Result r = invoicecalc::calculate(big);
    QCOMPARE(r.stoppedAt, QStringLiteral("txtQuant03"));
    QVERIFY(r.text(QStringLiteral("txtImporto03")).isNull());
    // A sum out of range: the last line added.
    Input sum;
    for (int n : {4, 8}) sum.lines[std::size_t(n - 1)].importo = QStringLiteral("999999999999999");
    QCOMPARE(invoicecalc::calculate(sum).stoppedAt, QStringLiteral("txtQuant08"));
  }
};

QTEST_GUILESS_MAIN(TestInvoiceCalc)
#include "test_invoicecalc.moc"
