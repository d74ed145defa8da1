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
  const QString t = text::trim(s);
  const QStringList parts = t.split(QLatin1Char('/'));
  if (parts.size() != 3) return {};
  bool okD = false, okM = false, okY = false;
  const int d = parts[0].toInt(&okD), m = parts[1].toInt(&okM), y = parts[2].toInt(&okY);
  if (!okD || !okM || !okY || parts[2].size() > 4) return {};
  for (const QString& p : parts)
    if (p.isEmpty() || !text::isAllDigits(p)) return {};
  return QDate(y, m, d);
}

}  // namespace datetext
