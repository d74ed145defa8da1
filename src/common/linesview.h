#pragma once
// The fixed-pitch list of text lines that the list, search and summary windows and the agenda
// show: one font, one line height, long lines scrolled sideways, nothing typed into it.
// Every row is the same size, so where a row sits is arithmetic: the view never lays out a
// hundred thousand rows to paint the thirty on screen, as QListView's own layout would. Scrolling,
// keys, clicks and selection behave as QListView's do.
#include <QListView>
#include <QString>

#include "common/listmodel.h"
#include "platform/messages.h"

class LinesView : public QListView {
  Q_OBJECT
 public:
  // Named "lstRecords"; the lines in `model` at `points` in the fixed-pitch font.
  LinesView(QWidget* parent, QRect r, int points, ListLinesModel* model);

  ListLinesModel* linesModel() const { return model_; }
  int selectedRow() const;
  void selectRow(int row);
  // The lines in the order given (with the records they were built from, when the list hands one
  // back), the scroll bars shown as after a fill.
  void showLines(ListLines lines, QList<qint64> numbers = {});
  void showRows(ListRows rows);
  // FindNextInList: on an empty list the box of `emptyKind` and nothing else; otherwise the next
  // line holding the typed text (lower-cased) is selected. `lastFind` is the window's LastFindText.
  void findNext(QWidget* window, const QString& typed, QString& lastFind, msg::Kind emptyKind);

  QRect visualRect(const QModelIndex& index) const override;
  QModelIndex indexAt(const QPoint& p) const override;
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
  void doItemsLayout() override;

 protected:
  void updateGeometries() override;
  int verticalOffset() const override;
  void scrollContentsBy(int dx, int dy) override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
  QRegion visualRegionForSelection(const QItemSelection& selection) const override;
  void paintEvent(QPaintEvent* e) override;

 private:
  int rows() const;
  int rowHeight() const;
  int rowWidth() const;  // as wide as the viewport when that is wider
  // Rows wholly in the viewport (at least one).
  int rowsPerPage() const;
  bool perItem() const { return verticalScrollMode() == ScrollPerItem; }
  // The row at content height `y`, or -1.
  int rowAt(int y) const;

  ListLinesModel* model_;
};
