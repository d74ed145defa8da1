// The agenda, its grids and the appointment summary, with the clock on today, over generated
// archives of 100,000 appointments (appointmentarchive.h): an office's of 2021 to 2027, and one of
// this year alone; over 1,000,000 each must open in under half a second, the whole program's peak
// under 300 MB.
// Usage: QT_QPA_PLATFORM=offscreen bench_agenda [records] [runs] [archive]
#include <QCalendarWidget>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

#include "appointments/agenda.h"
#include "appointments/expagenda.h"
#include "appointments/menuriepcosti.h"
#include "appointments/riepcosti.h"
#include "appointmentarchive.h"
#include "benchsupport.h"
#include "common/forms.h"
#include "core/clock.h"
#include "core/layouts/appointment.h"
#include "core/record.h"
#include "platform/sound.h"

namespace {

class Quiet : public sound::Player {
 public:
  void load(const QString&) override {}
  bool hasSound() const override { return false; }
  void play() override {}
  void stop() override {}
};

// The agenda on screen, its calendar on today.
TfrmAgenda* agenda() {
  auto* w = new TfrmAgenda;
  globals::add(w);
  w->show();
  w->calAppuntamenti->setSelectedDate(bench::Office::today());
  bench::settle(w);
  return w;
}

// The summary from its criteria window, with this year and `contact` typed in it.
void summary(bench::Probe& p, const QString& contact) {
  auto* criteria = new TfrmMenuRiepCosti;
  globals::add(criteria);
  const int year = bench::Office::today().year();
  criteria->lblDataInizio->setText(datetext::date(QDate(year, 1, 1)));
  criteria->lblDataFine->setText(datetext::date(QDate(year, 12, 31)));
  criteria->txtCliente->setText(contact);
  bench::open(p, [criteria] { return new TfrmRiepCosti(criteria); });
}

}  // namespace

int main(int argc, char** argv) {
  bench::Plan plan{appointment::kFileName, &bench::writeAppointments, {}};
  plan.largeRecords = 1000000;
  plan.what = "2021 to 2027";
  plan.others = {{"this year alone", &bench::writeYearOfAppointments}};
  plan.prepareChild = [] {
    sound::setFactoryForTesting([] { return std::make_unique<Quiet>(); });
    // Today at noon: the same day for every run, and the day the archive was written around.
    appclock::fixForTesting(QDateTime(bench::Office::today(), QTime(12, 0)));
  };
  const bench::Goal ratio = bench::timesRead(3), second = bench::under(500, 300);
  plan.steps = {
      {"agenda (list and count) from the main menu", ratio, second,
       [](bench::Probe& p) {
         p.command();
         auto* w = new TfrmAgenda;
         globals::add(w);
         w->show();
         p.painted(w, w->model()->rowCount());
       }},
      {"day grid of today", ratio, second,
       [](bench::Probe& p) {
         TfrmAgenda* owner = agenda();
         bench::open(p, [owner] { return new TfrmExpGiornaliere(owner); });
       }},
      {"month grid of this month", ratio, second,
       [](bench::Probe& p) {
         TfrmAgenda* owner = agenda();
         bench::open(p, [owner] { return new TfrmExpMensili(owner); });
       }},
      {"imminent appointments grid", ratio, second,
       [](bench::Probe& p) {
         TfrmAgenda* owner = agenda();
         bench::open(p, [owner] { return new TfrmExpImminenti(owner); });
       }},
      {"summary of this year, no filter", ratio, second, [](bench::Probe& p) { summary(p, QString()); }},
      {"summary of this year, contact \"rossi\"", ratio, second,
       [](bench::Probe& p) { summary(p, QStringLiteral("rossi")); }},
  };
  return bench::main(argc, argv, plan);
}
