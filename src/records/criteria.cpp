/*
 * Implements CriteriaFilter. add() stores each non-blank criterion lower-cased and encoded, and
 * matches() requires every key to appear in its field's lower-cased stored bytes.
 */
#include "records/criteria.h"

#include <QVarLengthArray>

#include <string_view>

#include "core/text.h"

void CriteriaFilter::add(int field, const QString& typed) {
  // The blank test trims, but the key keeps the untrimmed text, spaces included.
  if (field < 0 || text::trim(typed).isEmpty()) return;
  const QString key = text::lowerAscii(typed);
  wanted_.append({field, text::toCp1252(key), text::fitsCp1252(key)});
}

bool CriteriaFilter::matches(const Record& rec) const {
  for (const Wanted& w : wanted_) {
    if (!w.holdable) return false;
    const QByteArrayView stored = rec.storedBytes(w.field);
    QVarLengthArray<char, 512> lowered(stored.size());
    for (qsizetype i = 0; i < stored.size(); ++i) {
      const char c = stored[i];
      // Adding 32 lowers only ASCII A-Z, as lowerAscii does to the key: 'R' (0x52) becomes 'r'
      // (0x72).
      lowered[i] = c >= 'A' && c <= 'Z' ? char(c + 32) : c;
    }
    const std::string_view in(lowered.constData(), std::size_t(lowered.size()));
    if (in.find(std::string_view(w.key.constData(), std::size_t(w.key.size()))) == std::string_view::npos) return false;
  }
  return true;
}
