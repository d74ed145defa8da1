#pragma once
// Memory in huge pages for the large arrays a read fills. New memory costs more here than the rest
// of a read, and one huge page is one fault where small pages would be 512; only what is written
// is ever touched.
#include <cstddef>
#include <new>
#include <utility>

namespace records {

// At least `bytes` of memory aligned to a huge page, asked for in huge pages (std::bad_alloc when
// there is no memory), its contents undefined: a block freed before is kept for the next, up to
// 32 MB. Freed with freeHuge and the same size.
void* allocateHuge(std::size_t bytes);
void freeHuge(void* block, std::size_t bytes);
// `bytes` of huge pages touched now and kept for the arrays to come: called aside at start-up, so
// that the first large list finds its memory ready.
void keepTouched(std::size_t bytes);

// `count` Ts (one at least) in huge pages, left unwritten, so that each page is first touched by
// the thread that writes it; only for types that need no construction.
template <typename T>
class HugeBlock {
 public:
  HugeBlock() = default;
  explicit HugeBlock(std::size_t count)
      : bytes_((count > 0 ? count : 1) * sizeof(T)), items_(static_cast<T*>(allocateHuge(bytes_))) {}
  ~HugeBlock() {
    if (items_) freeHuge(items_, bytes_);
  }
  HugeBlock(const HugeBlock&) = delete;
  HugeBlock& operator=(const HugeBlock&) = delete;
  HugeBlock& operator=(HugeBlock&& o) noexcept {
    std::swap(bytes_, o.bytes_);
    std::swap(items_, o.items_);
    return *this;
  }

  T* data() const { return items_; }

 private:
  std::size_t bytes_ = 0;
  T* items_ = nullptr;
};

// An allocator for a container that may grow large: from 256 KB on, its memory comes in huge pages.
template <typename T>
struct HugeAllocator {
  using value_type = T;
  static constexpr std::size_t kHugeFrom = 256 * 1024;

  HugeAllocator() = default;
  template <typename U>
  HugeAllocator(const HugeAllocator<U>&) {}  // NOLINT(google-explicit-constructor): as allocators convert

  T* allocate(std::size_t n) {
    const std::size_t bytes = n * sizeof(T);
    return static_cast<T*>(bytes >= kHugeFrom ? allocateHuge(bytes) : ::operator new(bytes));
  }
  void deallocate(T* p, std::size_t n) {
    const std::size_t bytes = n * sizeof(T);
    if (bytes >= kHugeFrom)
      freeHuge(p, bytes);
    else
      ::operator delete(p);
  }
  friend bool operator==(const HugeAllocator&, const HugeAllocator&) { return true; }
};

}  // namespace records
