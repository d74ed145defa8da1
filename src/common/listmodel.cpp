#include "common/listmodel.h"

#include <QSize>

#include <algorithm>
#include <numeric>

#include "core/archive.h"
#include "core/text.h"

bool RecordList::open(ArchiveFile& f) const {
  if (!layout) return false;
  return pathNow ? f.openPath(pathNow(), layout->size()) : f.open(archive(), layout->size());
}

ListRead scanArchive(const RecordList& list, const std::function<bool(const Record&, qint64)>& visit) {
  ArchiveFile f;
  if (!list.open(f)) return ListRead::NoAccess;
  return scanArchive(f, *list.layout, visit);
}

ListRead scanArchive(ArchiveFile& f, const RecordLayout& layout, const std::function<bool(const Record&, qint64)>& visit) {
  const qint64 n = f.count();
  const int size = layout.size();
  // Blocks of records in one read each: a scan costs little more than reading the file.
  constexpr qint64 kBlock = 256;
  QByteArray block;
  for (qint64 i = 1; i <= n;) {
    const int want = int(std::min(kBlock, n - i + 1));
    const int got = f.readMany(i, want, block);
    for (int k = 0; k < got; ++k, ++i)
      // A view into the block, not a copy of it: the record lives only for its visit.
      if (!visit(Record(layout, QByteArray::fromRawData(block.constData() + qsizetype(k) * size, size)), i))
        return ListRead::Done;
    if (got < want) return ListRead::ReadFailed;
  }
  return ListRead::Done;
}

ListRead readListLines(const RecordList& list, const std::function<bool(const Record&)>& accept, QStringList& lines,
                       QList<qint64>* numbers) {
  lines.clear();
  if (numbers) numbers->clear();
  const ListRead r = scanArchive(list, [&](const Record& rec, qint64 n) {
    if (!accept(rec)) return true;
    lines.append(list.line(rec));
    if (numbers) numbers->append(n);
    return true;
  });
  if (list.sorted) sortListLines(lines, numbers);
  return r;
}

void CriteriaFilter::add(int field, const QString& typed) {
  if (field >= 0 && !text::trim(typed).isEmpty()) wanted_.append({field, text::lowerAscii(typed)});
}

bool CriteriaFilter::matches(const Record& rec) const {
  for (const auto& [field, key] : wanted_)
    if (!text::lowerAscii(rec.storedText(field)).contains(key)) return false;
  return true;
}

bool readListRecord(const RecordList& list, qint64 n, QByteArray& bytes) {
  ArchiveFile f;
  return n > 0 && list.open(f) && f.read(n, bytes);
}

void sortListLines(QStringList& lines, QList<qint64>* numbers) {
  if (!numbers) {
    std::stable_sort(lines.begin(), lines.end(),
                     [](const QString& a, const QString& b) { return text::compareListText(a, b) < 0; });
    return;
  }
  QList<int> order(lines.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return text::compareListText(lines.at(a), lines.at(b)) < 0; });
  QStringList sortedLines;
  QList<qint64> sortedNumbers;
  sortedLines.reserve(lines.size());
  sortedNumbers.reserve(lines.size());
  for (int i : order) {
    sortedLines.append(lines.at(i));
    sortedNumbers.append(numbers->value(i));
  }
  lines = std::move(sortedLines);
  *numbers = std::move(sortedNumbers);
}

int findNextLine(const QStringList& lines, int selected, const QString& find, const QString& lastFind) {
  const int n = int(lines.size());
  if (n == 0 || find.isEmpty()) return -1;
  auto holds = [&](int i) { return text::lowerAscii(lines.at(i)).contains(find); };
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

void ListLinesModel::setLines(QStringList lines, QList<qint64> numbers) {
  beginResetModel();
  lines_ = std::move(lines);
  numbers_ = std::move(numbers);
  endResetModel();
}

int ListLinesModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(lines_.size()); }

QVariant ListLinesModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= lines_.size()) return {};
  switch (role) {
    case Qt::DisplayRole: return lines_.at(index.row());
    case Qt::SizeHintRole: return QSize(itemWidth_, itemHeight_);
    default: return {};
  }
}
