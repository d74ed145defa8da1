#pragma once
// What the benchmarks share: a warm plain read of a file as the yardstick, a stopwatch and one
// line per figure.
#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "core/programfolder.h"
#include "platform/messages.h"
#include "platform/shell.h"

namespace bench {

// Reads the whole file in large blocks, as fast as a reader of this file can go.
inline double plainRead(const QString& path) {
  QElapsedTimer t;
  t.start();
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return 0;
  QByteArray block(1 << 20, '\0');
  qint64 sum = 0;
  while (qint64 got = f.read(block.data(), block.size())) {
    if (got < 0) break;
    sum += static_cast<unsigned char>(block[0]);
  }
  const double ms = double(t.nsecsElapsed()) / 1e6;
  return sum < 0 ? 0 : ms;
}

template <typename F>
double timed(F&& f) {
  QElapsedTimer t;
  t.start();
  f();
  return double(t.nsecsElapsed()) / 1e6;
}

// The middle time of three runs of a step that can be repeated: a shared machine slows single
// runs now and then, in the yardstick as much as in the step.
template <typename F>
double median(F&& f) {
  double t[3];
  for (double& v : t) v = timed(f);
  std::sort(t, t + 3);
  return t[1];
}

inline void report(const char* what, double ms, double base, int items, const char* target) {
  std::printf("%-44s %8.0f ms  %5.2fx plain read  %7d lines  (target %s)\n", what, ms, ms / base, items, target);
}

// A temporary program folder with an archive of generated records (the count from the first
// argument, 100,000 by default), every question answered Yes and nothing opened; `base` is the warm
// plain read of the archive, the yardstick of every figure.
struct Run {
  QTemporaryDir dir;
  QString path;
  double base = 0;
  Run(int argc, char** argv, const QString& archive, const std::function<void(const QString& path, int n)>& write) {
    const int n = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100000;
    programfolder::setPathForTesting(dir.path());
    msg::setHandler([](msg::Kind, const QString&) { return true; });
    TMisc::setOpenerForTesting([](const QUrl&) { return true; });
    path = programfolder::file(archive);
    write(path, n);
    std::printf("archive: %d records, %lld bytes\n", n, QFile(path).size());
    plainRead(path);  // warms the page cache
    base = median([this] { plainRead(path); });
    std::printf("%-44s %8.0f ms  (median of 3)\n", "plain read of the file (warm)", base);
  }
};

}  // namespace bench
