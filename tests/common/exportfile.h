#pragma once
// Reads a spreadsheet export file back as its table: one list of cell texts per row, the header
// row first, cell texts as they stand in the file (escapes kept).
#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QStringList>

#include "core/text.h"

namespace exportfile {

inline QList<QStringList> rows(const QByteArray& bytes) {
  static const QRegularExpression tr(QStringLiteral("<tr>(.*?)</tr>"));
  static const QRegularExpression td(QStringLiteral("<td[^>]*>(.*?)</td>"));
  QList<QStringList> out;
  for (auto r = tr.globalMatch(text::fromCp1252(bytes)); r.hasNext();) {
    const QString row = r.next().captured(1);
    QStringList cells;
    for (auto c = td.globalMatch(row); c.hasNext();) cells << c.next().captured(1);
    out << cells;
  }
  return out;
}

}  // namespace exportfile
