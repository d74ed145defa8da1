#include "core/xlsexport.h"

#include <QSaveFile>

#include "core/text.h"

namespace xlsexport {

namespace {

// The file must stay one line and a value must stay inside its cell.
QString cellText(const QString& s) {
  QString out;
  out.reserve(s.size());
  for (const QChar c : s) {
    switch (c.unicode()) {
      case '&': out += QLatin1String("&amp;"); break;
      case '<': out += QLatin1String("&lt;"); break;
      case '>': out += QLatin1String("&gt;"); break;
      case '\r':
      case '\n': out += QLatin1Char(' '); break;
      default: out += c;
    }
  }
  return out;
}

const char* const kHead =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
    "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" xmlns=\"http://www.w3.org/TR/REC-html40\">"
    "<head>"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
    "<!--[if gte mso 9]><xml>"
    "<x:ExcelWorkbook>"
    "<x:ExcelWorksheets>"
    "<x:ExcelWorksheet>"
    "<x:Name>";

const char* const kAfterName =
    "</x:Name>"
    "<x:WorksheetOptions>"
    "<x:Selected/>"
    "<x:Panes>"
    "<x:Pane>"
    "<x:Number>1</x:Number>"
    "<x:ActiveRow>3</x:ActiveRow>"
    "</x:Pane>"
    "</x:Panes>"
    "<x:ProtectContents>False</x:ProtectContents>"
    "<x:ProtectObjects>False</x:ProtectObjects>"
    "<x:ProtectScenarios>False</x:ProtectScenarios>"
    "</x:WorksheetOptions>"
    "</x:ExcelWorksheet>"
    "</x:ExcelWorksheets>"
    "</x:ExcelWorkbook>"
    "</xml><![endif]-->"
    "</head>"
    "<body>"
    "<table x:str>";

const char* const kTail = "</table></body></html>";

}  // namespace

QByteArray build(const QString& sheetName, const QList<Column>& columns, const QList<QStringList>& rows) {
  QString s = QLatin1String(kHead) + cellText(sheetName) + QLatin1String(kAfterName);
  s += QLatin1String("<tr>");
  for (const Column& c : columns) {
    s += QLatin1String("<td style=\"text-align: left; font-weight: bold;\" width=") + QString::number(c.width) +
         QLatin1Char('>') + cellText(c.header) + QLatin1String("</td>");
  }
  s += QLatin1String("</tr>");
  for (const QStringList& row : rows) {
    s += QLatin1String("<tr>");
    for (qsizetype i = 0; i < columns.size(); ++i) {
      s += columns[i].align == Align::Right ? QLatin1String("<td style=\"text-align: right;\">")
                                            : QLatin1String("<td style=\"text-align: left;\">");
      if (i < row.size()) s += cellText(text::trim(row[i]));
      s += QLatin1String("</td>");
    }
    s += QLatin1String("</tr>");
  }
  s += QLatin1String(kTail);
  return text::toCp1252(s);
}

bool writeFile(const QString& path, const QByteArray& bytes) {
  // Written beside the target and renamed over it, so a failure part-way (a full disk) never
  // leaves a cut-off file where the previous export was. A read-only target is refused on open.
  QSaveFile f(path);
  f.setDirectWriteFallback(true);
  if (!f.open(QIODevice::WriteOnly)) return false;
  if (f.write(bytes) != bytes.size()) {
    f.cancelWriting();
    return false;
  }
  return f.commit();
}

QString gridText(const ExportColumn& column, const std::function<QString(const QString& field)>& fieldText) {
  return gridTextAt(column, [&](qsizetype k) { return fieldText(column.fields[k]); });
}

QString gridTextAt(const ExportColumn& column, const std::function<QString(qsizetype k)>& fieldText) {
  if (column.fields.size() == 1) return text::trim(fieldText(0));
  QStringList parts;
  parts.reserve(column.fields.size());
  for (qsizetype k = 0; k < column.fields.size(); ++k) parts += text::trim(fieldText(k));
  return parts.join(column.joiner);
}

QList<Column> fileColumns(const QList<ExportColumn>& columns) {
  QList<Column> out;
  out.reserve(columns.size());
  for (const ExportColumn& c : columns) out += c.file;
  return out;
}

}  // namespace xlsexport
