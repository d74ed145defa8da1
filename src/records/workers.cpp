#include "records/workers.h"

#include <QSemaphore>
#include <QThreadPool>

#include <sched.h>

#include <algorithm>

namespace records {

int processorCount() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
  return std::max(1, CPU_COUNT(&set));
}

namespace {

QThreadPool& pool() {
  // Never destroyed: its idle threads end on their own, and no scan runs once main has returned.
  static QThreadPool* const threads = [] {
    auto* p = new QThreadPool;
    p->setMaxThreadCount(processorCount());
    // Kept for the run: starting a thread costs more than many a list's whole read.
    p->setExpiryTimeout(-1);
    return p;
  }();
  return *threads;
}

}  // namespace

bool tryStartAside(std::function<void()> work) { return pool().tryStart(std::move(work)); }

void runInParallel(int parts, const std::function<void(int part)>& work) {
  QSemaphore ended;
  int aside = 0;
  for (int k = 0; k + 1 < parts; ++k) {
    if (tryStartAside([&work, &ended, k] {
          work(k);
          ended.release();
        }))
      ++aside;
    else
      work(k);
  }
  if (parts > 0) work(parts - 1);
  ended.acquire(aside);
}

int parallelParts(qint64 items, qint64 perPart) {
  const qint64 processors = processorCount();
  return int(std::clamp<qint64>(items / std::max<qint64>(1, perPart), 1, std::min<qint64>(processors, 8)));
}

}  // namespace records
