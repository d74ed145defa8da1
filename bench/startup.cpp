// Time from process start to the visible password window, in a fresh temporary program folder.
// Usage: QT_QPA_PLATFORM=offscreen bench_startup [runs]
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/startup.h"
#include "common/forms.h"
#include "core/programfolder.h"

int main(int argc, char** argv) {
  QElapsedTimer sinceStart;
  sinceStart.start();
  QApplication app(argc, argv);
  const qint64 appReady = sinceStart.nsecsElapsed();
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  std::vector<double> ms;
  for (int i = 0; i < runs; ++i) {
    QTemporaryDir dir;
    programfolder::setPathForTesting(dir.path());
    QElapsedTimer t;
    t.start();
    startup::createWindows();
    startup::showPasswordWindow();
    QApplication::processEvents();
    ms.push_back(double(t.nsecsElapsed()) / 1e6);
    startup::destroyWindows();
  }
  const double cold = ms.front();
  std::sort(ms.begin(), ms.end());
  std::printf("QApplication ready after %.1f ms\n", double(appReady) / 1e6);
  std::printf("process start to visible password window (cold): %.1f ms\n", double(appReady) / 1e6 + cold);
  std::printf("windows created and password window shown: cold %.1f ms, median %.1f ms, max %.1f ms over %d runs\n",
              cold, ms[ms.size() / 2], ms.back(), runs);
  return 0;
}
