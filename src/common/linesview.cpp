#include "common/linesview.h"

#include <QFontMetrics>

#include "common/ui.h"
#include "core/text.h"

LinesView::LinesView(QWidget* parent, QRect r, int points, ListLinesModel* model) : QListView(parent), model_(model) {
  setObjectName(QStringLiteral("lstRecords"));
  setGeometry(r);
  setModel(model_);
  setFont(ui::fixedPitch(points));
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setTextElideMode(Qt::ElideNone);
  setStyleSheet(QStringLiteral("QListView { color: black; background: white; }"));
  model_->setItemHeight(QFontMetrics(font()).height() + 2);
}

int LinesView::selectedRow() const {
  const QModelIndexList s = selectionModel()->selectedIndexes();
  return s.isEmpty() ? -1 : s.first().row();
}

void LinesView::selectRow(int row) {
  if (row < 0 || row >= model_->rowCount()) return;
  const QModelIndex i = model_->index(row);
  setCurrentIndex(i);
  scrollTo(i);
}

void LinesView::showLines(ListLines lines, QList<qint64> numbers) { showRows(ListRows(std::move(lines), std::move(numbers))); }

void LinesView::showRows(ListRows rows) {
  model_->setRows(std::move(rows));
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void LinesView::findNext(QWidget* window, const QString& typed, QString& lastFind, msg::Kind emptyKind) {
  if (model_->rowCount() == 0) {
    msg::show(window, emptyKind, QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
    return;
  }
  if (selectedRow() < 0) selectRow(0);
  const QString find = text::lowerAscii(typed);
  selectRow(findNextLine(model_->store(), selectedRow(), find, lastFind));
  lastFind = find;
}
