#include "records/workers.h"

#include <QSemaphore>
#include <QThreadPool>

#include <sched.h>
#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <new>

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

void* mapHugePages(std::size_t bytes) {
  // Mapped with a huge page of slack, never touched, and given back at once past the boundaries.
  void* map = ::mmap(nullptr, bytes + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (map == MAP_FAILED) throw std::bad_alloc();
  auto* start = static_cast<char*>(map);
  auto* aligned = reinterpret_cast<char*>(roundUp(reinterpret_cast<std::uintptr_t>(start), kHugePage));
  if (aligned > start) ::munmap(start, std::size_t(aligned - start));
  const std::size_t tail = kHugePage - std::size_t(aligned - start);
  if (tail > 0) ::munmap(aligned + bytes, tail);
  ::madvise(aligned, bytes, MADV_HUGEPAGE);  // a hint, which may go unheeded
  return aligned;
}

void* allocateHuge(std::size_t bytes) {
  return takesHugePages(bytes) ? mapHugePages(roundUp(bytes, kHugePage)) : ::operator new(bytes);
}

void freeHuge(void* data, std::size_t bytes) {
  if (takesHugePages(bytes))
    ::munmap(data, roundUp(bytes, kHugePage));
  else
    ::operator delete(data);
}

int chunkCount(qint64 items, qint64 perChunk, int perProcessor) {
  const qint64 processors = processorCount();
  const qint64 most = std::min<qint64>(processors, 32) * std::max(1, perProcessor);
  return int(std::clamp<qint64>(items / std::max<qint64>(1, perChunk), 1, most));
}

}  // namespace records
