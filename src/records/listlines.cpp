#include "records/listlines.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "records/workers.h"

namespace {

// Eight folded characters of a line from some column, packed so that comparing the numbers
// compares the texts there; a line that ends packs zeros.
struct SortKey {  // left unset when made: a long list's keys are first written by its threads
  quint64 high;
  quint64 low;
  int index;
  bool ended;  // the line ends within the eight characters
};

void setKey(SortKey& k, const ListLines::View& line, qsizetype from) {
  k.high = k.low = 0;
  k.ended = line.size < from + 8;
  for (int j = 0; j < 8; ++j) {
    const qsizetype at = from + j;
    const quint64 c = at < line.size ? foldListChar(line.at(at)) : 0;
    (j < 4 ? k.high : k.low) |= c << (16 * (3 - (j % 4)));
  }
}

bool keyOrder(const SortKey& a, const SortKey& b) {
  // Equal keys keep the order of their lines, as a stable sort would, without its extra buffer.
  if (a.high != b.high) return a.high < b.high;
  return a.low != b.low ? a.low < b.low : a.index < b.index;
}

// The first column from `from` on where the lines of keys[begin, end) stop agreeing with the first.
qsizetype sharedUpTo(const SortKey* keys, std::size_t begin, std::size_t end, qsizetype from,
                     const ListLines& lines, const ListLines::View& head) {
  qsizetype shared = head.size;
  for (std::size_t i = begin; i < end && shared > from; ++i) {
    const ListLines::View l = lines.view(keys[i].index);
    const qsizetype m = std::min(shared, l.size);
    qsizetype c = from;
    if (l.bytes && head.bytes) {
      // Eight bytes at a time up to the eight where they differ: lines share long runs (a key, then
      // the date and time it is made of).
      for (quint64 a = 0, b = 0; c + 8 <= m; c += 8) {
        std::memcpy(&a, l.bytes + c, 8);
        std::memcpy(&b, head.bytes + c, 8);
        if (a != b) break;
      }
      while (c < m && l.bytes[c] == head.bytes[c]) ++c;
    } else {
      while (c < m && l.at(c) == head.at(c)) ++c;
    }
    shared = c;
  }
  return std::max(from, shared);
}

void sortRun(SortKey* keys, std::size_t begin, std::size_t end, qsizetype from, const ListLines& lines);

// keys[begin, end), in key order at column `from`: each run of equal keys put in the list order.
void sortTies(SortKey* keys, std::size_t begin, std::size_t end, qsizetype from, const ListLines& lines) {
  for (std::size_t i = begin; i < end;) {
    std::size_t j = i + 1;
    bool ended = keys[i].ended;
    while (j < end && keys[j].high == keys[i].high && keys[j].low == keys[i].low) ended |= keys[j++].ended;
    if (j - i > 1) {
      if (!ended) {
        sortRun(keys, i, j, from + 8, lines);
      } else {
        // A line ends here: a zero character and an end pack alike, so the whole lines decide.
        std::sort(keys + i, keys + j,
                  [&](const SortKey& a, const SortKey& b) {
                    const int c = compareListLines(lines.view(a.index), lines.view(b.index));
                    return c != 0 ? c < 0 : a.index < b.index;
                  });
      }
    }
    i = j;
  }
}

// Sorts keys[begin, end), whose lines agree before column `from`, eight characters at a time: the
// keys of one run are a small array, and the lines are touched once per eight characters. Columns
// every line of the run has alike decide nothing: the keys start after them.
void sortRun(SortKey* keys, std::size_t begin, std::size_t end, qsizetype from, const ListLines& lines) {
  from = sharedUpTo(keys, begin + 1, end, from, lines, lines.view(keys[begin].index));
  for (std::size_t i = begin; i < end; ++i) setKey(keys[i], lines.view(keys[i].index), from);
  std::sort(keys + begin, keys + end, keyOrder);
  sortTies(keys, begin, end, from, lines);
}

}  // namespace

int compareListLines(const ListLines::View& a, const ListLines::View& b) {
  const qsizetype n = std::min(a.size, b.size);
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t x = foldListChar(a.at(i)), y = foldListChar(b.at(i));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size == b.size ? 0 : (a.size < b.size ? -1 : 1);
}

void sortListLines(ListLines& lines, QList<qint64>* numbers) {
  const qsizetype n = lines.size();
  if (n < 2) return;
  const auto size = std::size_t(n);
  const std::unique_ptr<SortKey[]> owned(new SortKey[size]);
  SortKey* keys = owned.get();
  // A long list is keyed and sorted in stretches at once; the stretches' keys, merged, are one
  // run, whose ties are settled in stretches again, each cut where a key changes.
  const int parts = records::parallelParts(n, 32768);
  std::vector<std::size_t> cuts(std::size_t(parts) + 1);
  for (int k = 0; k <= parts; ++k) cuts[std::size_t(k)] = size * std::size_t(k) / std::size_t(parts);
  const ListLines::View head = lines.view(0);
  std::vector<qsizetype> shared(static_cast<std::size_t>(parts));
  records::runInParallel(parts, [&](int k) {
    for (std::size_t i = cuts[std::size_t(k)]; i < cuts[std::size_t(k) + 1]; ++i) keys[i].index = int(i);
    shared[std::size_t(k)] = sharedUpTo(keys, cuts[std::size_t(k)], cuts[std::size_t(k) + 1], 0, lines, head);
  });
  const qsizetype from = *std::min_element(shared.begin(), shared.end());
  records::runInParallel(parts, [&](int k) {
    const std::size_t begin = cuts[std::size_t(k)], end = cuts[std::size_t(k) + 1];
    for (std::size_t i = begin; i < end; ++i) setKey(keys[i], lines.view(keys[i].index), from);
    std::sort(keys + begin, keys + end, keyOrder);
  });
  // Merged in rounds, stretches side by side two at a time: each key moves once a round, not once
  // for every stretch after its own.
  for (int width = 1; width < parts; width *= 2) {
    const int merges = (parts + 2 * width - 1) / (2 * width);
    records::runInParallel(merges, [&](int m) {
      const int first = 2 * width * m, middle = std::min(first + width, parts), last = std::min(first + 2 * width, parts);
      if (middle < last)
        std::inplace_merge(keys + cuts[std::size_t(first)], keys + cuts[std::size_t(middle)], keys + cuts[std::size_t(last)],
                           keyOrder);
    });
  }
  for (int k = 1; k < parts; ++k) {
    std::size_t& c = cuts[std::size_t(k)];
    c = std::max(c, cuts[std::size_t(k) - 1]);
    while (c > 0 && c < size && keys[c].high == keys[c - 1].high && keys[c].low == keys[c - 1].low) ++c;
  }
  records::runInParallel(parts, [&](int k) { sortTies(keys, cuts[std::size_t(k)], cuts[std::size_t(k) + 1], from, lines); });
  std::vector<int> order(size);
  for (std::size_t k = 0; k < size; ++k) order[k] = keys[k].index;
  lines.reorder(order);
  if (!numbers) return;
  QList<qint64> sortedNumbers;
  sortedNumbers.reserve(n);
  for (int i : order) sortedNumbers.append(numbers->value(i));
  *numbers = std::move(sortedNumbers);
}

int findNextLine(const ListLines& lines, int selected, const QString& find, const QString& lastFind) {
  const int n = int(lines.size());
  if (n == 0 || find.isEmpty()) return -1;
  QString line;
  auto holds = [&](int i) {
    lines.copyTo(i, line);
    for (QChar& c : line)
      if (c.unicode() >= 'A' && c.unicode() <= 'Z') c = QChar(c.unicode() + 32);
    return line.contains(find);
  };
  int start = std::clamp(selected, 0, n - 1);
  if (find != lastFind) {
    start = 0;
    if (holds(0)) return 0;
  }
  int i = start;
  do {
    i = (i + 1) % n;
    if (holds(i)) return i;
  } while (i != start);
  return -1;
}

ListLines::ListLines(const QStringList& lines) {
  for (const QString& l : lines) append(l);
}

char* ListLines::room(qsizetype n) {
  // Blocks hold the lines whole, a longer line a block of its own. They start small and double up
  // to 1 MB: a list read in parts at once has a store per part, most of them holding a few lines,
  // and new memory given back costs every thread of the process.
  constexpr qsizetype kFirstBlock = 64 << 10, kBlock = 1 << 20;
  if (blocks_.empty() || used_ + n > blocks_.back().size()) {
    const qsizetype next = blocks_.empty() ? kFirstBlock : std::min(kBlock, 2 * blocks_.back().size());
    blocks_.emplace_back(std::max(next, n), Qt::Uninitialized);
    used_ = 0;
  }
  return blocks_.back().data() + used_;
}

void ListLines::appendCodePage(QByteArrayView line) {
  const qsizetype n = line.size();
  std::memcpy(room(n), line.data(), std::size_t(n));
  spans_.push_back({qint32(blocks_.size() - 1), qint32(used_), qint32(n)});
  used_ += n;
}

void ListLines::append(const QString& line) {
  const qsizetype n = line.size();
  if (!text::encodeCp1252(line, room(n))) {
    spans_.push_back({-1, qint32(aside_.size()), qint32(n)});
    aside_.append(line);
    return;
  }
  spans_.push_back({qint32(blocks_.size() - 1), qint32(used_), qint32(n)});
  used_ += n;
}

void ListLines::appendAll(ListLines&& other) {
  const auto blockBase = qint32(blocks_.size());
  const auto asideBase = qint32(aside_.size());
  for (Span s : other.spans_) {
    if (s.block < 0)
      s.offset += asideBase;
    else
      s.block += blockBase;
    spans_.push_back(s);
  }
  for (QByteArray& b : other.blocks_) blocks_.push_back(std::move(b));
  aside_ += other.aside_;
  // New lines go to the last block taken over, or on after these when there was none.
  if (!other.blocks_.empty()) used_ = other.used_;
  other = ListLines();
}

ListLines::View ListLines::view(qsizetype i) const {
  const Span& s = spans_[std::size_t(i)];
  if (s.block < 0) return {nullptr, aside_.at(s.offset).constData(), s.size};
  return {blocks_[std::size_t(s.block)].constData() + s.offset, nullptr, s.size};
}

QString ListLines::at(qsizetype i) const {
  QString out;
  copyTo(i, out);
  return out;
}

void ListLines::copyTo(qsizetype i, QString& out) const {
  const Span& s = spans_[std::size_t(i)];
  if (s.block < 0) {
    out = aside_.at(s.offset);
    return;
  }
  out.resize(0);
  text::appendCp1252(out, blocks_[std::size_t(s.block)].constData() + s.offset, s.size);
}

QStringList ListLines::toStringList() const {
  QStringList out;
  out.reserve(size());
  for (qsizetype i = 0; i < size(); ++i) out.append(at(i));
  return out;
}

void ListLines::reorder(const std::vector<int>& order) {
  // In place, one cycle of the permutation at a time.
  std::vector<bool> placed(order.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (placed[i]) continue;
    const Span first = spans_[i];
    for (std::size_t j = i;;) {
      placed[j] = true;
      const auto k = std::size_t(order[j]);
      if (k == i) {
        spans_[j] = first;
        break;
      }
      spans_[j] = spans_[k];
      j = k;
    }
  }
}
