#pragma once
// Every scan of an archive: read in chunks at once on the pool, each chunk reading its records in
// blocks (each record a view into its block) and filling a result of its own, in file order.
#include <QString>

#include <functional>
#include <vector>

#include "core/archive.h"
#include "core/record.h"
#include "records/recordfunction.h"
#include "records/workers.h"

// How a read ended: Done, or failed. A read that fails part-way keeps what it read before.
enum class ListRead { Done, NoAccess, ReadFailed };

// What a chunked scan runs for each record on a pool thread: a plain function of the record, its
// number and the chunk's own result (false ends the scan in that chunk), with values copied when it
// is made.
template <typename Chunk>
using ChunkVisit = RecordFunction<bool(const Record&, qint64 number, Chunk& chunk)>;

namespace records {
// One chunk per 4 MB of archive: fewer leave processors idle on a small archive, more cost more
// opens and merges than they save. Not a sharp choice: the appointment search over 100,000
// records (126 MB) took 61 ms with 1 MB, 56-63 ms with 4 MB, 67 ms with 16 MB (8 cores, medians
// of 9), and the same within noise on 2 CPUs, where the chunk count is capped first.
inline constexpr qint64 kChunkBytes = 4 << 20;
// The untyped core of scanChunks: how each chunk ended, in order.
std::vector<ListRead> readChunks(const QString& path, const RecordLayout& layout, qint64 count, int chunks,
                                 const std::function<bool(int chunk, const Record&, qint64 number)>& visit,
                                 const std::function<void(int chunk)>& ended,
                                 const std::function<void(int chunk, qint64 records)>& begin = {});
}  // namespace records

// Records 1 to `count` of the archive at `path` (the count read by the caller as the read starts),
// in chunks at once, each opened on its own and closed at its end. Each chunk fills a Chunk of its
// own; `begin`, when given, runs on the chunk's thread before its first record with how many it
// holds (room made once, not grown), and `ended` once its chunk is read (work on what it gathered
// while it is near). `chunks` comes back in file order, up to and with the first chunk
// that ended the scan or failed. ReadFailed when a chunk taken failed, or found the archive
// shorter than `count`: never a read reported whole that is not.
template <typename Chunk>
ListRead scanChunks(const QString& path, const RecordLayout& layout, qint64 count, const ChunkVisit<Chunk>& visit,
                    std::vector<Chunk>& chunks, void (*ended)(Chunk&) = nullptr,
                    void (*begin)(Chunk&, qint64 records) = nullptr) {
  chunks.clear();
  if (count <= 0) return ListRead::Done;
  // Each chunk on cache lines of its own: chunks written record by record side by side would make
  // their threads take turns at the same line.
  struct alignas(128) Own {
    Chunk chunk{};
    bool stopped = false;
  };
  std::vector<Own> own(std::size_t(records::chunkCount(count * layout.size(), records::kChunkBytes)));
  const std::vector<ListRead> ends = records::readChunks(
      path, layout, count, int(own.size()),
      [&own, &visit](int k, const Record& rec, qint64 n) {
        Own& o = own[std::size_t(k)];
        if (visit(rec, n, o.chunk)) return true;
        o.stopped = true;
        return false;
      },
      [&own, ended](int k) {
        if (ended) ended(own[std::size_t(k)].chunk);
      },
      [&own, begin](int k, qint64 records) {
        if (begin) begin(own[std::size_t(k)].chunk, records);
      });
  chunks.reserve(own.size());
  for (std::size_t k = 0; k < own.size(); ++k) {
    chunks.push_back(std::move(own[k].chunk));
    if (ends[k] != ListRead::Done) return ends[k];
    if (own[k].stopped) break;
  }
  return ListRead::Done;
}
