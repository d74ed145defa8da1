#pragma once
// What the benchmarks share. A bench writes its archive of generated records, copies it in one
// piece into a program folder (a file written one record at a time reads slower from the cache
// than a copy of the same bytes, and the program's archives are files like the copy), and times a
// plain block read of the copy: the yardstick. Each step then runs in a fresh process of the same
// executable (the bench re-runs itself with --child), in a fresh window, from the user's command
// (the click that opens or fills the window) to the window filled and painted once; and once more
// over an empty archive, the cost of the window itself; the yardstick is timed again before each
// of those runs. A line gives the medians, the goal and whether it is met.
//   bench_<name> [records] [runs] [archive]   (records: 100,000 by default; runs: 9; archive: the
//   plan's archives in turn, or only the one of that index from 0)
// To profile one step: `bench_<name> --place DIR [records] [archive]` leaves the copied archive in DIR, and
// `bench_<name> --child STEP DIR` runs step STEP (from 0) over it once and prints its figures.
#include <QAbstractButton>
#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <initializer_list>
#include <random>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

#include "common/forms.h"
#include "common/handback.h"
#include "common/ui.h"
#include "core/programfolder.h"
#include "platform/messages.h"
#include "platform/shell.h"
#include "records/scan.h"

namespace bench {

// What the generated archives are made of, so that they look like an office's rather than a
// sample: several years around today, names and codes of varied lengths in no order, and a few
// percent of lines unlike the rest anywhere in the file (empty fields, texts as long as the field,
// accents and the code page's own characters, codes of another shape). A list tuned to the sample
// alone would pass here and fail in the office. Seeded, so the archive of one day is the same from
// run to run; the dates follow the real today, as the program's clock does.
class Office {
 public:
  explicit Office(unsigned seed = 49) : rng_(seed) {}

  int below(int n) { return int(rng_() % unsigned(n)); }
  bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
  // A record unlike the rest: about one in thirty.
  bool odd() { return chance(1.0 / 30); }
  QString pick(std::initializer_list<const char*> texts) {
    return QString::fromUtf8(texts.begin()[below(int(texts.size()))]);
  }

  static QDate today() { return QDate::currentDate(); }
  // A day from 2021 to 2027, two in five within a month of today, where an office's diary is full.
  QDate date() {
    if (chance(0.4)) return today().addDays(below(61) - 30);
    const QDate first(2021, 1, 1);
    return first.addDays(below(int(first.daysTo(QDate(2027, 12, 31))) + 1));
  }
  // A day of this year, two in five within a month of today.
  QDate dateThisYear() {
    const QDate first(today().year(), 1, 1);
    if (chance(0.4)) return std::clamp(today().addDays(below(61) - 30), first, QDate(today().year(), 12, 31));
    return first.addDays(below(first.daysInYear()));
  }
  // A day of `year`, or now and then of another year from 2021 to 2027 (entered late, or early).
  QDate dateIn(int year) {
    if (chance(0.1)) year = 2021 + below(7);
    const QDate first(year, 1, 1);
    return first.addDays(below(first.daysInYear()));
  }

  QString surname() {
    return pick({"Rossi", "Bianchi", "Verdi", "Esposito", "Romano", "Colombo", "Ricci", "Marino", "Greco", "Bruno",
                 "Gallo", "Conti", "De Luca", "Mancini", "Costa", "Giordano", "Rizzo", "Lombardi", "Moretti", "Fo",
                 "D'Amico", "Dell'Acqua", "Lo Russo", "Nicol\u00f2", "Sant\u00e0", "Papadopoulos", "Li", "Zanin",
                 "Barbieri Della Gherardesca", "Ferr\u00e0", "Ca' Foscari", "M\u00fcller", "Ngom"});
  }
  QString forename() {
    return pick({"Mario", "Anna", "Luca", "Sara", "Paolo", "Giulia", "Francesco", "Maria Grazia", "Ugo", "Ilaria",
                 "Gian Luca", "Chiara", "Andrea", "Noemi", "Niccol\u00f2", "Bo", "Elisabetta", "Jos\u00e9",
                 "Pier Francesco", "Zo\u00eb"});
  }
  // A client as a desk types it: "Surname Forename" mostly, a firm now and then.
  QString client() {
    if (chance(0.2))
      return pick({"Studio ", "Impresa edile ", "Bar ", "Ferramenta ", "Societ\u00e0 agricola "}) + surname() +
             pick({" s.r.l.", " & Figli", " s.n.c.", " S.p.A.", ""});
    return surname() + QLatin1Char(' ') + forename();
  }
  QString town() {
    return pick({"Roma", "Milano", "Napoli", "Torino", "Bologna", "Firenze", "Bari", "Citt\u00e0 di Castello", "Forl\u00ec",
                 "Aosta", "Reggio nell'Emilia", "San Giovanni in Persiceto", "Cant\u00f9", "Bra", "Roma"});
  }
  // An amount as typed: "1234,50", short or long.
  QString amount() {
    const int cents = below(chance(0.7) ? 50000 : 5000000);
    return QStringLiteral("%1,%2").arg(cents / 100).arg(cents % 100, 2, 10, QLatin1Char('0'));
  }
  // An odd line's text in place of `usual`: empty, as long as the field, or with accents and the
  // code page's characters (the euro sign, typographic quotes and dashes).
  QString oddly(const QString& usual, int width) {
    switch (below(4)) {
      case 0: return {};
      case 1: return QString(usual + QStringLiteral(" ")).repeated(width / std::max<qsizetype>(1, usual.size() + 1) + 1).left(width);
      case 2: return QStringLiteral("\u201c%1\u201d \u2013 \u20ac 1.250,00 gi\u00e0 versati, \u00c8 l\u2019unico\u2026").arg(usual);
      default: return QStringLiteral("  ") + usual.toUpper() + QStringLiteral(" \u0152\u00e9\u00e0\u00f9\u00ec\u00f2 \u00df");
    }
  }

 private:
  std::mt19937 rng_;
};

// A step's goal: within `readFactor` plain reads of the archive plus the same window's time over an
// empty archive, or under `ms` milliseconds; and, when set, a peak memory under `mb`.
struct Goal {
  double readFactor = 0;
  double ms = 0;
  double mb = 0;
};
inline Goal timesRead(double f, double mb = 0) { return {f, 0, mb}; }
inline Goal under(double ms, double mb = 0) { return {0, ms, mb}; }

// The windows the event loop has painted since the watch was last cleared. A step's time ends at
// the program's own paint after the command: a grab would paint the whole window a second time,
// into fresh memory, which no user waits for.
class PaintWatch : public QObject {
 public:
  static PaintWatch& instance() {
    static PaintWatch* const watch = [] {
      auto* w = new PaintWatch;
      QCoreApplication::instance()->installEventFilter(w);
      return w;
    }();
    return *watch;
  }
  void clear() { painted_.clear(); }
  // What the program left for the event loop (the delayed layout, the scroll bars, the repaint)
  // run as the program runs it; whether it painted `window`.
  bool eventsPaint(const QWidget* window) {
    QCoreApplication::processEvents();
    return painted_.contains(window);
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint && o->isWidgetType()) painted_.insert(static_cast<QWidget*>(o)->window());
    return false;
  }

 private:
  QSet<const QWidget*> painted_;
};

// A change made before the command (a window shown, criteria typed), on screen as the user sees it
// before the command.
inline void settle(QWidget* window) {
  PaintWatch::instance().clear();
  if (!PaintWatch::instance().eventsPaint(window)) window->grab();
}

inline void onScreen(QWidget* window) {
  window->show();
  settle(window);
}

// The clock of one step in its child process.
class Probe {
 public:
  // The user's click or key.
  void command() {
    PaintWatch::instance().clear();
    clock_.start();
  }
  // The window on screen with its lines: the command's work, then the event loop's, which paints
  // the window, list included. A window it does not paint fails the step.
  void painted(const QWidget* window, qsizetype lines) {
    const bool shown = PaintWatch::instance().eventsPaint(window);
    stop(lines);
    if (!shown) {
      std::fputs("the event loop did not paint the window after the command\n", stderr);
      ms_ = -1;
    }
  }
  // A command that leaves the window as it was (a file written): its work, then the event loop's.
  void done(qsizetype lines) {
    QCoreApplication::processEvents();
    stop(lines);
  }
  double ms() const { return ms_; }
  qsizetype lines() const { return lines_; }

 private:
  void stop(qsizetype lines) {
    ms_ = double(clock_.nsecsElapsed()) / 1e6;
    lines_ = lines;
  }

  QElapsedTimer clock_;
  double ms_ = -1;
  qsizetype lines_ = 0;
};

// A window that its command creates and shows, and that fills as it is shown.
template <typename Make>
void open(Probe& p, Make make) {
  p.command();
  auto* w = make();
  w->show();
  p.painted(w, w->model()->rowCount());
}

// A window on screen with `typed` in its criteria (index, text), then the click on `button`.
template <typename W>
void click(Probe& p, W* w, QAbstractButton* button, const QList<QPair<int, QString>>& typed = {}) {
  w->show();
  if constexpr (requires { w->criteria; })
    for (const auto& [i, t] : typed) w->criteria.at(i)->setText(t);
  settle(w);
  p.command();
  button->click();
  p.painted(w, w->model()->rowCount());
}

// An export window with its grid on screen, then "Esporta": Yes to exporting, No to opening.
template <typename W>
void exportFile(Probe& p, W* w) {
  onScreen(w);
  msg::setHandler([](msg::Kind, const QString& text) { return text == W::kAskExport; });
  p.command();
  w->cmdEsportaClick();
  p.done(w->model()->rowCount());
}

struct Step {
  const char* what;
  Goal goal;       // over the default count of records
  Goal largeGoal;  // over the large count (when the bench has one)
  std::function<void(Probe&)> run;
};

using Writer = std::function<void(const QString& path, int records)>;

// An archive of another shape that the same steps are timed over too.
struct Archive {
  const char* what;
  Writer write;
};

struct Plan {
  QString archive;  // file name in the program folder
  Writer write;
  QList<Step> steps;
  std::function<void()> prepareChild = {};  // test doubles every child needs (sound, clock)
  int records = 100000;
  int largeRecords = 0;  // a count at which largeGoal applies (0: none)
  const char* what = "";  // what `write` writes, when there are others
  QList<Archive> others = {};

  QList<Archive> archives() const { return QList<Archive>{{what, write}} + others; }
};

// Reads the whole file with 4 MB read()s, as fast as a reader of this file can go: into a block
// made and touched before the clock starts, as a reader keeps its buffer.
inline double plainRead(const QString& path) {
  static std::vector<char> block(4 << 20, 1);
  QElapsedTimer t;
  t.start();
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
  if (fd < 0) return 0;
  long long sum = 0;
  for (ssize_t got; (got = ::read(fd, block.data(), block.size())) > 0;) sum += block[0];
  ::close(fd);
  const double ms = double(t.nsecsElapsed()) / 1e6;
  return sum == -1 ? 0 : ms;
}

inline double median(std::vector<double> v) {
  if (v.empty()) return -1;
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

namespace detail {

struct Result {
  double ms = -1;
  qsizetype lines = 0;
  double mb = 0;
};

inline int child(const Plan& plan, int step, const QString& folder, int argc, char** argv) {
  QApplication app(argc, argv);
  programfolder::setPathForTesting(folder);
  msg::setHandler([](msg::Kind, const QString&) { return true; });
  TMisc::setOpenerForTesting([](const QUrl&) { return true; });
  if (plan.prepareChild) plan.prepareChild();
  // As the program does at start-up, long before the user's first command.
  ui::drawListPieces();
  QThread::msleep(100);
  Probe probe;
  plan.steps.at(step).run(probe);
  rusage use{};
  getrusage(RUSAGE_SELF, &use);
  std::printf("result %.3f %lld %.1f\n", probe.ms(), static_cast<long long>(probe.lines()), double(use.ru_maxrss) / 1024);
  std::fflush(stdout);
  // The windows' teardown is nobody's wait.
  std::_Exit(0);
}

inline Result runChild(int step, const QString& folder) {
  QProcess p;
  p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), QString::number(step), folder});
  Result r;
  if (!p.waitForFinished(600000)) {
    p.kill();
    p.waitForFinished();
  }
  for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
    const QList<QByteArray> f = line.split(' ');
    if (f.size() == 4 && f[0] == "result") r = {f[1].toDouble(), f[2].toLongLong(), f[3].toDouble()};
  }
  // Qt's chatter about the offscreen platform only when the child failed.
  if (r.ms < 0) std::fputs(p.readAllStandardError().constData(), stderr);
  return r;
}

// The archive written as the generator writes it, then copied into `folder` in large blocks. Not
// read whole: a child process starts with its parent's peak memory, which would hide the window's.
inline bool placeArchive(const Plan& plan, const Writer& write, const QString& staging, const QString& folder,
                         int records) {
  write(staging, records);
  QFile in(staging);
  QFile out(folder + QLatin1Char('/') + plan.archive);
  if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)) return false;
  QByteArray block(8 << 20, Qt::Uninitialized);
  for (;;) {
    const qint64 n = in.read(block.data(), block.size());
    if (n < 0) return false;
    if (n == 0) break;
    if (out.write(block.constData(), n) != n) return false;
  }
  in.close();
  QFile::remove(staging);
  return out.flush();
}

}  // namespace detail

namespace detail {

// Every step of the plan over one archive; false when a step failed to run.
inline bool runSteps(const Plan& plan, const Archive& archive, int records, int runs, bool large) {
  QTemporaryDir dir;
  const QString full = dir.filePath(QStringLiteral("full")), empty = dir.filePath(QStringLiteral("empty"));
  QDir().mkpath(full);
  QDir().mkpath(empty);
  if (!detail::placeArchive(plan, archive.write, dir.filePath(QStringLiteral("staging")), full, records)) {
    std::fprintf(stderr, "the archive could not be written in %s\n", qPrintable(full));
    return false;
  }
  QFile(empty + QLatin1Char('/') + plan.archive).open(QIODevice::WriteOnly);
  const QString path = full + QLatin1Char('/') + plan.archive;

  // The machine's pace drifts over minutes here, so each step is set beside the reads timed between
  // its own runs; the reads at the start only head the output.
  std::vector<double> reads;
  plainRead(path);  // the copy's pages into the cache, as the windows find them
  for (int i = 0; i < 7; ++i) reads.push_back(plainRead(path));
  std::printf("%s%s%s: %d records, %lld bytes; plain read (4 MB blocks) %.1f ms at the start, and again beside each "
              "step's runs; medians of %d fresh processes each\n",
              qPrintable(plan.archive), *archive.what ? ", " : "", archive.what, records, QFile(path).size(),
              median(reads), runs);

  bool failed = false;
  for (int s = 0; s < plan.steps.size(); ++s) {
    const Step& step = plan.steps[s];
    const Goal goal = large ? step.largeGoal : step.goal;
    std::vector<double> ms, emptyMs, mb, stepReads;
    qsizetype lines = 0;
    for (int i = 0; i < runs; ++i) {
      stepReads.push_back(plainRead(path));
      const detail::Result e = detail::runChild(s, empty);
      const detail::Result f = detail::runChild(s, full);
      if (e.ms >= 0) emptyMs.push_back(e.ms);
      if (f.ms >= 0) ms.push_back(f.ms), mb.push_back(f.mb);
      lines = f.lines;
    }
    const double m = median(ms), e = median(emptyMs), peak = median(mb), read = median(stepReads);
    if (ms.empty()) {
      std::printf("%-46s failed\n", step.what);
      failed = true;
      continue;
    }
    bool met = true;
    QByteArray goalText;
    if (goal.readFactor > 0) {
      met = m <= goal.readFactor * read + e;
      goalText = QByteArray("<= ") + QByteArray::number(goal.readFactor) + "x read + empty (" +
                 QByteArray::number(goal.readFactor * read + e, 'f', 0) + " ms)";
    } else if (goal.ms > 0) {
      met = m < goal.ms;
      goalText = QByteArray("< ") + QByteArray::number(goal.ms) + " ms";
    }
    if (goal.mb > 0) {
      met = met && peak <= goal.mb;
      goalText += QByteArray(", peak <= ") + QByteArray::number(goal.mb) + " MB";
    }
    // Beyond the empty window's time, in plain reads of the archive.
    const QByteArray reads = goal.readFactor > 0 && read > 0 ? QByteArray::number((m - e) / read, 'f', 2) + "x read" : "";
    std::printf("%-46s %8.1f ms  empty %6.1f ms  read %5.1f ms  %11s  %7lld lines  peak %4.0f MB  goal %s: %s\n",
                step.what, m, e, read, reads.constData(), static_cast<long long>(lines), peak, goalText.constData(),
                met ? "met" : "NOT met");
    std::fflush(stdout);
  }
  return !failed;
}

}  // namespace detail

inline int main(int argc, char** argv, const Plan& plan) {
  if (argc == 4 && qstrcmp(argv[1], "--child") == 0)
    return detail::child(plan, std::atoi(argv[2]), QString::fromLocal8Bit(argv[3]), argc, argv);

  const QList<Archive> archives = plan.archives();
  if (argc >= 3 && qstrcmp(argv[1], "--place") == 0) {
    QCoreApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(folder);
    const qsizetype which = argc > 4 ? std::clamp<qsizetype>(std::atoi(argv[4]), 0, archives.size() - 1) : 0;
    const bool placed = detail::placeArchive(plan, archives.at(which).write, folder + QStringLiteral("/staging"), folder,
                                             argc > 3 ? std::max(1, std::atoi(argv[3])) : plan.records);
    return placed ? 0 : 1;
  }

  QCoreApplication app(argc, argv);
  const int records = argc > 1 ? std::max(1, std::atoi(argv[1])) : plan.records;
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 9;
  const bool large = plan.largeRecords > 0 && records >= plan.largeRecords;

  bool failed = false;
  for (qsizetype a = 0; a < archives.size(); ++a) {
    if (argc > 3 && std::atoi(argv[3]) != a) continue;
    failed = !detail::runSteps(plan, archives.at(a), records, runs, large) || failed;
  }
  return failed ? 1 : 0;
}


// The invoice editor as the invoice outputs find it: the year file and the year it hands over.
class InvoiceEditorStandIn : public QWidget, public InvoiceSource {
 public:
  InvoiceEditorStandIn(const QString& yearFile, const QString& year) : yearFile_(yearFile), year_(year) {
    setObjectName(QStringLiteral("frmFatture"));
    globals::add(this);
  }
  QString yearFile() const override { return yearFile_; }
  QString year() const override { return year_; }
  QHash<QString, QString> invoiceCard() const override { return {}; }

 private:
  QString yearFile_, year_;
};

}  // namespace bench
