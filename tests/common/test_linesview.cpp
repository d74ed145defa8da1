// The list of lines places, scrolls, moves and selects rows exactly as a QListView over the same
// lines does, though it never lays the rows out.
#include <QAbstractItemModelTester>
#include <QListView>
#include <QScrollBar>
#include <QTest>

#include "common/linesview.h"

namespace {

// Builds n lines whose row i reads "riga i", so a test can tell a row's content from its number;
// numbered(3) gives "riga 0", "riga 1" and "riga 2".
ListLines numbered(int n) {
  QStringList lines;
  for (int i = 0; i < n; ++i) lines << QStringLiteral("riga %1").arg(i);
  return ListLines(lines);
}

// Both views sit in one window over one model, the same size (801 x 273) and one above the other.
// Any difference in scroll bars, rectangles or pixels therefore comes from the views themselves
// and not from the data.
struct Pair {
  QWidget window;
  ListLinesModel model;
  // Declared after model, so it is built after the model and destroyed before it. It checks every
  // signal the model sends while the test runs.
  QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::QtTest};
  LinesView* lines;
  QListView* plain;

  explicit Pair(int rows) {
    // The LinesView is made first because the QListView copies its font and style sheet just
    // below.
    lines = new LinesView(&window, QRect(0, 0, 801, 273), 12, &model);
    plain = new QListView(&window);
    plain->setGeometry(0, 300, 801, 273);
    plain->setModel(&model);
    // Same font, uniform sizes, single selection and style sheet, so that both views get the same
    // row height and paint and select alike.
    plain->setFont(lines->font());
    plain->setUniformItemSizes(true);
    plain->setSelectionMode(QAbstractItemView::SingleSelection);
    plain->setStyleSheet(lines->styleSheet());
    // The rows are loaded through the LinesView; the QListView sees them only through the shared
    // model.
    lines->showLines(numbered(rows));
    // With both bars always on, the QListView's viewport keeps one size whatever the row count.
    // This keeps the ranges and page steps compared in sameScrollBars comparable.
    plain->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    plain->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    window.resize(801, 600);
    window.show();
    // Grabbing renders each view once, so pending layout is done before the first comparison.
    lines->grab();
    plain->grab();
  }
};

// Compares minimum, maximum, page step and value of the vertical bars and then of the horizontal
// bars. It uses pointers to the two QAbstractScrollArea getters, so one loop serves both bars.
void sameScrollBars(QAbstractItemView* a, QAbstractItemView* b) {
  for (auto bar : {&QAbstractScrollArea::verticalScrollBar, &QAbstractScrollArea::horizontalScrollBar}) {
    QScrollBar* x = (a->*bar)();
    QScrollBar* y = (b->*bar)();
    QCOMPARE(x->minimum(), y->minimum());
    QCOMPARE(x->maximum(), y->maximum());
    QCOMPARE(x->pageStep(), y->pageStep());
    QCOMPARE(x->value(), y->value());
  }
}

}  // namespace

class TestLinesView : public QObject {
  Q_OBJECT

 private slots:
  // The model keeps Qt's rules for a list model while its lines are replaced, emptied and given
  // again with their record numbers.
  void modelKeepsTheModelRules() {
    // setLines with record numbers {7, 8, 9} makes number(2) the third one, 9.
    Pair p(40);
    p.model.setLines(numbered(3), {7, 8, 9});
    QCOMPARE(p.model.number(2), 9);
    p.model.clear();
    QCOMPARE(p.model.rowCount(), 0);
    p.model.setLines(numbered(1000));
    QCOMPARE(p.model.index(999).data().toString(), QStringLiteral("riga 999"));
  }

  void geometryAsQListView_data() {
    QTest::addColumn<int>("rows");
    QTest::newRow("none") << 0;
    QTest::newRow("fewer than a page") << 3;
    QTest::newRow("a page and more") << 1000;
  }
  void geometryAsQListView() {
    QFETCH(int, rows);
    Pair p(rows);
    sameScrollBars(p.lines, p.plain);
    // Rows outside the model are skipped. For rows 3 the list 0, 5, 12, 1, 2 tests only 0, 1 and
    // 2; for rows 0, where rows - 1 is -1, every candidate is skipped.
    for (int row : {0, 5, 12, rows / 2, rows - 1}) {
      if (row < 0 || row >= rows) continue;
      for (auto hint : {QAbstractItemView::EnsureVisible, QAbstractItemView::PositionAtTop,
                        QAbstractItemView::PositionAtBottom, QAbstractItemView::PositionAtCenter}) {
        const QModelIndex i = p.model.index(row);
        p.lines->scrollTo(i, hint);
        p.plain->scrollTo(i, hint);
        sameScrollBars(p.lines, p.plain);
        QCOMPARE(p.lines->visualRect(i), p.plain->visualRect(i));
      }
    }
    // Both bars get the same value, so indexAt is compared with the rows shifted sideways.
    p.lines->horizontalScrollBar()->setValue(300);
    p.plain->horizontalScrollBar()->setValue(300);
    for (QPoint at : {QPoint(5, 5), QPoint(400, 130), QPoint(10, 272), QPoint(790, 60)}) {
      QCOMPARE(p.lines->indexAt(at), p.plain->indexAt(at));
      // With no rows indexAt is invalid in both views, and only that is compared.
      if (rows > 0) QCOMPARE(p.lines->visualRect(p.lines->indexAt(at)), p.plain->visualRect(p.plain->indexAt(at)));
    }
  }

  void keysAndClicksAsQListView() {
    Pair p(1000);
    // The sequence reaches both ends (End, Home), presses Up and PageUp at the top, and ends with
    // Right and Left.
    const QList<Qt::Key> keys{Qt::Key_Down, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_Up,
                              Qt::Key_PageUp, Qt::Key_End,  Qt::Key_PageUp,   Qt::Key_Down,     Qt::Key_Down,
                              Qt::Key_Home, Qt::Key_Up,   Qt::Key_PageUp,   Qt::Key_Right,    Qt::Key_Left};
    for (Qt::Key key : keys) {
      QTest::keyClick(p.lines, key);
      QTest::keyClick(p.plain, key);
      QCOMPARE(p.lines->currentIndex().row(), p.plain->currentIndex().row());
      sameScrollBars(p.lines, p.plain);
    }
    // After the same scroll, the same click point must select the same row in both views.
    p.lines->verticalScrollBar()->setValue(40);
    p.plain->verticalScrollBar()->setValue(40);
    QTest::mouseClick(p.lines->viewport(), Qt::LeftButton, {}, QPoint(50, 95));
    QTest::mouseClick(p.plain->viewport(), Qt::LeftButton, {}, QPoint(50, 95));
    QCOMPARE(p.lines->selectedRow(), p.plain->selectionModel()->selectedIndexes().value(0).row());
    QCOMPARE(p.lines->linesModel()->data(p.lines->currentIndex()).toString(),
             QStringLiteral("riga %1").arg(p.plain->currentIndex().row()));
    // What is painted is what QListView paints.
    const auto painted = [](QAbstractItemView* v) { return v->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    // Pixel-for-pixel comparison of the two viewports, converted to one format so that only
    // content differs.
    QCOMPARE(painted(p.lines), painted(p.plain));
  }
};

QTEST_MAIN(TestLinesView)
#include "test_linesview.moc"
