#pragma once
// The status rules of an appointment and its line in the status lists and the search results.
// Flags are trimmed and compared exactly: "si" or "SI" is neither fulfilled nor to fulfil.
#include <QDate>
#include <QList>
#include <QString>

#include <span>

#include "core/record.h"

// Not fulfilled ("No"), whatever the date.
bool IsToFulfil(const Record& rec);
// Dated strictly before today (the time plays no part) and not fulfilled. A date that does not
// read as one is never expired.
bool IsExpired(const Record& rec);
// The same against a today read once: a list asks it of every record, and the clock is dear.
bool IsExpiredOn(const Record& rec, const QDate& today);
// Fulfilled ("Sì").
bool IsFulfilled(const Record& rec);

// "Data: dd/mm/yyyy  Ora: hh:mm  Causale: <54>  Contatto: <30> Cel. <mobile, whole>".
void AppointmentListLine(const Record& rec, text::CodePageLine& out);
QString AppointmentListLine(const Record& rec);
// Its table of columns.
std::span<const LineColumn> AppointmentListColumns();
