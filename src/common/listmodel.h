#pragma once
// The model of a list's lines: what the list, search and summary windows and the agenda show. The
// lines, their reads and their sort are the records layer's (records/recordlist.h).
#include <QAbstractListModel>
#include <QSize>
#include <QStringList>

#include "records/listlines.h"
#include "records/listrows.h"
#include "records/recordlist.h"

// The list's lines, shown in one fixed-pitch font at the item width of the pattern.
class ListLinesModel : public QAbstractListModel {
  Q_OBJECT
 public:
  static constexpr int kItemWidth = 1600;

  explicit ListLinesModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}
  // The lines and the record number each was built from (none: 0 for every line).
  void setLines(ListLines lines, QList<qint64> numbers = {});
  // The rows of a list read from its archive, each line built when it is shown.
  void setRows(ListRows rows);
  void clear() { setLines({}); }
  // Every line, for a pass over all of them (find).
  const ListLines& store() const { return rows_.lines(); }
  // Every line as a text of its own, for a printout.
  QStringList lines() const { return rows_.lines().toStringList(); }
  qint64 number(int row) const { return rows_.number(row); }
  void setItemHeight(int h) { itemHeight_ = h; }
  void setItemWidth(int w) { itemWidth_ = w; }
  QSize itemSize() const { return {itemWidth_, itemHeight_}; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  ListRows rows_;
  int itemHeight_ = 20;
  int itemWidth_ = kItemWidth;
};
