#pragma once
// One archive as a list reads it: where it is, its record, the line of a record, the order, the
// print title and where the chosen record goes back to; and the reads of a list.
#include <QList>
#include <QString>

#include <array>
#include <functional>

#include "core/record.h"
#include "records/listlines.h"
#include "records/recordfunction.h"
#include "records/scan.h"

class ArchiveFile;

// The indexes of the named fields of `layout`, for a line to look up once (in a static) rather than
// for every record of a list.
template <typename... Names>
std::array<int, sizeof...(Names)> fieldIndexes(const RecordLayout& layout, Names... names) {
  return {layout.indexOf(names)...};
}

// The list line of a record: a plain function of the record, so that a large archive's lines are
// built in stretches on several threads at once.
using ListLine = QString (*)(const Record&);

// The start of a record's list line appended to `out` in the code page, `enough` characters of it
// at least (all of it when shorter): a sorted list's order is read from its lines' first columns,
// so a line that can stop early gives one, and a large list is put in order without building the
// rest of each line, or any text.
using ListLineStart = void (*)(const Record&, text::CodePageLine& out, qsizetype enough);

// A record's line start, `enough` characters of it at least, built in the calling thread's own
// code-page line: valid until that thread's next call.
QByteArrayView lineStartBytes(ListLineStart start, const Record& rec, qsizetype enough);
// A record's whole list line from its start, as a text.
QString wholeLine(ListLineStart start, const Record& rec);

struct RecordList {
  // An archive in the program folder, or one whose full path is read when the list is read.
  static RecordList inFolder(const QString& fileName, const RecordLayout& layout, ListLine line,
                             const QString& printTitle);
  static RecordList atPath(std::function<QString()> pathNow, const RecordLayout& layout, ListLine line,
                           const QString& printTitle);
  // The chosen record goes into the global editor `target` (RecordTarget::loadRecord, which sets its
  // lblPosizione), only from a caller tagged `tag` when one is given.
  RecordList& handingTo(const QString& target, const QString& tag = QString());
  // The chosen record goes to `handBack` instead, with the trimmed caller tag.
  RecordList& handingBack(std::function<void(const Record& rec, qint64 number, const QString& tag)> handBack);
  RecordList& inFileOrder();
  RecordList& printed(const QString& title);
  RecordList& withLine(ListLine line);
  RecordList& withStart(ListLineStart start);

  QString fileName;                      // archive in the program folder
  std::function<QString()> pathNow;      // or its full path, read when the list is read
  const RecordLayout* layout = nullptr;
  ListLine line = nullptr;               // filling and hand-back build it alike
  ListLineStart start = nullptr;         // the line's start, when it can stop early
  bool sorted = true;                    // false: file order
  QString printTitle;
  QString target;
  QString tag;  // the caller tag that target's hand-back requires; empty: none (the flagged lists)
  std::function<void(const Record& rec, qint64 number, const QString& tag)> handBack;

  // The archive's full path, as open() finds it.
  QString path() const;
  // Opens the archive for reading, creating a missing one empty.
  bool open(ArchiveFile& f) const;
};

// Reads every record of the list's archive in file order (a missing archive is created empty) until
// visit returns false. The record given to visit lives only for that call: keep its texts, not it.
ListRead scanArchive(const RecordList& list, const std::function<bool(const Record&, qint64 number)>& visit);

// Reads every record (a missing archive is created empty) and gives the line of each one `accept`
// takes (none: every record), and in `numbers` the record it was built from; the lines come back
// sorted when the list is sorted. A read that fails part-way gives the lines before it.
ListRead readListLines(const RecordList& list, const RecordTest& accept, ListLines& lines,
                       QList<qint64>* numbers = nullptr);

// Whether `test` takes a record (a missing archive is created empty), read in stretches at once and
// no further than it takes to know; a read that fails part-way looks only at the records before it.
ListRead findListRecord(const RecordList& list, const RecordTest& test, bool& found);

// Record n (1-based) of the list's archive; false when it cannot be read.
bool readListRecord(const RecordList& list, qint64 n, QByteArray& bytes);
