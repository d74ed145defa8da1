#include "appointments/appointmentstatus.h"

#include "core/clock.h"
#include "core/layouts/appointment.h"
#include "core/text.h"
#include "records/recordlist.h"

namespace f = appointment;

namespace {

// The flag's field against "No" or "Sì" in the code page: the lists test every record.
bool flagIs(const Record& rec, QByteArrayView flag) { return rec.trimmedBytes(f::Ottemperata) == flag; }
constexpr QByteArrayView kNo("No");
constexpr QByteArrayView kSi("S\xEC");

}  // namespace

bool IsToFulfil(const Record& rec) { return flagIs(rec, kNo); }

bool IsExpired(const Record& rec) { return IsExpiredOn(rec, appclock::today()); }

bool IsExpiredOn(const Record& rec, const QDate& today) {
  // The date first, for every record: only a readable past date lets the flag decide.
  const QDate d = datetext::parse(rec.trimmedBytes(f::Data));
  if (!d.isValid() || d >= today) return false;
  return flagIs(rec, kNo);
}

bool IsFulfilled(const Record& rec) { return flagIs(rec, kSi); }

namespace {
constexpr LineColumn kColumns[] = {{"Data: ", f::Data, 10},
                                   {"  Ora: ", f::Ora, 5},
                                   {"  Causale: ", f::Causale, 54},
                                   {"  Contatto: ", f::Contatto, 30},
                                   {" Cel. ", f::Cel, 0}};
}  // namespace

void AppointmentListLine(const Record& rec, text::CodePageLine& out) { appendColumns(rec, out, kColumns); }

std::span<const LineColumn> AppointmentListColumns() { return kColumns; }

QString AppointmentListLine(const Record& rec) { return lineText(&AppointmentListLine, rec); }
