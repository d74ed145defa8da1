// The unpaid invoices, the invoice search and the invoice summaries over a generated year file of
// 100,000 invoices (invoicearchive.h).
// Usage: QT_QPA_PLATFORM=offscreen bench_invoicelists [invoices] [runs]
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "benchsupport.h"
#include "invoicearchive.h"
#include "common/forms.h"
#include "core/layouts/invoice.h"
#include "core/record.h"
#include "invoice_output/riepfatture.h"
#include "invoice_output/sospesefat.h"
#include "invoice_output/trovafatture.h"

int main(int argc, char** argv) {
  bench::Plan plan{bench::invoiceYearFile(), &bench::writeInvoices, {}};
  plan.steps = {
      {"unpaid invoices", bench::timesRead(2), {},
       [](bench::Probe& p) {
         QWidget* owner = bench::invoiceEditor();
         bench::open(p, [owner] { return new TfrmSospeseFat(owner); });
       }},
      {"search, no criterion", bench::timesRead(2, 90), {}, [](bench::Probe& p) {
         auto* w = new TfrmTrovaFatture(bench::invoiceEditor());
         bench::click(p, w, w->btnCerca);
       }},
      {"search, client \"rossi\" and town \"roma\"", bench::timesRead(2), {},
       [](bench::Probe& p) {
         auto* w = new TfrmTrovaFatture(bench::invoiceEditor());
         bench::click(p, w, w->btnCerca, {{2, QStringLiteral("rossi")}, {4, QStringLiteral("roma")}});
       }},
      {"annual summary", bench::timesRead(2), {},
       [](bench::Probe& p) {
         QWidget* owner = bench::invoiceEditor();
         bench::open(p, [owner] { return new TfrmRiepAnnuale(owner); });
       }},
      {"monthly summary, January", bench::timesRead(2), {},
       [](bench::Probe& p) {
         auto* w = new TfrmRiepMensile(bench::invoiceEditor());
         w->lblAnno->setText(bench::invoiceYear());  // as the editor opens it
         bench::click(p, w, w->btnVisualizza);         // January, the first month, chosen as it opens
       }},
  };
  return bench::main(argc, argv, plan);
}
