#include "records/hugepages.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstring>
#include <iterator>
#include <map>
#include <mutex>
#include <new>

namespace records {

namespace {

constexpr std::size_t kHugePage = 2 << 20;
// Freed blocks kept for the next large array, up to this much: here a page's first touch costs more
// than the work that fills it, and the ones kept are touched already.
constexpr std::size_t kKeptAtMost = 32 << 20;

std::size_t rounded(std::size_t bytes) { return (bytes + kHugePage - 1) & ~(kHugePage - 1); }

std::mutex keptLock;
std::map<std::uintptr_t, std::size_t> kept;  // by address, neighbours joined
std::size_t keptBytes = 0;

void* mapped(std::size_t size) {
  // One huge page more than asked, then the ends cut off, so that the block starts on one.
  void* p = ::mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) throw std::bad_alloc();
  const auto start = reinterpret_cast<std::uintptr_t>(p);
  const std::uintptr_t aligned = (start + kHugePage - 1) & ~std::uintptr_t(kHugePage - 1);
  if (aligned > start) ::munmap(p, aligned - start);
  if (const std::size_t tail = kHugePage - (aligned - start)) ::munmap(reinterpret_cast<void*>(aligned + size), tail);
  void* block = reinterpret_cast<void*>(aligned);
  ::madvise(block, size, MADV_HUGEPAGE);  // a hint: without huge pages the block still serves
  return block;
}

// Under keptLock.
void keep(std::uintptr_t at, std::size_t size) {
  keptBytes += size;
  auto next = kept.lower_bound(at);
  if (next != kept.end() && at + size == next->first) {
    size += next->second;
    next = kept.erase(next);
  }
  if (next != kept.begin()) {
    const auto before = std::prev(next);
    if (before->first + before->second == at) {
      before->second += size;
      return;
    }
  }
  kept.emplace_hint(next, at, size);
}

// Under keptLock: the smallest kept block that holds `size`, its rest kept.
void* takeKept(std::size_t size) {
  auto best = kept.end();
  for (auto it = kept.begin(); it != kept.end(); ++it)
    if (it->second >= size && (best == kept.end() || it->second < best->second)) best = it;
  if (best == kept.end()) return nullptr;
  const auto [at, has] = *best;
  kept.erase(best);
  keptBytes -= has;
  if (has > size) keep(at + size, has - size);
  return reinterpret_cast<void*>(at);
}

}  // namespace

void* allocateHuge(std::size_t bytes) {
  const std::size_t size = rounded(bytes == 0 ? 1 : bytes);
  {
    const std::lock_guard lock(keptLock);
    if (void* block = takeKept(size)) return block;
  }
  return mapped(size);
}

void freeHuge(void* block, std::size_t bytes) {
  const std::size_t size = rounded(bytes == 0 ? 1 : bytes);
  {
    const std::lock_guard lock(keptLock);
    if (keptBytes + size <= kKeptAtMost) {
      keep(reinterpret_cast<std::uintptr_t>(block), size);
      return;
    }
  }
  ::munmap(block, size);
}

void keepTouched(std::size_t bytes) {
  const std::size_t size = rounded(bytes);
  void* block = mapped(size);
  std::memset(block, 0, size);
  freeHuge(block, size);
}

}  // namespace records
