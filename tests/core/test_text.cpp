#include <QTest>

#include "core/text.h"

class TestText : public QObject {
  Q_OBJECT
 private slots:
  void cp1252RoundTrip() {
    const QString s = QStringLiteral("S\u00ec \u20ac \u201cx\u201d \u00e8\u00c8");
    const QByteArray b = text::toCp1252(s);
    QCOMPARE(b, QByteArray("S\xEC \x80 \x93x\x94 \xE8\xC8"));
    QCOMPARE(text::fromCp1252(b), s);
    // Outside the code page: one '?' per character, astral ones included.
    QCOMPARE(text::toCp1252(QStringLiteral("\u0142\U0001F600")), QByteArray("??"));
  }

  void trimAndCase_data() {
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("trimmed");
    QTest::addColumn<QString>("upper");
    QTest::addRow("blanks and controls") << QStringLiteral("\t  Rossi \r\n\x01") << QStringLiteral("Rossi") << QStringLiteral("\t  ROSSI \r\n\x01");
    QTest::addRow("accents untouched") << QStringLiteral("citt\u00e0 \u00e8") << QStringLiteral("citt\u00e0 \u00e8") << QStringLiteral("CITT\u00e0 \u00e8");
    QTest::addRow("non-breaking space kept") << QStringLiteral("\u00a0x\u00a0") << QStringLiteral("\u00a0x\u00a0") << QStringLiteral("\u00a0X\u00a0");
    QTest::addRow("empty") << QString() << QString() << QString();
  }
  void trimAndCase() {
    QFETCH(QString, in);
    QFETCH(QString, trimmed);
    QFETCH(QString, upper);
    QCOMPARE(text::trim(in), trimmed);
    QCOMPARE(text::upperAscii(in), upper);
    QCOMPARE(text::lowerAscii(text::upperAscii(in)), text::lowerAscii(in));
  }

  void copiesAndPadding() {
    QCOMPARE(text::leftCopy(QStringLiteral("abc"), 5), QStringLiteral("abc"));
    QCOMPARE(text::leftCopy(QStringLiteral("abcdef"), 2), QStringLiteral("ab"));
    QCOMPARE(text::midCopy(QStringLiteral("abcdef"), 2, 3), QStringLiteral("bcd"));
    QCOMPARE(text::midCopy(QStringLiteral("abc"), 4, 1), QString());
    QCOMPARE(text::rightCopy(QStringLiteral("abcdef"), 2), QStringLiteral("ef"));
    QCOMPARE(text::padToWidth(QStringLiteral("  Rossi "), 8), QStringLiteral("Rossi   "));
    QCOMPARE(text::padToWidth(QStringLiteral("Bianchi Mario"), 7), QStringLiteral("Bianchi"));
    QVERIFY(text::isAllDigits(QString()));
    QVERIFY(text::isAllDigits(QStringLiteral("0123456789")));
    QVERIFY(!text::isAllDigits(QStringLiteral("12a")));
    QVERIFY(!text::isAllDigits(QStringLiteral("\u0661")));  // Arabic-Indic one is not a digit here
  }

  void listOrderFoldsOnlyAsciiLetters() {
    QVERIFY(text::compareListText(QStringLiteral("abc"), QStringLiteral("ABD")) < 0);
    QCOMPARE(text::compareListText(QStringLiteral("rossi"), QStringLiteral("ROSSI")), 0);
    QVERIFY(text::compareListText(QStringLiteral("\u00e8"), QStringLiteral("\u00c8")) != 0);
    QVERIFY(text::compareListText(QStringLiteral("Z"), QStringLiteral("a_")) > 0);
    QVERIFY(text::compareListText(QStringLiteral("ab"), QStringLiteral("abc")) < 0);
  }
};

QTEST_GUILESS_MAIN(TestText)
#include "test_text.moc"
