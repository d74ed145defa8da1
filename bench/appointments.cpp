// The appointment lists, search and export grid over a generated archive of 100,000 appointments
// of 2021 to 2027 (appointmentarchive.h); over 1,000,000 each must open in under a second.
// Usage: QT_QPA_PLATFORM=offscreen bench_appointments [records] [runs]
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include "appointments/appointmentlists.h"
#include "appointments/expscadenzario.h"
#include "appointmentarchive.h"
#include "benchsupport.h"
#include "core/layouts/appointment.h"
#include "core/record.h"

int main(int argc, char** argv) {
  bench::Plan plan{appointment::kFileName, &bench::writeAppointments, {}};
  plan.largeRecords = 1000000;
  const bench::Goal ratio = bench::timesRead(3), second = bench::under(1000);
  plan.steps = {
      {"search, contact \"rossi\"", ratio, second,
       [](bench::Probe& p) {
         auto* w = new TfrmTrovaScadenze(nullptr);
         bench::click(p, w, w->btnCerca, {{5, QStringLiteral("rossi")}});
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
