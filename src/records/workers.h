#pragma once
// The threads that scans and sorts share: one pool for the whole run, with the caller's thread as
// many as the processor set the process may run on (one at least aside), so that a scan under a CPU
// affinity runs no more threads than it has processors.
#include <QtGlobal>

#include <cstddef>
#include <functional>

namespace records {

// What threads writing side by side keep apart: two cache lines, as the processor fetches them
// in pairs.
inline constexpr std::size_t kCacheLine = 128;

// The processors this process may run on (its affinity), one at least.
int processorCount();

// Runs work(0) .. work(parts - 1), each once, on the caller's thread and the pool's free threads,
// each thread taking the next part not yet taken, and returns when all have ended.
void runInParallel(int parts, const std::function<void(int part)>& work);

// How many parts `items` make at `perPart` each (one at least), up to four per processor and 32
// (one on a single processor): parts enough that a thread the system starts late leaves its share
// to the others.
int parallelParts(qint64 items, qint64 perPart);

// The pool's threads.
int poolSize();

// Starts `work` on a pool thread; false, and nothing started, when none is free.
bool tryStartAside(std::function<void()> work);

}  // namespace records
