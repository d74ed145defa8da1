// The appointment windows over a generated archive of 100,000 appointments (every fourth one
// fulfilled), each step timed as a user runs it and set against a warm plain read of the same file.
// Usage: QT_QPA_PLATFORM=offscreen bench_appointments [records]
#include <QApplication>
#include <QFile>

#include "appointments/appointmentlists.h"
#include "appointments/expscadenzario.h"
#include "benchsupport.h"
#include "core/layouts/appointment.h"
#include "core/record.h"

namespace {

void writeArchive(const QString& path, int n) {
  static const char* types[] = {"Visita fiscale", "Consulenza", "Riunione", "Scadenza F24", "Udienza", "Sopralluogo"};
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return;
  Record r(appointment::layout());
  auto two = [](int v) { return QString::number(v).rightJustified(2, QLatin1Char('0')); };
  for (int i = 0; i < n; ++i) {
    r.clear();
    const QString hour = two(8 + i % 10), minute = two(i % 4 * 15);
    r.setText(u"Data", two(1 + i % 28) + QLatin1Char('/') + two(1 + i % 12) + QLatin1Char('/') + QString::number(2015 + i % 12));
    r.setText(u"OreApp", hour);
    r.setText(u"MinutiApp", minute);
    r.setText(u"Ora", hour + QLatin1Char(':') + minute);
    r.setText(u"Avviso", QString::number(i % 8));
    r.setText(u"Tipologia", QString::fromLatin1(types[i % 6]));
    r.setText(u"Causale", QStringLiteral("Appuntamento numero %1 con una causale di media lunghezza").arg(i));
    r.setText(u"Dettagli", QStringLiteral("Portare la documentazione della pratica %1").arg(i));
    r.setText(u"Contatto", QStringLiteral("Cliente %1 S.r.l.").arg(i % 5000));
    r.setText(u"Tel", QStringLiteral("06 %1").arg(1000000 + i));
    r.setText(u"Cel", QStringLiteral("333 %1").arg(2000000 + i));
    r.setText(u"Email", QStringLiteral("cliente%1@esempio.it").arg(i % 5000));
    r.setText(u"Luogo", i % 2 ? QStringLiteral("Studio") : QStringLiteral("Sede del cliente"));
    r.setText(u"Importo", QStringLiteral("%1,00").arg(i % 500));
    r.setText(u"Note", QStringLiteral("Nota %1").arg(i));
    r.setText(u"Ottemperata", i % 4 == 0 ? flag::Si : flag::No);
    f.write(r.bytes());
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const bench::Run run(argc, argv, appointment::kFileName, &writeArchive);
  const double base = run.base;

  int listed = 0;
  double ms = bench::timed([&] {
    TfrmTrovaScadenze w(nullptr);
    w.criteria.at(5)->setText(QStringLiteral("cliente 42"));
    w.MultiFilterSearch();
    listed = w.model()->rowCount();
  });
  bench::report("search, contact \"cliente 42\"", ms, base, listed, "<= 2x");

  ms = bench::timed([&] {
    TfrmConfermati w(nullptr);
    w.FillFilteredList();
    listed = w.model()->rowCount();
  });
  bench::report("to-fulfil list", ms, base, listed, "< 1000 ms");

  ms = bench::timed([&] {
    TfrmExpScadenzario w(nullptr);
    w.show();  // fills the grid
    listed = w.model()->rowCount();
    w.close();
  });
  bench::report("export grid", ms, base, listed, "< 1000 ms");
  return 0;
}
