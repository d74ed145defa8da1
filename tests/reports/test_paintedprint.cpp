// Pages painted by their own routine: the copy count preset in the print dialog, the orientation set
// after it, one page per copy with the printer's own count at 1, and the dialog's outcomes.
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include "pdftext.h"
#include "reports/render.h"

using namespace report;

class TestPaintedPrint : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;
  QString pdf_;
  int presetSeen_ = -1;
  int painted_ = 0;
  QList<int> copiesWhilePainting_;
  QList<QRectF> areas_;

  // The dialog's test double: records the preset, leaves `left` copies and prints into the PDF.
  void dialogLeaves(int left, bool confirm = true, QPageLayout::Orientation chosen = QPageLayout::Portrait) {
    setPrintDialogForTesting([=, this](QPrinter& p) {
      presetSeen_ = p.copyCount();
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(pdf_);
      p.setPageOrientation(chosen);
      p.setCopyCount(left);
      return confirm;
    });
  }

  Outcome print(int copies) {
    return printPainted({.name = QStringLiteral("Prova"), .copies = copies},
                        [this](QPainter& p, const QRectF& area) {
                          ++painted_;
                          copiesWhilePainting_ << static_cast<QPrinter*>(p.device())->copyCount();
                          areas_ << area;
                          p.setFont(QFont(QStringLiteral("DejaVu Sans"), 20));
                          p.drawText(area, Qt::AlignCenter, QStringLiteral("Pagina dipinta"));
                        },
                        nullptr);
  }

 private slots:
  void init() {
    pdf_ = dir_.filePath(QStringLiteral("grafico.pdf"));
    QFile::remove(pdf_);
    presetSeen_ = -1;
    painted_ = 0;
    copiesWhilePainting_.clear();
    areas_.clear();
  }
  void cleanup() { setPrintDialogForTesting({}); }

  // The count is preset in the dialog; whatever the dialog leaves is printed, one landscape A4 page
  // per copy, even when portrait was chosen in the dialog, and the printer never multiplies them.
  void onePageEachCopyTheDialogLeaves() {
    dialogLeaves(3);
    QCOMPARE(print(2), Outcome::Done);
    QCOMPARE(presetSeen_, 2);
    QCOMPARE(painted_, 3);
    QCOMPARE(copiesWhilePainting_, (QList<int>{1, 1, 1}));
    QCOMPARE(pdftext::info(pdf_, QStringLiteral("Pages")), QStringLiteral("3"));
    // Qt's PDF writer gives A4 in whole points.
    QCOMPARE(pdftext::info(pdf_, QStringLiteral("Page size")), QStringLiteral("842 x 595 pts (A4)"));
    const QStringList pages = pdftext::pages(pdf_);
    QCOMPARE(pages.size(), 3);
    for (const QString& page : pages) QVERIFY(page.contains(QStringLiteral("Pagina dipinta")));
    // The routine paints inside the sheet, a margin away from its edges.
    const QRectF area = areas_.first();
    QVERIFY(area.left() > 0 && area.top() > 0 && area.width() > area.height());
  }

  void cancelledOrNoCopyPrintsNothing_data() {
    QTest::addColumn<int>("left");
    QTest::addColumn<bool>("confirm");
    QTest::newRow("cancelled") << 1 << false;
    QTest::newRow("no copy left") << 0 << true;
  }
  void cancelledOrNoCopyPrintsNothing() {
    QFETCH(int, left);
    QFETCH(bool, confirm);
    dialogLeaves(left, confirm);
    QCOMPARE(print(1), Outcome::Cancelled);
    QCOMPARE(painted_, 0);
    QVERIFY(!QFile::exists(pdf_));
  }

  // A printer that cannot be started (here a PDF whose name is taken by a folder) is a failure.
  void printerThatRefusesFails() {
    QVERIFY(QDir(dir_.path()).mkdir(QStringLiteral("grafico.pdf")));
    dialogLeaves(1);
    QCOMPARE(print(1), Outcome::Failed);
    QCOMPARE(painted_, 0);
    QVERIFY(QDir(dir_.path()).rmdir(QStringLiteral("grafico.pdf")));
  }
};

QTEST_MAIN(TestPaintedPrint)
#include "test_paintedprint.moc"
