#include "appointments/appointmentrules.h"

#include <algorithm>

#include "core/clock.h"
#include "core/layouts/appointment.h"
#include "core/text.h"
#include "records/recordlist.h"

using text::trim;
namespace f = appointment;

namespace {

// The key's pieces, year, month and day taken by position from the trimmed date, then the
// trimmed hour and minute: the one rule of the key, for texts and for a record's fields (in the
// code page) alike.
void appendPiece(QString& out, QStringView piece) { out += piece; }
void appendPiece(text::CodePageLine& out, QByteArrayView piece) { out.append(piece); }

template <typename Out, typename View>
void appendKeyPieces(Out& out, View data, View oreApp, View minutiApp) {
  const View d = text::trimmed(data);
  const auto piece = [&](qsizetype pos, qsizetype n) {  // midCopy
    if (pos <= d.size()) appendPiece(out, d.sliced(pos - 1, std::min(n, d.size() - pos + 1)));
  };
  piece(7, 4);
  piece(4, 2);
  piece(1, 2);
  appendPiece(out, text::trimmed(oreApp));
  appendPiece(out, text::trimmed(minutiApp));
}

}  // namespace

void AppointmentKey(const Record& a, text::CodePageLine& out) {
  appendKeyPieces(out, a.trimmedBytes(f::Data), a.trimmedBytes(f::OreApp), a.trimmedBytes(f::MinutiApp));
}

QString AppointmentKey(const QString& data, const QString& oreApp, const QString& minutiApp) {
  QString key;
  appendKeyPieces(key, QStringView(data), QStringView(oreApp), QStringView(minutiApp));
  return key;
}

namespace {

// The texts trimmed, or the record's fields read back in the code page: the agenda judges every
// record of the archive, and only digits, slashes and "No" decide.
template <typename View>
Imminence imminence(View data, View avviso, View ottemperata, const QDate& today) {
  const QDate date = datetext::parse(data);
  const View notice = text::trimmed(avviso);
  if (!date.isValid() || notice.isEmpty() || notice.size() > 9) return Imminence::Unreadable;
  qint64 days = 0;
  for (const auto c : notice) {
    const unsigned u = text::codeOf(c);
    if (u < '0' || u > '9') return Imminence::Unreadable;
    days = days * 10 + qint64(u - '0');
  }
  if (date.addDays(-days) > today) return Imminence::NotImminent;
  const View flagged = text::trimmed(ottemperata);
  const bool no = flagged.size() == 2 && text::codeOf(flagged[0]) == 'N' && text::codeOf(flagged[1]) == 'o';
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

// trim(AppointmentKey(a)) appended to `out` in the code page: the lines of the agenda and of the
// summary are built one per record of the archive.
void appendKey(text::CodePageLine& out, const Record& a) {
  const qsizetype from = out.size();
  AppointmentKey(a, out);
  const QByteArrayView key = text::trimmed(out.view().sliced(from));
  const qsizetype lead = key.data() - (out.data() + from), length = key.size();
  if (lead > 0) out.remove(from, lead);
  out.truncate(from + length);
}

// Date, time and reason in fixed columns after the key, with their labels or, for the lines' own
// sort key, without.
void appendHeadColumns(text::CodePageLine& out, const Record& a, int reasonWidth, bool labels) {
  const auto column = [&](const char* label, int field, qsizetype width) {
    if (labels) out.append(label);
    a.appendPadded(out, field, width);
  };
  column("  Data: ", f::Data, 10);
  column("  Ora: ", f::Ora, 5);
  column("  ", f::Causale, reasonWidth);
}

// The cost summary's reason width, the shorter of the two lines': the lines' own key goes as far.
constexpr int kSummaryReason = 40;

// Key, date, time and reason in fixed columns, up to the contact's label.
void appendLineHead(text::CodePageLine& out, const Record& a, int reasonWidth) {
  out.append("ID: ");
  appendKey(out, a);
  appendHeadColumns(out, a, reasonWidth, true);
  out.append("  Contatto: ");
}

}  // namespace

void AgendaListLine(const Record& a, text::CodePageLine& out) {
  appendLineHead(out, a, 45);
  a.appendPadded(out, f::Contatto, 30);
  out.append(" Cel. ");
  a.appendText(out, f::Cel);
}

QString AgendaListLine(const Record& a) { return lineText(&AgendaListLine, a); }

QList<int> AgendaListFields() {
  return {f::Data, f::OreApp, f::MinutiApp, f::Ora, f::Causale, f::Contatto, f::Cel};
}

void AppointmentSummaryLine(const Record& a, text::CodePageLine& out) {
  appendLineHead(out, a, kSummaryReason);
  a.appendPadded(out, f::Contatto, 24);
  out.append("  Cel. ");
  a.appendPadded(out, f::Cel, 12);
  out.append("  \x80 ");  // the euro sign in the code page
  a.appendText(out, f::Importo);
}

QString AppointmentSummaryLine(const Record& a) { return lineText(&AppointmentSummaryLine, a); }

QList<int> AppointmentSummaryFields() { return AgendaListFields() << f::Importo; }

namespace {

// Both lines begin "ID: ", the appointment's key, then the same labelled columns up to a reason
// of 40 characters or more. A key of twelve digits, as nearly every line has, puts the labels
// after it at the same places, and the texts alone keep the order (the key's 64 characters then
// reach the reason's 37th); a line whose key is not twelve digits keeps its labels, and differs
// from every line of the first kind within those twelve characters.
void writeAgendaKey(const Record& a, text::CodePageLine& out) {
  const qsizetype from = out.size();
  appendKey(out, a);
  const QByteArrayView key = out.view().sliced(from);
  appendHeadColumns(out, a, kSummaryReason, !(key.size() == 12 && text::isAllDigits(key)));
}

}  // namespace

LineKey AgendaLinesKey() { return {&writeAgendaKey, 4}; }
