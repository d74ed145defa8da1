#include "common/listmodel.h"

#include <QSize>

void ListLinesModel::setLines(ListLines lines, QList<qint64> numbers) {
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
