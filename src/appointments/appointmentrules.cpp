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

namespace {
// Key, date, time and reason in fixed columns, up to the contact's label.
QString lineHead(const Record& a, int reasonWidth) {
  return QStringLiteral("ID: ") + trim(AppointmentKey(a)) + QStringLiteral("  Data: ") + padToWidth(a.text(u"Data"), 10) +
         QStringLiteral("  Ora: ") + padToWidth(a.text(u"Ora"), 5) + QStringLiteral("  ") +
         padToWidth(a.text(u"Causale"), reasonWidth) + QStringLiteral("  Contatto: ");
}
}  // namespace

QString AgendaListLine(const Record& a) {
  return lineHead(a, 45) + padToWidth(a.text(u"Contatto"), 30) + QStringLiteral(" Cel. ") + trim(a.text(u"Cel"));
}

QString AppointmentSummaryLine(const Record& a) {
  return lineHead(a, 40) + padToWidth(a.text(u"Contatto"), 24) + QStringLiteral("  Cel. ") + padToWidth(a.text(u"Cel"), 12) +
         QStringLiteral("  \u20ac ") + trim(a.text(u"Importo"));
}
