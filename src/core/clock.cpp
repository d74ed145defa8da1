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

QDate parse(const QString& s) {
  // By hand, not by splitting: the summaries and the agenda parse a date per record.
  const QStringView t = text::trimmed(s);
  int parts[3] = {0, 0, 0};
  int widths[3] = {0, 0, 0};
  int k = 0;
  for (const QChar c : t) {
    if (c == QLatin1Char('/')) {
      if (++k > 2) return {};
    } else if (c.unicode() >= '0' && c.unicode() <= '9') {
      if (++widths[k] > 4) return {};
      parts[k] = parts[k] * 10 + (c.unicode() - '0');
    } else {
      return {};
    }
  }
  if (k != 2 || widths[0] < 1 || widths[0] > 2 || widths[1] < 1 || widths[1] > 2 || widths[2] != 4) return {};
  return QDate(parts[2], parts[1], parts[0]);
}

bool isValid(const QString& s) { return parse(s).isValid(); }

QString normalize(const QString& s) {
  const QDate d = parse(s);
  return d.isValid() ? date(d) : QString();
}

}  // namespace datetext
