#include "records/workers.h"

#include <QSemaphore>
#include <QThreadPool>

#include <sched.h>
#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <cstdint>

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
    // The caller's thread works too; a thread more than processors would be set aside by turns.
    // QThreadPool::idealThreadCount ignores the affinity.
    p->setMaxThreadCount(std::max(1, processorCount() - 1));
    p->setExpiryTimeout(-1);  // starting a thread costs more than many a list's whole read
    return p;
  }();
  return *threads;
}

}  // namespace

void runInParallel(int parts, const std::function<void(int part)>& work) {
  if (parts <= 0) return;
  std::atomic<int> next = 0;
  const auto takeParts = [&next, &work, parts] {
    for (int k; (k = next.fetch_add(1, std::memory_order_relaxed)) < parts;) work(k);
  };
  QSemaphore ended;
  int helpers = 0;
  while (helpers + 1 < parts && pool().tryStart([&takeParts, &ended] {
           takeParts();
           ended.release();
         }))
    ++helpers;
  takeParts();
  ended.acquire(helpers);
}

void preferHugePages(const void* data, std::size_t bytes) {
  constexpr std::uintptr_t kHuge = kHugePage;
  const auto from = (reinterpret_cast<std::uintptr_t>(data) + kHuge - 1) & ~(kHuge - 1);
  const auto to = (reinterpret_cast<std::uintptr_t>(data) + bytes) & ~(kHuge - 1);
  if (to > from) ::madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
}

int chunkCount(qint64 items, qint64 perChunk) {
  const qint64 processors = processorCount();
  const qint64 most = processors > 1 ? std::min<qint64>(processors * 4, 32) : 1;
  return int(std::clamp<qint64>(items / std::max<qint64>(1, perChunk), 1, most));
}

}  // namespace records
