#include "appointments/appointmentrules.h"

#include "core/clock.h"
#include "core/layouts/appointment.h"
#include "core/text.h"

using text::appendPadded;
using text::midCopy;
using text::trim;
namespace f = appointment;

QString AppointmentKey(const QString& data, const QString& oreApp, const QString& minutiApp) {
  const QString d = trim(data);
  return midCopy(d, 7, 4) + midCopy(d, 4, 2) + midCopy(d, 1, 2) + trim(oreApp) + trim(minutiApp);
}

QString AppointmentKey(const Record& appointment) {
  return AppointmentKey(appointment.text(f::Data), appointment.text(f::OreApp), appointment.text(f::MinutiApp));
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
  return IsImminent(appointment.text(f::Data), appointment.text(f::Avviso), appointment.text(f::Ottemperata), today);
}

namespace {
// Key, date, time and reason in fixed columns, up to the contact's label; built in one text, since
// the agenda and the summary make one line per record of the archive.
QString lineHead(const Record& a, int reasonWidth) {
  QString out;
  out.reserve(180);
  out += QLatin1String("ID: ");
  out += trim(AppointmentKey(a));
  out += QLatin1String("  Data: ");
  appendPadded(out, a.text(f::Data), 10);
  out += QLatin1String("  Ora: ");
  appendPadded(out, a.text(f::Ora), 5);
  out += QLatin1String("  ");
  appendPadded(out, a.text(f::Causale), reasonWidth);
  out += QLatin1String("  Contatto: ");
  return out;
}
}  // namespace

QString AgendaListLine(const Record& a) {
  QString out = lineHead(a, 45);
  appendPadded(out, a.text(f::Contatto), 30);
  out += QLatin1String(" Cel. ");
  out += a.text(f::Cel);
  return out;
}

QString AppointmentSummaryLine(const Record& a) {
  QString out = lineHead(a, 40);
  appendPadded(out, a.text(f::Contatto), 24);
  out += QLatin1String("  Cel. ");
  appendPadded(out, a.text(f::Cel), 12);
  out += QStringLiteral("  \u20ac ");
  out += a.text(f::Importo);
  return out;
}
