// The price-list windows over a generated archive of 100,000 services (one in ten not available),
// each step timed as a user runs it and set against a warm plain read of the same file.
// Usage: QT_QPA_PLATFORM=offscreen bench_pricelist [records]
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <cstdio>

#include "core/layouts/service.h"
#include "core/programfolder.h"
#include "core/record.h"
#include "platform/messages.h"
#include "platform/shell.h"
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

// Reads the whole file in large blocks, as fast as a reader of this file can go.
double plainRead(const QString& path) {
  QElapsedTimer t;
  t.start();
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return 0;
  QByteArray block(1 << 20, '\0');
  qint64 sum = 0;
  while (qint64 got = f.read(block.data(), block.size())) {
    if (got < 0) break;
    sum += static_cast<unsigned char>(block[0]);
  }
  const double ms = double(t.nsecsElapsed()) / 1e6;
  return sum < 0 ? 0 : ms;
}

template <typename F>
double timed(F&& f) {
  QElapsedTimer t;
  t.start();
  f();
  return double(t.nsecsElapsed()) / 1e6;
}

void report(const char* what, double ms, double base, int items, const char* target) {
  std::printf("%-44s %8.0f ms  %5.2fx plain read  %7d lines  (target %s)\n", what, ms, ms / base, items, target);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int n = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100000;
  QTemporaryDir dir;
  programfolder::setPathForTesting(dir.path());
  msg::setHandler([](msg::Kind, const QString&) { return true; });  // Yes to the export's questions
  TMisc::setOpenerForTesting([](const QUrl&) { return true; });
  const QString path = programfolder::file(service::kFileName);
  writeArchive(path, n);
  std::printf("archive: %d records, %lld bytes\n", n, QFile(path).size());

  plainRead(path);  // warms the page cache
  const double base = plainRead(path);
  std::printf("%-44s %8.0f ms\n", "plain read of the file (warm)", base);

  int listed = 0;
  double ms = timed([&] {
    TfrmTrovaListino w(nullptr);
    w.criteria.at(3)->setText(QStringLiteral("fiscale"));
    w.MultiFilterSearch();
    listed = w.model()->rowCount();
  });
  report("search, type \"fiscale\"", ms, base, listed, "<= 2x");

  ms = timed([&] {
    TfrmNonErogabili w(nullptr);
    w.FillFilteredList();
    listed = w.model()->rowCount();
  });
  report("unavailable list", ms, base, listed, "<= 2x");

  ms = timed([&] {
    TfrmTrovaListino w(nullptr);
    w.MultiFilterSearch();
    listed = w.model()->rowCount();
  });
  report("search without criteria (all sorted lines)", ms, base, listed, "< 1000 ms");

  ms = timed([&] {
    TfrmExpListino w(nullptr);
    w.show();  // fills the grid
    listed = w.model()->rowCount();
    w.cmdEsportaClick();
    w.close();
  });
  report("export: grid fill and file written", ms, base, listed, "< 1000 ms");
  std::printf("export file: %lld bytes\n", QFile(programfolder::file(QStringLiteral("Tariffario_Servizi.xls"))).size());
  return 0;
}
