#include "appointments/appointmentstatus.h"

#include "core/clock.h"
#include "core/layouts/appointment.h"
#include "core/text.h"

namespace f = appointment;

bool IsToFulfil(const Record& rec) { return rec.text(f::Ottemperata) == flag::No; }

bool IsExpired(const Record& rec) {
  // The date first, for every record: only a readable past date lets the flag decide.
  const QDate d = datetext::parse(rec.text(f::Data));
  if (!d.isValid() || d >= appclock::today()) return false;
  return rec.text(f::Ottemperata) == flag::No;
}

bool IsFulfilled(const Record& rec) { return rec.text(f::Ottemperata) == flag::Si; }

QString AppointmentListLine(const Record& rec) {
  QString out;
  out.reserve(180);
  out += QLatin1String("Data: ");
  text::appendPadded(out, rec.text(f::Data), 10);
  out += QLatin1String("  Ora: ");
  text::appendPadded(out, rec.text(f::Ora), 5);
  out += QLatin1String("  Causale: ");
  text::appendPadded(out, rec.text(f::Causale), 54);
  out += QLatin1String("  Contatto: ");
  text::appendPadded(out, rec.text(f::Contatto), 30);
  out += QLatin1String(" Cel. ");
  out += rec.text(f::Cel);
  return out;
}
