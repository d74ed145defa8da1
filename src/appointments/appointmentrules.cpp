#include "appointments/appointmentrules.h"

#include <QVarLengthArray>

#include <algorithm>

#include "core/clock.h"
#include "core/layouts/appointment.h"
#include "core/text.h"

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

// trim(AppointmentKey(a)) appended to `out`, with no texts of its own: the lines of the agenda and
// of the summary are built one per record of the archive.
void appendKey(QString& out, const Record& a) {
  const qsizetype from = out.size();
  a.appendText(out, f::Data);
  const QVarLengthArray<QChar, 32> date(out.constBegin() + from, out.constEnd());
  out.truncate(from);
  const auto piece = [&](qsizetype pos, qsizetype n) {  // midCopy on the trimmed date
    if (pos <= date.size()) out.append(date.constData() + pos - 1, std::min(n, date.size() - pos + 1));
  };
  piece(7, 4);
  piece(4, 2);
  piece(1, 2);
  a.appendText(out, f::OreApp);
  a.appendText(out, f::MinutiApp);
  const QStringView key = text::trimmed(QStringView(out).sliced(from));
  const qsizetype lead = key.data() - (out.constData() + from), length = key.size();
  out.remove(from, lead);
  out.truncate(from + length);
}

// Key, date, time and reason in fixed columns, up to the contact's label.
QString lineHead(const Record& a, int reasonWidth) {
  QString out;
  out.reserve(192);
  out += QLatin1String("ID: ");
  appendKey(out, a);
  out += QLatin1String("  Data: ");
  a.appendPadded(out, f::Data, 10);
  out += QLatin1String("  Ora: ");
  a.appendPadded(out, f::Ora, 5);
  out += QLatin1String("  ");
  a.appendPadded(out, f::Causale, reasonWidth);
  out += QLatin1String("  Contatto: ");
  return out;
}

}  // namespace

QString AgendaListLine(const Record& a) {
  QString out = lineHead(a, 45);
  a.appendPadded(out, f::Contatto, 30);
  out += QLatin1String(" Cel. ");
  a.appendText(out, f::Cel);
  return out;
}

QString AppointmentSummaryLine(const Record& a) {
  QString out = lineHead(a, 40);
  a.appendPadded(out, f::Contatto, 24);
  out += QLatin1String("  Cel. ");
  a.appendPadded(out, f::Cel, 12);
  out += QStringView(u"  \u20ac ");
  a.appendText(out, f::Importo);
  return out;
}
