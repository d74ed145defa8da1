#pragma once
// The fixed-pitch list of text lines that the list, search and summary windows and the agenda
// show: one font, one line height, long lines scrolled sideways, nothing typed into it.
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

 private:
  ListLinesModel* model_;
};
