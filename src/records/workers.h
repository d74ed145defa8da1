#pragma once
// The one thread pool that scans and sorts share, as many threads with the caller's as the processors
// the process may run on. Only the records layer runs work here; what a caller gives it to run on a
// pool thread is a RecordFunction, which cannot reach a window.
#include <QtGlobal>

#include <cstddef>
#include <functional>

namespace records {

// The processors this process may run on (its affinity), one at least.
int processorCount();

// Runs work(0) .. work(parts - 1), each once, on the caller's thread and the pool's free threads,
// each thread taking the next part not yet taken; returns when all have ended.
void runInParallel(int parts, const std::function<void(int part)>& work);

// Asks for the memory from `data` on, `bytes` of it, in huge pages where it holds whole ones: a
// fresh page costs more here than the work that fills it, and one huge page is one fault where
// small pages would be 512. Only for memory not yet touched; a hint, which may go unheeded.
inline constexpr std::size_t kHugePage = std::size_t(2) << 20;
void preferHugePages(const void* data, std::size_t bytes);

// Room for `n` items made once, on a chunk's first row, for every record the chunk reads: only
// what is written is ever touched, and nothing is copied as the chunk grows.
template <typename Buffer>
void reserveOnce(Buffer& b, std::size_t n) {
  if (b.capacity() != 0 || n == 0) return;
  b.reserve(decltype(b.capacity())(n));
  preferHugePages(b.data(), std::size_t(b.capacity()) * sizeof(*b.data()));
}

// How many chunks `items` make at `perChunk` each: one at least, and at most four per processor (a
// thread the system wakes late then leaves its share to the others) and 32; one on one processor.
int chunkCount(qint64 items, qint64 perChunk);

}  // namespace records
