#include "records/criteria.h"

#include "core/text.h"

void CriteriaFilter::add(int field, const QString& typed) {
  if (field >= 0 && !text::trim(typed).isEmpty()) wanted_.append({field, text::lowerAscii(typed)});
}

bool CriteriaFilter::matches(const Record& rec) const {
  for (const auto& [field, key] : wanted_)
    if (!text::lowerAscii(rec.storedText(field)).contains(key)) return false;
  return true;
}
