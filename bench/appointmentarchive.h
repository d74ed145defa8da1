#pragma once
// The appointment archives both appointment benches read. An office's diary of 2021 to 2027, full
// around today, the past mostly fulfilled and the future mostly not, so that the imminent grid and
// the agenda see the share they see in an office; and an office's diary of this year alone, as one
// that starts a diary each year keeps it, a third of its past still to fulfil and long overdue:
// its lines share their dates and times far more often, and the summary lists nearly all of it.
#include <QFile>

#include "benchsupport.h"
#include "core/clock.h"
#include "core/layouts/appointment.h"
#include "core/record.h"

namespace bench {

inline void writeDiary(const QString& path, int n, bool oneYear) {
  namespace a = appointment;
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return;
  Office office;
  Record r(a::layout());
  auto two = [](int v) { return QString::number(v).rightJustified(2, QLatin1Char('0')); };
  const QDate today = Office::today();
  for (int i = 0; i < n; ++i) {
    r.clear();
    const bool odd = office.odd();
    const QDate day = oneYear ? office.dateThisYear() : office.date();
    const QString hour = two(8 + office.below(12)), minute = two(office.below(4) * 15);
    const QString contact = office.client();
    QString date = datetext::date(day);
    if (odd && office.chance(0.3))  // typed without leading zeros, or not at all
      date = office.chance(0.5) ? QStringLiteral("%1/%2/%3").arg(day.day()).arg(day.month()).arg(day.year()) : QString();
    r.setText(a::Data, date);
    r.setText(a::OreApp, hour);
    r.setText(a::MinutiApp, minute);
    r.setText(a::Ora, hour + QLatin1Char(':') + minute);
    r.setText(a::Avviso, odd && office.chance(0.3) ? QString() : QString::number(office.below(16)));
    r.setText(a::Tipologia, office.pick({"Visita fiscale", "Consulenza", "Riunione", "Scadenza F24", "Udienza",
                                         "Sopralluogo", "730", "Firma atto di compravendita"}));
    QString reason = office.pick({"Dichiarazione dei redditi", "Rinnovo contratto", "Pratica di successione",
                                  "Ritiro documenti", "Controllo", "Consegna bilancio d'esercizio e verbale"}) +
                     QLatin1Char(' ') + contact;
    r.setText(a::Causale, odd ? office.oddly(reason, 250) : reason);
    if (office.chance(0.4)) r.setText(a::Dettagli, QStringLiteral("Portare la documentazione della pratica %1").arg(office.below(90000)));
    r.setText(a::Contatto, odd && office.chance(0.5) ? office.oddly(contact, 50) : contact);
    if (office.chance(0.5)) r.setText(a::Tel, QStringLiteral("0%1 %2").arg(office.below(99) + 1).arg(office.below(9000000) + 100000));
    r.setText(a::Cel, QStringLiteral("3%1%2").arg(office.below(90) + 10).arg(office.below(9000000) + 1000000));
    if (office.chance(0.6)) r.setText(a::Email, contact.section(QLatin1Char(' '), 0, 0).toLower() + QStringLiteral("@esempio.it"));
    r.setText(a::Luogo, office.chance(0.7) ? QStringLiteral("Studio") : QStringLiteral("Sede del cliente, ") + office.town());
    r.setText(a::Importo, office.chance(0.8) ? office.amount() : QString());
    if (office.chance(0.2)) r.setText(a::Note, odd ? office.oddly(QStringLiteral("Richiamare"), 250) : QStringLiteral("Richiamare il giorno prima"));
    r.setText(a::Ottemperata, office.chance(day < today ? (oneYear ? 2.0 / 3 : 0.85) : 0.05) ? flag::Si : flag::No);
    f.write(r.bytes());
  }
}

inline void writeAppointments(const QString& path, int n) { writeDiary(path, n, false); }
inline void writeYearOfAppointments(const QString& path, int n) { writeDiary(path, n, true); }

}  // namespace bench
