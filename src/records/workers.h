#pragma once
// The one thread pool that scans and sorts share, as many threads with the caller's as the processors
// the process may run on. Only the records layer runs work here; what a caller gives it to run on a
// pool thread is a RecordFunction, which cannot reach a window.
#include <QtGlobal>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

namespace records {

// The processors this process may run on (its affinity), one at least.
int processorCount();

// Runs work(0) .. work(parts - 1), each once, on the caller's thread and the pool's free threads,
// each thread taking the next part not yet taken; returns when all have ended.
void runInParallel(int parts, const std::function<void(int part)>& work);

// Memory that starts on a huge page boundary and asks for huge pages, `bytes` of it (a whole number
// of huge pages), never touched yet; freed with munmap. A fresh small page costs more here than the
// work that fills it (on a virtual machine, some 16 us for each, against 0.3 us for each 4 KB of a
// huge page), and one huge page is one fault where small pages would be 512. Throws
// std::bad_alloc when the system refuses.
inline constexpr std::size_t kHugePage = std::size_t(2) << 20;
void* mapHugePages(std::size_t bytes);
// Whether a buffer of `bytes` takes huge pages: below a quarter of one it takes small ones, a huge
// page for it being mostly zeros written for nothing.
inline bool takesHugePages(std::size_t bytes) { return bytes >= kHugePage / 4; }
// The fewest items of T that take huge pages.
template <typename T>
constexpr std::size_t hugeItems() {
  return kHugePage / 4 / sizeof(T);
}
inline std::size_t roundUp(std::size_t n, std::size_t to) { return (n + to - 1) / to * to; }
// A large buffer's memory from mapHugePages, a small one's from the heap; freed with its size.
void* allocateHuge(std::size_t bytes);
void freeHuge(void* data, std::size_t bytes);

// The buffers a fill writes: allocateHuge's.
template <typename T>
struct HugeAllocator {
  using value_type = T;
  HugeAllocator() = default;
  template <typename U>
  HugeAllocator(const HugeAllocator<U>&) {}  // NOLINT(google-explicit-constructor): rebinding
  T* allocate(std::size_t n) { return static_cast<T*>(allocateHuge(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) { freeHuge(p, n * sizeof(T)); }
  template <typename U>
  bool operator==(const HugeAllocator<U>&) const {
    return true;
  }
};
template <typename T>
using HugeVector = std::vector<T, HugeAllocator<T>>;

// Room for `n` items made once, on a chunk's first row, for every record the chunk reads: only
// what is written is ever touched, and nothing is copied as the chunk grows.
template <typename T>
void reserveOnce(HugeVector<T>& b, std::size_t n) {
  if (b.capacity() == 0 && n > 0) b.reserve(n);
}

// Room for `n` items that are all written at once: from 32 small pages on, on a huge page, which
// faults in sooner than they do even when mostly left unused (a list's rows of 16,384 or more).
template <typename T>
void reserveWritten(HugeVector<T>& b, std::size_t n) {
  b.reserve(n * sizeof(T) >= kHugePage / 16 ? std::max(n, hugeItems<T>()) : n);
}

// Room for items added a few at a time, `all` at most, when they are fewer than take huge pages by
// their size: a few rows' room first, then, once that is full, a huge page for all (a summary's
// amounts: the cost summary's 80 fresh small pages a chunk faulted in slower than one huge page).
template <typename T>
void reserveAdded(HugeVector<T>& b, std::size_t all) {
  constexpr std::size_t kFew = 4096;
  if (b.size() < b.capacity()) return;
  const std::size_t huge = hugeItems<T>();
  b.reserve(b.empty() && all < huge ? std::min(all, kFew) : std::max(all, huge));
}

// How many chunks `items` make at `perChunk` each: one at least, and at most `perProcessor` per
// processor of at most 32. A read's chunks are one per processor: each chunk's buffers start on
// fresh huge pages, which cost more than the balance that smaller chunks give when a thread is
// woken late.
int chunkCount(qint64 items, qint64 perChunk, int perProcessor = 1);

}  // namespace records
