#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sched.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "core/archive.h"
#include "core/text.h"
#include "records/criteria.h"
#include "records/recordfunction.h"
#include "records/scan.h"
#include "records/workers.h"

namespace {

constexpr Layout<1> kLayout{{{{"N", 99}}}, FieldCoding::ZeroTerminated};
constexpr Layout<1> kCountedLayout{{{{"N", 20}}}, FieldCoding::Counted};

bool isEven(const Record& rec) { return rec.text(0).toInt() % 2 == 0; }
bool isMultiple(const Record& rec, const int& of) { return rec.text(0).toInt() % of == 0; }

}  // namespace

class TestScan : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;
  QString path_;
  RecordLayout layout_{kLayout};
  RecordLayout countedLayout_{kCountedLayout};

  void writeArchive(int records) {
    QFile f(path_);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    Record r(layout_);
    for (int i = 1; i <= records; ++i) {
      r.setText(0, QString::number(i));
      f.write(r.bytes());
    }
  }

  struct Part {
    QList<qint64> seen;
  };

  static bool note(const Record& rec, const qint64& stopAt, qint64 n, Part& part) {
    if (rec.text(0).toLongLong() == n) part.seen << n;
    return n != stopAt;
  }

  // The numbers the chunks gathered, in the order they came back; visits stop at `stopAt`.
  ListRead gather(qint64 count, qint64 stopAt, QList<qint64>& taken, int* chunks = nullptr) {
    std::vector<Part> parts;
    const ListRead r = scanChunks<Part>(path_, layout_, count, ChunkVisit<Part>(&note, stopAt), parts);
    taken.clear();
    for (const Part& p : parts) taken += p.seen;
    if (chunks) *chunks = int(parts.size());
    return r;
  }

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    path_ = dir_.filePath(QStringLiteral("a.dat"));
  }

  // Chunks read at once come back in file order, every record once; a chunk that ends the scan
  // ends it for those after it, which are not taken.
  void chunksGatherInFileOrder() {
    writeArchive(130000);  // 13 MB: a chunk for each processor, up to three
    QList<qint64> all;
    for (qint64 n = 1; n <= 130000; ++n) all << n;
    QList<qint64> taken;
    int chunks = 0;
    QCOMPARE(gather(130000, 0, taken, &chunks), ListRead::Done);
    QCOMPARE(taken, all);
    QCOMPARE(chunks, std::min(3, records::processorCount()));
    QCOMPARE(gather(130000, 70000, taken, &chunks), ListRead::Done);
    QCOMPARE(taken, all.mid(0, 70000));
    QCOMPARE(gather(0, 0, taken, &chunks), ListRead::Done);
    QCOMPARE(chunks, 0);
  }

  // A chunk that cannot open the archive ends read failed, and the chunks after it are not taken;
  // each chunk's end is called once, on what it gathered.
  void aChunkThatCannotOpenEndsTheScan() {
    writeArchive(3000);
    std::vector<int> visits(3, 0), ended(3, 0);
    const auto visit = [&](int k, const Record&, qint64) {
      ++visits[std::size_t(k)];
      return true;
    };
    std::vector<ListRead> ends = records::readChunks(path_, layout_, 3000, 3, visit, [&](int k) { ++ended[std::size_t(k)]; });
    QCOMPARE(ends, (std::vector<ListRead>(3, ListRead::Done)));
    QCOMPARE(visits, (std::vector<int>{1000, 1000, 1000}));
    QCOMPARE(ended, (std::vector<int>{1, 1, 1}));
    const QString notAFile = dir_.path();  // a folder is opened as no archive
    ends = records::readChunks(notAFile, layout_, 3000, 3, visit, [](int) {});
    QCOMPARE(ends, (std::vector<ListRead>(3, ListRead::ReadFailed)));
  }

  // The processors the process may run on are read from its affinity; a single one reads in one
  // part, several in one part each.
  void partsFollowTheAffinity() {
    cpu_set_t all;
    CPU_ZERO(&all);
    QCOMPARE(sched_getaffinity(0, sizeof all, &all), 0);
    QCOMPARE(records::processorCount(), CPU_COUNT(&all));
    int first = 0;
    while (!CPU_ISSET(first, &all)) ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    QCOMPARE(sched_setaffinity(0, sizeof one, &one), 0);
    const int processors = records::processorCount();
    const int parts = records::chunkCount(1'000'000'000, 1);
    QCOMPARE(sched_setaffinity(0, sizeof all, &all), 0);
    QCOMPARE(processors, 1);
    QCOMPARE(parts, 1);
    if (CPU_COUNT(&all) > 1) QCOMPARE(records::chunkCount(1'000'000'000, 1), std::min(32, CPU_COUNT(&all)));
  }

  // Every part runs once, whatever the pool has free.
  void everyPartRunsOnce() {
    for (int parts : {1, 3, 16, 64}) {
      std::vector<int> runs(std::size_t(parts), 0);
      records::runInParallel(parts, [&](int k) { ++runs[std::size_t(k)]; });
      QCOMPARE(std::count(runs.begin(), runs.end(), 1), qsizetype(parts));
    }
  }

  // A test of a record keeps the values it was made with, not the variables they came from.
  void testsKeepTheirValues() {
    Record r(layout_);
    r.setText(0, QStringLiteral("12"));
    const RecordTest even = &isEven;
    QVERIFY(even(r));
    int of = 5;
    const RecordTest multiple(&isMultiple, of);
    of = 3;
    QVERIFY(!multiple(r));
    QVERIFY(!RecordTest());
    CriteriaFilter filter;
    filter.add(0, QStringLiteral("2"));
    const RecordTest criteria(&CriteriaFilter::matchesAll, filter);
    filter.add(0, QStringLiteral("9"));
    QVERIFY(criteria(r));
    QVERIFY(!filter.matches(r));
  }

  void criteriaMatchAsTheirTexts_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    const QString stored[] = {QStringLiteral("Rossi Mario"), QStringLiteral("ROSSI"), QStringLiteral("  Citt\u00c0 di Castello  "),
                              QStringLiteral("Caff\u00e8 \u20ac 5"), QStringLiteral("\u0081 byte"), QString()};
    const QString typed[] = {QStringLiteral("rossi"), QStringLiteral("Rossi "), QStringLiteral("ROSSI"),
                             QStringLiteral("citt\u00e0"), QStringLiteral("CITT\u00c0"), QStringLiteral("  di  "),
                             QStringLiteral("\u20ac"), QStringLiteral("caff\u00c8"), QStringLiteral("\u0081"),
                             QStringLiteral("\u2192"), QStringLiteral("castello  ")};
    for (const QString& s : stored)
      for (const QString& t : typed) QTest::addRow("%s | %s", qPrintable(s), qPrintable(t)) << s << t;
  }
  void criteriaMatchAsTheirTexts() {
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    for (const RecordLayout* l : {&layout_, &countedLayout_}) {
      Record r(*l);
      r.setText(0, stored);
      CriteriaFilter filter;
      filter.add(0, typed);
      QCOMPARE(filter.matches(r), text::lowerAscii(r.storedText(0)).contains(text::lowerAscii(typed)));
    }
  }
};

QTEST_GUILESS_MAIN(TestScan)
#include "test_scan.moc"
