/*
 * Tests the text helpers that convert between QString and the Windows-1252 code page and that
 * shape fixed-width text. Conversion must round-trip every byte and turn each character outside
 * the code page into one '?'. fitsCp1252 must agree with whether a round trip changes a string.
 * Other tests hold trimming and case changes to ASCII, check copies and padding that cut or fill
 * to a width, CodePageLine building byte lines piece by piece, and compareListText, which folds
 * only ASCII letters.
 */
#include <QTest>

#include "core/text.h"

class TestText : public QObject {
  Q_OBJECT
 private slots:
  void cp1252RoundTrip() {
    const QString s = QStringLiteral("S\u00ec \u20ac \u201cx\u201d \u00e8\u00c8");
    const QByteArray b = text::toCp1252(s);
    // Each character becomes one byte: ì 0xEC, € 0x80, the curly quotes 0x93 and 0x94, è 0xE8 and
    // È 0xC8.
    QCOMPARE(b, QByteArray("S\xEC \x80 \x93x\x94 \xE8\xC8"));
    QCOMPARE(text::fromCp1252(b), s);
    // Outside the code page: one '?' per character, astral ones included.
    QCOMPARE(text::toCp1252(QStringLiteral("\u0142\U0001F600")), QByteArray("??"));
  }

  // Every byte comes back as it was read, the five the code page leaves undefined included.
  void everyByteSurvivesDecodeAndEncode() {
    QByteArray all(256, '\0');
    // The array holds every byte value 0 to 255, once each.
    for (int b = 0; b < 256; ++b) all[b] = char(b);
    const QString decoded = text::fromCp1252(all);
    QCOMPARE(decoded.size(), 256);
    QCOMPARE(text::toCp1252(decoded), all);
    QVERIFY(text::fitsCp1252(decoded));
    // The five undefined bytes decode to the code point with the same number, which is why
    // encoding can bring them back.
    for (char16_t c : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) QCOMPARE(decoded.at(c).unicode(), c);
  }

  void whatTheCodePageHolds_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fits");
    QTest::addRow("accents and euro") << QStringLiteral("\u00f2\u00e8\u20ac\u2122 S\u00ec") << true;
    // U+0081 and U+009D fit because they are what undefined bytes decode to, while U+0080 does
    // not, since byte 0x80 decodes to the euro sign.
    QTest::addRow("undefined bytes' characters") << QStringLiteral("\u0081\u009d") << true;
    QTest::addRow("Polish") << QStringLiteral("\u017b\u00f3\u0142\u0107") << false;
    QTest::addRow("Cyrillic") << QStringLiteral("\u041e\u0442\u0447\u0451\u0442") << false;
    QTest::addRow("CJK") << QStringLiteral("\u6771\u4eac") << false;
    QTest::addRow("outside the BMP") << QStringLiteral("a\U0001F600") << false;
    QTest::addRow("lone surrogate") << QString(QChar(0xD800)) << false;
    QTest::addRow("other C1 control") << QStringLiteral("\u0080") << false;
  }
  void whatTheCodePageHolds() {
    QFETCH(QString, text);
    QFETCH(bool, fits);
    QCOMPARE(text::fitsCp1252(text), fits);
    // What fits comes back unchanged; what does not is exactly what encoding would alter.
    QCOMPARE(text::fromCp1252(text::toCp1252(text)) == text, fits);
  }

  void trimAndCase_data() {
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("trimmed");
    QTest::addColumn<QString>("upper");
    // trim strips tabs, spaces, CR, LF and the control character at both ends, while upperAscii
    // changes only the letters a to z.
    QTest::addRow("blanks and controls") << QStringLiteral("\t  Rossi \r\n\x01") << QStringLiteral("Rossi") << QStringLiteral("\t  ROSSI \r\n\x01");
    QTest::addRow("accents untouched") << QStringLiteral("citt\u00e0 \u00e8") << QStringLiteral("citt\u00e0 \u00e8") << QStringLiteral("CITT\u00e0 \u00e8");
    // The non-breaking space is not trimmed.
    QTest::addRow("non-breaking space kept") << QStringLiteral("\u00a0x\u00a0") << QStringLiteral("\u00a0x\u00a0") << QStringLiteral("\u00a0X\u00a0");
    QTest::addRow("empty") << QString() << QString() << QString();
  }
  void trimAndCase() {
    QFETCH(QString, in);
    QFETCH(QString, trimmed);
    QFETCH(QString, upper);
    QCOMPARE(text::trim(in), trimmed);
    QCOMPARE(text::upperAscii(in), upper);
    // Lowering after uppering gives the same as lowering alone, so both case functions touch the
    // same letters.
    QCOMPARE(text::lowerAscii(text::upperAscii(in)), text::lowerAscii(in));
  }

  void copiesAndPadding() {
    // A count longer than the text gives the whole text, not padding.
    QCOMPARE(text::leftCopy(QStringLiteral("abc"), 5), QStringLiteral("abc"));
    QCOMPARE(text::leftCopy(QStringLiteral("abcdef"), 2), QStringLiteral("ab"));
    // The start is 1-based: from 2, three characters give "bcd", and a start past the end gives
    // empty text.
    QCOMPARE(text::midCopy(QStringLiteral("abcdef"), 2, 3), QStringLiteral("bcd"));
    QCOMPARE(text::midCopy(QStringLiteral("abc"), 4, 1), QString());
    QCOMPARE(text::rightCopy(QStringLiteral("abcdef"), 2), QStringLiteral("ef"));
    // padToWidth trims first, then fills or cuts: 5 letters plus 3 spaces make 8, and 13
    // characters are cut to 7.
    QCOMPARE(text::padToWidth(QStringLiteral("  Rossi "), 8), QStringLiteral("Rossi   "));
    QCOMPARE(text::padToWidth(QStringLiteral("Bianchi Mario"), 7), QStringLiteral("Bianchi"));
    QString line = QStringLiteral("Cel. ");
    // appendPadded also trims, so " 333 " becomes "333" plus 2 spaces; width 0 appends nothing.
    text::appendPadded(line, QStringLiteral(" 333 "), 5);
    text::appendPadded(line, QStringLiteral("Bianchi Mario"), 7);
    text::appendPadded(line, QStringLiteral("x"), 0);
    QCOMPARE(line, QStringLiteral("Cel. 333  Bianchi"));
    // Empty text counts as all digits, and only ASCII 0 to 9 count as digits.
    QVERIFY(text::isAllDigits(QString()));
    QVERIFY(text::isAllDigits(QStringLiteral("0123456789")));
    QVERIFY(!text::isAllDigits(QStringLiteral("12a")));
    QVERIFY(!text::isAllDigits(QStringLiteral("\u0661")));  // Arabic-Indic one is not a digit here
  }

  // A line built piece by piece holds every piece's bytes, whatever its length, cut or padded.
  void codePageLinePieces() {
    QByteArray source;
    for (int i = 0; i < 40; ++i) source.append(char('a' + i % 26));
    text::CodePageLine line;
    QByteArray expected;
    // n runs from 0 to 40, covering empty pieces, pieces shorter than 20, exactly 20, and longer
    // ones cut to 20.
    for (int n = 0; n <= 40; ++n) {
      line.append(QByteArrayView(source).first(n));
      expected.append(source.first(n));
      line.appendPadded(QByteArrayView(source).first(n), 20);
      expected.append(source.first(std::min(n, 20)).leftJustified(20, ' '));
    }
    QCOMPARE(line.view().toByteArray(), expected);
  }

  void listOrderFoldsOnlyAsciiLetters() {
    QVERIFY(text::compareListText(QStringLiteral("abc"), QStringLiteral("ABD")) < 0);
    QCOMPARE(text::compareListText(QStringLiteral("rossi"), QStringLiteral("ROSSI")), 0);
    QVERIFY(text::compareListText(QStringLiteral("\u00e8"), QStringLiteral("\u00c8")) != 0);
    // After folding, 'Z' compares with 'A' and sorts after it, whatever follows in the other
    // string.
    QVERIFY(text::compareListText(QStringLiteral("Z"), QStringLiteral("a_")) > 0);
    // A string sorts before a longer one that begins with it.
    QVERIFY(text::compareListText(QStringLiteral("ab"), QStringLiteral("abc")) < 0);
  }
};

QTEST_GUILESS_MAIN(TestText)
#include "test_text.moc"
