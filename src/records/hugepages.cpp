#include "records/hugepages.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>

namespace records {

namespace {

constexpr std::size_t kHugePage = 2 << 20;

std::size_t rounded(std::size_t bytes) { return (bytes + kHugePage - 1) & ~(kHugePage - 1); }

}  // namespace

void* allocateHuge(std::size_t bytes) {
  const std::size_t size = rounded(bytes == 0 ? 1 : bytes);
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

void freeHuge(void* block, std::size_t bytes) { ::munmap(block, rounded(bytes == 0 ? 1 : bytes)); }

}  // namespace records
