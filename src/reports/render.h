#pragma once
// One painting routine for every output: print, preview, PDF file and page pictures. A report is
// first laid out into sheets (bands stacked and split between pages, "[DATE]" resolved), then each
// sheet is painted at the device's resolution.
#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QRectF>
#include <QSizeF>

#include <functional>

#include "reports/report.h"

class QPagedPaintDevice;
class QPainter;
class QPrinter;
class QWidget;

namespace report {

// One sheet: objects in millimetres from the sheet's top left corner.
struct PreparedPage {
  QList<Object> objects;
};

struct Prepared {
  QPageLayout layout;  // A4, the report's orientation, painted from the sheet's corner
  QList<PreparedPage> pages;
};

Prepared prepare(const Report& r);
QPageLayout pageLayout(const Report& r);

// Paints one sheet on a painter that is active on a device whose origin is the sheet's corner.
void paintPage(QPainter& painter, const PreparedPage& page);
// Begins the painter on the device, paints every sheet and ends it; Failed when the device refuses
// (no printer, an unwritable file).
Outcome paintPages(QPagedPaintDevice& device, const Prepared& prepared);

// Offers the print dialog (printer, copies) first: Cancelled when it is closed without printing.
// The sheet keeps the report's orientation whatever the dialog chose.
Outcome print(const Report& r, QWidget* parent);
// Prints on a printer already chosen, without a dialog: only the pages of a range chosen on it;
// Cancelled when the range starts past the last page.
Outcome printOn(QPrinter& printer, const Report& r);
Outcome printToPdf(const Report& r, const QString& path);
// Sheet n (0-based) as a picture at the given resolution; a null image when there is no such sheet.
QImage renderPage(const Report& r, int n, double dpi = 96);
int pageCount(const Report& r);

// Pages painted by their own routine (the revenue chart) rather than laid out from a report. The
// routine gets the painter and the area to paint in, in device pixels.
using PagePainter = std::function<void(QPainter& painter, const QRectF& area)>;

// The most copies Qt's print dialog offers.
inline constexpr int kMaxDialogCopies = 999;

struct PaintedPrint {
  QString name;    // the print job's name
  int copies = 1;  // preset in the print dialog
  // Set after the dialog, so it holds whatever orientation was chosen in it.
  QPageLayout::Orientation orientation = QPageLayout::Landscape;
  double marginMm = 10;
};

// Offers the print dialog with the copy count preset; when it is confirmed, turns the page and
// paints one page per copy that the dialog left, with the printer's own copy count set back to 1
// (else the printing system would multiply them). Cancelled when the dialog is cancelled or leaves
// no copy; Failed when the printer refuses (QPainter::begin) or a page cannot be added.
Outcome printPainted(const PaintedPrint& job, const PagePainter& paint, QWidget* parent);

// Test double for the print dialog: it gets the printer the dialog would have shown (it may point
// the printer at a PDF file) and returns true for "print", false for "cancel". An empty function
// restores the real dialog.
using PrintDialogHook = std::function<bool(QPrinter& printer)>;
void setPrintDialogForTesting(PrintDialogHook hook);

}  // namespace report
