#pragma once
// The spreadsheet export file: an HTML table with the Office namespaces, saved with the ".xls"
// extension so that spreadsheet programs open it as a worksheet. Every archive export writes it.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

#include "core/record.h"

namespace xlsexport {

enum class Align { Left, Right };

// One column of the file: its header cell and how its data cells are aligned.
struct Column {
  QString header;
  int width = 0;
  Align align = Align::Left;
};

// The whole file, one line of Windows-1252 text. rows[r][c] is the cell of exported column c (the
// grid's column c + 1); every row gets one cell per column: a missing cell is empty, an extra one
// is dropped. Cells are trimmed; texts have &, < and > escaped and CR/LF turned into blanks, so a
// value can neither break the table nor the one-line layout.
QByteArray build(const QString& sheetName, const QList<Column>& columns, const QList<QStringList>& rows);

// One cell as its owner keeps it: a text, or the Windows-1252 bytes of a text read from an archive,
// which the file takes without decoding them.
struct Cell {
  Cell() = default;
  Cell(QStringView text) : text(text) {}
  static Cell cp1252(QByteArrayView bytes) {
    Cell c;
    c.bytes = bytes;
    c.isBytes = true;
    return c;
  }
  QStringView text;
  QByteArrayView bytes;
  bool isBytes = false;
};

// Rows as their owner keeps them, read one cell at a time: cell(r, c) is exported column c of row
// r, valid until the next call. A large export is written without copying its rows.
struct RowSource {
  qsizetype count = 0;
  std::function<Cell(qsizetype row, qsizetype column)> cell;
};
QByteArray buildFrom(const QString& sheetName, const QList<Column>& columns, const RowSource& rows);

// Replaces the file at path with bytes, whole or not at all (fileaccess::replace). False when it
// cannot; an existing file is then left as it was.
[[nodiscard]] bool writeFile(const QString& path, const QByteArray& bytes);
// The same with the file of build(), written as it is made rather than held whole in memory.
[[nodiscard]] bool writeFile(const QString& path, const QString& sheetName, const QList<Column>& columns, const RowSource& rows);

// One column of an export window's grid and of its file, fed by one or more record fields.
struct ExportColumn {
  QString gridName;    // objectName of the grid column
  QString gridHeader;
  int gridWidth = 0;
  bool editable = false;  // typing in the grid reaches the file, never the archive
  QStringList fields;     // record fields, in the order they are joined
  QString joiner;         // put between the trimmed fields
  Column file;
  // A column of no fields written by a function of the record, in the code page (an appointment's
  // key); none: empty.
  ListLine computed = nullptr;
};

// The grid text of a column for one record: each field trimmed, then joined. The grid keeps the
// joiner even after an empty field ("Via Roma "); the file trims it away.
QString gridText(const ExportColumn& column, const std::function<QString(const QString& field)>& fieldText);
// The same with each field given by its position in column.fields, for a caller that has looked the
// fields up once rather than by name for every record.
QString gridTextAt(const ExportColumn& column, const std::function<QString(qsizetype k)>& fieldText);

// The file's columns of a member's column set, in order.
QList<Column> fileColumns(const QList<ExportColumn>& columns);

}  // namespace xlsexport
