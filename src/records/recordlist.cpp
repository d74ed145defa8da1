/*
 * Builds list descriptions through factories and chained setters that each return the same
 * RecordList, resolves its archive from either a program-folder name or a path function, and
 * answers lookups by scanning the archive in parallel chunks or by reading one record. pathNow,
 * when set, takes precedence over fileName in both path() and open().
 */
#include "records/recordlist.h"

#include <algorithm>

#include "core/archive.h"
#include "core/programfolder.h"

// The line writes code-page bytes into a buffer, which are then converted as CP1252 into a
// QString.
QString lineText(ListLine line, const Record& rec) {
  text::CodePageLine out;
  line(rec, out);
  return text::fromCp1252(out.data(), out.size());
}

RecordList RecordList::inFolder(const QString& fileName, const RecordLayout& layout, ListLine line, QList<int> fields,
                                const QString& printTitle) {
  RecordList l;
  l.fileName = fileName;
  l.layout = &layout;
  l.line = line;
  l.fields = std::move(fields);
  l.printTitle = printTitle;
  return l;
}

RecordList RecordList::atPath(std::function<QString()> pathNow, const RecordLayout& layout, ListLine line,
                              QList<int> fields, const QString& printTitle) {
  // The file name is left empty because pathNow, set next, is what path() and open() consult.
  RecordList l = inFolder(QString(), layout, line, std::move(fields), printTitle);
  l.pathNow = std::move(pathNow);
  return l;
}

RecordList RecordList::inFolder(const QString& fileName, const RecordLayout& layout, ListLine line,
                                std::span<const LineColumn> columns, const QString& printTitle) {
  RecordList l = inFolder(fileName, layout, line, fieldsOf(columns), printTitle);
  l.columns = columns;
  return l;
}

RecordList& RecordList::handingTo(const QString& editor, const QString& callerTag) {
  target = editor;
  tag = callerTag;
  return *this;
}

RecordList& RecordList::handingBack(std::function<void(const Record&, qint64, const QString&)> f) {
  handBack = std::move(f);
  return *this;
}

RecordList& RecordList::inFileOrder() {
  sorted = false;
  return *this;
}

RecordList& RecordList::printed(const QString& title) {
  printTitle = title;
  return *this;
}

RecordList& RecordList::withLine(ListLine l, QList<int> f) {
  line = l;
  fields = std::move(f);
  // Clearing columns keeps a previous table from outliving a line given only by fields.
  columns = {};
  return *this;
}

RecordList& RecordList::withLine(ListLine l, std::span<const LineColumn> table) {
  withLine(l, fieldsOf(table));
  // Set after the call, since the fields overload has just cleared columns.
  columns = table;
  return *this;
}

bool RecordList::keyedByColumns() const {
  // Every column but the last needs a width: widths {10, 8, 0} give true and {10, 0, 5} give
  // false. A single column always qualifies, and no columns never does.
  return !columns.empty() &&
         std::all_of(columns.begin(), columns.end() - 1, [](const LineColumn& c) { return c.width > 0; });
}

QString RecordList::path() const { return pathNow ? pathNow() : programfolder::file(fileName); }

bool RecordList::open(ArchiveFile& f) const {
  if (!layout) return false;
  return pathNow ? f.openPath(pathNow(), layout->size()) : f.open(fileName, layout->size());
}

namespace {

struct Finding {
  bool found = false;
};

bool lookFor(const Record& rec, const RecordTest& test, qint64, Finding& chunk) {
  chunk.found = test(rec);
  // Returning false marks this chunk stopped, so scanChunks keeps no chunk after it.
  return !chunk.found;  // a chunk ends at its first; the chunks after the first that found one are not taken
}

}  // namespace

ListRead findListRecord(const RecordList& list, const RecordTest& test, bool& found) {
  found = false;
  ArchiveFile f;
  if (!list.open(f)) return ListRead::NoAccess;
  // The count is taken once and the file closed; each chunk opens its own.
  const qint64 count = f.count();
  f.close();
  std::vector<Finding> chunks;
  const ListRead read = scanChunks<Finding>(list.path(), *list.layout, count, ChunkVisit<Finding>(&lookFor, test), chunks);
  // A found record counts as Done, since only the chunks up to it were kept.
  found = !chunks.empty() && chunks.back().found;
  return found ? ListRead::Done : read;
}

bool readListRecord(const RecordList& list, qint64 n, QByteArray& bytes) {
  ArchiveFile f;
  return n > 0 && list.open(f) && f.read(n, bytes);
}
