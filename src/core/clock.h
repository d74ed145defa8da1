#pragma once
// Today and now come from here, so that tests can fix them; dates and times as the system writes
// them, whatever the user's locale.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace appclock {
QDateTime now();
QDate today();
void fixForTesting(const QDateTime& at);  // an invalid value returns to the real clock
}  // namespace appclock

namespace datetext {
QString date(const QDate& d);   // "dd/mm/yyyy"
QString time(const QTime& t);   // "HH:mm:ss"
QString today();
QString nowTime();
// A "dd/mm/yyyy" text as a date; invalid when it is not one.
QDate parse(const QString& s);
}  // namespace datetext
