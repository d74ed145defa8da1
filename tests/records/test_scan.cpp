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
#include "records/hugepages.h"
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

  // The numbers the parts gathered, as take() got them, in `parts` stretches; visits stop at
  // `stopAt`.
  ListRead gather(int parts, qint64 stopAt, QList<qint64>& taken, int* takes = nullptr) {
    ArchiveFile f;
    if (!f.openPath(path_, layout_.size())) return ListRead::NoAccess;
    taken.clear();
    if (takes) *takes = 0;
    return scanGathered<Part>(
        f, path_, layout_, f.count(),
        [&](Part& part, const Record& rec, qint64 n) {
          if (rec.text(0).toLongLong() == n) part.seen << n;
          return n != stopAt;
        },
        [&](Part& part) {
          if (takes) ++*takes;
          taken += part.seen;
          return true;
        },
        std::vector<Part>(std::size_t(parts)));
  }

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    path_ = dir_.filePath(QStringLiteral("a.dat"));
  }

  // Stretches read at once come back in file order, every record once, however many there are.
  void stretchesGatherInFileOrder() {
    writeArchive(5000);
    QList<qint64> all;
    for (qint64 n = 1; n <= 5000; ++n) all << n;
    for (int parts : {1, 2, 3, 7}) {
      QList<qint64> taken;
      QCOMPARE(gather(parts, 0, taken), ListRead::Done);
      QCOMPARE(taken, all);
    }
  }

  // A stretch that ends the scan ends it for those after it: they are not taken.
  void aStopEndsTheLaterStretches() {
    writeArchive(3000);
    QList<qint64> taken;
    int takes = 0;
    // Stretches of 1500, 1000 and 500: the stop falls in the second, whose records up to the stop
    // are taken.
    QCOMPARE(gather(3, 2000, taken, &takes), ListRead::Done);
    QCOMPARE(takes, 2);
    QCOMPARE(taken.size(), 2000);
    QCOMPARE(taken.last(), 2000);
  }

  // A stretch that cannot open the archive again ends read failed, and the gathered scan ends
  // with it: the parts after it are not taken.
  void aStretchThatCannotOpenEndsTheScan() {
    writeArchive(3000);
    ArchiveFile f;
    QVERIFY(f.openPath(path_, layout_.size()));
    const QString notAFile = dir_.path();  // a folder is opened as no archive
    std::vector<int> visits(3, 0);
    const std::vector<ListRead> ends = scanInStretches(f, notAFile, layout_, 3000, 3, [&](int k, const Record&, qint64) {
      ++visits[std::size_t(k)];
      return true;
    });
    QCOMPARE(ends, (std::vector<ListRead>{ListRead::ReadFailed, ListRead::ReadFailed, ListRead::Done}));
    QCOMPARE(visits, (std::vector<int>{0, 0, 500}));
    int takes = 0;
    const ListRead r = scanGathered<Part>(
        f, notAFile, layout_, f.count(), [](Part&, const Record&, qint64) { return true; },
        [&](Part&) {
          ++takes;
          return true;
        },
        std::vector<Part>(3));
    QCOMPARE(r, ListRead::ReadFailed);
    QCOMPARE(takes, 1);
  }

  // The processors the process may run on are read from its affinity; a single one reads in one
  // part, several in four parts each.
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
    const int parts = records::parallelParts(1'000'000'000, 1);
    QCOMPARE(sched_setaffinity(0, sizeof all, &all), 0);
    QCOMPARE(processors, 1);
    QCOMPARE(parts, 1);
    if (CPU_COUNT(&all) > 1) QCOMPARE(records::parallelParts(1'000'000'000, 1), std::min(32, 4 * CPU_COUNT(&all)));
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

  // Freed huge blocks are handed out again, split and joined, never two live blocks sharing a byte,
  // each written whole without touching another's.
  void keptHugeBlocksNeverOverlap() {
    constexpr std::size_t mb = 1 << 20;
    struct Live {
      unsigned char* at;
      std::size_t bytes;
      unsigned char mark;
    };
    std::vector<Live> live;
    unsigned char mark = 0;
    const auto take = [&](std::size_t bytes) {
      auto* p = static_cast<unsigned char*>(records::allocateHuge(bytes));
      QCOMPARE(reinterpret_cast<std::uintptr_t>(p) % (2 * mb), std::uintptr_t(0));
      std::memset(p, ++mark, bytes);
      live.push_back({p, bytes, mark});
    };
    const auto giveBack = [&](std::size_t i) {
      records::freeHuge(live[i].at, live[i].bytes);
      live.erase(live.begin() + qsizetype(i));
    };
    records::keepTouched(6 * mb);
    // Three blocks carved from the kept one (the last first), given back in orders that join them
    // to the block before, after, and both: the whole is handed out again in one piece.
    for (const std::array<std::size_t, 3>& order : {std::array<std::size_t, 3>{1, 0, 0}, {0, 1, 0}}) {
      for (int i = 0; i < 3; ++i) take(2 * mb);
      unsigned char* const first = live[2].at;
      for (std::size_t i : order) giveBack(i);
      take(6 * mb);
      QCOMPARE(live.back().at, first);
      giveBack(0);
    }
    // Sizes that split kept blocks, frees that join neighbours, and one past what is kept.
    for (std::size_t bytes : {mb, 3 * mb, std::size_t{100}, 2 * mb, 40 * mb, 5 * mb}) take(bytes);
    giveBack(1);
    giveBack(2);
    take(4 * mb);
    giveBack(0);
    take(2 * mb);
    take(mb);
    giveBack(2);
    take(6 * mb);
    for (const Live& l : live)
      for (std::size_t i = 0; i < l.bytes; i += 4096) QCOMPARE(l.at[i], l.mark);
    for (const Live& a : live)
      for (const Live& b : live)
        if (&a != &b) QVERIFY(a.at + a.bytes <= b.at || b.at + b.bytes <= a.at);
    while (!live.empty()) giveBack(live.size() - 1);
  }

  // A criterion occurs, lower-cased as typed (A-Z only), in the lower-cased text as stored: the
  // filter gives what the texts give, in both codings, whatever the characters.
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
