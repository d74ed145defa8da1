#include "records/listrows.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <span>
#include <utility>

#include "core/archive.h"
#include "core/text.h"
#include "records/hugepages.h"
#include "records/radixsort.h"
#include "records/scan.h"
#include "records/workers.h"

struct ListRows::Source {
  RecordList list;
  QString path;
  ArchiveFile file;
  QByteArray bytes;

  // Record n's line; empty when it can no longer be read.
  QString line(qint64 n) {
    if (!file.read(n, bytes)) return QString();
    return list.line(Record(*list.layout, bytes));
  }
};

namespace {

// A list is put in order by 32 characters of each line taken from the columns where lines differ,
// packed so that comparing four numbers compares them; only lines alike there are compared whole,
// and only those lines are built twice. The columns come from a sample of the archive, and
// every line is checked against the columns the sample shares: a line that differs there leaves
// the keys unsound, and the list is then put in order from its lines built whole.
constexpr int kKeyColumns = 32;
constexpr int kKeyWords = kKeyColumns / 8;
constexpr int kSampled = 64;

struct KeyPlan {
  int columns[kKeyColumns] = {};
  int end = 0;  // past the last of them: how much of a line its key needs
  std::vector<std::pair<int, char16_t>> shared;  // column, folded character, in column order
  // The shared columns side by side as runs, with the first sampled line's code-page bytes there
  // (none when it has a character outside the code page): a line with those very bytes shares the
  // run, and only a line without them is compared folded, character by character.
  struct Run {
    int from = 0;
    std::size_t first = 0;  // its first column's place in `shared`
    std::size_t count = 0;
    QByteArray bytes;  // `count` bytes, or none
  };
  std::vector<Run> runs;
  // The runs with bytes as words of a line's first `end` bytes: those bytes where the mask is set.
  // A line whose words agree there shares every such run at once.
  std::vector<quint64> expected, mask;
  bool everyRunInBytes = true;
};

struct RowKey {
  quint64 words[kKeyWords];
  qint64 number;
};

// Keys alone: negative, 0 or positive.
int compareKeys(const RowKey& a, const RowKey& b) {
  for (int w = 0; w < kKeyWords; ++w)
    if (a.words[w] != b.words[w]) return a.words[w] < b.words[w] ? -1 : 1;
  return 0;
}

bool keyLess(const RowKey& a, const RowKey& b) {
  const int c = compareKeys(a, b);
  return c != 0 ? c < 0 : a.number < b.number;
}

bool sameKey(const RowKey& a, const RowKey& b) { return compareKeys(a, b) == 0; }

// Rows in file order put in order by key, then record number, moving through `aside` (room for as
// many): by their first key word (records::sortByWord, which keeps file order among equals), then
// rows alike in that word compared whole.
void sortRows(RowKey* rows, std::size_t n, RowKey* aside) {
  records::sortByWord(rows, n, aside, [](const RowKey& r) { return r.words[0]; });
  for (std::size_t i = 0; i < n;) {
    std::size_t j = i + 1;
    while (j < n && rows[j].words[0] == rows[i].words[0]) ++j;
    if (j - i > 1) std::sort(rows + i, rows + j, keyLess);
    i = j;
  }
}

KeyPlan planKeys(const QList<QString>& sample) {
  KeyPlan plan;
  const QString& first = sample.front();
  for (int c = 0, found = 0; found < kKeyColumns; ++c) {
    bool alike = c < first.size();
    const char16_t ch = alike ? foldListChar(first[c].unicode()) : 0;
    for (const QString& s : sample)
      if (!alike || c >= s.size() || foldListChar(s[c].unicode()) != ch) {
        alike = false;
        break;
      }
    if (alike)
      plan.shared.emplace_back(c, ch);
    else
      plan.columns[found++] = c;
  }
  plan.end = plan.columns[kKeyColumns - 1] + 1;
  for (std::size_t i = 0; i < plan.shared.size();) {
    std::size_t j = i + 1;
    while (j < plan.shared.size() && plan.shared[j].first == plan.shared[j - 1].first + 1) ++j;
    KeyPlan::Run run{plan.shared[i].first, i, j - i, QByteArray(qsizetype(j - i), Qt::Uninitialized)};
    if (!text::encodeCp1252(QStringView(first).sliced(run.from, run.bytes.size()), run.bytes.data())) {
      run.bytes.clear();
      plan.everyRunInBytes = false;
    }
    plan.runs.push_back(std::move(run));
    i = j;
  }
  const std::size_t words = (std::size_t(plan.end) + 7) / 8;
  plan.expected.assign(words, 0);
  plan.mask.assign(words, 0);
  auto* expected = reinterpret_cast<unsigned char*>(plan.expected.data());
  auto* mask = reinterpret_cast<unsigned char*>(plan.mask.data());
  for (const KeyPlan::Run& run : plan.runs)
    for (std::size_t k = 0; k < std::size_t(run.bytes.size()) && run.from + qsizetype(k) < plan.end; ++k) {
      expected[std::size_t(run.from) + k] = static_cast<unsigned char>(run.bytes[qsizetype(k)]);
      mask[std::size_t(run.from) + k] = 0xFF;
    }
  return plan;
}

// A character of a line as the keys see it: folded, and past Latin-1 as 0xFF. The key's order
// never contradicts the lines', and lines alike in their keys are compared whole; a line's end
// packs as 0.
quint64 keyCharacter(char16_t folded) { return folded < 0x100 ? folded : 0xFF; }

// 0xFF stands for U+00FF and for every character past Latin-1 (the euro sign, curly quotes...): two
// lines apart there would be put in order by the columns after it. Those columns pack as 0, so that
// lines alike up to there are compared whole.
void cutAfterManyInOne(RowKey& key) {
  bool any = false;
  for (const quint64 w : key.words) {
    const quint64 x = ~w;  // a byte 0xFF in w is a zero byte in x
    any = any || ((x - 0x0101010101010101ULL) & ~x & 0x8080808080808080ULL) != 0;
  }
  if (!any) return;
  bool cut = false;
  for (int j = 0; j < kKeyColumns; ++j) {
    const int shift = 8 * (7 - j % 8);
    quint64& w = key.words[j / 8];
    if (cut)
      w &= ~(quint64(0xFF) << shift);
    else
      cut = ((w >> shift) & 0xFF) == 0xFF;
  }
}

// The folded character of each code-page byte, for lines built in the code page.
const std::array<char16_t, 256>& foldedBytes() {
  static const std::array<char16_t, 256> table = [] {
    std::array<char16_t, 256> t{};
    for (int b = 0; b < 256; ++b) t[std::size_t(b)] = foldListChar(text::cp1252Char(static_cast<unsigned char>(b)));
    return t;
  }();
  return table;
}

// The key of a line, as text or in the code page; false when the line differs from the sample in a
// column the sample shares.
template <typename CharAt>
bool keyOf(qsizetype size, CharAt folded, const KeyPlan& plan, RowKey& key) {
  for (const auto& [c, ch] : plan.shared) {
    if (c >= size) break;
    if (folded(c) != ch) return false;
  }
  for (quint64& w : key.words) w = 0;
  for (int j = 0; j < kKeyColumns; ++j) {
    const int c = plan.columns[j];
    const quint64 k = c < size ? keyCharacter(folded(c)) : 0;
    key.words[j / 8] |= k << (8 * (7 - j % 8));
  }
  cutAfterManyInOne(key);
  return true;
}

bool keyOf(const QString& line, const KeyPlan& plan, RowKey& key) {
  const QChar* chars = line.constData();
  return keyOf(line.size(), [chars](qsizetype c) { return foldListChar(chars[c].unicode()); }, plan, key);
}

// The key character of each code-page byte.
const std::array<quint8, 256>& keyedBytes() {
  static const std::array<quint8, 256> table = [] {
    std::array<quint8, 256> t{};
    for (std::size_t b = 0; b < t.size(); ++b) t[b] = quint8(keyCharacter(foldedBytes()[b]));
    return t;
  }();
  return table;
}

bool keyOf(QByteArrayView line, const KeyPlan& plan, RowKey& key) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(line.constData());
  const std::array<char16_t, 256>& folded = foldedBytes();
  if (line.size() < plan.end)
    return keyOf(line.size(), [bytes, &folded](qsizetype c) { return folded[bytes[c]]; }, plan, key);
  // A line start long enough for every key column, as lines built from their start are.
  quint64 differ = 0;
  const std::size_t full = std::size_t(plan.end) / 8;
  for (std::size_t w = 0; w < full; ++w) {
    quint64 word;
    std::memcpy(&word, bytes + 8 * w, 8);
    differ |= (word ^ plan.expected[w]) & plan.mask[w];
  }
  if (full < plan.mask.size()) {
    quint64 word = 0;
    std::memcpy(&word, bytes + 8 * full, std::size_t(plan.end) % 8);
    differ |= (word ^ plan.expected[full]) & plan.mask[full];
  }
  if (differ != 0 || !plan.everyRunInBytes)
    for (const KeyPlan::Run& run : plan.runs) {
      if (!run.bytes.isEmpty() && (differ == 0 || std::memcmp(bytes + run.from, run.bytes.constData(), run.count) == 0))
        continue;
      for (std::size_t i = run.first; i < run.first + run.count; ++i)
        if (folded[bytes[plan.shared[i].first]] != plan.shared[i].second) return false;
    }
  const std::array<quint8, 256>& keyed = keyedBytes();
  for (int w = 0; w < kKeyWords; ++w) {
    quint64 word = 0;
    for (int j = 0; j < 8; ++j) word = (word << 8) | keyed[bytes[plan.columns[w * 8 + j]]];
    key.words[w] = word;
  }
  cutAfterManyInOne(key);
  return true;
}

// The lines of records `numbers`, in that order: each record read on its own when they are few
// beside the archive, else all in one scan. A record gone since the list was read gives an empty
// line.
ListLines buildLines(ListRows::Source& s, const ListRows::Numbers& numbers) {
  const auto n = qsizetype(numbers.size());
  ListLines all;
  all.reserve(n);
  const qint64 count = s.file.count();
  if (n * 16 < count) {
    for (const ListRows::Number& number : numbers) all.append(s.line(number.n));
    return all;
  }
  std::vector<int> rowOf(std::size_t(std::max<qint64>(count, 0)) + 1, -1);
  for (qsizetype r = 0; r < n; ++r)
    if (numbers[std::size_t(r)].n <= count) rowOf[std::size_t(numbers[std::size_t(r)].n)] = int(r);
  struct Part {
    ListLines lines;
    std::vector<int> rows;
  };
  std::vector<int> rows;
  const ListLine line = s.list.line;
  scanGathered<Part>(
      s.file, s.path, *s.list.layout, count,
      [&](Part& part, const Record& rec, qint64 number) {
        const int row = rowOf[std::size_t(number)];
        if (row < 0) return true;
        part.lines.append(line(rec));
        part.rows.push_back(row);
        return true;
      },
      [&](Part& part) {
        all.appendAll(std::move(part.lines));
        rows.insert(rows.end(), part.rows.begin(), part.rows.end());
        return true;
      });
  std::vector<int> order(std::size_t(n), -1);
  for (std::size_t k = 0; k < rows.size(); ++k) order[std::size_t(rows[k])] = int(k);
  for (int& at : order)
    if (at < 0) {
      at = int(all.size());
      all.append(QString());
    }
  all.reorder(order);
  return all;
}

// Sorted parts merged into `numbers` in stretches of keys at once, equal keys in file order (by
// record number); each run of equal keys then put in order by its lines built whole.
template <typename Part>
void mergeInOrder(std::vector<Part>& parts, ListRows::Numbers& numbers, ListRows::Source& source) {
  const std::size_t total = numbers.size();
  // Cut keys from the parts themselves; a stretch holds every key equal to its first, so a run
  // of equal keys is never cut.
  std::vector<RowKey> cuts;
  for (const Part& p : parts)
    for (std::size_t i = 1; i < 8; ++i)
      if (!p.rows.empty()) cuts.push_back(p.rows[p.rows.size() * i / 8]);
  std::sort(cuts.begin(), cuts.end(), keyLess);
  cuts.erase(std::unique(cuts.begin(), cuts.end(), sameKey), cuts.end());
  const int stretches = records::parallelParts(qint64(total), 4096);
  std::vector<RowKey> bounds;  // the first key of stretches 1 to the last
  for (int k = 1; k < stretches && !cuts.empty(); ++k) {
    const RowKey& cut = cuts[cuts.size() * std::size_t(k) / std::size_t(stretches)];
    if (bounds.empty() || compareKeys(bounds.back(), cut) < 0) bounds.push_back(cut);
  }
  const std::size_t count = bounds.size() + 1;
  // Where each stretch starts in each part, and in the merged list.
  const auto byKey = [](const RowKey& a, const RowKey& b) { return compareKeys(a, b) < 0; };
  std::vector<std::vector<std::size_t>> from(count + 1, std::vector<std::size_t>(parts.size()));
  for (std::size_t p = 0; p < parts.size(); ++p) {
    const auto& rows = parts[p].rows;
    for (std::size_t s = 1; s < count; ++s)
      from[s][p] = std::size_t(std::lower_bound(rows.begin(), rows.end(), bounds[s - 1], byKey) - rows.begin());
    from[count][p] = rows.size();
  }
  std::vector<std::size_t> outAt(count + 1, 0);
  std::vector<std::vector<std::pair<std::size_t, std::size_t>>> runs(count);
  for (std::size_t s = 0; s < count; ++s) {
    std::size_t n = 0;
    for (std::size_t p = 0; p < parts.size(); ++p) n += from[s + 1][p] - from[s][p];
    outAt[s + 1] = outAt[s] + n;
  }
  records::runInParallel(int(count), [&](int stretch) {
    const auto s = std::size_t(stretch);
    const std::vector<std::size_t>& at = from[s];
    const std::vector<std::size_t>& end = from[s + 1];
    std::vector<std::pair<std::size_t, std::size_t>> ties;
    const RowKey* last = nullptr;
    std::size_t runStart = outAt[s];
    // The parts with rows left in the stretch as the leaves of a tree of losers on their next rows:
    // each inner node keeps the part that lost the match there, and the part that won them all
    // gives the next row. A row out costs one match a level, where a heap costs two. Each entry
    // holds its row's first key word, which settles most matches without the row; a part run dry
    // loses every match.
    struct Head {
      quint64 first;
      const RowKey* row;
      const RowKey* end;
    };
    std::vector<Head> heads;
    for (std::size_t p = 0; p < parts.size(); ++p)
      if (at[p] < end[p]) {
        const RowKey* rows = parts[p].rows.data();
        heads.push_back({rows[at[p]].words[0], rows + at[p], rows + end[p]});
      }
    const std::size_t leaves = heads.size();
    const auto beats = [&heads](std::size_t a, std::size_t b) {
      const Head& x = heads[a];
      const Head& y = heads[b];
      if (x.row == x.end) return false;
      if (y.row == y.end) return true;
      return x.first != y.first ? x.first < y.first : keyLess(*x.row, *y.row);
    };
    // Leaf i at place leaves + i, inner node n over places 2n and 2n + 1; loser[0] is the winner.
    std::vector<std::size_t> loser(std::max<std::size_t>(leaves, 1)), winner(2 * leaves);
    for (std::size_t i = 0; i < leaves; ++i) winner[leaves + i] = i;
    for (std::size_t n = leaves - 1; n >= 1 && leaves > 1; --n) {
      const std::size_t a = winner[2 * n], b = winner[2 * n + 1];
      const bool aWins = beats(a, b);
      winner[n] = aWins ? a : b;
      loser[n] = aWins ? b : a;
    }
    loser[0] = leaves > 1 ? winner[1] : 0;
    for (std::size_t out = outAt[s]; out < outAt[s + 1]; ++out) {
      std::size_t w = loser[0];
      Head& top = heads[w];
      const RowKey& k = *top.row++;
      // The part's later rows were written by another thread: asked for ahead, they arrive by the
      // time they head the part.
      if (top.end - top.row > 8) __builtin_prefetch(top.row + 8);
      if (top.row != top.end) top.first = top.row->words[0];
      for (std::size_t n = (leaves + w) / 2; n >= 1; n /= 2)
        if (beats(loser[n], w)) std::swap(loser[n], w);
      loser[0] = w;
      if (!last || !sameKey(*last, k)) {
        if (out - runStart > 1) ties.emplace_back(runStart, out);
        runStart = out;
      }
      last = &k;
      numbers[out].n = k.number;
    }
    if (outAt[s + 1] - runStart > 1) ties.emplace_back(runStart, outAt[s + 1]);
    runs[s] = std::move(ties);
  });

  // The rows of every run of equal keys, their lines built in one pass, each run then put in
  // order by its lines.
  ListRows::Numbers tied;
  std::vector<std::size_t> firstLine;  // of each run, in `tied`
  std::vector<std::pair<std::size_t, std::size_t>> all;
  for (const auto& stretch : runs)
    for (const auto& run : stretch) {
      all.push_back(run);
      firstLine.push_back(tied.size());
      tied.insert(tied.end(), numbers.begin() + qsizetype(run.first), numbers.begin() + qsizetype(run.second));
    }
  if (all.empty()) return;
  const ListLines lines = buildLines(source, tied);
  const int partsOfRuns = records::parallelParts(qint64(tied.size()), 4096);
  records::runInParallel(partsOfRuns, [&](int part) {
    for (std::size_t r = all.size() * std::size_t(part) / std::size_t(partsOfRuns);
         r < all.size() * std::size_t(part + 1) / std::size_t(partsOfRuns); ++r) {
      const auto [begin, end] = all[r];
      const std::size_t first = firstLine[r];
      std::vector<int> order(end - begin);
      for (std::size_t i = 0; i < order.size(); ++i) order[i] = int(first + i);
      std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return compareListLines(lines.view(a), lines.view(b)) < 0;
      });
      for (std::size_t i = 0; i < order.size(); ++i) numbers[begin + i].n = tied[std::size_t(order[i])].n;
    }
  });
}

}  // namespace

ListRows::ListRows(ListLines lines, QList<qint64> numbers)
    : built_(std::move(lines)) {
  numbers_.resize(std::size_t(numbers.size()));
  for (qsizetype i = 0; i < numbers.size(); ++i) numbers_[std::size_t(i)].n = numbers.at(i);
}

qint64 ListRows::number(qsizetype row) const {
  return row >= 0 && row < qsizetype(numbers_.size()) ? numbers_[std::size_t(row)].n : 0;
}

QString ListRows::line(qsizetype row) const {
  if (complete()) return row >= 0 && row < built_.size() ? built_.at(row) : QString();
  return row >= 0 && row < qsizetype(numbers_.size()) ? source_->line(numbers_[std::size_t(row)].n) : QString();
}

const ListLines& ListRows::lines() const {
  if (!complete()) built_ = buildLines(*source_, numbers_);
  return built_;
}

ListRead readListRows(const RecordList& list, const RecordTest& accept, ListRows& rows) {
  RowReading reading;
  reading.pick = [&accept](int, const Record& rec) { return !accept || accept(rec) ? RowPick::Keep : RowPick::Skip; };
  return readListRows(list, rows, reading);
}

ListRead readListRows(const RecordList& list, ListRows& rows, const RowReading& reading) {
  rows = ListRows();
  auto source = std::make_shared<ListRows::Source>();
  source->list = list;
  if (!list.open(source->file)) return ListRead::NoAccess;
  source->path = list.path();
  ArchiveFile& file = source->file;
  const RecordLayout& layout = *list.layout;
  const ListLine line = list.line;
  const ListLineStart start = list.start;
  const qint64 count = file.count();

  QList<QString> sample;
  for (int k = 0; k < kSampled && count > 0 && list.sorted; ++k) {
    const qint64 n = 1 + (count - 1) * k / (kSampled - 1);
    if (k > 0 && n == 1 + (count - 1) * (k - 1) / (kSampled - 1)) continue;
    QString l = source->line(n);
    if (source->bytes.size() == layout.size()) sample.append(std::move(l));
  }
  const bool keyed = list.sorted && !sample.isEmpty();
  const KeyPlan plan = keyed ? planKeys(sample) : KeyPlan();

  struct Part {
    int index = 0;
    RowKey* base = nullptr;  // its stretch of the arena, from its first record's room
    std::size_t used = 0;
    std::span<RowKey> rows;  // once taken
    bool unsound = false;
  };
  // The rows of the read, every part's in its own stretch: a part keeps at most a row per record
  // it reads, and only the pages rows are written to are ever touched.
  const records::HugeBlock<RowKey> arena(std::size_t(std::max<qint64>(count, 0)));
  const auto keyOfRecord = [&](const Record& rec, RowKey& key) {
    return start ? keyOf(lineStartBytes(start, rec, plan.end), plan, key) : keyOf(line(rec), plan, key);
  };
  const int partCount = stretchesOf(count, layout);
  std::vector<Part> parts(static_cast<std::size_t>(partCount));
  for (int k = 0; k < partCount; ++k) parts[std::size_t(k)].index = k;
  if (reading.begin) reading.begin(partCount, count);
  std::vector<Part> gathered;
  const ListRead read = scanGathered<Part>(
      file, source->path, layout, count,
      [&](Part& part, const Record& rec, qint64 n) {
        const RowPick pick = reading.pick(part.index, rec);
        if (pick == RowPick::Skip) return true;
        if (pick == RowPick::Stop) return false;
        if (!part.base) part.base = arena.data() + (n - 1);
        RowKey& key = part.base[part.used++];
        key.number = n;
        // A list in file order keeps no key. Unsound keys, or none for a sorted list whose sample
        // could not be read: the lines decide.
        if (list.sorted && !part.unsound && (!keyed || !keyOfRecord(rec, key))) part.unsound = true;
        return true;
      },
      [&](Part& part) {
        const bool goesOn = !reading.take || reading.take(part.index);
        if (part.base) part.rows = std::span<RowKey>(part.base, part.used);
        gathered.push_back(std::move(part));
        return goesOn;
      },
      std::move(parts),
      // Each part sorted by the thread that read it, its rows still in that thread's cache.
      [&](Part& part) {
        if (keyed && !part.unsound && part.base)
          sortRows(part.base, part.used, static_cast<RowKey*>(threadRoom(part.used * sizeof(RowKey))));
      });

  std::size_t total = 0;
  for (const Part& p : gathered) total += p.rows.size();
  ListRows::Numbers& numbers = rows.numbers_;
  numbers.resize(total);
  const bool unsound = std::any_of(gathered.begin(), gathered.end(), [](const Part& p) { return p.unsound; });
  if (!keyed || unsound) {
    std::size_t out = 0;
    for (const Part& p : gathered)
      for (const RowKey& k : p.rows) numbers[out++].n = k.number;
    // The parts whose keys were sound were sorted as they ended. The lines' stable sort below
    // still keeps alike lines in file order: alike lines have alike keys, and a part sorted by
    // key keeps those by record number.
  } else {
    mergeInOrder(gathered, numbers, *source);
  }
  rows.source_ = std::move(source);
  if (list.sorted && unsound) {
    // Lines unlike the sample: the list is put in order from its lines built whole.
    ListLines lines = rows.lines();
    QList<qint64> sorted;
    sorted.reserve(qsizetype(total));
    for (const ListRows::Number& n : numbers) sorted.append(n.n);
    sortListLines(lines, &sorted);
    rows = ListRows(std::move(lines), std::move(sorted));
  }
  return read;
}
