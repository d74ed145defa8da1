// The agenda, its month grid and the appointment summary (median of three builds) over a generated
// archive of 100,000 appointments, beside a warm plain read of the same file.
// Usage: QT_QPA_PLATFORM=offscreen bench_agenda [records]
#include <QApplication>
#include <QCalendarWidget>
#include <QFile>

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

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  sound::setFactoryForTesting([] { return std::make_unique<Quiet>(); });
  appclock::fixForTesting(QDateTime(QDate(2024, 3, 15), QTime(12, 0)));
  const bench::Run run(argc, argv, appointment::kFileName, &writeArchive);
  const double base = run.base;

  TfrmAgenda agenda;
  globals::add(&agenda);
  double ms = bench::timed([&] { agenda.show(); });
  bench::report("agenda shown (list and count, two reads)", ms, base, int(agenda.model()->rowCount()), "< 1000 ms");

  agenda.calAppuntamenti->setSelectedDate(QDate(2024, 3, 15));
  {
    TfrmExpMensili month(&agenda);
    ms = bench::timed([&] { month.show(); });
    bench::report("month grid of 03/2024", ms, base, month.model()->rowCount(), "< 1000 ms");
  }

  TfrmMenuRiepCosti criteria;
  globals::add(&criteria);
  criteria.lblDataInizio->setText(QStringLiteral("01/01/2024"));
  criteria.lblDataFine->setText(QStringLiteral("31/12/2024"));
  for (const QString& contact : {QString(), QStringLiteral("rossi")}) {
    criteria.txtCliente->setText(contact);
    TfrmRiepCosti summary(&criteria);
    ms = bench::median([&] { summary.BuildSummary(); });
    const QString what = contact.isEmpty() ? QStringLiteral("summary of 2024, no filter")
                                           : QStringLiteral("summary of 2024, contact \"%1\"").arg(contact);
    bench::report(qPrintable(what), ms, base, int(summary.model()->rowCount()), "< 1000 ms, <= 3x");
  }
  globals::clear();
  return 0;
}
