#include "appointments/appointmentstatus.h"

#include <limits>

#include "core/clock.h"
#include "core/layouts/appointment.h"
#include "core/text.h"

namespace f = appointment;

namespace {

// The flag's field against "No" or "Sì" in the code page: the lists test every record.
bool flagIs(const Record& rec, QByteArrayView flag) { return rec.trimmedBytes(f::Ottemperata) == flag; }
constexpr QByteArrayView kNo("No");
constexpr QByteArrayView kSi("S\xEC");

}  // namespace

bool IsToFulfil(const Record& rec) { return flagIs(rec, kNo); }

bool IsExpired(const Record& rec) { return IsExpiredOn(rec, appclock::today()); }

bool IsExpiredOn(const Record& rec, const QDate& today) {
  // The date first, for every record: only a readable past date lets the flag decide.
  const QDate d = datetext::parse(rec.trimmedBytes(f::Data));
  if (!d.isValid() || d >= today) return false;
  return flagIs(rec, kNo);
}

bool IsFulfilled(const Record& rec) { return flagIs(rec, kSi); }

QString AppointmentListLineStart(const Record& rec, qsizetype enough) {
  QString out;
  out.reserve(180);
  out += QLatin1String("Data: ");
  rec.appendPadded(out, f::Data, 10);
  out += QLatin1String("  Ora: ");
  rec.appendPadded(out, f::Ora, 5);
  out += QLatin1String("  Causale: ");
  rec.appendPadded(out, f::Causale, 54);
  if (out.size() >= enough) return out;
  out += QLatin1String("  Contatto: ");
  rec.appendPadded(out, f::Contatto, 30);
  if (out.size() >= enough) return out;
  out += QLatin1String(" Cel. ");
  rec.appendText(out, f::Cel);
  return out;
}

QString AppointmentListLine(const Record& rec) { return AppointmentListLineStart(rec, std::numeric_limits<qsizetype>::max()); }
