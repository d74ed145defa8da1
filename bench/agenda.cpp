// The agenda and the appointment summary over a generated archive of 100,000 appointments, beside a
// raw sequential read of the same file.
// Usage: QT_QPA_PLATFORM=offscreen bench_agenda [records]
#include <QApplication>
#include <QCalendarWidget>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "appointments/agenda.h"
#include "appointments/expagenda.h"
#include "appointments/menuriepcosti.h"
#include "appointments/riepcosti.h"
#include "common/forms.h"
#include "core/archive.h"
#include "core/clock.h"
#include "core/layouts/appointment.h"
#include "core/programfolder.h"
#include "core/record.h"
#include "platform/messages.h"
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

double rawRead() {
  QElapsedTimer t;
  t.start();
  ArchiveFile f;
  if (!f.open(appointment::kFileName, appointment::layout().size())) return -1;
  QByteArray bytes;
  qint64 sum = 0;
  for (qint64 i = 1, n = f.count(); i <= n; ++i)
    if (f.read(i, bytes)) sum += quint8(bytes.at(0));
  std::printf("(checksum %lld) ", sum);
  return double(t.nsecsElapsed()) / 1e6;
}

template <typename F>
double timed(F&& f) {
  QElapsedTimer t;
  t.start();
  f();
  return double(t.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int n = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100000;
  QTemporaryDir dir;
  programfolder::setPathForTesting(dir.path());
  msg::setHandler([](msg::Kind, const QString&) { return true; });
  sound::setFactoryForTesting([] { return std::make_unique<Quiet>(); });
  appclock::fixForTesting(QDateTime(QDate(2024, 3, 15), QTime(12, 0)));
  writeArchive(programfolder::file(appointment::kFileName), n);
  std::printf("archive: %d appointments, %lld bytes\n", n, QFile(programfolder::file(appointment::kFileName)).size());
  std::printf("raw sequential read: %.0f ms\n", rawRead());

  TfrmAgenda agenda;
  globals::add(&agenda);
  double ms = timed([&] { agenda.show(); });
  std::printf("agenda shown (list and count, two reads): %lld imminent lines in %.0f ms\n",
              qint64(agenda.model()->rowCount()), ms);

  agenda.calAppuntamenti->setSelectedDate(QDate(2024, 3, 15));
  {
    TfrmExpMensili month(&agenda);
    ms = timed([&] { month.show(); });
    std::printf("month grid of 03/2024: %d rows in %.0f ms\n", month.model()->rowCount(), ms);
  }

  TfrmMenuRiepCosti criteria;
  globals::add(&criteria);
  criteria.lblDataInizio->setText(QStringLiteral("01/01/2024"));
  criteria.lblDataFine->setText(QStringLiteral("31/12/2024"));
  for (const QString& contact : {QString(), QStringLiteral("rossi")}) {
    criteria.txtCliente->setText(contact);
    TfrmRiepCosti summary(&criteria);
    ms = timed([&] { summary.BuildSummary(); });
    std::printf("summary of 2024, contact filter \"%s\": %lld lines, total %s, in %.0f ms\n", qPrintable(contact),
                qint64(summary.model()->rowCount()), qPrintable(summary.lblTotCosti->text()), ms);
  }
  std::printf("raw sequential read again: %.0f ms\n", rawRead());
  globals::clear();
  return 0;
}
