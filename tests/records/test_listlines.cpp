#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include "records/recordlist.h"
#include "core/archive.h"
#include "core/text.h"

class TestListLines : public QObject {
  Q_OBJECT

  // sortListLines against a stable sort by compareListText, the record numbers moving with their
  // lines: equal lines keep their first order, so every number still names its own line.
  static void sortsAsReference(const QStringList& in) {
    QStringList expected = in;
    std::stable_sort(expected.begin(), expected.end(),
                     [](const QString& a, const QString& b) { return text::compareListText(a, b) < 0; });
    ListLines lines(in);
    QList<qint64> numbers;
    for (qsizetype i = 0; i < in.size(); ++i) numbers << i + 1;
    sortListLines(lines, &numbers);
    QCOMPARE(lines.toStringList(), expected);
    for (qsizetype k = 0; k < numbers.size(); ++k) {
      QCOMPARE(in.at(numbers.at(k) - 1), expected.at(k));
      if (k > 0 && expected.at(k) == expected.at(k - 1)) QVERIFY(numbers.at(k) > numbers.at(k - 1));
    }
  }

 private slots:
  // Lines come back exactly as added, those the code page cannot hold too, in any order given.
  void linesReadBackAsAdded() {
    const QStringList in{QStringLiteral("Tot. \u20ac 12,50"), QString(), QStringLiteral("\u0081 undefined byte"),
                         QStringLiteral("fuori \u2192 codice"), QStringLiteral("astral \U0001F600"),
                         QString(3 << 20, u'x')};  // longer than a block
    ListLines lines(in);
    QCOMPARE(lines.size(), in.size());
    QCOMPARE(lines.toStringList(), in);
    lines.reorder({5, 3, 0, 1, 4, 2});
    QCOMPARE(lines.toStringList(), (QStringList{in[5], in[3], in[0], in[1], in[4], in[2]}));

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
    QCOMPARE(mixed.toStringList(), expected);
  }

  // The list order over lines that share long beginnings, end where others go on, hold a zero
  // character where another ends, differ only in case or sit outside the code page.
  void sortsAsTheListOrder() {
    const QStringList alphabet{QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("b"), QStringLiteral(" "),
                               QString(QChar(0)), QStringLiteral("\u20ac"), QStringLiteral("\u00e8"),
                               QStringLiteral("\u2192"), QStringLiteral("Z")};
    QRandomGenerator random(7);
    for (int round = 0; round < 40; ++round) {
      const QString shared = QStringLiteral("ID: 2024").left(random.bounded(9)) + QString(random.bounded(12), u'x');
      QStringList in;
      for (int i = 0; i < 300; ++i) {
        QString l = shared;
        for (int n = random.bounded(14); n > 0; --n) l += alphabet.at(random.bounded(alphabet.size()));
        in << l;
      }
      sortsAsReference(in);
      if (QTest::currentTestFailed()) return;
    }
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

  // A list long enough to be sorted in stretches at once, with runs of equal keys across the
  // stretches' ends, sorts as the whole list would.
  void longListSortsAsOne() {
    QRandomGenerator random(11);
    QStringList in;
    // Three stretches: merged in two rounds, one with a stretch left alone.
    for (int i = 0; i < 110000; ++i)
      in << QStringLiteral("ID: 2024%1 tail %2").arg(random.bounded(40), 2, 10, QLatin1Char('0')).arg(random.bounded(500));
    sortsAsReference(in);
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
