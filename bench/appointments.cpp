// The appointment lists, search and export grid over generated archives of 100,000
// appointments (appointmentarchive.h): an office's of 2021 to 2027, and one of this year alone;
// over 1,000,000 each must open in under half a second, the whole program's peak under 300 MB.
// Usage: QT_QPA_PLATFORM=offscreen bench_appointments [records] [runs] [archive]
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
  plan.what = "2021 to 2027";
  plan.others = {{"this year alone", &bench::writeYearOfAppointments}};
  const bench::Goal ratio = bench::timesRead(3), second = bench::under(500, 300);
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
