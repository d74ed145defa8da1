#pragma once
// The appointment rules shared by the agenda, its grids, the lists and the summaries: the
// chronological key, imminence and the list lines. No widgets.
#include <QDate>
#include <QList>
#include <QString>

#include "core/record.h"

// Year, month and day of the date text, then hour and minute: "202403050930" for 05/03/2024 09:30.
// A date shorter than "dd/mm/yyyy" gives shorter or empty pieces, never an error.
QString AppointmentKey(const QString& data, const QString& oreApp, const QString& minutiApp);
// A record's key appended to `out` in the code page: the agenda's grids key every record they keep.
void AppointmentKey(const Record& appointment, text::CodePageLine& out);

// Date minus notice days not after today, then the flag exactly "No". A date or a notice that
// cannot be read (an empty notice too) leaves the record unjudged: neither imminent nor not.
enum class Imminence { NotImminent, Imminent, Unreadable };
Imminence IsImminent(const QString& data, const QString& avviso, const QString& ottemperata, const QDate& today);
Imminence IsImminent(const Record& appointment, const QDate& today);

// The agenda's line: key, date, time, reason, contact and mobile in fixed columns.
void AgendaListLine(const Record& appointment, text::CodePageLine& out);
QString AgendaListLine(const Record& appointment);
// The fields it reads.
QList<int> AgendaListFields();

// The appointment summary's line: key, date, time, reason, contact and mobile in fixed columns,
// then "  € " and the amount as stored, never cut.
void AppointmentSummaryLine(const Record& appointment, text::CodePageLine& out);
QString AppointmentSummaryLine(const Record& appointment);
// The fields it reads.
QList<int> AppointmentSummaryFields();
// What sorts the agenda's lines and the cost summary's.
LineKey AgendaLinesKey();
