// The revenue chart's "Apri", the invoice export grid and the export file over a generated year
// file of 100,000 invoices (invoicearchive.h).
// Usage: QT_QPA_PLATFORM=offscreen bench_invoiceoutput [invoices] [runs]
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "benchsupport.h"
#include "invoicearchive.h"
#include "common/forms.h"
#include "core/layouts/invoice.h"
#include "core/programfolder.h"
#include "core/record.h"
#include "invoice_output/expfatture.h"
#include "invoice_output/statistiche.h"
#include "platform/messages.h"

// Builds a plan over the generated invoice year file, which bench::writeInvoices fills, and hands
// it to bench::main together with the command-line arguments that set the invoice count and the
// number of runs.
int main(int argc, char** argv) {
  bench::Plan plan{bench::invoiceYearFile(), &bench::writeInvoices, {}};
  plan.steps = {
      {"chart \"Apri\" of this year", bench::timesRead(3), {},
       [](bench::Probe& p) {
         // The chart is shown, its year is filled in and the window is settled before p.command(),
         // so creating and laying out the window falls outside the command that the probe marks.
         auto* chart = new TfrmStatistiche;
         chart->show();
         chart->txtAnno->setText(bench::invoiceYear());
         bench::settle(chart);
         p.command();
         chart->btnApri->click();
         // The count reported to painted is 12 when the month memo at index 2 holds text after
         // Apri, and 0 when it is still empty.
         p.painted(chart, chart->memMesi[2]->text().isEmpty() ? 0 : 12);
       }},
      {"export grid", bench::timesRead(3), {},
       [](bench::Probe& p) {
         // bench::invoiceEditor() is called only for its effect, and its return value is dropped;
         // the export window is then created with no parent.
         bench::invoiceEditor();
         bench::open(p, [] { return new TfrmExpFatture(nullptr); });
       }},
      {"export file written from the grid", bench::under(5000), {},
       [](bench::Probe& p) {
         bench::invoiceEditor();
         // This step is checked with bench::under(5000) instead of the timesRead bounds used by
         // the two steps above it.
         bench::exportFile(p, new TfrmExpFatture(nullptr));
       }},
  };
  return bench::main(argc, argv, plan);
}
