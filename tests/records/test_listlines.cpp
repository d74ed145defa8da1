#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

#include "records/listlines.h"
#include "core/text.h"

class TestListLines : public QObject {
  Q_OBJECT

 private slots:
  // Lines come back exactly as added, those the code page cannot hold too, in any order given.
  void linesReadBackAsAdded() {
    const QStringList in{QStringLiteral("Tot. \u20ac 12,50"), QString(), QStringLiteral("\u0081 undefined byte"),
                         QStringLiteral("fuori \u2192 codice"), QStringLiteral("astral \U0001F600"),
                         QString(3 << 20, u'x')};  // longer than a block
    ListLines lines(in);
    QCOMPARE(lines.size(), in.size());
    QCOMPARE(lines.toStringList(), in);

    // Lines given in the code page read back as their bytes decode, beside lines given as texts,
    // across blocks of every size.
    ListLines mixed;
    QStringList expected;
    for (int i = 0; i < 3000; ++i) {
      const QByteArray bytes = "riga " + QByteArray::number(i) + " \x80 \x81 \xe8" + QByteArray(i % 700, 'y');
      mixed.appendCodePage(bytes);
      expected << text::fromCp1252(bytes);
      mixed.append(in[i % 5]);
      expected << in[i % 5];
    }
    // An empty line given in the code page may come with no bytes at all.
    mixed.appendCodePage(QByteArrayView());
    expected << QString();
    QCOMPARE(mixed.toStringList(), expected);
  }

  // A grid sorted by a column: dates and times as keys of digits by their characters, other texts
  // by the collation ignoring case; alike keys keep their rows' order.
  void gridRowsInOrder() {
    QCOMPARE(gridOrder({QStringLiteral("202401151030"), QStringLiteral("202301010000"), QString(),
                        QStringLiteral("202401151030"), QStringLiteral("2024")}),
             (QList<qsizetype>{2, 1, 4, 0, 3}));
    QCOMPARE(gridOrder({QStringLiteral("verdi"), QStringLiteral("Bianchi"), QStringLiteral("rossi"),
                        QStringLiteral("BIANCHI")}),
             (QList<qsizetype>{1, 3, 2, 0}));
  }

  void findsInTheStore() {
    const ListLines lines(QStringList{QStringLiteral("Rossi \u20ac 10"), QStringLiteral("Verdi"),
                                      QStringLiteral("ROSSI \u2192")});
    QCOMPARE(findNextLine(lines, 0, QStringLiteral("rossi"), QString()), 0);
    QCOMPARE(findNextLine(lines, 0, QStringLiteral("rossi"), QStringLiteral("rossi")), 2);
    QCOMPARE(findNextLine(lines, 2, QStringLiteral("\u2192"), QStringLiteral("\u2192")), 2);
    QCOMPARE(findNextLine(lines, 0, QStringLiteral("\u20ac 10"), QString()), 0);
    QCOMPARE(findNextLine(lines, 0, QStringLiteral("bianchi"), QString()), -1);
  }
};

QTEST_GUILESS_MAIN(TestListLines)
#include "test_listlines.moc"
