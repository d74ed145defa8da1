#pragma once
// Sorting by a 64-bit word a byte at a time: lists put tens of thousands of rows in order, and a
// comparison sort would miss the processor's guess on about half its comparisons.
#include <QtGlobal>

#include <array>
#include <cstddef>
#include <cstring>
#include <utility>

namespace records {

// `items` put in order by word(item), moving through `aside` (room for as many), a byte at a time,
// last byte first, each pass keeping the order of the one before: items of equal words stay in
// the order they had. A byte every item shares takes no pass.
template <typename T, typename Word>
void sortByWord(T* items, std::size_t n, T* aside, Word word) {
  if (n < 2) return;
  std::array<std::array<quint32, 256>, 8> counts{};
  for (std::size_t i = 0; i < n; ++i) {
    const quint64 w = word(items[i]);
    for (int d = 0; d < 8; ++d) ++counts[std::size_t(d)][(w >> (8 * d)) & 0xFF];
  }
  T* from = items;
  T* to = aside;
  for (int d = 0; d < 8; ++d) {
    std::array<quint32, 256>& at = counts[std::size_t(d)];
    if (at[(word(from[0]) >> (8 * d)) & 0xFF] == n) continue;
    quint32 sum = 0;
    for (quint32& c : at) sum += std::exchange(c, sum);
    for (std::size_t i = 0; i < n; ++i) to[at[(word(from[i]) >> (8 * d)) & 0xFF]++] = from[i];
    std::swap(from, to);
  }
  if (from != items) std::memcpy(static_cast<void*>(items), from, n * sizeof(T));
}

}  // namespace records
