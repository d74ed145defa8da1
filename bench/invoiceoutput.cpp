// The revenue chart's "Apri" and the invoice export over a generated year file of 100,000 invoices,
// each beside a raw read of the same file; then the export file written from the filled grid.
// Usage: QT_QPA_PLATFORM=offscreen bench_invoiceoutput [invoices]
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <cstdio>
#include <ctime>

#include "benchsupport.h"
#include "common/forms.h"
#include "core/layouts/invoice.h"
#include "core/programfolder.h"
#include "core/record.h"
#include "invoice_output/expfatture.h"
#include "invoice_output/statistiche.h"
#include "platform/messages.h"

namespace {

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

// Wall and processor time of one step: on a machine shared with builds the wall time says more
// about the neighbours than about the step, the processor time does not.
struct Stopwatch {
  QElapsedTimer wall;
  double cpu0 = 0;
  static double cpuNow() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
  }
  void restart() {
    wall.restart();
    cpu0 = cpuNow();
  }
  Stopwatch() { restart(); }
  double ms() const { return double(wall.nsecsElapsed()) / 1e6; }
  double cpuMs() const { return cpuNow() - cpu0; }
};

// The shared plain read, with its processor time beside the wall time.
std::pair<double, double> rawRead(const QString& path) {
  Stopwatch t;
  bench::plainRead(path);
  return {t.ms(), t.cpuMs()};
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The run warms the page cache, as a second "Apri" finds it.
  const bench::Run run(argc, argv, QStringLiteral("2024.fat"), &writeYearFile);
  const QString& path = run.path;
  msg::setHandler([](msg::Kind, const QString&) { return false; });
  const auto [raw, rawCpu] = rawRead(path);
  std::printf("raw read of the file: %.0f ms (processor %.0f ms)\n", raw, rawCpu);

  TfrmStatistiche chart;
  chart.show();
  chart.txtAnno->setText(QStringLiteral("2024"));
  Stopwatch t;
  chart.btnApriClick();
  const double apri = t.ms(), apriCpu = t.cpuMs();
  std::printf("chart \"Apri\": %.0f ms (%.2f x the raw read; processor %.0f ms, %.2f x) target 2x, March %s\n", apri,
              apri / raw, apriCpu, apriCpu / rawCpu, qPrintable(chart.memMesi[2]->text()));

  // The invoice editor as the export finds it: its hidden lblFile holds the year file.
  QWidget editor;
  editor.setObjectName(QStringLiteral("frmFatture"));
  (new QLabel(&editor))->setObjectName(QStringLiteral("lblFile"));
  editor.findChild<QLabel*>(QStringLiteral("lblFile"))->setText(path);
  globals::add(&editor);
  TfrmExpFatture exp(nullptr);
  t.restart();
  exp.show();  // fills the grid
  const double fill = t.ms(), fillCpu = t.cpuMs();
  std::printf("export grid fill: %d rows in %.0f ms (%.2f x the raw read; processor %.0f ms, %.2f x) target 3x\n",
              exp.model()->rowCount(), fill, fill / raw, fillCpu, fillCpu / rawCpu);

  // The export command as the user runs it: Yes to exporting, No to opening the file.
  msg::setHandler([](msg::Kind, const QString& text) { return text == ExportForm::kAskExport; });
  t.restart();
  exp.cmdEsportaClick();
  const double written = t.ms(), writtenCpu = t.cpuMs();
  std::printf("export file: %lld bytes written in %.0f ms (processor %.0f ms) target 5000 ms\n",
              QFile(programfolder::file(exp.params().exportFile)).size(), written, writtenCpu);
  globals::clear();
  return 0;
}
