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

// Never destroyed: a list freed as the program ends may still give its block back.
struct Kept {
  std::mutex lock;
  std::map<std::uintptr_t, std::size_t> blocks;  // by address, neighbours joined
  std::size_t bytes = 0;
};
Kept& kept() {
  static Kept* const k = new Kept;
  return *k;
}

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

// Under kept().lock. Only a block that joins neither neighbour takes a new note, so that a note
// that cannot be made changes nothing.
void keep(std::uintptr_t at, std::size_t size) {
  Kept& k = kept();
  auto next = k.blocks.lower_bound(at);
  const bool joinsNext = next != k.blocks.end() && at + size == next->first;
  if (next != k.blocks.begin()) {
    const auto before = std::prev(next);
    if (before->first + before->second == at) {
      before->second += size + (joinsNext ? next->second : 0);
      if (joinsNext) k.blocks.erase(next);
      k.bytes += size;
      return;
    }
  }
  if (joinsNext) {
    auto note = k.blocks.extract(next);
    note.key() = at;
    note.mapped() += size;
    k.blocks.insert(std::move(note));
  } else {
    k.blocks.emplace_hint(next, at, size);
  }
  k.bytes += size;
}

// Under kept().lock: the end of the smallest kept block that holds `size`, its start still kept.
void* takeKept(std::size_t size) {
  Kept& k = kept();
  auto best = k.blocks.end();
  for (auto it = k.blocks.begin(); it != k.blocks.end(); ++it)
    if (it->second >= size && (best == k.blocks.end() || it->second < best->second)) best = it;
  if (best == k.blocks.end()) return nullptr;
  k.bytes -= size;
  const std::size_t rest = best->second - size;
  const std::uintptr_t at = best->first + rest;
  if (rest > 0)
    best->second = rest;
  else
    k.blocks.erase(best);
  return reinterpret_cast<void*>(at);
}

}  // namespace

void* allocateHuge(std::size_t bytes) {
  const std::size_t size = rounded(bytes == 0 ? 1 : bytes);
  {
    const std::lock_guard lock(kept().lock);
    if (void* block = takeKept(size)) return block;
  }
  return mapped(size);
}

void freeHuge(void* block, std::size_t bytes) {
  const std::size_t size = rounded(bytes == 0 ? 1 : bytes);
  {
    const std::lock_guard lock(kept().lock);
    if (kept().bytes + size <= kKeptAtMost) {
      try {
        keep(reinterpret_cast<std::uintptr_t>(block), size);
        return;
      } catch (const std::bad_alloc&) {  // no room to note it: given back instead
      }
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
