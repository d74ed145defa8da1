/*
 * Adapts ListRows to Qt's list model. Every replacement of the rows goes through a model reset,
 * and each row reports its line as display text and the fixed item size.
 */
#include "common/listmodel.h"

#include <QSize>

void ListLinesModel::setLines(ListLines lines, QList<qint64> numbers) {
  setRows(ListRows(std::move(lines), std::move(numbers)));
}

void ListLinesModel::setRows(ListRows rows) {
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

// The model is a flat list: only the invalid root index reports rows.
int ListLinesModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

QVariant ListLinesModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rows_.size()) return {};
  switch (role) {
    case Qt::DisplayRole: return rows_.line(index.row());
    case Qt::SizeHintRole: return QSize(itemWidth_, itemHeight_);
    default: return {};
  }
}
