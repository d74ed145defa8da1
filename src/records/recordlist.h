#pragma once
// One archive as a list reads it: where it is, its record, the line of a record and the fields that
// line reads, the order, the print title and where the chosen record goes back to.
#include <QList>
#include <QString>

#include <functional>
#include <span>

#include "core/record.h"
#include "core/text.h"
#include "records/recordfunction.h"
#include "records/scan.h"

// A record's list line as a text.
QString lineText(ListLine line, const Record& rec);

struct RecordList {
  // An archive in the program folder, or one whose full path is read when the list is read.
  static RecordList inFolder(const QString& fileName, const RecordLayout& layout, ListLine line, QList<int> fields,
                             const QString& printTitle);
  static RecordList atPath(std::function<QString()> pathNow, const RecordLayout& layout, ListLine line,
                           QList<int> fields, const QString& printTitle);
  // The same for a line that is the table `columns` (appendColumns), which lives as long as the
  // program: the list reads the table's fields, and its rows are keyed by the table.
  static RecordList inFolder(const QString& fileName, const RecordLayout& layout, ListLine line,
                             std::span<const LineColumn> columns, const QString& printTitle);
  // The chosen record goes into the global editor `target` (RecordTarget::loadRecord, which sets its
  // lblPosizione), only from a caller tagged `tag` when one is given.
  RecordList& handingTo(const QString& target, const QString& tag = QString());
  // The chosen record goes to `handBack` instead, with the trimmed caller tag.
  RecordList& handingBack(std::function<void(const Record& rec, qint64 number, const QString& tag)> handBack);
  RecordList& inFileOrder();
  RecordList& printed(const QString& title);
  RecordList& withLine(ListLine line, QList<int> fields);
  RecordList& withLine(ListLine line, std::span<const LineColumn> columns);

  QString fileName;                      // archive in the program folder
  std::function<QString()> pathNow;      // or its full path, read when the list is read
  const RecordLayout* layout = nullptr;
  ListLine line = nullptr;               // reads only `fields`: a filled list keeps no more
  QList<int> fields;                     // what the line reads
  std::span<const LineColumn> columns;   // the table the line is, when it is one
  LineKey key;                           // the line's own key, when it has one: rows are keyed by it
  bool sorted = true;                    // false: file order
  QString printTitle;
  QString target;
  QString tag;  // the caller tag that target's hand-back requires; empty: none (the flagged lists)
  std::function<void(const Record& rec, qint64 number, const QString& tag)> handBack;

  // Whether rows are keyed by the table's texts without its labels: the line is a table whose
  // columns all have their width, but the last.
  bool keyedByColumns() const;
  // The archive's full path, as open() finds it.
  QString path() const;
  // Opens the archive for reading, creating a missing one empty.
  bool open(ArchiveFile& f) const;
};

// Whether `test` takes a record (a missing archive is created empty), read in chunks at once and
// no further than it takes to know; a read that fails part-way looks only at the records before it.
ListRead findListRecord(const RecordList& list, const RecordTest& test, bool& found);

// Record n (1-based) of the list's archive, read now; false when it cannot be read.
bool readListRecord(const RecordList& list, qint64 n, QByteArray& bytes);
