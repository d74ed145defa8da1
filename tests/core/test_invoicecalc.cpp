/*
 * Tests invoicecalc::calculate, which reads the texts of an invoice card and returns what to write
 * back. That output covers per-line amounts, quantity and price defaults, a rate default, five
 * totals, and stoppedAt naming the first field it could not read. Each test fills an Input through
 * line, runs calculate and inspects the Result through at, text and totals. Numbers use a comma as
 * the decimal separator. The totals come in this order: taxable, VAT, taxable plus VAT, exempt,
 * document.
 */
#include <QTest>

#include "core/invoicecalc.h"

using invoice::Column;
using invoice::lineField;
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
  // Copies the totals into a QStringList so they can be compared with a list literal in one
  // QCOMPARE.
  static QStringList totals(const Result& r) { return QStringList(r.totals.begin(), r.totals.end()); }
  // What the run gave line n: its amount, or its quantity or price default.
  static const invoicecalc::LineResult& at(const Result& r, int n) { return r.lines[std::size_t(n - 1)]; }
  static QString text(const std::optional<QString>& written) { return written.value_or(QStringLiteral("<none>")); }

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
    QCOMPARE(text(at(r, 1).importo), QStringLiteral("22,50"));
    QCOMPARE(text(at(r, 2).importo), QStringLiteral("10,125"));
    QCOMPARE(text(at(r, 3).importo), QStringLiteral("0,00"));
    QCOMPARE(text(at(r, 4).importo), QStringLiteral("5,00"));
    QCOMPARE(text(at(r, 2).quant), QStringLiteral("1"));
    QCOMPARE(text(at(r, 3).prezzo), QStringLiteral("0,00"));
    QVERIFY(!at(r, 5).importo);
    QVERIFY(!r.percIva);  // the rate was there
    // The taxable sum 32,625 shows as 32,63, and its 22 % VAT of 7,1775 shows as 7,18. The third
    // total shows 39,80 from the unrounded 39,8025, not 32,63 + 7,18.
    QCOMPARE(totals(r), (QStringList{"32,63", "7,18", "39,80", "5,00", "44,80"}));
  }

  void lineAmounts_data() {
    QTest::addColumn<QString>("q");
    QTest::addColumn<QString>("p");
    QTest::addColumn<QString>("s");
    QTest::addColumn<QString>("amount");
    // Amounts keep up to four decimals and at least two: 25 shows as 25,00, and 0,0625 halved to
    // 0,03125 shows as 0,0313.
    QTest::addRow("four decimals half up") << "2,5" << "4,4445" << "" << "11,1113";
    QTest::addRow("small") << "1,5" << "0,0015" << "" << "0,0022";
    QTest::addRow("discount 15") << "3" << "1,3333" << "15" << "3,3999";
    QTest::addRow("0,03125") << "1" << "0,0625" << "50" << "0,0313";
    QTest::addRow("discount 100") << "4" << "7" << "100" << "0,00";
    QTest::addRow("whole") << "2" << "12,5" << "" << "25,00";
    // A discount of blanks only is treated as no discount.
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
    QCOMPARE(text(at(r, 9).importo), amount);
  }

  void emptyInvoice() {
    Input in;
    in.lines[2].importo = QStringLiteral("7,00");  // an old amount is summed, not rewritten
    in.lines[3].sconto = QStringLiteral("50");     // a discount alone is ignored
    const Result r = invoicecalc::calculate(in);
    QVERIFY(r.finished());
    // An empty rate is written back as "0".
    QCOMPARE(text(r.percIva), QStringLiteral("0"));
    QVERIFY(!at(r, 3).importo);
    // Nothing written into any line: the rate and the five totals only.
    for (int n = 1; n <= 30; ++n) QVERIFY(!at(r, n).quant && !at(r, n).prezzo && !at(r, n).importo);
    QCOMPARE(totals(r), (QStringList{"7,00", "0,00", "7,00", "0,00", "7,00"}));
    in.lines[2].importo.clear();
    QCOMPARE(totals(invoicecalc::calculate(in)), (QStringList{"0,00", "0,00", "0,00", "0,00", "0,00"}));
  }

  void negativeDiscountRoundsSymmetrically() {
    Input in;
    in.percIva = QStringLiteral("22");
    line(in, 1, QStringLiteral("1"), QStringLiteral("10,00"), QStringLiteral("150"));
    const Result r = invoicecalc::calculate(in);
    // 10,00 less 150 % gives -5,00. Its VAT of -1,10 mirrors what +5,00 would give.
    QCOMPARE(text(at(r, 1).importo), QStringLiteral("-5,00"));
    QCOMPARE(totals(r), (QStringList{"-5,00", "-1,10", "-6,10", "0,00", "-6,10"}));
  }

  void taxableAtFour() {
    Input in;
    in.percIva = QStringLiteral("4");
    line(in, 1, QString(), QStringLiteral("10,125"));
    // 10,125 at 4 % gives VAT 0,405, so taxable plus VAT is 10,53. Summing the rounded 10,13 and
    // 0,41 would give 10,54.
    QCOMPARE(totals(invoicecalc::calculate(in)), (QStringList{"10,13", "0,41", "10,53", "0,00", "10,53"}));
  }

  void unreadableRateStopsAfterTheLines() {
    Input in;
    in.percIva = QStringLiteral("2,2,2");
    line(in, 1, QStringLiteral("2"), QStringLiteral("3"));
    const Result r = invoicecalc::calculate(in);
    // Line amounts are still computed and returned, but all totals stay at zero.
    QCOMPARE(r.stoppedAt, invoicecalc::kPercIva);
    QCOMPARE(text(at(r, 1).importo), QStringLiteral("6,00"));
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
    QCOMPARE(r.stoppedAt, lineField(Column::Prezzo, 7));
    for (int n = 1; n <= 6; ++n) QCOMPARE(text(at(r, n).importo), QStringLiteral("2,00"));
    QCOMPARE(text(at(r, 7).quant), QStringLiteral("1"));
    for (int n = 7; n <= 30; ++n) QVERIFY(!at(r, n).importo);
    QCOMPARE(totals(r), (QStringList{"0,00", "0,00", "0,00", "0,00", "0,00"}));
  }

  void whereOtherStopsHappen() {
    Input in;
    // The same Input is reused: the second line call resets the discount to empty, so the quantity
    // "x" becomes the next stop.
    line(in, 2, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1,,"));
    QCOMPARE(invoicecalc::calculate(in).stoppedAt, lineField(Column::PercSconto, 2));
    line(in, 2, QStringLiteral("x"), QStringLiteral("1"));
    QCOMPARE(invoicecalc::calculate(in).stoppedAt, lineField(Column::Quant, 2));
    // An amount label that cannot be read back: the quantity of its line.
    Input label;
    label.lines[4].importo = QStringLiteral("abc");
    QCOMPARE(invoicecalc::calculate(label).stoppedAt, lineField(Column::Quant, 5));
    // Amounts of 10^15 and more are out of range: the quantity of their line.
    Input big;
    // 999999 × 9999999999 is about 10^16, past the 10^15 limit.
    line(big, 3, QStringLiteral("999999"), QStringLiteral("9999999999"));
    const Result r = invoicecalc::calculate(big);
    QCOMPARE(r.stoppedAt, lineField(Column::Quant, 3));
    QVERIFY(!at(r, 3).importo);
    // A sum out of range: the last line added.
    Input sum;
    // Each amount alone is in range, but their sum of about 2 × 10^15 is not.
    for (int n : {4, 8}) sum.lines[std::size_t(n - 1)].importo = QStringLiteral("999999999999999");
    QCOMPARE(invoicecalc::calculate(sum).stoppedAt, lineField(Column::Quant, 8));
  }

  // The limit holds for each total as it is shown: rounded to two decimals and written with fifteen
  // significant digits, from 999999999999999,5 up a total would read "1E15,00". Amounts of a taxable
  // line 1 and an exempt line 2 as their labels hold them.
  void totalsAtTheLimit_data() {
    QTest::addColumn<QString>("taxable");
    QTest::addColumn<QString>("exempt");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<int>("stoppedAt");  // the field, or -1 when the run finishes
    QTest::addColumn<QString>("document");
    const int atTaxable = lineField(Column::Quant, 1), atLast = lineField(Column::Quant, 2);
    QTest::addRow("document just below") << "999999999999999" << "0,4" << "" << -1 << "999999999999999,00";
    QTest::addRow("document at the half") << "999999999999999" << "0,5" << "" << atLast << "0,00";
    QTest::addRow("document just below 10^15") << "999999999999999" << "0,9" << "" << atLast << "0,00";
    QTest::addRow("document at 10^15") << "999999999999999" << "1" << "" << atLast << "0,00";
    QTest::addRow("vat included at the half") << "999999999999999" << "" << "0,00000000000006" << atTaxable << "0,00";
    QTest::addRow("vat included below") << "999999999999999" << "" << "0,00000000000004" << -1 << "999999999999999,00";
    QTest::addRow("negative at the half") << "-999999999999999" << "-0,5" << "" << atLast << "0,00";
  }
  void totalsAtTheLimit() {
    QFETCH(QString, taxable);
    QFETCH(QString, exempt);
    QFETCH(QString, rate);
    QFETCH(int, stoppedAt);
    QFETCH(QString, document);
    Input in;
    in.lines[0].importo = taxable;
    in.lines[1].importo = exempt;
    in.lines[1].esente = true;
    in.percIva = rate;
    const Result r = invoicecalc::calculate(in);
    // value_or(-1) turns a finished run into -1 so it can match the int column.
    QCOMPARE(r.stoppedAt.value_or(-1), stoppedAt);
    QCOMPARE(r.totals[4], document);
    // No total may reach the exponent form a wider value would produce.
    for (const QString& t : r.totals) QVERIFY(!t.contains(QLatin1Char('E')));
  }
};

QTEST_GUILESS_MAIN(TestInvoiceCalc)
#include "test_invoicecalc.moc"
