#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <limits>

#include "core/archive.h"
#include "core/text.h"
#include "records/listrows.h"
#include "records/recordlist.h"

namespace {

// A 280-byte record: two short fields in padded columns and a long one at the end of the line.
constexpr Layout<3> kLayout{{{{"A", 40}, {"B", 40}, {"C", 200}}}, FieldCoding::ZeroTerminated};
const RecordLayout& layout() {
  static const RecordLayout l{kLayout};
  return l;
}

void testLineStart(const Record& rec, text::CodePageLine& out, qsizetype enough) {
  out.append("A: ");
  rec.appendPadded(out, 0, 12);
  if (out.size() >= enough) return;
  out.append(" B: ");
  rec.appendPadded(out, 1, 6);
  if (out.size() >= enough) return;
  out.append(" | ");
  rec.appendText(out, 2);
}

QString testLine(const Record& rec) {
  text::CodePageLine out;
  testLineStart(rec, out, std::numeric_limits<qsizetype>::max());
  return text::fromCp1252(out.data(), out.size());
}

bool isEven(const Record& rec) { return rec.text(2).size() % 2 == 0; }
bool isRare(const Record& rec) { return rec.text(0) == QLatin1String("zeta") && rec.text(1) == QLatin1String("zeta"); }

struct Fields {
  QString a, b, c;
};

}  // namespace

class TestListRows : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;
  QString path_;

  void writeArchive(const QList<Fields>& records) {
    QFile f(path_);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    Record r(layout());
    for (const Fields& x : records) {
      r.clear();
      r.setText(0, x.a);
      r.setText(1, x.b);
      r.setText(2, x.c);
      f.write(r.bytes());
    }
  }

  // Sorted lists put in order by their lines' starts too, when `withStart`.
  RecordList list(bool sorted, bool withStart = false) const {
    const QString path = path_;
    RecordList l = RecordList::atPath([path] { return path; }, layout(), &testLine, QStringLiteral("T"));
    if (!sorted) l.inFileOrder();
    if (withStart) l.withStart(&testLineStart);
    return l;
  }

  // The rows read as a list reads them, against the lines built whole and sorted: the same lines,
  // in the same order, from the same records, one by one and all at once.
  void readsAsTheBuiltLines(bool sorted, const RecordTest& accept) {
    ListLines lines;
    QList<qint64> numbers;
    QCOMPARE(readListLines(list(sorted), accept, lines, &numbers), ListRead::Done);
    for (const bool withStart : {false, true}) {
      ListRows rows;
      QCOMPARE(readListRows(list(sorted, withStart), accept, rows), ListRead::Done);
      QCOMPARE(rows.size(), lines.size());
      for (qsizetype r = 0; r < rows.size(); ++r) {
        QCOMPARE(rows.line(r), lines.at(r));
        QCOMPARE(rows.number(r), numbers.at(r));
      }
      QVERIFY(!rows.isEmpty());
      QCOMPARE(rows.lines().toStringList(), lines.toStringList());
      QCOMPARE(rows.line(rows.size() - 1), lines.at(lines.size() - 1));
    }
  }

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    path_ = dir_.filePath(QStringLiteral("Lista.pro"));
  }

  void readsAsTheBuiltLines_data() {
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("alphabet");  // how many of the texts below the fields draw from
    QTest::addColumn<bool>("sorted");
    QTest::addColumn<int>("filter");  // 0: none, 1: about half the records, 2: few of them
    // Few texts: most lines alike in their first columns, ties settled by the long field; case
    // folded, characters past Latin-1 and short lines among them.
    QTest::newRow("ties, sorted") << 3000 << 3 << true << 0;
    QTest::newRow("ties, filtered") << 3000 << 3 << true << 1;
    QTest::newRow("many texts, sorted") << 3000 << 12 << true << 0;
    QTest::newRow("file order, filtered") << 3000 << 12 << false << 1;
    QTest::newRow("few rows of many records") << 3000 << 12 << true << 2;
    // Large enough to be read in several stretches and merged in several.
    QTest::newRow("several stretches") << 40000 << 12 << true << 0;
    QTest::newRow("several stretches, filtered") << 40000 << 12 << true << 1;
    QTest::newRow("one record") << 1 << 12 << true << 0;
    // Texts alike in their first letters, apart a few columns in.
    QTest::newRow("alike starts") << 40000 << 14 << true << 0;
  }

  void readsAsTheBuiltLines() {
    QFETCH(int, records);
    QFETCH(int, alphabet);
    QFETCH(bool, sorted);
    QFETCH(int, filter);
    static const QStringList texts{QStringLiteral("rossi"), QStringLiteral("Rossi"),  QStringLiteral("ROSSI "),
                                   QStringLiteral("\u20ac uno"), QStringLiteral("\u00ff"), QString(),
                                   QStringLiteral("b"),          QStringLiteral("Bianchi"), QStringLiteral("a b c"),
                                   QStringLiteral("zeta"),       QStringLiteral("\u00e0"), QStringLiteral("Verdi & C."),
                                   QStringLiteral("Rossa"),      QStringLiteral("Biancheria")};
    QRandomGenerator random(records * 31 + alphabet);
    QList<Fields> in;
    for (int i = 0; i < records; ++i) {
      const auto pick = [&] { return texts.at(int(random.bounded(alphabet))); };
      in.append({pick(), pick(), QStringLiteral("%1 %2").arg(pick()).arg(random.bounded(50))});
    }
    writeArchive(in);
    readsAsTheBuiltLines(sorted, filter == 0 ? RecordTest() : filter == 1 ? RecordTest(&isEven) : RecordTest(&isRare));
  }

  // A record unlike every sampled one in a column they all share, or unlike only in case: the list
  // is still in order, and alike lines keep their records in file order, read in one stretch or in
  // several. Long last fields put every key column inside the lines.
  void aLineUnlikeTheSample_data() {
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("distinct");  // how many different last fields
    QTest::addColumn<bool>("longLines");
    QTest::newRow("one stretch") << 5000 << 5000 << false;
    QTest::newRow("one stretch, alike lines") << 5000 << 50 << false;
    QTest::newRow("several stretches, alike lines") << 40000 << 50 << false;
    QTest::newRow("one stretch, long lines") << 5000 << 5000 << true;
    QTest::newRow("several stretches, long lines") << 40000 << 500 << true;
  }
  void aLineUnlikeTheSample() {
    QFETCH(int, records);
    QFETCH(int, distinct);
    QFETCH(bool, longLines);
    QList<Fields> in;
    for (int i = 0; i < records; ++i) {
      const int last = i % distinct;
      in.append({QStringLiteral("Studio"), QString::number(i % 7),
                 longLines ? QStringLiteral("%1").arg(last * 7919, 7, 10, QLatin1Char('0')).repeated(6) : QString::number(last)});
    }
    in[1234].a = QStringLiteral("STUDIO");  // alike where the sample agrees, but for the case
    in[2345].a = QStringLiteral("Studia");
    in[4321].a = QStringLiteral("S");
    writeArchive(in);
    readsAsTheBuiltLines(true, RecordTest());
  }

  // Lines apart in a column by characters the keys pack alike (past Latin-1, or U+00FF), and apart
  // again after it: the later column must not decide.
  void charactersPastLatin1_data() {
    QTest::addColumn<int>("records");
    QTest::newRow("one stretch") << 3000;
    QTest::newRow("several stretches") << 40000;
  }
  void charactersPastLatin1() {
    QFETCH(int, records);
    static const QStringList firsts{QStringLiteral("\u20ac"), QStringLiteral("\u0160"), QStringLiteral("\u00ff"),
                                    QStringLiteral("\u2013"), QStringLiteral("\u2019"), QStringLiteral("a")};
    QRandomGenerator random{quint32(records)};
    QList<Fields> in;
    for (int i = 0; i < records; ++i)
      in.append({firsts.at(int(random.bounded(6))) + QChar(u'A' + int(random.bounded(26))),
                 QString::number(random.bounded(10)), QString::number(i)});
    writeArchive(in);
    readsAsTheBuiltLines(true, RecordTest());
  }

  // Records appended by another program while a list is read (here, as its reading begins): the
  // list holds the records counted as it began, in order, and writes nowhere else.
  void anArchiveGrowingWhileRead() {
    QList<Fields> in;
    for (int i = 0; i < 3000; ++i) in.append({QString::number(i % 17), QStringLiteral("b"), QString::number(i)});
    writeArchive(in);
    ListLines lines;
    QList<qint64> numbers;
    QCOMPARE(readListLines(list(true), RecordTest(), lines, &numbers), ListRead::Done);
    RowReading reading;
    reading.begin = [this](int, qint64) {
      QFile f(path_);
      QVERIFY(f.open(QIODevice::Append));
      Record r(layout());
      for (int i = 0; i < 3000; ++i) {
        r.clear();
        r.setText(0, QStringLiteral("0"));
        f.write(r.bytes());
      }
    };
    reading.pick = [](int, const Record&) { return RowPick::Keep; };
    ListRows rows;
    QCOMPARE(readListRows(list(true, true), rows, reading), ListRead::Done);
    QCOMPARE(rows.size(), lines.size());
    for (qsizetype r = 0; r < rows.size(); ++r) QCOMPARE(rows.number(r), numbers.at(r));
    QCOMPARE(rows.lines().toStringList(), lines.toStringList());
  }

  void aMissingArchiveIsAnEmptyList() {
    QFile::remove(path_);
    ListRows rows;
    QCOMPARE(readListRows(list(true), RecordTest(), rows), ListRead::Done);
    QCOMPARE(rows.size(), 0);
    QVERIFY(rows.lines().isEmpty());
    QVERIFY(QFile::exists(path_));
  }

  // Whether any record passes, over an archive read in several stretches: none, or one wherever it
  // is (the last record, the first, one stretch's last, or several).
  void findsARecordInAnyStretch() {
    const QList<QList<int>> cases{{}, {59999}, {0}, {14999}, {20000, 59000}};
    for (const QList<int>& hits : cases) {
      QList<Fields> in(60000, Fields{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
      for (const int h : hits) in[h] = {QStringLiteral("zeta"), QStringLiteral("zeta"), QStringLiteral("c")};
      writeArchive(in);
      bool found = !hits.isEmpty();
      QCOMPARE(findListRecord(list(true), RecordTest(&isRare), found), ListRead::Done);
      QCOMPARE(found, !hits.isEmpty());
    }
    QFile::remove(path_);
    bool found = true;
    QCOMPARE(findListRecord(list(true), RecordTest(&isRare), found), ListRead::Done);
    QVERIFY(!found);
    QVERIFY(QFile::exists(path_));
  }

  void linesBuiltAlready() {
    const ListRows rows(ListLines(QStringList{QStringLiteral("uno"), QStringLiteral("due")}), {7, 9});
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.line(1), QStringLiteral("due"));
    QCOMPARE(rows.number(0), 7);
    QCOMPARE(rows.number(2), 0);
    QCOMPARE(rows.line(2), QString());
  }
};

QTEST_GUILESS_MAIN(TestListRows)
#include "test_listrows.moc"
