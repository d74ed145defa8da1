#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include "records/listlines.h"
#include "records/recordlist.h"
#include "core/archive.h"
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

  // A scan of an archive of many blocks visits every record once, in file order, with its number;
  // it ends where the visitor stops it, and a file found shorter than counted ends it with a read
  // failure after the records that were there.
  void scansManyBlocks() {
    static constexpr Layout<1> l{{{{"N", 999}}}, FieldCoding::ZeroTerminated};
    const RecordLayout layout(l);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.dat"));
    constexpr int kRecords = 1500;  // about six blocks
    {
      QFile f(path);
      QVERIFY(f.open(QIODevice::WriteOnly));
      Record r(layout);
      for (int i = 1; i <= kRecords; ++i) {
        r.setText(0, QString::number(i));
        f.write(r.bytes());
      }
    }
    const auto scan = [&](qint64 stopAt, qint64 cutTo, QList<qint64>& seen) {
      ArchiveFile f;
      if (!f.openPath(path, layout.size())) return ListRead::NoAccess;
      seen.clear();
      return scanArchive(f, layout, [&](const Record& rec, qint64 n) {
        if (n == 1 && cutTo) QFile::resize(path, cutTo * layout.size());  // counted whole, cut while read
        if (rec.text(0).toLongLong() == n) seen << n;
        return n != stopAt;
      });
    };
    QList<qint64> seen, all;
    for (qint64 n = 1; n <= kRecords; ++n) all << n;
    QCOMPARE(scan(0, 0, seen), ListRead::Done);
    QCOMPARE(seen, all);
    QCOMPARE(scan(700, 0, seen), ListRead::Done);
    QCOMPARE(seen, all.mid(0, 700));
    QCOMPARE(scan(0, 1000, seen), ListRead::ReadFailed);
    QCOMPARE(seen, all.mid(0, 1000));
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
