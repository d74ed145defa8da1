#pragma once
// What every list line built from its start must hold: the start is the line's own beginning, as
// long as asked or whole. Header only, for the core tests too.
#include <QByteArray>
#include <QString>
#include <QTest>

#include <algorithm>

#include "core/record.h"
#include "core/text.h"

namespace linestarts {

template <typename Start>
void startsAsLine(Start start, const Record& r, const QString& line) {
  for (qsizetype enough = 0; enough <= line.size() + 1; ++enough) {
    text::CodePageLine bytes;
    start(r, bytes, enough);
    const QString begin = text::fromCp1252(bytes.data(), bytes.size());
    QVERIFY(line.startsWith(begin));
    QVERIFY(begin.size() >= std::min(enough, line.size()));
  }
}

}  // namespace linestarts
