#pragma once
// The rows of a filled list: what the list windows, the summaries and the agenda show. A fill reads
// the archive once and keeps, for each row, its record number and the stored bytes of the fields
// its line reads; a row's line is written from those bytes only when it is shown. Nothing another
// program does to the archive afterwards changes the rows, and no archive stays open.
#include <QList>
#include <QString>

#include <array>
#include <memory>
#include <vector>

#include "records/listlines.h"
#include "records/recordlist.h"
#include "records/workers.h"

class ListRows {
 public:
  ListRows() = default;
  // Lines given as texts, with the record each came from (none: 0 for every row).
  explicit ListRows(ListLines lines, QList<qint64> numbers = {});

  qsizetype size() const { return qsizetype(rows_.size()); }
  bool isEmpty() const { return rows_.empty(); }
  // The record row `row` was read from (1-based); 0 when unknown.
  qint64 number(qsizetype row) const;
  QString line(qsizetype row) const;
  // Every line in row order, written on first use (find, print).
  const ListLines& lines() const;

  struct Kept;  // the record number and fields kept of each row, and how to write a line from them
  // Where a row's number and fields are kept: the chunk that read it, at offset `at` in its block.
  // Eight bytes, written once where the row stays; made without a value, for the fill to write.
  struct Row {
    Row() {}  // NOLINT(modernize-use-equals-default): = default would zero every row of a list first
    Row(quint32 c, quint32 a) : chunk(c), at(a) {}
    quint32 chunk;
    quint32 at;
  };

 private:
  friend struct ListFill;
  std::shared_ptr<const Kept> kept_;  // null: the lines were given as texts
  records::HugeVector<Row> rows_;
  QList<qint64> numbers_;  // of lines given as texts
  mutable ListLines built_;  // every line, once written: all of them, or none yet
};

// What a fill does with a record: list it, leave it out, or end the read there (the rows read
// before it stay, the records after it are not read).
enum class RowStep { Keep, Skip, Stop };

// A summary's totals over the rows it lists.
inline constexpr int kMaxSums = 4;
struct RowValues {
  std::array<QByteArrayView, kMaxSums> amounts{};  // each total's field bytes (Record::trimmedBytes)
  bool marked = false;  // listed or not, the record calls for the caller's side step
};
struct RowSums {
  int count = 0;  // how many totals the pick gives
  std::array<double, kMaxSums> sums{};  // added in file order
  std::array<bool, kMaxSums> added{};
  bool stopped = false;  // a pick or a failure ended the read
  bool marked = false;
};

// Decides on a record, and gives its amounts: runs on any thread.
using RowPick = RecordFunction<RowStep(const Record&, RowValues&)>;

// Reads every record of the list's archive (a missing archive is created empty) and keeps, in list
// order, each one `accept` takes (none: every record). A read that fails part-way keeps the rows
// before it and says so.
ListRead readListRows(const RecordList& list, const RecordTest& accept, ListRows& rows);
// The same for a pick with totals: a record whose amount is not a number is left out, so the
// totals cover exactly the rows.
ListRead readListRows(const RecordList& list, const RowPick& pick, ListRows& rows, RowSums& sums);
