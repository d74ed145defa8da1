#include "appointments/appointmentrules.h"

#include <QVarLengthArray>

#include <limits>

#include "core/clock.h"
#include "core/layouts/appointment.h"
#include "core/text.h"

using text::trim;
namespace f = appointment;

namespace {

// The key's pieces, year, month and day taken by position from the trimmed date, then the
// trimmed hour and minute: the one rule of the key, for texts and for a record's fields alike.
void appendKeyPieces(QString& out, QStringView data, QStringView oreApp, QStringView minutiApp) {
  const QStringView d = text::trimmed(data);
  const auto piece = [&](qsizetype pos, qsizetype n) {  // midCopy
    if (pos <= d.size()) out += d.mid(pos - 1, n);
  };
  piece(7, 4);
  piece(4, 2);
  piece(1, 2);
  out += text::trimmed(oreApp);
  out += text::trimmed(minutiApp);
}

}  // namespace

QString AppointmentKey(const QString& data, const QString& oreApp, const QString& minutiApp) {
  QString key;
  appendKeyPieces(key, data, oreApp, minutiApp);
  return key;
}

QString AppointmentKey(const Record& appointment) {
  return AppointmentKey(appointment.text(f::Data), appointment.text(f::OreApp), appointment.text(f::MinutiApp));
}

namespace {

unsigned codeOf(QChar c) { return c.unicode(); }
unsigned codeOf(char c) { return static_cast<unsigned char>(c); }

// The texts trimmed, or the record's fields read back in the code page: the agenda judges every
// record of the archive, and only digits, slashes and "No" decide.
template <typename View>
Imminence imminence(View data, View avviso, View ottemperata, const QDate& today) {
  const QDate date = datetext::parse(data);
  const View notice = text::trimmed(avviso);
  if (!date.isValid() || notice.isEmpty() || notice.size() > 9) return Imminence::Unreadable;
  qint64 days = 0;
  for (const auto c : notice) {
    const unsigned u = codeOf(c);
    if (u < '0' || u > '9') return Imminence::Unreadable;
    days = days * 10 + qint64(u - '0');
  }
  if (date.addDays(-days) > today) return Imminence::NotImminent;
  const View flagged = text::trimmed(ottemperata);
  const bool no = flagged.size() == 2 && codeOf(flagged[0]) == 'N' && codeOf(flagged[1]) == 'o';
  return no ? Imminence::Imminent : Imminence::NotImminent;
}

}  // namespace

Imminence IsImminent(const QString& data, const QString& avviso, const QString& ottemperata, const QDate& today) {
  return imminence(QStringView(data), QStringView(avviso), QStringView(ottemperata), today);
}

Imminence IsImminent(const Record& appointment, const QDate& today) {
  return imminence(appointment.trimmedBytes(f::Data), appointment.trimmedBytes(f::Avviso),
                   appointment.trimmedBytes(f::Ottemperata), today);
}

namespace {

// trim(AppointmentKey(a)) appended to `out`, with no texts of its own: the lines of the agenda and
// of the summary are built one per record of the archive. The three fields are decoded at the end
// of `out` and moved into place.
void appendKey(QString& out, const Record& a) {
  const qsizetype from = out.size();
  a.appendText(out, f::Data);
  const qsizetype hour = out.size() - from;
  a.appendText(out, f::OreApp);
  const qsizetype minute = out.size() - from;
  a.appendText(out, f::MinutiApp);
  const QVarLengthArray<QChar, 48> fields(out.constBegin() + from, out.constEnd());
  out.truncate(from);
  const QStringView all(fields.constData(), fields.size());
  appendKeyPieces(out, all.first(hour), all.sliced(hour, minute - hour), all.sliced(minute));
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

QString AppointmentSummaryLineStart(const Record& a, qsizetype enough) {
  QString out = lineHead(a, 40);
  if (out.size() >= enough) return out;
  a.appendPadded(out, f::Contatto, 24);
  out += QLatin1String("  Cel. ");
  a.appendPadded(out, f::Cel, 12);
  out += QStringView(u"  \u20ac ");
  a.appendText(out, f::Importo);
  return out;
}

QString AppointmentSummaryLine(const Record& a) { return AppointmentSummaryLineStart(a, std::numeric_limits<qsizetype>::max()); }
