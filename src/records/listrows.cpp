#include "records/listrows.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

#include "core/amounts.h"
#include "core/archive.h"

struct ListRows::Kept {
  Kept(const RecordLayout& l, const QList<int>& fields, ListLine li) : layout(&l), line(li) {
    for (const int i : fields) {
      const FieldPlace& p = places.emplace_back(layout->place(i));
      most += sizeof(quint16) + std::size_t(p.offset < 0 ? 0 : p.width + 1);
    }
  }

  const RecordLayout* layout;
  std::vector<FieldPlace> places;  // of the fields the line reads, looked up once
  ListLine line;
  // The most a record's kept bytes take: its place in its chunk, then each field's size and bytes.
  // A block keeps field::kCopySlack bytes of room past it.
  std::size_t most = sizeof(quint32);
  std::vector<records::HugeVector<char>> blocks;  // one per chunk of the fill
  std::vector<qint64> firsts;  // each chunk's first record number

  // `rec`, the `nth` record of its chunk (from 0), as kept: the fields the line reads as stored.
  // Written in place, where the block has room for every record of its chunk at the most: a
  // library insert for each piece cost more than the copies (appointment search over 100,000 of
  // one year, 2 CPUs, a fill repeated in one process: 8 % of its time).
  void keep(const Record& rec, quint32 nth, records::HugeVector<char>& block) const {
    const std::size_t start = block.size();
    block.resize(start + most + field::kCopySlack);
    char* at = block.data() + start;
    const auto put = [&at](const void* bytes, std::size_t n) {
      std::memcpy(at, bytes, n);
      at += n;
    };
    put(&nth, sizeof nth);
    const char* const record = rec.bytes().constData();
    for (const FieldPlace& p : places) {
      const QByteArrayView b = field::storedBytes(layout->coding(), record, p);
      const auto size = quint16(b.size());
      put(&size, sizeof size);
      at = field::copyBytes(b, record + layout->size(), at);
    }
    block.resize(std::size_t(at - block.data()));
  }

  const char* bytes(const Row& r) const { return blocks[r.chunk].data() + r.at; }
  qint64 number(const Row& r) const {
    quint32 nth;
    std::memcpy(&nth, bytes(r), sizeof nth);
    return firsts[r.chunk] + nth;
  }

  // Row `r`'s line, from a record rebuilt in `room` (zeros, a record long) out of its kept fields;
  // the others read empty, and the line reads no other.
  void write(const Row& r, std::vector<char>& room, text::CodePageLine& out) const {
    const int size = layout->size();
    if (room.size() != std::size_t(size)) room.assign(std::size_t(size), '\0');
    const char* kept = bytes(r) + sizeof(quint32);
    for (const FieldPlace& p : places) {
      quint16 n;
      std::memcpy(&n, kept, sizeof n);
      kept += sizeof n;
      if (p.offset < 0) continue;
      char* at = room.data() + p.offset;
      if (layout->coding() == FieldCoding::Counted) {
        *at++ = char(n);
      } else if (n <= p.width) {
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

using Row = ListRows::Row;

// The list order: characters compared with a-z as A-Z, otherwise by their Unicode code (the euro
// sign, 0x80 in the code page, after every accented letter), and of two lines alike until one
// ends, that one first. Each line's first 96 characters are packed, as ranks of that order, into
// twelve words (a normalized key prefix): comparing the words compares the lines there, a line's
// end packing as 0 below every character. Only lines alike in all 96 are compared whole, which
// reads their kept fields from all over the fill. 96, not 48: appointment lines are alike in
// their date, time and labels for some 40 columns, and in a diary of one year most share their
// first 48 characters with others (about 27 lines each in the cost summary), where 96 reach their
// reason and contact; over 1,000,000 appointments of one year the search went from 841 to 550 ms
// and the summary from 871 to 640 ms on 2 CPUs, the search's peak from 191 to 239 MB (100,000:
// within noise). 48, not 32, had been set by the client search (of 100,000: 88 to 70 ms).
constexpr int kLineWords = 12;
// A line that is a table of fixed-width columns (RecordList::columns) is keyed by its columns'
// texts alone: its labels are alike in every line, at the same places, so leaving them out keeps
// the order, and 64 characters of texts tell the lines apart as well as 96 with labels, in
// entries of 72 bytes instead of 104. Appointment search on 2 CPUs: over 100,000 of one year 56 to
// 52 ms, of several years 54 to 44 ms; over 1,000,000 of one year 349 to 290 ms, its peak from
// 233 to 205 MB. A line with a key of its own (RecordList::key) is keyed by it in as many: the
// agenda's and the cost summary's. The other lines keep twelve words: their labels stand after
// texts of varying length, and in eight words they would tie far more.
constexpr int kTableWords = kLineKeyChars / 8;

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

// A sorted list's row as its chunk gathers it: its key, and where its chunk keeps it (in file
// order within the chunk).
template <int Words>
struct Entry {
  static constexpr int kWords = Words;
  quint64 key[Words];
  quint32 at;
};

// Negative, 0 or positive as a's key comes before b's, is alike or comes after.
template <typename E>
int compareKeys(const E& a, const E& b) {
  for (int w = 0; w < E::kWords; ++w)
    if (a.key[w] != b.key[w]) return a.key[w] < b.key[w] ? -1 : 1;
  return 0;
}

template <typename E>
bool keyLess(const E& a, const E& b) {
  return compareKeys(a, b) < 0;
}

template <typename E>
bool entryLess(const E& a, const E& b) {
  const int c = compareKeys(a, b);
  return c != 0 ? c < 0 : a.at < b.at;
}

template <typename E>
bool sameKey(const E& a, const E& b) {
  return std::equal(a.key, a.key + E::kWords, b.key);
}

// Whether lines of this key can differ after it: a line that ends within the key is all in it.
template <typename E>
bool keyGoesOn(const E& e) {
  return (e.key[E::kWords - 1] & 0xFF) != 0;
}

// Two lines in the list order, alike before column `from`. Tied lines are mostly alike to their
// end, so their alike bytes are passed eight at a time.
int compareFrom(QByteArrayView a, QByteArrayView b, qsizetype from) {
  const std::array<quint8, 256>& rank = ranks();
  const qsizetype n = std::min(a.size(), b.size());
  qsizetype i = from;
  for (quint64 x, y; i + 8 <= n; i += 8) {
    std::memcpy(&x, a.data() + i, 8);
    std::memcpy(&y, b.data() + i, 8);
    if (x != y) break;
  }
  for (; i < n; ++i) {
    if (a[i] == b[i]) continue;
    const int x = rank[static_cast<unsigned char>(a[i])], y = rank[static_cast<unsigned char>(b[i])];
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// The words of a line's key: those whole within the line packed without a test per character, as
// a sorted list's fill does for every row.
template <typename E>
void setKey(E& e, QByteArrayView line) {
  const std::array<quint8, 256>& rank = ranks();
  const auto* p = reinterpret_cast<const unsigned char*>(line.data());
  const qsizetype n = std::min<qsizetype>(line.size(), E::kWords * 8);
  int w = 0;
  for (; (w + 1) * 8 <= n; ++w) {
    const unsigned char* q = p + w * 8;
    e.key[w] = quint64(rank[q[0]]) << 56 | quint64(rank[q[1]]) << 48 | quint64(rank[q[2]]) << 40 |
               quint64(rank[q[3]]) << 32 | quint64(rank[q[4]]) << 24 | quint64(rank[q[5]]) << 16 |
               quint64(rank[q[6]]) << 8 | quint64(rank[q[7]]);
  }
  if (w == E::kWords) return;
  quint64 word = 0;
  for (int j = 0; j < 8; ++j) word = word << 8 | (w * 8 + j < n ? rank[p[w * 8 + j]] : 0);
  e.key[w++] = word;
  for (; w < E::kWords; ++w) e.key[w] = 0;
}

// What one chunk of a fill gathered, in file order.
template <typename E>
struct Chunk {
  qint64 records = 0;  // how many the chunk reads
  qint64 first = 0;  // the number of its first record
  records::HugeVector<char> kept;
  records::HugeVector<E> entries;  // a sorted list's rows
  records::HugeVector<quint32> rows;  // a list in file order: where each row is kept
  records::HugeVector<double> amounts;  // RowSums::count per row
  bool stopped = false;
  bool marked = false;
};

// What a fill's visit needs, copied to it: what it keeps of a record (its blocks still empty, and
// written by nobody while the fill runs), and how it decides.
struct FillValues {
  std::shared_ptr<const ListRows::Kept> kept;
  bool sorted = true;
  std::span<const LineColumn> columns;  // the line's table, when its rows are keyed by it
  ListLine key = nullptr;  // or the line's own key
  RowPick pick;
  int sums = 0;
};

// A test as a pick: the record listed or left out.
RowStep acceptRow(const Record& rec, const RecordTest& accept, RowValues&) {
  return !accept || accept(rec) ? RowStep::Keep : RowStep::Skip;
}

template <typename E>
bool visitRecord(const Record& rec, const FillValues& v, qint64 number, Chunk<E>& chunk) {
  if (chunk.first == 0) chunk.first = number;
  const auto nth = quint32(number - chunk.first);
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
  if (v.sums > 0) records::reserveAdded(chunk.amounts, std::size_t(chunk.records * v.sums));
  chunk.amounts.insert(chunk.amounts.end(), amounts, amounts + v.sums);
  records::reserveOnce(chunk.kept, std::size_t(chunk.records) * v.kept->most + field::kCopySlack);
  const auto at = quint32(chunk.kept.size());
  v.kept->keep(rec, nth, chunk.kept);
  if (!v.sorted) {
    records::reserveOnce(chunk.rows, std::size_t(chunk.records));
    chunk.rows.push_back(at);
    return true;
  }
  records::reserveOnce(chunk.entries, std::size_t(chunk.records));
  E e;
  e.at = at;
  // What the key reads is written in this thread's own room, and not kept: the line whole, the
  // line's own key, or the table's texts as far as the key goes.
  thread_local text::CodePageLine line;
  line.clear();
  if (v.key)
    v.key(rec, line);
  else if (v.columns.empty())
    v.kept->line(rec, line);
  else
    appendColumnTexts(rec, line, v.columns, E::kWords * 8);
  setKey(e, line.view());
  chunk.entries.push_back(e);
  return true;
}

template <typename E>
void beginChunk(Chunk<E>& chunk, qint64 records) {
  chunk.records = records;
}

// Each chunk sorted by the thread that read it, while its rows are in that thread's cache.
template <typename E>
void sortChunk(Chunk<E>& chunk) {
  std::sort(chunk.entries.begin(), chunk.entries.end(), entryLess<E>);
}

// Groups of rows alike in all the key's characters, and longer, each put in order by their lines
// whole, compared from column `from` on (before it they are alike); alike lines keep the order
// they came in (file order). Tied rows lie all over the fill: the fields of the row eight ahead,
// in its group or a later one (most groups hold two or three rows), are fetched while one is
// written.
using TieGroup = std::pair<Row*, Row*>;
void settleTies(const ListRows::Kept& kept, qsizetype from, const std::vector<TieGroup>& groups) {
  constexpr int kAhead = 8;
  std::size_t g = 0;
  Row* ahead = groups.front().first;
  const auto step = [&] {
    if (++ahead == groups[g].second && ++g < groups.size()) ahead = groups[g].first;
  };
  for (int k = 0; k < kAhead && g < groups.size(); ++k) step();
  struct Line {
    std::size_t at, size;
    Row row;
  };
  std::vector<char> room, text;
  text::CodePageLine out;
  std::vector<Line> lines;
  const auto view = [&text](const Line& l) { return QByteArrayView(text.data() + l.at, qsizetype(l.size)); };
  for (const auto& [begin, end] : groups) {
    text.clear();
    lines.clear();
    for (Row* r = begin; r < end; ++r) {
      if (g < groups.size()) {
        const char* next = kept.bytes(*ahead);
        for (int line = 0; line < 4; ++line) __builtin_prefetch(next + 64 * line);
        step();
      }
      kept.write(*r, room, out);
      lines.push_back({text.size(), std::size_t(out.size()), *r});
      text.insert(text.end(), out.data(), out.data() + out.size());
    }
    // Stable by their place in the text, which follows the order they came in.
    std::sort(lines.begin(), lines.end(), [&](const Line& a, const Line& b) {
      const int c = compareFrom(view(a), view(b), from);
      return c != 0 ? c < 0 : a.at < b.at;
    });
    for (std::size_t i = 0; i < lines.size(); ++i) begin[i] = lines[i].row;
  }
}

// The chunks' sorted entries merged into `rows`, written once where they stay, in parts at once:
// each part takes from every chunk the entries whose keys fall between two splitters (keys picked
// from samples of every chunk), so rows of one key meet in one part, which settles their ties.
// Rows alike in the whole key are settled by their lines from column `tiedFrom` on.
template <typename E>
void mergeChunks(const std::vector<Chunk<E>>& chunks, const ListRows::Kept& kept, qsizetype tiedFrom, Row* rows,
                 std::size_t total) {
  const std::size_t n = chunks.size();
  // Four parts a thread, taken in turn: the ties, which some parts have and others not, and a
  // thread woken late even out.
  const auto parts = std::size_t(records::chunkCount(qint64(total), 4096, 4));
  std::vector<E> samples;
  for (const Chunk<E>& c : chunks)
    for (std::size_t s = 1; s < 8 * parts && !c.entries.empty(); ++s)
      samples.push_back(c.entries[c.entries.size() * s / (8 * parts)]);
  std::sort(samples.begin(), samples.end(), keyLess<E>);
  // cuts[p * n + c]: where part p begins in chunk c.
  std::vector<std::size_t> cuts((parts + 1) * n);
  for (std::size_t c = 0; c < n; ++c) {
    const records::HugeVector<E>& e = chunks[c].entries;
    for (std::size_t p = 1; p < parts; ++p)
      cuts[p * n + c] = std::size_t(std::lower_bound(e.begin(), e.end(), samples[samples.size() * p / parts], keyLess<E>) - e.begin());
    cuts[parts * n + c] = e.size();
  }
  records::runInParallel(int(parts), [&](int part) {
    const auto p = std::size_t(part);
    struct Head {
      const E* at;
      const E* end;
      quint32 chunk;
    };
    // The heads of the chunks in a heap, the least on top; of alike keys the earlier chunk's.
    const auto later = [](const Head& a, const Head& b) {
      const int c = compareKeys(*a.at, *b.at);
      return c != 0 ? c > 0 : a.chunk > b.chunk;
    };
    std::vector<Head> heap;
    std::size_t from = 0;
    for (std::size_t c = 0; c < n; ++c) {
      from += cuts[p * n + c];
      const E* e = chunks[c].entries.data();
      if (cuts[p * n + c] < cuts[(p + 1) * n + c])
        heap.push_back({e + cuts[p * n + c], e + cuts[(p + 1) * n + c], quint32(c)});
    }
    std::make_heap(heap.begin(), heap.end(), later);
    Row* const begin = rows + from;
    Row* out = begin;
    std::vector<TieGroup> ties;
    Row* run = out;
    const E* last = nullptr;
    while (!heap.empty()) {
      Head& h = heap.front();
      const E* e = h.at;
      if (last && !sameKey(*last, *e)) {
        if (out - run > 1 && keyGoesOn(*last)) ties.emplace_back(run, out);
        run = out;
      }
      *out++ = Row(h.chunk, e->at);
      last = e;
      if (++h.at == h.end) {
        h = heap.back();
        heap.pop_back();
      }
      // The top moved on, or the last head took its place: sunk to where it belongs, one
      // comparison or two a level.
      const std::size_t size = heap.size();
      std::size_t i = 0;
      for (std::size_t c; (c = 2 * i + 1) < size; i = c) {
        if (c + 1 < size && later(heap[c], heap[c + 1])) ++c;
        if (!later(heap[i], heap[c])) break;
        std::swap(heap[i], heap[c]);
      }
    }
    if (last && out - run > 1 && keyGoesOn(*last)) ties.emplace_back(run, out);
    if (!ties.empty()) settleTies(kept, tiedFrom, ties);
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
    auto kept = std::make_shared<ListRows::Kept>(*list.layout, list.fields, list.line);
    values.kept = kept;
    values.sorted = list.sorted && list.line;
    if (values.sorted && (list.key.write || list.keyedByColumns())) {
      values.key = list.key.write;
      if (!values.key) values.columns = list.columns;
      // Lines alike in the whole key are alike before where its end falls in the line.
      const qsizetype tiedFrom =
          values.key ? list.key.lead + kLineKeyChars : lineColumnOf(list.columns, kLineKeyChars);
      return read<Entry<kTableWords>>(list, count, std::move(values), kept, tiedFrom, rows, sums);
    }
    return read<Entry<kLineWords>>(list, count, std::move(values), kept, kLineWords * 8, rows, sums);
  }

  template <typename E>
  static ListRead read(const RecordList& list, qint64 count, FillValues values,
                       std::shared_ptr<ListRows::Kept> kept, qsizetype tiedFrom, ListRows& rows, RowSums& sums) {
    const bool sorted = values.sorted;
    std::vector<Chunk<E>> chunks;
    const ListRead read = scanChunks<Chunk<E>>(list.path(), *list.layout, count,
                                               ChunkVisit<Chunk<E>>(&visitRecord<E>, std::move(values)), chunks,
                                               sorted ? &sortChunk<E> : nullptr, &beginChunk<E>);

    std::size_t total = 0;
    for (const Chunk<E>& c : chunks) total += sorted ? c.entries.size() : c.rows.size();
    for (Chunk<E>& c : chunks) {
      for (std::size_t i = 0; sums.count > 0 && i < c.amounts.size(); ++i) {
        const std::size_t t = i % std::size_t(sums.count);
        sums.sums[t] += c.amounts[i];
        sums.added[t] = true;
      }
      sums.marked = sums.marked || c.marked;
      sums.stopped = c.stopped;
      kept->blocks.push_back(std::move(c.kept));
      kept->firsts.push_back(c.first);
    }
    if (read != ListRead::Done) sums.stopped = true;
    // Made without a value: only the rows written below touch it.
    records::reserveWritten(rows.rows_, total);
    rows.rows_.resize(total);
    if (sorted) {
      mergeChunks(chunks, *kept, tiedFrom, rows.rows_.data(), total);
    } else {
      std::size_t at = 0;
      for (std::size_t k = 0; k < chunks.size(); ++k)
        for (const quint32 r : chunks[k].rows) rows.rows_[at++] = Row(quint32(k), r);
    }
    rows.kept_ = std::move(kept);
    return read;
  }
};

ListRows::ListRows(ListLines lines, QList<qint64> numbers) : numbers_(std::move(numbers)), built_(std::move(lines)) {
  rows_.resize(std::size_t(built_.size()), Row(0, 0));
}

qint64 ListRows::number(qsizetype row) const {
  if (row < 0 || row >= size()) return 0;
  return kept_ ? kept_->number(rows_[std::size_t(row)]) : numbers_.value(row);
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
