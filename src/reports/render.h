#pragma once
// One painting routine for every output: print, preview, PDF file and page pictures. A report is
// first laid out into sheets (bands stacked and split between pages, "[DATE]" resolved), then each
// sheet is painted at the device's resolution.
#include <QImage>
#include <QList>
#include <QPageLayout>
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
Outcome print(const Report& r, QWidget* parent);
// Prints on a printer already chosen, without a dialog.
Outcome printOn(QPrinter& printer, const Report& r);
Outcome printToPdf(const Report& r, const QString& path);
// Sheet n (0-based) as a picture at the given resolution; a null image when there is no such sheet.
QImage renderPage(const Report& r, int n, double dpi = 96);
int pageCount(const Report& r);

// Test double for the print dialog: it gets the printer the dialog would have shown (it may point
// the printer at a PDF file) and returns true for "print", false for "cancel". An empty function
// restores the real dialog.
using PrintDialogHook = std::function<bool(QPrinter& printer)>;
void setPrintDialogForTesting(PrintDialogHook hook);

}  // namespace report
