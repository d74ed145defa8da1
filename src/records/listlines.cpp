#include "records/listlines.h"

#include <QCollator>

#include <algorithm>
#include <cstring>
#include <memory>
#include <numeric>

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
  char* to = room(n);
  if (n > 0) std::memcpy(to, line.data(), std::size_t(n));  // an empty line may have no bytes at all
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

QList<qsizetype> gridOrder(const QList<QString>& keys) {
  records::HugeVector<qsizetype> order;
  QList<qsizetype> others;
  for (qsizetype r = 0; r < keys.size(); ++r) {
    if (text::isAllDigits(keys[r]))
      order.push_back(r);
    else
      others.append(r);
  }
  std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return keys[a] < keys[b]; });
  gridOrder(order, others, [&keys](qsizetype r) { return keys[r]; });
  return QList<qsizetype>(order.begin(), order.end());
}

void gridOrder(records::HugeVector<qsizetype>& order, const QList<qsizetype>& others,
               const std::function<QString(qsizetype)>& key) {
  if (others.isEmpty()) return;
  const records::HugeVector<qsizetype> digits = std::move(order);
  // Made only here: making a collator costs more than sorting a grid of dates.
  QCollator collator;
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  QList<QString> otherKeys;
  otherKeys.reserve(others.size());
  for (const qsizetype r : others) otherKeys.append(key(r));
  QList<qsizetype> sorted(others.size());
  std::iota(sorted.begin(), sorted.end(), 0);
  std::stable_sort(sorted.begin(), sorted.end(),
                   [&](qsizetype a, qsizetype b) { return collator.compare(otherKeys[a], otherKeys[b]) < 0; });
  // Digit keys compare through the collator as by their characters, so the digit rows are in the
  // collation's order too: each other row goes before the first digit row that follows it there,
  // of alike keys the later row.
  order = {};
  records::reserveWritten(order, digits.size() + std::size_t(others.size()));
  auto from = digits.cbegin();
  for (const qsizetype i : sorted) {
    const qsizetype row = others[i];
    const auto to = std::partition_point(from, digits.cend(), [&](qsizetype d) {
      const int c = collator.compare(key(d), otherKeys[i]);
      return c != 0 ? c < 0 : d < row;
    });
    order.insert(order.end(), from, to);
    order.push_back(row);
    from = to;
  }
  order.insert(order.end(), from, digits.cend());
}
