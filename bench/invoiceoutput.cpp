// The revenue chart's "Apri", the invoice export grid and the export file over a generated year
// file of 100,000 invoices.
// Usage: QT_QPA_PLATFORM=offscreen bench_invoiceoutput [invoices] [runs]
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "benchsupport.h"
#include "common/forms.h"
#include "core/layouts/invoice.h"
#include "core/programfolder.h"
#include "core/record.h"
#include "invoice_output/expfatture.h"
#include "invoice_output/statistiche.h"
#include "platform/messages.h"

namespace {

const QString kYearFile = QStringLiteral("2024.fat");

void writeYearFile(const QString& path, int n) {
  static const char* clients[] = {"Rossi & Figli", "Bianchi srl", "Verdi Mario", "Esposito <sas>"};
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return;
  Record r(invoice::layout());
  for (int i = 0; i < n; ++i) {
    r.clear();
    r.setText(u"NumFatt", QStringLiteral("%1/2024").arg(i + 1));
    r.setText(u"Data", QStringLiteral("%1/%2/2024").arg(i % 28 + 1, 2, 10, QLatin1Char('0')).arg(i % 12 + 1, 2, 10, QLatin1Char('0')));
    r.setText(u"Ditta", QStringLiteral("Studio Associato Bianchi"));
    r.setText(u"CittaDitta", QStringLiteral("Citt\u00e0 di Castello"));
    r.setText(u"IvaDitta", QStringLiteral("01234567890"));
    r.setText(u"CodFiscDitta", QStringLiteral("BNCMRA70A01C745X"));
    r.setText(u"Cliente", QStringLiteral("%1 %2").arg(QLatin1String(clients[i % 4])).arg(i));
    r.setText(u"ViaCliente", QStringLiteral("Via Roma %1").arg(i % 200));
    r.setText(u"CapCliente", QStringLiteral("00100"));
    r.setText(u"CittaCliente", QStringLiteral("Roma"));
    r.setText(u"ProvCliente", QStringLiteral("RM"));
    r.setText(u"Pagamento", QStringLiteral("Bonifico bancario a 30 giorni"));
    r.setText(u"Banca", QStringLiteral("Banca di Roma"));
    r.setText(u"Iban", QStringLiteral("IT60X0542811101000000123456"));
    r.setText(u"TotImponibile", QStringLiteral("%1,00").arg(100 + i % 900));
    r.setText(u"PercIva", QStringLiteral("22"));
    r.setText(u"TotImposta", QStringLiteral("%1,50").arg(22 + i % 198));
    r.setText(u"TotIva", QStringLiteral("%1,50").arg(122 + i % 1098));
    r.setText(u"TotEsente", QStringLiteral("0,00"));
    r.setText(u"TotFattura", QStringLiteral("%1,50").arg(122 + i % 1098));
    r.setText(u"Note", QStringLiteral("Nota della fattura numero %1 con qualche parola in pi\u00f9").arg(i));
    r.setText(u"Saldata", i % 3 ? flag::Si : flag::No);
    f.write(r.bytes());
  }
}

// The invoice editor with the year file open.
QWidget* editor() { return new bench::InvoiceEditorStandIn(programfolder::file(kYearFile), QStringLiteral("2024")); }

}  // namespace

int main(int argc, char** argv) {
  bench::Plan plan{kYearFile, &writeYearFile, {}};
  plan.steps = {
      {"chart \"Apri\" of 2024", bench::timesRead(3), {},
       [](bench::Probe& p) {
         auto* chart = new TfrmStatistiche;
         chart->show();
         chart->grab();
         chart->txtAnno->setText(QStringLiteral("2024"));
         p.command();
         chart->btnApri->click();
         p.painted(chart, chart->memMesi[2]->text().isEmpty() ? 0 : 12);
       }},
      {"export grid", bench::timesRead(3), {},
       [](bench::Probe& p) {
         editor();
         bench::open(p, [] { return new TfrmExpFatture(nullptr); });
       }},
      {"export file written from the grid", bench::under(5000), {},
       [](bench::Probe& p) {
         editor();
         bench::exportFile(p, new TfrmExpFatture(nullptr));
       }},
  };
  return bench::main(argc, argv, plan);
}
