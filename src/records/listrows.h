#pragma once
// The rows of a list over its archive: the record each row shows, in list order, and each row's
// line built from its record only when the row is asked for. A window paints a few dozen lines;
// only a pass over every line (find, print) has them all built, once.
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "records/hugepages.h"
#include "records/listlines.h"
#include "records/recordlist.h"

struct RowReading;

class ListRows {
 public:
  ListRows() = default;
  // Lines built already, with the record each came from (none: 0 for every row).
  explicit ListRows(ListLines lines, QList<qint64> numbers = {});

  qsizetype size() const { return source_ ? qsizetype(numbers_.size()) : built_.size(); }
  bool isEmpty() const { return size() == 0; }
  // The record row `row` was built from (1-based); 0 when unknown.
  qint64 number(qsizetype row) const;
  QString line(qsizetype row) const;
  // Every line in row order, built on first use.
  const ListLines& lines() const;

  // What the read leaves behind: the open archive and the line, and a row's record number, left
  // unset when made (a long list's are first written by its threads).
  struct Source;
  struct Number {
    Number() {}  // NOLINT(modernize-use-equals-default): = default would zero them
    qint64 n;
  };
  using Numbers = std::vector<Number, records::HugeAllocator<Number>>;

 private:
  friend ListRead readListRows(const RecordList& list, ListRows& rows, const RowReading& reading);

  std::shared_ptr<Source> source_;  // null: the lines are built already
  Numbers numbers_;                 // the record of each row (lines built already: as given)
  mutable ListLines built_;         // every line, once built: all of them, or none yet

  bool complete() const { return built_.size() == size(); }
};

// What a list's reading does with a record: list it, leave it out, or end the reading there (the
// records its stretch listed before it stay, the stretches after it are not taken).
enum class RowPick { Keep, Skip, Stop };

// A reading with more to it than a test of the record: a summary's sums, say. The archive is read
// in parts at once; what a part gathers besides its rows is the caller's, by the part's index.
struct RowReading {
  // Before the scan, on the caller's thread: how many parts it reads in, of how many records.
  std::function<void(int parts, qint64 records)> begin;
  // On any thread: part `part`'s records, in file order.
  std::function<RowPick(int part, const Record&)> pick;
  // After the scan, on the caller's thread, each part in file order: false takes none after it.
  std::function<bool(int part)> take;
};

// The rows of the records the reading keeps, in list order (the parts taken only); otherwise as
// below.
ListRead readListRows(const RecordList& list, ListRows& rows, const RowReading& reading);

// Reads every record of the list's archive (a missing archive is created empty) and keeps, in list
// order, the record of each one `accept` takes (none: every record); the lines, built later, read
// exactly as readListLines builds them. The archive stays open for the rows' lines. A read that
// fails part-way keeps the rows before it.
ListRead readListRows(const RecordList& list, const RecordTest& accept, ListRows& rows);
