#include "records/recordlist.h"

#include <atomic>
#include <vector>

#include "core/archive.h"
#include "core/programfolder.h"
#include "core/text.h"

#include <limits>

QByteArrayView lineStartBytes(ListLineStart start, const Record& rec, qsizetype enough) {
  // One line per thread, its room kept from record to record.
  thread_local text::CodePageLine line;
  line.clear();
  start(rec, line, enough);
  return line.view();
}

QString wholeLine(ListLineStart start, const Record& rec) {
  const QByteArrayView line = lineStartBytes(start, rec, std::numeric_limits<qsizetype>::max());
  return text::fromCp1252(line.data(), line.size());
}

RecordList RecordList::inFolder(const QString& fileName, const RecordLayout& layout, ListLine line,
                                const QString& printTitle) {
  RecordList l;
  l.fileName = fileName;
  l.layout = &layout;
  l.line = line;
  l.printTitle = printTitle;
  return l;
}

RecordList RecordList::atPath(std::function<QString()> pathNow, const RecordLayout& layout, ListLine line,
                              const QString& printTitle) {
  RecordList l = inFolder(QString(), layout, line, printTitle);
  l.pathNow = std::move(pathNow);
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

RecordList& RecordList::withLine(ListLine l) {
  line = l;
  return *this;
}

RecordList& RecordList::withStart(ListLineStart s) {
  start = s;
  return *this;
}

QString RecordList::path() const { return pathNow ? pathNow() : programfolder::file(fileName); }

bool RecordList::open(ArchiveFile& f) const {
  if (!layout) return false;
  return pathNow ? f.openPath(pathNow(), layout->size()) : f.open(fileName, layout->size());
}

ListRead scanArchive(const RecordList& list, const std::function<bool(const Record&, qint64)>& visit) {
  ArchiveFile f;
  if (!list.open(f)) return ListRead::NoAccess;
  return scanArchive(f, *list.layout, visit);
}

ListRead readListLines(const RecordList& list, const RecordTest& accept, ListLines& lines, QList<qint64>* numbers) {
  lines = ListLines();
  if (numbers) numbers->clear();
  ArchiveFile f;
  if (!list.open(f)) return ListRead::NoAccess;
  struct Part {
    ListLines lines;
    QList<qint64> numbers;
  };
  const ListRead r = scanGathered<Part>(
      f, list.path(), *list.layout, f.count(),
      [&](Part& part, const Record& rec, qint64 n) {
        if (accept && !accept(rec)) return true;
        if (list.start) {
          // Built in the code page and kept so, never a text of its own.
          part.lines.appendCodePage(lineStartBytes(list.start, rec, std::numeric_limits<qsizetype>::max()));
        } else {
          part.lines.append(list.line(rec));
        }
        if (numbers) part.numbers.append(n);
        return true;
      },
      [&](Part& part) {
        lines.appendAll(std::move(part.lines));
        if (numbers) *numbers += part.numbers;
        return true;
      });
  if (list.sorted) sortListLines(lines, numbers);
  return r;
}

ListRead findListRecord(const RecordList& list, const RecordTest& test, bool& found) {
  found = false;
  ArchiveFile f;
  if (!list.open(f)) return ListRead::NoAccess;
  const qint64 count = f.count();
  const int parts = stretchesOf(count, *list.layout);
  // The first stretch that found one: a stretch after it has nothing left to decide and stops, one
  // before it reads on, as what it holds (a record, or a failure first) still decides.
  std::atomic<int> first = parts;
  std::vector<char> foundIn(std::size_t(parts), 0);
  const std::vector<ListRead> ends =
      scanInStretches(f, list.path(), *list.layout, count, parts, [&](int k, const Record& rec, qint64) {
        if (first.load(std::memory_order_relaxed) < k) return false;
        if (!test(rec)) return true;
        foundIn[std::size_t(k)] = 1;
        int seen = first.load();
        while (k < seen && !first.compare_exchange_weak(seen, k)) continue;
        return false;
      });
  for (std::size_t k = 0; k < ends.size(); ++k) {
    if (foundIn[k]) {
      found = true;
      return ListRead::Done;
    }
    if (ends[k] != ListRead::Done) return ends[k];
  }
  return ListRead::Done;
}

bool readListRecord(const RecordList& list, qint64 n, QByteArray& bytes) {
  ArchiveFile f;
  return n > 0 && list.open(f) && f.read(n, bytes);
}
