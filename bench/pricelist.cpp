// The price-list windows over a generated archive of 100,000 services (one in ten not available).
// Usage: QT_QPA_PLATFORM=offscreen bench_pricelist [records] [runs]
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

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
  bench::Plan plan{service::kFileName, &writeArchive, {}};
  plan.steps = {
      {"search, type \"fiscale\"", bench::timesRead(3), {},
       [](bench::Probe& p) {
         auto* w = new TfrmTrovaListino(nullptr);
         bench::click(p, w, w->btnCerca, {{3, QStringLiteral("fiscale")}});
       }},
      {"search, no criterion (all lines, sorted)", bench::timesRead(3), {}, [](bench::Probe& p) {
         auto* w = new TfrmTrovaListino(nullptr);
         bench::click(p, w, w->btnCerca);
       }},
      {"unavailable services", bench::timesRead(3), {},
       [](bench::Probe& p) { bench::open(p, [] { return new TfrmNonErogabili(nullptr); }); }},
      {"export grid", bench::timesRead(3), {},
       [](bench::Probe& p) { bench::open(p, [] { return new TfrmExpListino(nullptr); }); }},
      {"export file written from the grid", bench::under(1000), {},
       [](bench::Probe& p) { bench::exportFile(p, new TfrmExpListino(nullptr)); }},
  };
  return bench::main(argc, argv, plan);
}
