// The price-list windows over a generated archive of 100,000 services (one in ten not available),
// each step timed as a user runs it and set against a warm plain read of the same file.
// Usage: QT_QPA_PLATFORM=offscreen bench_pricelist [records]
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <cstdio>

#include "benchsupport.h"
#include "core/layouts/service.h"
#include "core/record.h"
#include "pricelist/explistino.h"
#include "pricelist/nonerogabili.h"
#include "pricelist/trovalistino.h"

namespace {

void writeArchive(const QString& path, int n) {
  static const char* types[] = {"Assistenza fiscale", "Consulenza del lavoro", "Pratiche CAF", "Successioni",
                                "Contabilit\u00e0 semplificata", "Paghe", "Contenzioso tributario", "Patronato"};
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return;
  Record r(service::layout());
  for (int i = 0; i < n; ++i) {
    r.clear();
    r.setText(service::Codice, QStringLiteral("SRV%1").arg(i, 6, 10, QLatin1Char('0')));
    r.setText(service::Descrizione, QStringLiteral("Servizio numero %1 con descrizione lunga fino al limite").arg(i));
    r.setText(service::Prezzo, QStringLiteral("%1,%2").arg(10 + i % 990).arg(i % 100, 2, 10, QLatin1Char('0')));
    r.setText(service::Tipologia, QString::fromUtf8(types[i % 8]));
    r.setText(service::Supplementi, QStringLiteral("Supplemento urgenza %1 euro").arg(i % 50));
    r.setText(service::TempiRichiesti, i % 3 ? QStringLiteral("un mese") : QStringLiteral("una settimana"));
    r.setText(service::PeriodoErogazione, QStringLiteral("tutto l'anno"));
    r.setText(service::Documentazione, QStringLiteral("Documento d'identit\u00e0, codice fiscale, CUD %1").arg(i));
    r.setText(service::Responsabile, QStringLiteral("Rossi"));
    r.setText(service::Note, QStringLiteral("Nota numero %1").arg(i));
    r.setText(service::NonErogabile, i % 10 == 0 ? flag::Si : flag::No);
    f.write(r.bytes());
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const bench::Run run(argc, argv, service::kFileName, &writeArchive);
  const double base = run.base;

  int listed = 0;
  double ms = bench::timed([&] {
    TfrmTrovaListino w(nullptr);
    w.criteria.at(3)->setText(QStringLiteral("fiscale"));
    w.MultiFilterSearch();
    listed = w.model()->rowCount();
  });
  bench::report("search, type \"fiscale\"", ms, base, listed, "<= 2x");

  ms = bench::timed([&] {
    TfrmNonErogabili w(nullptr);
    w.FillFilteredList();
    listed = w.model()->rowCount();
  });
  bench::report("unavailable list", ms, base, listed, "<= 2x");

  ms = bench::timed([&] {
    TfrmTrovaListino w(nullptr);
    w.MultiFilterSearch();
    listed = w.model()->rowCount();
  });
  bench::report("search without criteria (all sorted lines)", ms, base, listed, "< 1000 ms");

  {
    TfrmExpListino w(nullptr);
    const double fill = bench::timed([&] { w.show(); });
    listed = w.model()->rowCount();
    const double write = bench::timed([&] { w.cmdEsportaClick(); });
    w.close();
    bench::report("export: grid fill", fill, base, listed, "-");
    bench::report("export: file written", write, base, listed, "-");
    bench::report("export: grid fill and file written", fill + write, base, listed, "< 1000 ms");
  }
  std::printf("export file: %lld bytes\n", QFile(programfolder::file(QStringLiteral("Tariffario_Servizi.xls"))).size());
  return 0;
}
