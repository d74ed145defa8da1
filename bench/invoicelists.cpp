// The unpaid invoices, the invoice search and the annual summary over a generated year file of
// 100,000 invoices, each the median of three runs set against a warm plain read of the same file.
// Usage: QT_QPA_PLATFORM=offscreen bench_invoicelists [invoices]
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <cstdio>

#include "benchsupport.h"
#include "common/forms.h"
#include "core/layouts/invoice.h"
#include "core/record.h"
#include "invoice_output/riepfatture.h"
#include "invoice_output/sospesefat.h"
#include "invoice_output/trovafatture.h"

namespace {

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

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const bench::Run run(argc, argv, QStringLiteral("2024.fat"), &writeYear);
  const double base = run.base;

  // The editor's hidden labels that the windows read.
  QWidget editor;
  editor.setObjectName(QStringLiteral("frmFatture"));
  (new QLabel(run.path, &editor))->setObjectName(QStringLiteral("lblFile"));
  (new QLabel(QStringLiteral("2024"), &editor))->setObjectName(QStringLiteral("lblAnno"));
  globals::add(&editor);

  int listed = 0;
  double ms = bench::median([&] {
    TfrmSospeseFat w(&editor);
    w.FillFilteredList();
    listed = w.model()->rowCount();
  });
  bench::report("unpaid invoices", ms, base, listed, "<= 2x");

  ms = bench::median([&] {
    TfrmTrovaFatture w(&editor);
    w.MultiFilterSearch();
    listed = w.model()->rowCount();
  });
  bench::report("search, no criterion", ms, base, listed, "<= 2x");

  ms = bench::median([&] {
    TfrmTrovaFatture w(&editor);
    w.criteria.at(2)->setText(QStringLiteral("rossi"));
    w.criteria.at(4)->setText(QStringLiteral("roma"));
    w.MultiFilterSearch();
    listed = w.model()->rowCount();
  });
  bench::report("search, client \"rossi\" and town \"roma\"", ms, base, listed, "<= 2x");

  ms = bench::median([&] {
    TfrmRiepAnnuale w(&editor);
    w.BuildInvoiceSummary();
    listed = w.model()->rowCount();
  });
  bench::report("annual summary", ms, base, listed, "<= 2x");
  globals::clear();
  return 0;
}
