#include "core/clock.h"

#include "core/text.h"

namespace {
QDateTime& fixed() {
  static QDateTime t;
  return t;
}
QString two(int v) { return QString::number(v).rightJustified(2, QLatin1Char('0')); }
}  // namespace

namespace appclock {
QDateTime now() { return fixed().isValid() ? fixed() : QDateTime::currentDateTime(); }
QDate today() { return now().date(); }
void fixForTesting(const QDateTime& at) { fixed() = at; }
}  // namespace appclock

namespace datetext {

QString date(const QDate& d) {
  return two(d.day()) + QLatin1Char('/') + two(d.month()) + QLatin1Char('/') +
         QString::number(d.year()).rightJustified(4, QLatin1Char('0'));
}

QString time(const QTime& t) {
  return two(t.hour()) + QLatin1Char(':') + two(t.minute()) + QLatin1Char(':') + two(t.second());
}

QString today() { return date(appclock::today()); }
QString nowTime() { return time(appclock::now().time()); }

namespace {

// QDate(y, m, d) for a year of four digits at most, worked out here rather than by the calendar's
// general path: the summaries and the agenda make a date per record. Invalid where QDate's is: year
// 0, a month or a day outside the calendar.
QDate gregorianDate(int y, int m, int d) {
  static constexpr int kDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  if (y < 1 || m < 1 || m > 12 || d < 1 || d > kDays[m] + (m == 2 && leap ? 1 : 0)) return {};
  // The Julian day of a Gregorian date, counting years from March (the leap day last).
  const int a = (14 - m) / 12;
  const qint64 yy = y + 4800 - a, mm = m + 12 * a - 3;
  return QDate::fromJulianDay(d + (153 * mm + 2) / 5 + 365 * yy + yy / 4 - yy / 100 + yy / 400 - 32045);
}

// By hand, not by splitting: the summaries and the agenda parse a date per record. Only digits and
// slashes make a date, so a record's bytes parse as the text they decode to.
template <typename View>
QDate parseDate(View t) {
  // The date as every record writes it, dd/mm/yyyy, read straight off its places.
  if (t.size() == 10 && text::codeOf(t[2]) == '/' && text::codeOf(t[5]) == '/') {
    int v[8];
    int k = 0;
    for (const int at : {0, 1, 3, 4, 6, 7, 8, 9}) {
      const unsigned u = text::codeOf(t[at]);
      if (u < '0' || u > '9') break;
      v[k++] = int(u - '0');
    }
    if (k == 8) return gregorianDate(v[4] * 1000 + v[5] * 100 + v[6] * 10 + v[7], v[2] * 10 + v[3], v[0] * 10 + v[1]);
  }
  int parts[3] = {0, 0, 0};
  int widths[3] = {0, 0, 0};
  int k = 0;
  for (const auto c : t) {
    const unsigned u = text::codeOf(c);
    if (u == '/') {
      if (++k > 2) return {};
    } else if (u >= '0' && u <= '9') {
      if (++widths[k] > 4) return {};
      parts[k] = parts[k] * 10 + int(u - '0');
    } else {
      return {};
    }
  }
  if (k != 2 || widths[0] < 1 || widths[0] > 2 || widths[1] < 1 || widths[1] > 2 || widths[2] != 4) return {};
  return gregorianDate(parts[2], parts[1], parts[0]);
}

}  // namespace

QDate parse(const QString& s) { return parse(QStringView(s)); }

QDate parse(QStringView s) { return parseDate(text::trimmed(s)); }

QDate parse(QByteArrayView s) { return parseDate(text::trimmed(s)); }

bool isValid(const QString& s) { return parse(s).isValid(); }

QString normalize(const QString& s) {
  const QDate d = parse(s);
  return d.isValid() ? date(d) : QString();
}

}  // namespace datetext
