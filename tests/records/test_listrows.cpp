#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include "core/archive.h"
#include "../support/descriptors.h"
#include "core/text.h"
#include "records/listrows.h"
#include "records/recordlist.h"

namespace {

// A 280-byte record: two short fields in padded columns and a long one at the end of the line; and
// a fourth the line never reads.
constexpr Layout<4> kLayout{{{{"A", 40}, {"B", 40}, {"C", 200}, {"D", 20}}}, FieldCoding::ZeroTerminated};
const RecordLayout& layout() {
  static const RecordLayout l{kLayout};
  return l;
}

constexpr LineColumn kColumns[] = {{"A: ", 0, 12}, {" B: ", 1, 6}, {" | ", 2, 0}};
void testLine(const Record& rec, text::CodePageLine& out) { appendColumns(rec, out, kColumns); }

bool isEven(const Record& rec) { return rec.text(2).size() % 2 == 0; }
bool isRare(const Record& rec) { return rec.text(0) == QLatin1String("zeta") && rec.text(1) == QLatin1String("zeta"); }

// A summary's pick: D holds the amount; "stop" in A ends the read, "mark" in B marks the record.
RowStep pickAmount(const Record& rec, RowValues& values) {
  if (rec.text(0) == QLatin1String("stop")) return RowStep::Stop;
  values.marked = rec.text(1) == QLatin1String("mark");
  values.amounts[0] = rec.trimmedBytes(3);
  values.amounts[1] = rec.trimmedBytes(3);
  return rec.text(0) == QLatin1String("skip") ? RowStep::Skip : RowStep::Keep;
}

struct Fields {
  QString a, b, c, d;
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
      r.setText(3, x.d);
      f.write(r.bytes());
    }
  }

  // `table`: the line given as its table of columns, its rows keyed by the columns' texts.
  RecordList list(bool sorted, bool table = false) const {
    const QString path = path_;
    RecordList l = RecordList::atPath([path] { return path; }, layout(), &testLine, {0, 1, 2}, QStringLiteral("T"));
    if (table) l.withLine(&testLine, kColumns);
    if (!sorted) l.inFileOrder();
    return l;
  }

  // The rows a list reads against a plain reading of the file: every record taken, its line
  // written, then a plain stable sort by the list order. The same lines, in the same order, from
  // the same records, one by one and all at once.
  void readsAsThePlainReading(bool sorted, const RecordTest& accept, bool table = false) {
    QFile f(path_);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QList<std::pair<QString, qint64>> expected;
    qint64 n = 0;
    for (QByteArray bytes = f.read(layout().size()); bytes.size() == layout().size(); bytes = f.read(layout().size())) {
      const Record rec(layout(), bytes);
      ++n;
      if (!accept || accept(rec)) expected.append({lineText(&testLine, rec), n});
    }
    if (sorted)
      std::stable_sort(expected.begin(), expected.end(),
                       [](const auto& a, const auto& b) { return text::compareListText(a.first, b.first) < 0; });
    ListRows rows;
    QCOMPARE(readListRows(list(sorted, table), accept, rows), ListRead::Done);
    QCOMPARE(rows.size(), expected.size());
    for (qsizetype r = 0; r < rows.size(); ++r) {
      QCOMPARE(rows.line(r), expected.at(r).first);
      QCOMPARE(rows.number(r), expected.at(r).second);
    }
    QStringList all;
    for (const auto& e : expected) all << e.first;
    QCOMPARE(rows.lines().toStringList(), all);
  }

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    path_ = dir_.filePath(QStringLiteral("Lista.pro"));
  }

  void readsAsThePlainReading_data() {
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("alphabet");  // how many of the texts below the fields draw from
    QTest::addColumn<bool>("sorted");
    QTest::addColumn<int>("filter");  // 0: none, 1: about half the records, 2: few of them
    QTest::addColumn<bool>("table");  // keyed by the line's columns, without their labels
    // Few texts: most lines alike in the whole of the sort's key (the line's first 96 characters,
    // or the columns' first 64), ties settled by the number after them, within a chunk and across
    // chunks; case folded, euro signs, blanks and short lines among them.
    QTest::newRow("ties, sorted") << 3000 << 3 << true << 0 << false;
    QTest::newRow("ties, filtered") << 3000 << 3 << true << 1 << false;
    QTest::newRow("ties, keyed by the table") << 3000 << 3 << true << 0 << true;
    QTest::newRow("many texts, sorted") << 3000 << 12 << true << 0 << false;
    QTest::newRow("file order, filtered") << 3000 << 12 << false << 1 << false;
    QTest::newRow("few rows of many records") << 3000 << 12 << true << 2 << false;
    QTest::newRow("few rows of several chunks") << 60000 << 12 << true << 2 << false;
    // Large enough to be read in several chunks and merged in several parts.
    QTest::newRow("several chunks") << 60000 << 12 << true << 0 << false;
    QTest::newRow("several chunks, filtered") << 60000 << 12 << true << 1 << false;
    QTest::newRow("several chunks, file order") << 60000 << 12 << false << 0 << false;
    QTest::newRow("several chunks, keyed by the table") << 60000 << 12 << true << 1 << true;
    QTest::newRow("one record") << 1 << 12 << true << 0 << false;
    // Texts alike in their first letters, apart a few columns in.
    QTest::newRow("alike starts") << 60000 << 14 << true << 0 << false;
    QTest::newRow("alike starts, keyed by the table") << 60000 << 14 << true << 0 << true;
  }

  void readsAsThePlainReading() {
    QFETCH(int, records);
    QFETCH(int, alphabet);
    QFETCH(bool, sorted);
    QFETCH(int, filter);
    QFETCH(bool, table);
    static const QStringList texts{QStringLiteral("rossi"), QStringLiteral("Rossi"),  QStringLiteral("ROSSI "),
                                   QStringLiteral("\u20ac uno"), QStringLiteral("\u00ff"), QString(),
                                   QStringLiteral("b"),          QStringLiteral("Bianchi"), QStringLiteral("a b c"),
                                   QStringLiteral("zeta"),       QStringLiteral("\u00e0"), QStringLiteral("Verdi & C."),
                                   QStringLiteral("Rossa"),      QStringLiteral("Biancheria")};
    QRandomGenerator random(records * 31 + alphabet);
    QList<Fields> in;
    for (int i = 0; i < records; ++i) {
      const auto pick = [&] { return texts.at(int(random.bounded(alphabet))); };
      // The long field's text padded to 68 characters: its line's 96th is the last before the number.
      in.append({pick(), pick(), QStringLiteral("%1 %2").arg(pick(), -68).arg(random.bounded(50)), QString()});
    }
    writeArchive(in);
    readsAsThePlainReading(sorted, filter == 0 ? RecordTest() : filter == 1 ? RecordTest(&isEven) : RecordTest(&isRare),
                           table);
  }

  // Lines that share long beginnings, end where others go on, differ only in case or in the
  // characters of the code page's upper half, whose order is not their bytes' (the euro sign,
  // 0x80, comes after every accented letter), in one chunk or in several; and lines unlike all the
  // others anywhere in the file.
  void theOrderOfAnyLines_data() {
    QTest::addColumn<int>("records");
    QTest::addColumn<bool>("table");
    QTest::newRow("one chunk") << 3000 << false;
    QTest::newRow("several chunks") << 60000 << false;
    QTest::newRow("several chunks, keyed by the table") << 60000 << true;
  }
  void theOrderOfAnyLines() {
    QFETCH(int, records);
    QFETCH(bool, table);
    const QStringList alphabet{QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("b"), QStringLiteral(" "),
                               QStringLiteral("\u20ac"), QStringLiteral("\u00e8"), QStringLiteral("\u0160"),
                               QStringLiteral("\u2019"), QStringLiteral("\u00ff"), QStringLiteral("Z")};
    QRandomGenerator random{quint32(records)};
    QList<Fields> in;
    for (int i = 0; i < records; ++i) {
      // Up to 124 characters: lines end before the key's end, at it, and after it.
      QString c = QStringLiteral("2024").left(int(random.bounded(5))) + QString(int(random.bounded(80)), u'x');
      for (int n = int(random.bounded(14)); n > 0; --n) c += alphabet.at(int(random.bounded(alphabet.size())));
      // B fills its column: a key that cut a column short would lose its last character.
      in.append({QStringLiteral("Studio"), QString::number(i % 7).rightJustified(6, u'0'), c, QString()});
    }
    in[1234].a = QStringLiteral("STUDIO");
    in[2345].a = QStringLiteral("Studia");
    in[records - 1].a = QStringLiteral("S");
    writeArchive(in);
    readsAsThePlainReading(true, RecordTest(), table);
  }

  // What a fill read stays as it was read: another program renaming a record, appending one and
  // cutting the archive changes no line, order or number, and no descriptor on the archive is left
  // open.
  void aFilledListIsASnapshot() {
    QList<Fields> in;
    for (int i = 0; i < 60000; ++i)
      in.append({QStringLiteral("n%1").arg((i * 7919) % 60000, 5, 10, QLatin1Char('0')), QStringLiteral("b"),
                 QString::number(i), QStringLiteral("unread")});
    writeArchive(in);
    for (const bool sorted : {true, false}) {
      ListRows rows;
      QCOMPARE(readListRows(list(sorted), RecordTest(), rows), ListRead::Done);
      QCOMPARE(descriptors::openOn(path_), 0);
      QStringList before;
      for (qsizetype r = 0; r < rows.size(); ++r) before << rows.line(r);
      {
        QFile f(path_);
        QVERIFY(f.open(QIODevice::ReadWrite));
        Record r(layout());
        r.setText(0, QStringLiteral("renamed"));
        QVERIFY(f.seek(qint64(rows.number(5) - 1) * layout().size()));
        f.write(r.bytes());
        QVERIFY(f.seek(f.size()));
        f.write(r.bytes());
        QVERIFY(f.resize(10 * layout().size()));
      }
      QCOMPARE(rows.size(), 60000);
      for (qsizetype r = 0; r < rows.size(); ++r) QCOMPARE(rows.line(r), before.at(r));
      QCOMPARE(rows.lines().toStringList(), before);
      writeArchive(in);
    }
  }

  // A read that meets the archive shorter than it was counted says it failed, never that it read
  // the whole; what it read before stays.
  void anArchiveCutWhileReadFails() {
    QList<Fields> in;
    for (int i = 0; i < 60000; ++i) in.append({QString::number(i), QStringLiteral("b"), QString(), QString()});
    writeArchive(in);
    struct Seen {
      qint64 last = 0;
    };
    std::vector<Seen> chunks;
    const auto note = [](const Record&, qint64 n, Seen& s) {
      s.last = n;
      return true;
    };
    QCOMPARE(scanChunks<Seen>(path_, layout(), 60000, note, chunks), ListRead::Done);
    QCOMPARE(chunks.back().last, 60000);
    // Counted as 60,000, found with 50,000 by the chunk that reads the end.
    QVERIFY(QFile::resize(path_, qint64(50000) * layout().size()));
    QCOMPARE(scanChunks<Seen>(path_, layout(), 60000, note, chunks), ListRead::ReadFailed);
    QVERIFY(chunks.back().last <= 50000);
  }

  // A summary's reading: amounts added in file order, a record whose amount is no number left out
  // of rows and totals alike, a mark seen on any record read, and a stop that ends the read there,
  // keeping the rows and sums before it, in one chunk or in several.
  void sumsWhatItLists_data() {
    QTest::addColumn<int>("records");
    QTest::newRow("one chunk") << 2000;
    QTest::newRow("several chunks") << 60000;
  }
  void sumsWhatItLists() {
    QFETCH(int, records);
    QList<Fields> in;
    for (int i = 0; i < records; ++i) in.append({QStringLiteral("r"), QString(), QString::number(i), QStringLiteral("0,1")});
    in[3].d = QStringLiteral("x");  // no number
    in[4].a = QStringLiteral("skip");
    in[5].b = QStringLiteral("mark");
    in[5].a = QStringLiteral("skip");
    writeArchive(in);
    ListRows rows;
    RowSums sums;
    sums.count = 2;
    QCOMPARE(readListRows(list(false), RowPick(&pickAmount), rows, sums), ListRead::Done);
    QCOMPARE(rows.size(), records - 3);
    double expected = 0;
    for (int i = 0; i < records - 3; ++i) expected += 0.1;
    QCOMPARE(sums.sums[0], expected);
    QVERIFY(sums.added[0] && sums.added[1] && !sums.added[2]);
    QVERIFY(sums.marked);
    QVERIFY(!sums.stopped);

    in[records - 100].a = QStringLiteral("stop");
    writeArchive(in);
    sums = RowSums();
    sums.count = 1;
    QCOMPARE(readListRows(list(true), RowPick(&pickAmount), rows, sums), ListRead::Done);
    QVERIFY(sums.stopped);
    QCOMPARE(rows.size(), records - 100 - 3);
  }

  void aMissingArchiveIsAnEmptyList() {
    QFile::remove(path_);
    ListRows rows;
    QCOMPARE(readListRows(list(true), RecordTest(), rows), ListRead::Done);
    QCOMPARE(rows.size(), 0);
    QVERIFY(rows.lines().isEmpty());
    QVERIFY(QFile::exists(path_));
  }

  // Whether any record passes, over an archive read in several chunks: none, or one wherever it
  // is (the last record, the first, one chunk's last, or several).
  void findsARecordInAnyChunk() {
    const QList<QList<int>> cases{{}, {59999}, {0}, {14999}, {20000, 59000}};
    for (const QList<int>& hits : cases) {
      QList<Fields> in(60000, Fields{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QString()});
      for (const int h : hits) in[h] = {QStringLiteral("zeta"), QStringLiteral("zeta"), QStringLiteral("c"), QString()};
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

  void linesGivenAsTexts() {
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
