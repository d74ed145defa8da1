// The agenda, its grids and the appointment summary over a generated archive of 100,000
// appointments; over 1,000,000 each must open in under a second.
// Usage: QT_QPA_PLATFORM=offscreen bench_agenda [records] [runs]
#include <QCalendarWidget>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

#include "appointments/agenda.h"
#include "appointments/expagenda.h"
#include "appointments/menuriepcosti.h"
#include "appointments/riepcosti.h"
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

QString two(int v) { return QString::number(v).rightJustified(2, QLatin1Char('0')); }

// Appointments spread over 2024, a third of them still to fulfil.
void writeArchive(const QString& path, int n) {
  static const char* names[] = {"Mario Rossi", "Anna Bianchi", "Luca Verdi", "Sara Esposito", "Paolo Romano"};
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return;
  Record r(appointment::layout());
  for (int i = 0; i < n; ++i) {
    r.clear();
    const QDate d = QDate(2024, 1, 1).addDays(i % 366);
    const QString h = two(8 + i % 10), m = two((i * 7) % 60);
    r.setText(u"Data", datetext::date(d));
    r.setText(u"OreApp", h);
    r.setText(u"MinutiApp", m);
    r.setText(u"Ora", h + QLatin1Char(':') + m);
    r.setText(u"Avviso", QString::number(i % 15));
    r.setText(u"Tipologia", QStringLiteral("Riunione"));
    r.setText(u"Causale", QStringLiteral("Appuntamento numero %1 per la pratica in corso").arg(i));
    r.setText(u"Contatto", QString::fromLatin1(names[i % 5]) + QStringLiteral(" %1").arg(i % 100));
    r.setText(u"Cel", QStringLiteral("333%1").arg(i, 7, 10, QLatin1Char('0')));
    r.setText(u"Importo", QStringLiteral("%1,%2").arg(i % 500).arg(two(i % 100)));
    r.setText(u"Ottemperata", i % 3 == 0 ? flag::No : flag::Si);
    f.write(r.bytes());
  }
}

// The agenda on screen, its calendar on 15/03/2024.
TfrmAgenda* agenda() {
  auto* w = new TfrmAgenda;
  globals::add(w);
  w->show();
  w->calAppuntamenti->setSelectedDate(QDate(2024, 3, 15));
  w->grab();
  return w;
}

// The summary from its criteria window, with the period of 2024 and `contact` typed in it.
void summary(bench::Probe& p, const QString& contact) {
  auto* criteria = new TfrmMenuRiepCosti;
  globals::add(criteria);
  criteria->lblDataInizio->setText(QStringLiteral("01/01/2024"));
  criteria->lblDataFine->setText(QStringLiteral("31/12/2024"));
  criteria->txtCliente->setText(contact);
  bench::open(p, [criteria] { return new TfrmRiepCosti(criteria); });
}

}  // namespace

int main(int argc, char** argv) {
  bench::Plan plan{appointment::kFileName, &writeArchive, {}};
  plan.largeRecords = 1000000;
  plan.prepareChild = [] {
    sound::setFactoryForTesting([] { return std::make_unique<Quiet>(); });
    appclock::fixForTesting(QDateTime(QDate(2024, 3, 15), QTime(12, 0)));
  };
  const bench::Goal ratio = bench::timesRead(3), second = bench::under(1000);
  plan.steps = {
      {"agenda (list and count) from the main menu", ratio, second,
       [](bench::Probe& p) {
         p.command();
         auto* w = new TfrmAgenda;
         globals::add(w);
         w->show();
         p.painted(w, w->model()->rowCount());
       }},
      {"day grid of 15/03/2024", ratio, second,
       [](bench::Probe& p) {
         TfrmAgenda* owner = agenda();
         bench::open(p, [owner] { return new TfrmExpGiornaliere(owner); });
       }},
      {"month grid of 03/2024", ratio, second,
       [](bench::Probe& p) {
         TfrmAgenda* owner = agenda();
         bench::open(p, [owner] { return new TfrmExpMensili(owner); });
       }},
      {"imminent appointments grid", ratio, second,
       [](bench::Probe& p) {
         TfrmAgenda* owner = agenda();
         bench::open(p, [owner] { return new TfrmExpImminenti(owner); });
       }},
      {"summary of 2024, no filter", ratio, second, [](bench::Probe& p) { summary(p, QString()); }},
      {"summary of 2024, contact \"rossi\"", ratio, second,
       [](bench::Probe& p) { summary(p, QStringLiteral("rossi")); }},
  };
  return bench::main(argc, argv, plan);
}
