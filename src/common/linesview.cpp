/*
 * A QListView whose rows all share one height, from the fixed-pitch font, so which row lies at a
 * given y, where a row is drawn and how far to scroll are all worked out from rowHeight.
 * updateGeometries sets the scroll bar ranges; verticalOffset, visualRect, indexAt, scrollTo and
 * paintEvent read the vertical bar back, counting its value in rows under ScrollPerItem and in
 * pixels otherwise. The model holds the rows and their item size, and the constructor gives it the
 * row height.
 */
#include "common/linesview.h"

#include <QCursor>
#include <QFontMetrics>
#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>

#include <algorithm>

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
  // The font's line height plus two: a 14-pixel line gives rows 16 pixels apart.
  model_->setItemHeight(QFontMetrics(font()).height() + 2);
}

int LinesView::selectedRow() const {
  const QModelIndexList s = selectionModel()->selectedIndexes();
  // Single selection, so the first selected index is the only one; -1 when nothing is selected.
  return s.isEmpty() ? -1 : s.first().row();
}

void LinesView::selectRow(int row) {
  // A row outside the model, -1 included, changes nothing.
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
  // With nothing selected the search starts from the first row.
  if (selectedRow() < 0) selectRow(0);
  const QString find = text::lowerAscii(typed);
  // lastFind still holds the previous search while findNextLine runs; it is replaced only
  // afterwards.
  selectRow(findNextLine(model_->store(), selectedRow(), find, lastFind));
  lastFind = find;
}

// What QListView's own layout gives rows of one size, worked out instead of laid out: one line per
// row from the top, no spacing, no hidden rows, and the vertical scroll bar counting rows.

int LinesView::rows() const { return model_->rowCount(); }

// At least 1, so the divisions by the row height below never divide by zero.
int LinesView::rowHeight() const { return std::max(1, model_->itemSize().height()); }

int LinesView::rowWidth() const { return std::max(model_->itemSize().width(), viewport()->width()); }

// A 300-pixel viewport with 16-pixel rows holds 18 whole rows.
int LinesView::rowsPerPage() const { return std::max(1, viewport()->height() / rowHeight()); }

int LinesView::rowAt(int y) const {
  if (y < 0) return -1;
  // With 16-pixel rows, y = 40 falls in row 2; a y past the last row gives -1.
  const int row = y / rowHeight();
  return row < rows() ? row : -1;
}

int LinesView::verticalOffset() const {
  const int value = verticalScrollBar()->value();
  // Under ScrollPerItem the bar counts rows: value 5 with 16-pixel rows is 80 pixels down.
  return perItem() ? value * rowHeight() : value;
}

QRect LinesView::visualRect(const QModelIndex& index) const {
  if (!index.isValid() || index.model() != model() || index.parent() != rootIndex() || index.column() != modelColumn())
    return {};
  // Row 3 with 16-pixel rows at offset 32 is drawn from y = 16, spanning the whole row width.
  return {-horizontalOffset(), index.row() * rowHeight() - verticalOffset(), rowWidth(), rowHeight()};
}

QModelIndex LinesView::indexAt(const QPoint& p) const {
  const int row = rowAt(p.y() + verticalOffset());
  if (row < 0) return {};
  const QModelIndex index = model_->index(row, modelColumn(), rootIndex());
  // A point outside the row's rectangle, past its right end, gives no index.
  return visualRect(index).contains(p) ? index : QModelIndex();
}

void LinesView::scrollTo(const QModelIndex& index, ScrollHint hint) {
  if (!index.isValid() || index.parent() != rootIndex() || index.column() != modelColumn()) return;
  // Pending layout runs first so the scroll bar ranges are current.
  executeDelayedItemsLayout();
  const QRect rect = visualRect(index), area = viewport()->rect();
  if (hint == EnsureVisible) {
    if (area.contains(rect)) {
      viewport()->update(rect);
      return;
    }
    // A row already fully shown is only repainted; otherwise the edge it crosses decides whether
    // it goes to the top or the bottom.
    if (rect.top() < area.top())
      hint = PositionAtTop;
    else if (rect.bottom() > area.bottom())
      hint = PositionAtBottom;
    else
      return;
  }
  const int row = index.row();
  int value = 0;
  if (perItem()) {
    // fit is capped at row + 1 so the value never goes below 0: row 2 on a 10-row page puts the
    // bar at 0 for bottom and 1 for centre; row 50 gives 41 and 45.
    const int fit = std::min(row + 1, rowsPerPage());
    value = hint == PositionAtTop ? row : hint == PositionAtBottom ? row - fit + 1 : row - fit / 2;
  } else {
    // In pixel mode the row's content y is the bar value plus its top on screen.
    const int top = verticalScrollBar()->value() + rect.top();
    value = hint == PositionAtTop      ? top
            : hint == PositionAtBottom ? top + rect.height() - area.height()
                                       : top + (rect.height() - area.height()) / 2;
  }
  verticalScrollBar()->setValue(value);
}

void LinesView::doItemsLayout() {
  // Showing the scroll bars resizes the viewport: no second layout for that.
  const State old = state();
  setState(ExpandingState);
  QAbstractItemView::doItemsLayout();
  setState(old);
}

void LinesView::updateGeometries() {
  const int n = rows();
  QScrollBar* across = horizontalScrollBar();
  QScrollBar* down = verticalScrollBar();
  if (geometry().isEmpty() || n <= 0) {
    across->setRange(0, 0);
    down->setRange(0, 0);
  } else {
    const QSize item = model_->itemSize();
    const int h = rowHeight(), height = viewport()->height();
    across->setSingleStep(item.width());
    across->setPageStep(viewport()->width());
    // A line narrower than the viewport gives a maximum below 0, which QScrollBar treats as a
    // range of 0 alone.
    across->setRange(0, item.width() - viewport()->width());
    // 64-bit, so a large row count times the row height cannot overflow.
    const qint64 contents = qint64(n) * h;
    if (perItem()) {
      // When everything fits, page is n + 1 so the range's maximum is -1 and the bar stays at 0;
      // 100 rows of 16 pixels in 320 give page 20 and range 0 to 80, the last page showing rows 80
      // to 99.
      const int page = contents <= height ? n + 1 : height / h;
      down->setSingleStep(1);
      down->setPageStep(page);
      down->setRange(0, n - page);
    } else {
      down->setSingleStep(h);
      down->setPageStep(height);
      down->setRange(0, int(std::max<qint64>(0, contents - height)));
    }
  }
  QAbstractItemView::updateGeometries();
}

void LinesView::scrollContentsBy(int dx, int dy) {
  // The base class scrolls by pixels, so a per-item dy is turned into rows times the row height;
  // dx flips in right-to-left layouts.
  QAbstractItemView::scrollContentsBy(isRightToLeft() ? -dx : dx, perItem() ? dy * rowHeight() : dy);
}

QModelIndex LinesView::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
  const int n = rows();
  if (n <= 0) return {};
  const QModelIndex current = currentIndex();
  if (!current.isValid()) return model_->index(0, modelColumn(), rootIndex());
  const int row = current.row();
  // A page keeps the line at one edge on screen at the other.
  const int page = rowHeight() >= viewport()->height() ? 1 : viewport()->height() / rowHeight() - 1;
  int to = row;
  switch (action) {
    case MoveUp:
    case MovePrevious: to = row - 1; break;
    case MoveDown:
    case MoveNext: to = row + 1; break;
    case MovePageUp: to = row - page; break;
    case MovePageDown: to = row + page; break;
    case MoveHome: to = 0; break;
    case MoveEnd: to = n - 1; break;
    case MoveLeft:
    case MoveRight: break;
  }
  // Clamped to the list: PageDown by 19 from row 95 of 100 lands on row 99.
  return model_->index(std::clamp(to, 0, n - 1), modelColumn(), rootIndex());
}

void LinesView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
  if (!selectionModel()) return;
  QItemSelection selection;
  // A 1 x 1 rectangle is a click on one point.
  if (rect.width() == 1 && rect.height() == 1) {
    const QModelIndex index = indexAt(rect.topLeft());
    if (index.isValid()) selection.select(index, index);
  } else {
    const int offset = verticalOffset();
    int first = rowAt(rect.top() + offset), last = rowAt(rect.bottom() + offset);
    if (state() == DragSelectingState) {
      // Every row the band touches.
      first = std::max(0, (rect.top() + offset) / rowHeight());
      last = std::min(rows() - 1, (rect.bottom() + offset) / rowHeight());
    }
    if (first >= 0 && last >= first)
      selection.select(model_->index(first, modelColumn(), rootIndex()), model_->index(last, modelColumn(), rootIndex()));
  }
  selectionModel()->select(selection, command);
}

QRegion LinesView::visualRegionForSelection(const QItemSelection& selection) const {
  QRegion region;
  const QRect area = viewport()->rect();
  for (const QItemSelectionRange& range : selection) {
    if (!range.isValid() || range.parent() != rootIndex() || range.left() > modelColumn() || range.right() < modelColumn())
      continue;
    const QRect top = visualRect(model_->index(range.top(), modelColumn(), rootIndex()));
    const QRect bottom = visualRect(model_->index(range.bottom(), modelColumn(), rootIndex()));
    // The rows between the range's first and last, clipped to the viewport.
    region += top.united(bottom).intersected(area);
  }
  return region;
}

void LinesView::paintEvent(QPaintEvent* e) {
  executeDelayedItemsLayout();
  const int n = rows();
  if (n <= 0) return;
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  QPainter painter(viewport());
  const QStyle::State state = option.state;
  // As QListView paints enabled rows: in the active colours, window active or not.
  if (state & QStyle::State_Enabled) option.palette.setCurrentColorGroup(QPalette::Normal);
  const QModelIndex current = currentIndex();
  const QModelIndex hover = viewport()->underMouse() ? indexAt(viewport()->mapFromGlobal(QCursor::pos())) : QModelIndex();
  const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
  const int offset = verticalOffset(), h = rowHeight();
  // Only rows under the damaged area are painted: top 0, bottom 47, offset 160, 16-pixel rows give
  // rows 10 to 12.
  const int first = std::max(0, (e->rect().top() + offset) / h);
  const int last = std::min(n - 1, (e->rect().bottom() + offset) / h);
  for (int row = first; row <= last; ++row) {
    const QModelIndex index = model_->index(row, modelColumn(), rootIndex());
    option.rect = visualRect(index);
    // The state is reset for each row so selection, focus and hover do not carry over from the row
    // before.
    option.state = state;
    if (selectionModel() && selectionModel()->isSelected(index)) option.state |= QStyle::State_Selected;
    if (focus && index == current) option.state |= QStyle::State_HasFocus;
    option.state.setFlag(QStyle::State_MouseOver, index == hover);
    // Odd rows are marked alternate when alternating colours are on.
    option.features.setFlag(QStyleOptionViewItem::Alternate, alternatingRowColors() && row % 2 == 1);
    itemDelegateForIndex(index)->paint(&painter, option, index);
  }
}
