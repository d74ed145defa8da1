#include "core/xlsexport.h"

#include <cstring>

#include "core/fileaccess.h"
#include "core/text.h"

namespace xlsexport {

namespace {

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

// The file's bytes, made in one buffer that is handed on in pieces when a sink is given (a large
// export never exists whole in memory) and otherwise is the whole file.
class Writer {
 public:
  explicit Writer(std::function<bool(const QByteArray&)> sink = {}) : sink_(std::move(sink)) {
    if (sink_) buf_.reserve(kPiece + kPiece / 4);
  }

  // Grown by resize(), which grows the buffer geometrically also when no sink empties it.
  void raw(QLatin1StringView s) {
    const qsizetype at = buf_.size();
    buf_.resize(at + s.size());
    std::memcpy(buf_.data() + at, s.data(), std::size_t(s.size()));
  }

  // A text made safe for the file: it must stay one line, and a value must stay inside its cell.
  // Windows-1252 agrees with Latin-1 from A0 on, so only the rare other characters need the table.
  void text(QStringView s) {
    const qsizetype at = buf_.size();
    buf_.resize(at + s.size() * 5);  // "&amp;" is the longest a character becomes
    char* const begin = buf_.data() + at;
    char* d = begin;
    for (qsizetype i = 0; i < s.size(); ++i) {
      const char16_t c = s[i].unicode();
      if (c < 0x80) {
        d = escaped(d, char(c));
      } else if (c >= 0xA0 && c <= 0xFF) {
        *d++ = char(c);
      } else {
        const qsizetype n = QChar::isHighSurrogate(c) && i + 1 < s.size() && s[i + 1].isLowSurrogate() ? 2 : 1;
        const QByteArray b = text::toCp1252(s.sliced(i, n).toString());
        *d++ = b.isEmpty() ? '?' : b[0];
        i += n - 1;
      }
    }
    buf_.resize(at + (d - begin));
  }

  // The same for Windows-1252 bytes, copied as they are but for the same replacements.
  void bytes(QByteArrayView s) {
    const qsizetype at = buf_.size();
    buf_.resize(at + s.size() * 5);
    char* const begin = buf_.data() + at;
    char* d = begin;
    for (const char c : s) d = escaped(d, c);
    buf_.resize(at + (d - begin));
  }

  // False when the sink refused a piece.
  bool flush(bool all) {
    if (!sink_ || !ok_ || (!all && buf_.size() < kPiece)) return ok_;
    ok_ = sink_(buf_);
    buf_.resize(0);
    return ok_;
  }

  QByteArray take() { return std::move(buf_); }

 private:
  static constexpr qsizetype kPiece = 1 << 20;
  static char* put(char* d, const char* s) {
    while (*s) *d++ = *s++;
    return d;
  }
  static char* escaped(char* d, char c) {
    switch (c) {
      case '&': return put(d, "&amp;");
      case '<': return put(d, "&lt;");
      case '>': return put(d, "&gt;");
      case '\r':
      case '\n': *d++ = ' '; return d;
      default: *d++ = c; return d;
    }
  }
  std::function<bool(const QByteArray&)> sink_;
  QByteArray buf_;
  bool ok_ = true;
};

// The whole file through the writer; false when its sink failed.
bool make(Writer& w, const QString& sheetName, const QList<Column>& columns, const RowSource& rows) {
  w.raw(QLatin1StringView(kHead));
  w.text(sheetName);
  w.raw(QLatin1StringView(kAfterName));
  w.raw(QLatin1StringView("<tr>"));
  for (const Column& c : columns) {
    w.raw(QLatin1StringView("<td style=\"text-align: left; font-weight: bold;\" width="));
    const QByteArray width = QByteArray::number(c.width);
    w.raw(QLatin1StringView(width));
    w.raw(QLatin1StringView(">"));
    w.text(c.header);
    w.raw(QLatin1StringView("</td>"));
  }
  w.raw(QLatin1StringView("</tr>"));
  const QLatin1StringView left("<td style=\"text-align: left;\">");
  const QLatin1StringView right("<td style=\"text-align: right;\">");
  const QLatin1StringView close("</td>");
  for (qsizetype r = 0; r < rows.count; ++r) {
    w.raw(QLatin1StringView("<tr>"));
    for (qsizetype i = 0; i < columns.size(); ++i) {
      w.raw(columns[i].align == Align::Right ? right : left);
      const Cell cell = rows.cell(r, i);
      if (cell.isBytes)
        w.bytes(text::trimmed(cell.bytes));
      else
        w.text(text::trimmed(cell.text));
      w.raw(close);
    }
    w.raw(QLatin1StringView("</tr>"));
    if (!w.flush(false)) return false;
  }
  w.raw(QLatin1StringView(kTail));
  return w.flush(true);
}

RowSource sourceOf(const QList<QStringList>& rows) {
  return {rows.size(), [&rows](qsizetype r, qsizetype c) {
            const QStringList& row = rows[r];
            return c < row.size() ? Cell(row[c]) : Cell();
          }};
}

}  // namespace

QByteArray build(const QString& sheetName, const QList<Column>& columns, const QList<QStringList>& rows) {
  return buildFrom(sheetName, columns, sourceOf(rows));
}

QByteArray buildFrom(const QString& sheetName, const QList<Column>& columns, const RowSource& rows) {
  Writer w;
  make(w, sheetName, columns, rows);
  return w.take();
}

bool writeFile(const QString& path, const QByteArray& bytes) { return fileaccess::replace(path, bytes); }

bool writeFile(const QString& path, const QString& sheetName, const QList<Column>& columns, const RowSource& rows) {
  return fileaccess::replace(path, [&](const fileaccess::Put& put) {
    Writer w([&put](const QByteArray& piece) { return put(piece); });
    return make(w, sheetName, columns, rows);
  });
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
