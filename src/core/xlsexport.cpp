#include "core/xlsexport.h"

#include <QSaveFile>

#include "core/text.h"

namespace xlsexport {

namespace {

// The file must stay one line and a value must stay inside its cell.
void appendCell(QString& out, QStringView s) {
  qsizetype plain = 0;  // start of the run of characters copied as they are
  for (qsizetype i = 0; i < s.size(); ++i) {
    QLatin1String replacement;
    switch (s[i].unicode()) {
      case '&': replacement = QLatin1String("&amp;"); break;
      case '<': replacement = QLatin1String("&lt;"); break;
      case '>': replacement = QLatin1String("&gt;"); break;
      case '\r':
      case '\n': replacement = QLatin1String(" "); break;
      default: continue;
    }
    out += s.mid(plain, i - plain);
    out += replacement;
    plain = i + 1;
  }
  out += s.mid(plain);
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
  QString head = QLatin1String(kHead);
  appendCell(head, sheetName);
  head += QLatin1String(kAfterName);
  head += QLatin1String("<tr>");
  for (const Column& c : columns) {
    head += QLatin1String("<td style=\"text-align: left; font-weight: bold;\" width=") + QString::number(c.width) +
            QLatin1Char('>');
    appendCell(head, c.header);
    head += QLatin1String("</td>");
  }
  head += QLatin1String("</tr>");
  QByteArray out = text::toCp1252(head);
  // Row by row: a large archive never holds its whole export twice.
  QString line;
  for (const QStringList& row : rows) {
    line.clear();
    line += QLatin1String("<tr>");
    for (qsizetype i = 0; i < columns.size(); ++i) {
      line += columns[i].align == Align::Right ? QLatin1String("<td style=\"text-align: right;\">")
                                               : QLatin1String("<td style=\"text-align: left;\">");
      if (i < row.size()) appendCell(line, text::trim(row[i]));
      line += QLatin1String("</td>");
    }
    line += QLatin1String("</tr>");
    out += text::toCp1252(line);
  }
  out += kTail;
  return out;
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
