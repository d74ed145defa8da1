#include "common/listmodel.h"

#include <QSize>

#include <algorithm>

#include "core/archive.h"
#include "core/text.h"

ListRead scanArchive(const RecordList& list, const std::function<bool(const Record&, int)>& visit) {
  ArchiveFile f;
  if (!list.layout || !f.open(list.archive(), list.layout->size())) return ListRead::NoAccess;
  const int n = f.count();
  QByteArray bytes;
  for (int i = 1; i <= n; ++i) {
    if (!f.read(i, bytes)) return ListRead::ReadFailed;
    if (!visit(Record(*list.layout, bytes), i)) break;
  }
  return ListRead::Done;
}

ListRead readListLines(const RecordList& list, const std::function<bool(const Record&)>& accept, QStringList& lines) {
  lines.clear();
  const ListRead r = scanArchive(list, [&](const Record& rec, int) {
    if (accept(rec)) lines.append(list.line(rec));
    return true;
  });
  if (list.sorted) sortListLines(lines);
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

void sortListLines(QStringList& lines) {
  std::stable_sort(lines.begin(), lines.end(),
                   [](const QString& a, const QString& b) { return text::compareListText(a, b) < 0; });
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

void ListLinesModel::setLines(QStringList lines) {
  beginResetModel();
  lines_ = std::move(lines);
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
