#pragma once
// Every scan of an archive: its records in blocks, each record a view into its block, read one
// block ahead on a pool thread; or a large archive read in stretches at once, what each stretch
// gathered put back together in file order.
#include <QString>

#include <functional>
#include <vector>

#include "core/archive.h"
#include "core/record.h"
#include "records/workers.h"

// How a scan ended: Done, or the records read before the archive failed.
enum class ListRead { Done, NoAccess, ReadFailed };

// Reads records first to last (last -1: to the end) of the archive open as `file`, which stays
// open, in file order until visit returns false. The record given to visit lives only for that
// call: keep its texts, not it.
ListRead scanArchive(ArchiveFile& file, const RecordLayout& layout,
                     const std::function<bool(const Record&, qint64 number)>& visit, qint64 first = 1,
                     qint64 last = -1);

// Reads records 1 to `count` of the archive open as `file` (at `path`) in `parts` stretches at once
// (recordsBefore), each but the last with the archive opened again, on the caller's thread and the
// pool's (each thread taking the next stretch), visit(part, record, number) seeing the records of
// its stretch in file order, and ended(part), when given, called on the same thread once its
// stretch has ended.
// How each stretch ended, in order: a stretch that could not be opened ends read failed.
std::vector<ListRead> scanInStretches(ArchiveFile& file, const QString& path, const RecordLayout& layout, qint64 count,
                                      int parts, const std::function<bool(int part, const Record&, qint64 number)>& visit,
                                      const std::function<void(int part)>& ended = {});

// The records before stretch k of `parts` over `count` records. The stretches shrink from the first
// to the last, in steps of one share: the threads that take the last ones then end close together,
// where equal stretches would leave one thread reading alone at the end.
inline qint64 recordsBefore(qint64 count, int parts, int k) {
  const qint64 shares = qint64(k) * parts - qint64(k) * (k - 1) / 2;
  return count * shares / (qint64(parts) * (parts + 1) / 2);
}

// How many stretches a scan reads an archive of `count` records in at once: one per 4 MB, as many as
// the processors allow (records::parallelParts).
inline int stretchesOf(qint64 count, const RecordLayout& layout) {
  return records::parallelParts(count * layout.size(), 4 << 20);
}

// Starts every pool thread with its block buffer and its room in the background, as the program
// starts (the caller's block and room too): the first list then waits for none of them.
void startScanners();

// At least `bytes` of room for the calling thread's sorts (a part's rows, a grid's keys), kept for
// the thread's next call: new memory costs more than that work. Valid until the thread's next call.
void* threadRoom(std::size_t bytes);

// Records 1 to `count` of the archive open as `file` (at `path`) read in as many stretches as they
// are worth, each gathering into a Part of its own (visit false: that stretch ends the scan there),
// and ended(), when given, called on the part when its stretch ends, on the thread that read it
// (work on what it gathered, while its memory is near); then take() gets the parts in file order,
// up to the first whose stretch failed or ended the scan, or for which take() returns false. How
// the scan ended: the first failed stretch taken, else Done. `count` is the one the caller made its
// room by: records another program appends meanwhile are not read.
template <typename Part>
ListRead scanGathered(ArchiveFile& file, const QString& path, const RecordLayout& layout, qint64 count,
                      const std::function<bool(Part&, const Record&, qint64 number)>& visit,
                      const std::function<bool(Part&)>& take, std::vector<Part> given = {},
                      const std::function<void(Part&)>& ended = {}) {
  if (given.empty()) given.resize(std::size_t(stretchesOf(count, layout)));
  // Each part on cache lines of its own: parts written for every record side by side would make
  // their threads take turns at the same line.
  struct alignas(records::kCacheLine) Own {
    Part part;
    bool stopped = false;
  };
  std::vector<Own> parts(given.size());
  for (std::size_t k = 0; k < given.size(); ++k) parts[k].part = std::move(given[k]);
  const std::vector<ListRead> ends =
      scanInStretches(file, path, layout, count, int(parts.size()), [&](int k, const Record& rec, qint64 n) {
        Own& own = parts[std::size_t(k)];
        if (visit(own.part, rec, n)) return true;
        own.stopped = true;
        return false;
      },
      ended ? std::function<void(int)>([&](int k) { ended(parts[std::size_t(k)].part); }) : std::function<void(int)>());
  for (std::size_t k = 0; k < parts.size(); ++k) {
    if (!take(parts[k].part)) return ListRead::Done;
    if (ends[k] != ListRead::Done) return ends[k];
    if (parts[k].stopped) return ListRead::Done;
  }
  return ListRead::Done;
}
