#pragma once
// Today and now come from here, so that tests can fix them; dates and times as the system writes
// them, whatever the user's locale.
#include <QByteArrayView>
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
// A "d/m/yyyy" text (one- or two-digit day and month, four-digit year, blanks around ignored) as
// a date; invalid when it is not one, or not in the calendar.
QDate parse(const QString& s);
QDate parse(QStringView s);
// The same from Windows-1252 bytes (a record's field).
QDate parse(QByteArrayView s);
bool isValid(const QString& s);
// The same date as "dd/mm/yyyy"; empty when the text is no date.
QString normalize(const QString& s);
}  // namespace datetext
