// The unpaid invoices, the invoice search and the invoice summaries over a generated year file of
// 100,000 invoices.
// Usage: QT_QPA_PLATFORM=offscreen bench_invoicelists [invoices] [runs]
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "benchsupport.h"
#include "common/forms.h"
#include "core/layouts/invoice.h"
#include "core/record.h"
#include "invoice_output/riepfatture.h"
#include "invoice_output/sospesefat.h"
#include "invoice_output/trovafatture.h"

namespace {

const QString kYearFile = QStringLiteral("2024.fat");

// Invoices with every header and closing field filled and ten lines each, so that a record is as
// full as a real one; one in three unpaid.
void writeYear(const QString& path, int n) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return;
  Record r(invoice::layout());
  const RecordLayout& l = invoice::layout();
  for (int i = 0; i < n; ++i) {
    r.clear();
    for (int k = 0; k < l.fieldCount(); ++k)
      r.setText(k, QStringLiteral("%1 %2 testo di prova").arg(QLatin1String(l.field(k).name)).arg(i));
    r.setText(u"NumFatt", QStringLiteral("%1/2024").arg(i + 1));
    r.setText(u"Data", QStringLiteral("%1/%2/2024").arg(i % 28 + 1, 2, 10, QLatin1Char('0')).arg(i % 12 + 1, 2, 10, QLatin1Char('0')));
    r.setText(u"Cliente", QStringLiteral("%1 %2").arg(i % 7 ? QStringLiteral("Bianchi srl") : QStringLiteral("Rossi Mario")).arg(i));
    r.setText(u"CittaCliente", i % 5 ? QStringLiteral("Milano") : QStringLiteral("Roma"));
    for (const char* total : {"TotImponibile", "TotImposta", "TotIva", "TotEsente", "TotFattura"})
      r.setText(QString::fromLatin1(total), QStringLiteral("%1,%2").arg(100 + i % 900).arg(i % 100, 2, 10, QLatin1Char('0')));
    r.setText(u"Saldata", i % 3 ? flag::Si : flag::No);
    f.write(r.bytes());
  }
}

// The invoice editor with the year file open.
QWidget* editor() { return new bench::InvoiceEditorStandIn(programfolder::file(kYearFile), QStringLiteral("2024")); }

}  // namespace

int main(int argc, char** argv) {
  bench::Plan plan{kYearFile, &writeYear, {}};
  plan.steps = {
      {"unpaid invoices", bench::timesRead(2), {},
       [](bench::Probe& p) {
         QWidget* owner = editor();
         bench::open(p, [owner] { return new TfrmSospeseFat(owner); });
       }},
      {"search, no criterion", bench::timesRead(2, 90), {}, [](bench::Probe& p) {
         auto* w = new TfrmTrovaFatture(editor());
         bench::click(p, w, w->btnCerca);
       }},
      {"search, client \"rossi\" and town \"roma\"", bench::timesRead(2), {},
       [](bench::Probe& p) {
         auto* w = new TfrmTrovaFatture(editor());
         bench::click(p, w, w->btnCerca, {{2, QStringLiteral("rossi")}, {4, QStringLiteral("roma")}});
       }},
      {"annual summary", bench::timesRead(2), {},
       [](bench::Probe& p) {
         QWidget* owner = editor();
         bench::open(p, [owner] { return new TfrmRiepAnnuale(owner); });
       }},
      {"monthly summary, January", bench::timesRead(2), {},
       [](bench::Probe& p) {
         auto* w = new TfrmRiepMensile(editor());
         w->lblAnno->setText(QStringLiteral("2024"));  // as the editor opens it
         bench::click(p, w, w->btnVisualizza);         // January, the first month, chosen as it opens
       }},
  };
  return bench::main(argc, argv, plan);
}
