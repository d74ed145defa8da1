#include "records/listrows.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

#include "core/amounts.h"
#include "core/archive.h"

struct ListRows::Kept {
  const RecordLayout* layout = nullptr;
  QList<int> fields;
  ListLine line = nullptr;
  std::vector<std::vector<char>> blocks;  // one per chunk of the fill

  // The most a record's kept fields take.
  std::size_t most() const {
    std::size_t n = 0;
    for (const int f : fields) n += sizeof(quint16) + std::size_t(f < 0 ? 0 : layout->field(f).width + 1);
    return n;
  }
  // The fields of `rec` the line reads, as stored: each one's size, then its bytes.
  void keep(const Record& rec, std::vector<char>& block) const {
    for (const int f : fields) {
      const QByteArrayView b = rec.storedBytes(f);
      const auto size = quint16(b.size());
      const char* s = reinterpret_cast<const char*>(&size);
      block.insert(block.end(), s, s + sizeof size);
      block.insert(block.end(), b.begin(), b.end());
    }
  }

  // Row `r`'s line, from a record rebuilt in `room` (zeros, a record long) out of its kept fields;
  // the others read empty, and the line reads no other.
  void write(const Row& r, std::vector<char>& room, text::CodePageLine& out) const {
    const int size = layout->size();
    if (room.size() != std::size_t(size)) room.assign(std::size_t(size), '\0');
    const char* kept = blocks[r.chunk].data() + r.at;
    for (const int f : fields) {
      quint16 n;
      std::memcpy(&n, kept, sizeof n);
      kept += sizeof n;
      if (f < 0) continue;
      char* at = room.data() + layout->offset(f);
      if (layout->coding() == FieldCoding::Counted) {
        *at++ = char(n);
      } else if (n <= layout->field(f).width) {
        at[n] = '\0';
      }
      std::memcpy(at, kept, n);
      kept += n;
    }
    out.clear();
    line(Record(*layout, QByteArray::fromRawData(room.data(), size)), out);
  }
};

namespace {

// The order of lines is the list order (compareListLines): a-z folded, by character code, shorter
// first. Each line's first 48 characters are packed, as ranks of that order, into six words (a
// normalized key prefix): comparing the words compares the lines there, a line's end packing as 0
// below every character. Only lines alike in all 48 are compared whole. 48, not 32: client lines
// alike in a common name's 28 columns then differ by their tax codes within the key, where 32 left
// most rows of an office's archive to be compared whole (search of 100,000 clients: 88 ms to 70 ms).
constexpr int kKeyWords = 6;

const std::array<quint8, 256>& ranks() {
  static const std::array<quint8, 256> table = [] {
    std::array<char16_t, 256> folded{};
    for (int b = 0; b < 256; ++b) folded[std::size_t(b)] = foldListChar(text::cp1252Char(static_cast<unsigned char>(b)));
    std::array<char16_t, 256> order = folded;
    std::sort(order.begin(), order.end());
    const auto end = std::unique(order.begin(), order.end());
    std::array<quint8, 256> t{};
    for (std::size_t b = 0; b < 256; ++b)
      t[b] = quint8(1 + (std::lower_bound(order.begin(), end, folded[b]) - order.begin()));
    return t;
  }();
  return table;
}

struct Entry {
  quint64 key[kKeyWords];
  ListRows::Row row;
};

bool entryLess(const Entry& a, const Entry& b) {
  for (int w = 0; w < kKeyWords; ++w)
    if (a.key[w] != b.key[w]) return a.key[w] < b.key[w];
  return a.row.number < b.row.number;
}

bool sameKey(const Entry& a, const Entry& b) { return std::equal(a.key, a.key + kKeyWords, b.key); }

// Two lines in the list order, alike before column `from`: compareListLines in the code page.
int compareFrom(const QByteArray& a, const QByteArray& b, qsizetype from) {
  const std::array<quint8, 256>& rank = ranks();
  const qsizetype n = std::min(a.size(), b.size());
  for (qsizetype i = from; i < n; ++i) {
    if (a[i] == b[i]) continue;
    const int x = rank[static_cast<unsigned char>(a[i])], y = rank[static_cast<unsigned char>(b[i])];
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

void setKey(Entry& e, QByteArrayView line) {
  const std::array<quint8, 256>& rank = ranks();
  for (int w = 0; w < kKeyWords; ++w) {
    quint64 word = 0;
    for (int j = 0; j < 8; ++j) {
      const qsizetype at = w * 8 + j;
      word = word << 8 | (at < line.size() ? rank[static_cast<unsigned char>(line[at])] : 0);
    }
    e.key[w] = word;
  }
}

// What one chunk of a fill gathered, in file order.
struct Chunk {
  qint64 records = 0;  // how many the chunk reads
  std::vector<char> kept;
  std::vector<Entry> rows;
  std::vector<double> amounts;  // RowSums::count per row
  bool sorted = false;
  bool stopped = false;
  bool marked = false;
};

// What a fill's visit needs, copied to it: what it keeps of a record (its blocks still empty, and
// written by nobody while the fill runs), and how it decides.
struct FillValues {
  std::shared_ptr<const ListRows::Kept> kept;
  bool sorted = true;
  RowPick pick;
  int sums = 0;
};

// A test as a pick: the record listed or left out.
RowStep acceptRow(const Record& rec, const RecordTest& accept, RowValues&) {
  return !accept || accept(rec) ? RowStep::Keep : RowStep::Skip;
}

bool visitRecord(const Record& rec, const FillValues& v, qint64 number, Chunk& chunk) {
  RowValues values;
  const RowStep step = v.pick(rec, values);
  chunk.marked = chunk.marked || values.marked;
  if (step == RowStep::Stop) {
    chunk.stopped = true;
    return false;
  }
  if (step == RowStep::Skip) return true;
  double amounts[kMaxSums];
  for (int t = 0; t < v.sums; ++t) {
    const std::optional<double> a = amounts::read(values.amounts[std::size_t(t)]);
    if (!a) return true;
    amounts[t] = *a;
  }
  records::reserveOnce(chunk.rows, std::size_t(chunk.records));
  records::reserveOnce(chunk.kept, std::size_t(chunk.records) * v.kept->most());
  chunk.amounts.insert(chunk.amounts.end(), amounts, amounts + v.sums);
  Entry e{};
  e.row.number = number;
  e.row.at = quint32(chunk.kept.size());
  v.kept->keep(rec, chunk.kept);
  if (v.sorted) {
    // The line is written whole for its key, in this thread's own room, and not kept.
    thread_local text::CodePageLine line;
    line.clear();
    v.kept->line(rec, line);
    setKey(e, line.view());
    chunk.sorted = true;
  }
  chunk.rows.push_back(e);
  return true;
}

void beginChunk(Chunk& chunk, qint64 records) { chunk.records = records; }

// Each chunk sorted by the thread that read it, while its rows are in that thread's cache.
void sortChunk(Chunk& chunk) {
  if (chunk.sorted) std::sort(chunk.rows.begin(), chunk.rows.end(), entryLess);
}

// The sorted runs entries[cuts[k], cuts[k + 1]) merged into one, pairs of runs at once, in rounds.
void mergeRuns(std::vector<Entry>& entries, std::vector<std::size_t> cuts) {
  // Left unwritten until the merge writes it, so that huge pages can be asked for first.
  const std::unique_ptr<Entry[]> other(new Entry[entries.size()]);
  records::preferHugePages(other.get(), entries.size() * sizeof(Entry));
  Entry* from = entries.data();
  Entry* to = other.get();
  while (cuts.size() > 2) {
    const int pairs = int(cuts.size()) / 2;
    const std::size_t last = cuts.size() - 1;
    records::runInParallel(pairs, [&](int p) {
      const std::size_t lo = cuts[std::size_t(2 * p)], mid = cuts[std::min(std::size_t(2 * p + 1), last)],
                        hi = cuts[std::min(std::size_t(2 * p + 2), last)];
      std::merge(from + lo, from + mid, from + mid, from + hi, to + lo, entryLess);
    });
    std::vector<std::size_t> merged;
    for (std::size_t k = 0; k < cuts.size(); k += 2) merged.push_back(cuts[k]);
    if (merged.back() != cuts.back()) merged.push_back(cuts.back());
    cuts = std::move(merged);
    std::swap(from, to);
  }
  if (from != entries.data()) std::copy(from, from + entries.size(), entries.data());
}

// Runs of rows alike in all the key's characters, and longer: put in order by their lines whole.
void settleTies(std::vector<Entry>& entries, const ListRows::Kept& kept) {
  std::vector<std::pair<std::size_t, std::size_t>> runs;
  for (std::size_t i = 0; i < entries.size();) {
    std::size_t j = i + 1;
    while (j < entries.size() && sameKey(entries[i], entries[j])) ++j;
    if (j - i > 1 && (entries[i].key[kKeyWords - 1] & 0xFF) != 0) runs.emplace_back(i, j);
    i = j;
  }
  const int parts = records::chunkCount(qint64(runs.size()), 64);
  records::runInParallel(parts, [&](int part) {
    std::vector<char> room;
    text::CodePageLine out;
    for (std::size_t r = runs.size() * std::size_t(part) / std::size_t(parts);
         r < runs.size() * std::size_t(part + 1) / std::size_t(parts); ++r) {
      const auto [begin, end] = runs[r];
      std::vector<std::pair<QByteArray, Entry>> lines;
      for (std::size_t i = begin; i < end; ++i) {
        kept.write(entries[i].row, room, out);
        lines.emplace_back(QByteArray(out.data(), out.size()), entries[i]);
      }
      // Stable: alike lines stay in file order, as the run holds them.
      std::stable_sort(lines.begin(), lines.end(),
                       [](const auto& a, const auto& b) { return compareFrom(a.first, b.first, kKeyWords * 8) < 0; });
      for (std::size_t i = begin; i < end; ++i) entries[i] = lines[i - begin].second;
    }
  });
}

}  // namespace

// Fills ListRows; a friend of it.
struct ListFill {
  static ListRead read(const RecordList& list, FillValues values, ListRows& rows, RowSums& sums) {
    rows = ListRows();
    ArchiveFile f;
    if (!list.layout || !list.open(f)) return ListRead::NoAccess;
    const qint64 count = f.count();
    f.close();
    auto kept = std::make_shared<ListRows::Kept>();
    kept->layout = list.layout;
    kept->fields = list.fields;
    kept->line = list.line;
    values.kept = kept;
    values.sorted = list.sorted && list.line;
    std::vector<Chunk> chunks;
    const ListRead read = scanChunks<Chunk>(list.path(), *list.layout, count,
                                            ChunkVisit<Chunk>(&visitRecord, std::move(values)), chunks, &sortChunk,
                                            &beginChunk);

    std::size_t total = 0;
    for (const Chunk& c : chunks) total += c.rows.size();
    std::vector<Entry> entries;
    entries.reserve(total);
    records::preferHugePages(entries.data(), total * sizeof(Entry));
    std::vector<std::size_t> cuts{0};
    for (std::size_t k = 0; k < chunks.size(); ++k) {
      Chunk& c = chunks[k];
      for (Entry& e : c.rows) e.row.chunk = quint32(k);
      entries.insert(entries.end(), c.rows.begin(), c.rows.end());
      cuts.push_back(entries.size());
      for (std::size_t i = 0; sums.count > 0 && i < c.amounts.size(); ++i) {
        const std::size_t t = i % std::size_t(sums.count);
        sums.sums[t] += c.amounts[i];
        sums.added[t] = true;
      }
      sums.marked = sums.marked || c.marked;
      sums.stopped = c.stopped;
      kept->blocks.push_back(std::move(c.kept));
      c = Chunk();
    }
    if (read != ListRead::Done) sums.stopped = true;
    if (list.sorted && list.line) {
      mergeRuns(entries, std::move(cuts));
      settleTies(entries, *kept);
    }
    rows.rows_.reserve(entries.size());
    for (const Entry& e : entries) rows.rows_.push_back(e.row);
    rows.kept_ = std::move(kept);
    return read;
  }
};

ListRows::ListRows(ListLines lines, QList<qint64> numbers) : built_(std::move(lines)) {
  rows_.resize(std::size_t(built_.size()), Row{0, 0, 0});
  for (qsizetype i = 0; i < numbers.size() && i < built_.size(); ++i) rows_[std::size_t(i)].number = numbers.at(i);
}

qint64 ListRows::number(qsizetype row) const {
  return row >= 0 && row < size() ? rows_[std::size_t(row)].number : 0;
}

QString ListRows::line(qsizetype row) const {
  if (row < 0 || row >= size()) return QString();
  if (!kept_ || built_.size() == size()) return built_.at(row);
  thread_local std::vector<char> room;
  thread_local text::CodePageLine out;
  kept_->write(rows_[std::size_t(row)], room, out);
  return text::fromCp1252(out.data(), out.size());
}

const ListLines& ListRows::lines() const {
  if (!kept_ || built_.size() == size()) return built_;
  const int parts = records::chunkCount(size(), 4096);
  std::vector<ListLines> written(static_cast<std::size_t>(parts));
  records::runInParallel(parts, [&](int part) {
    std::vector<char> room;
    text::CodePageLine out;
    ListLines& lines = written[std::size_t(part)];
    for (qsizetype r = size() * part / parts; r < size() * (part + 1) / parts; ++r) {
      kept_->write(rows_[std::size_t(r)], room, out);
      lines.appendCodePage(out.view());
    }
  });
  for (ListLines& l : written) built_.appendAll(std::move(l));
  return built_;
}

ListRead readListRows(const RecordList& list, const RecordTest& accept, ListRows& rows) {
  FillValues values;
  values.pick = RowPick(&acceptRow, accept);
  RowSums none;
  return ListFill::read(list, std::move(values), rows, none);
}

ListRead readListRows(const RecordList& list, const RowPick& pick, ListRows& rows, RowSums& sums) {
  FillValues values;
  values.pick = pick;
  values.sums = std::clamp(sums.count, 0, kMaxSums);
  return ListFill::read(list, std::move(values), rows, sums);
}
