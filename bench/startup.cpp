// Start-up as the user waits for it: the real Corvalis, installed into a fresh temporary program
// folder as tools/install-program lays it out, from the process's launch to its first painted
// window (the password window), beside a bare Qt program showing one window; medians of fresh
// processes, taken in turns.
// Usage: QT_QPA_PLATFORM=offscreen bench_startup [runs]      (runs: 11)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Launch to the "painted" line of a process started with CORVALIS_FIRST_PAINT; -1 when none came.
double toFirstPaint(const QString& program) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("CORVALIS_FIRST_PAINT"), QStringLiteral("1"));
  p.setProcessEnvironment(env);
  QElapsedTimer t;
  t.start();
  p.start(program, {});
  double ms = -1;
  QByteArray out;
  while (p.waitForReadyRead(60000)) {
    out += p.readAllStandardOutput();
    if (out.contains("painted")) {
      ms = double(t.nsecsElapsed()) / 1e6;
      break;
    }
  }
  if (!p.waitForFinished(10000)) {
    p.kill();
    p.waitForFinished();
  }
  if (ms < 0) std::fputs(p.readAllStandardError().constData(), stderr);
  return ms;
}

// A fresh program folder with Corvalis installed; the executable's path, empty on failure.
QString install(const QTemporaryDir& dir) {
  const QString folder = dir.filePath(QStringLiteral("Corvalis"));
  const int rc = QProcess::execute(QStringLiteral(CORVALIS_INSTALL_PROGRAM), {QStringLiteral(CORVALIS_BUILD_DIR), folder});
  return rc == 0 ? folder + QStringLiteral("/Corvalis") : QString();
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? -1 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
  std::vector<double> bare, corvalis;
  for (int i = 0; i < runs; ++i) {
    const double b = toFirstPaint(QStringLiteral(CORVALIS_BARE_QT));
    QTemporaryDir dir;
    const QString exe = install(dir);
    const double c = exe.isEmpty() ? -1 : toFirstPaint(exe);
    if (b < 0 || c < 0) {
      std::fprintf(stderr, "bench_startup: a process did not report its first paint\n");
      return 1;
    }
    bare.push_back(b);
    corvalis.push_back(c);
  }
  const double b = median(bare), c = median(corvalis);
  std::printf("bare Qt window, launch to first paint:             %7.1f ms (median of %d)\n", b, runs);
  std::printf("Corvalis password window, launch to first paint:   %7.1f ms (median of %d)\n", c, runs);
  std::printf("ratio %.2fx  goal <= 3x: %s\n", c / b, c <= 3 * b ? "met" : "NOT met");
  return 0;
}
