// The appointment lists, search and export grid over a generated archive of 100,000 appointments
// (every fourth one fulfilled); over 1,000,000 each must open in under a second.
// Usage: QT_QPA_PLATFORM=offscreen bench_appointments [records] [runs]
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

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
  bench::Plan plan{appointment::kFileName, &writeArchive, {}};
  plan.largeRecords = 1000000;
  const bench::Goal ratio = bench::timesRead(3), second = bench::under(1000);
  plan.steps = {
      {"search, contact \"cliente 42\"", ratio, second,
       [](bench::Probe& p) {
         auto* w = new TfrmTrovaScadenze(nullptr);
         bench::click(p, w, w->btnCerca, {{5, QStringLiteral("cliente 42")}});
       }},
      {"search, no criterion", ratio, second,
       [](bench::Probe& p) {
         auto* w = new TfrmTrovaScadenze(nullptr);
         bench::click(p, w, w->btnCerca);
       }},
      {"to-fulfil list", ratio, second, [](bench::Probe& p) { bench::open(p, [] { return new TfrmConfermati(nullptr); }); }},
      {"overdue list", ratio, second, [](bench::Probe& p) { bench::open(p, [] { return new TfrmScaduti(nullptr); }); }},
      {"fulfilled list", ratio, second, [](bench::Probe& p) { bench::open(p, [] { return new TfrmAssolti(nullptr); }); }},
      {"export grid", ratio, second, [](bench::Probe& p) { bench::open(p, [] { return new TfrmExpScadenzario(nullptr); }); }},
  };
  return bench::main(argc, argv, plan);
}
