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
  const QStringList parts = text::trim(s).split(QLatin1Char('/'));
  if (parts.size() != 3) return {};
  const auto digits = [](const QString& p, int min, int max) {
    return p.size() >= min && p.size() <= max && text::isAllDigits(p);
  };
  if (!digits(parts[0], 1, 2) || !digits(parts[1], 1, 2) || !digits(parts[2], 4, 4)) return {};
  return QDate(parts[2].toInt(), parts[1].toInt(), parts[0].toInt());
}

bool isValid(const QString& s) { return parse(s).isValid(); }

QString normalize(const QString& s) {
  const QDate d = parse(s);
  return d.isValid() ? date(d) : QString();
}

}  // namespace datetext
