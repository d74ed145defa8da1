#pragma once
// The threads that scans and sorts share: one pool for the whole run, as large as the processor set
// the process may run on, so that a scan under a CPU affinity starts no more threads than it has
// processors.
#include <QtGlobal>

#include <cstddef>
#include <functional>

namespace records {

// What threads writing side by side keep apart: two cache lines, as the processor fetches them
// in pairs.
inline constexpr std::size_t kCacheLine = 128;

// The processors this process may run on (its affinity), one at least.
int processorCount();

// Runs work(0) .. work(parts - 1), the last on the caller's thread and the others on the pool
// (on the caller's thread too when the pool has no thread free), and returns when all have ended.
void runInParallel(int parts, const std::function<void(int part)>& work);

// How many parts `items` make at `perPart` each (one at least), up to one per processor and eight.
int parallelParts(qint64 items, qint64 perPart);

// Starts `work` on a pool thread; false, and nothing started, when none is free.
bool tryStartAside(std::function<void()> work);

}  // namespace records
