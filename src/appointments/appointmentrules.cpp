#include "appointments/appointmentrules.h"

#include "core/clock.h"
#include "core/text.h"

using text::midCopy;
using text::padToWidth;
using text::trim;

QString AppointmentKey(const QString& data, const QString& oreApp, const QString& minutiApp) {
  const QString d = trim(data);
  return midCopy(d, 7, 4) + midCopy(d, 4, 2) + midCopy(d, 1, 2) + trim(oreApp) + trim(minutiApp);
}

QString AppointmentKey(const Record& appointment) {
  return AppointmentKey(appointment.text(u"Data"), appointment.text(u"OreApp"), appointment.text(u"MinutiApp"));
}

Imminence IsImminent(const QString& data, const QString& avviso, const QString& ottemperata, const QDate& today) {
  const QDate date = datetext::parse(data);
  const QString notice = trim(avviso);
  if (!date.isValid() || notice.isEmpty() || !text::isAllDigits(notice) || notice.size() > 9)
    return Imminence::Unreadable;
  if (date.addDays(-notice.toLongLong()) > today) return Imminence::NotImminent;
  return trim(ottemperata) == flag::No ? Imminence::Imminent : Imminence::NotImminent;
}

Imminence IsImminent(const Record& appointment, const QDate& today) {
  return IsImminent(appointment.text(u"Data"), appointment.text(u"Avviso"), appointment.text(u"Ottemperata"), today);
}

QString AgendaListLine(const Record& a) {
  return QStringLiteral("ID: ") + trim(AppointmentKey(a)) + QStringLiteral("  Data: ") + padToWidth(a.text(u"Data"), 10) +
         QStringLiteral("  Ora: ") + padToWidth(a.text(u"Ora"), 5) + QStringLiteral("  ") +
         padToWidth(a.text(u"Causale"), 45) + QStringLiteral("  Contatto: ") + padToWidth(a.text(u"Contatto"), 30) +
         QStringLiteral(" Cel. ") + trim(a.text(u"Cel"));
}
