#include "records/workers.h"

#include <QSemaphore>
#include <QThreadPool>

#include <sched.h>

#include <algorithm>
#include <atomic>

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
    // One thread fewer than processors: the caller's thread takes parts too, and one thread more
    // than processors would be set aside by turns, its part ending last.
    p->setMaxThreadCount(std::max(1, processorCount() - 1));
    // Kept for the run: starting a thread costs more than many a list's whole read.
    p->setExpiryTimeout(-1);
    return p;
  }();
  return *threads;
}

}  // namespace

int poolSize() { return pool().maxThreadCount(); }

bool tryStartAside(std::function<void()> work) { return pool().tryStart(std::move(work)); }

void runInParallel(int parts, const std::function<void(int part)>& work) {
  if (parts <= 0) return;
  // Whichever thread is free takes the next part: a helper that the system wakes late takes fewer,
  // or none, and nobody waits for it to start.
  std::atomic<int> next = 0;
  const auto takeParts = [&next, &work, parts] {
    for (int k; (k = next.fetch_add(1, std::memory_order_relaxed)) < parts;) work(k);
  };
  QSemaphore ended;
  int aside = 0;
  while (aside + 1 < parts && tryStartAside([&takeParts, &ended] {
           takeParts();
           ended.release();
         }))
    ++aside;
  takeParts();
  ended.acquire(aside);
}

int parallelParts(qint64 items, qint64 perPart) {
  const qint64 processors = processorCount();
  const qint64 most = processors > 1 ? std::min<qint64>(processors * 4, 32) : 1;
  return int(std::clamp<qint64>(items / std::max<qint64>(1, perPart), 1, most));
}

}  // namespace records
