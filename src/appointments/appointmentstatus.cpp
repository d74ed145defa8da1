#include "appointments/appointmentstatus.h"

#include "core/clock.h"
#include "core/text.h"

bool IsToFulfil(const Record& rec) { return rec.text(u"Ottemperata") == flag::No; }

bool IsExpired(const Record& rec) {
  // The date first, for every record: only a readable past date lets the flag decide.
  const QDate d = datetext::parse(rec.text(u"Data"));
  if (!d.isValid() || d >= appclock::today()) return false;
  return rec.text(u"Ottemperata") == flag::No;
}

bool IsFulfilled(const Record& rec) { return rec.text(u"Ottemperata") == flag::Si; }

QString AppointmentListLine(const Record& rec) {
  return QStringLiteral("Data: ") + text::padToWidth(rec.text(u"Data"), 10) + QStringLiteral("  Ora: ") +
         text::padToWidth(rec.text(u"Ora"), 5) + QStringLiteral("  Causale: ") +
         text::padToWidth(rec.text(u"Causale"), 54) + QStringLiteral("  Contatto: ") +
         text::padToWidth(rec.text(u"Contatto"), 30) + QStringLiteral(" Cel. ") + rec.text(u"Cel");
}
