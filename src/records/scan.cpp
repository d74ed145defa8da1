#include "records/scan.h"

#include <algorithm>

namespace {

// Blocks of records in one read each: a scan costs little more than reading the file, and a block
// stays in the processor's cache while its records are looked at.
constexpr qint64 kBlockBytes = 256 * 1024;

ListRead scanRange(ArchiveFile& f, const RecordLayout& layout,
                   const std::function<bool(const Record&, qint64)>& visit, qint64 first, qint64 last) {
  const int size = layout.size();
  const qint64 perBlock = std::max<qint64>(1, kBlockBytes / size);
  QByteArray block;
  for (qint64 at = std::max<qint64>(first, 1); at <= last;) {
    const int want = int(std::min(perBlock, last - at + 1));
    const int got = f.readMany(at, want, block);
    for (int k = 0; k < got; ++k)
      // A view into the block: the record lives only for its visit.
      if (!visit(Record(layout, QByteArray::fromRawData(block.constData() + qsizetype(k) * size, size)), at + k))
        return ListRead::Done;
    if (got < want) return ListRead::ReadFailed;
    at += want;
  }
  return ListRead::Done;
}

}  // namespace

namespace records {

std::vector<ListRead> readChunks(const QString& path, const RecordLayout& layout, qint64 count, int chunks,
                                 const std::function<bool(int, const Record&, qint64)>& visit,
                                 const std::function<void(int)>& ended,
                                 const std::function<void(int, qint64)>& begin) {
  std::vector<ListRead> ends(std::size_t(std::max(chunks, 1)), ListRead::Done);
  const auto n = qint64(ends.size());
  runInParallel(int(n), [&](int k) {
    const qint64 first = count * k / n + 1, last = count * (k + 1) / n;
    if (begin) begin(k, last - first + 1);
    ArchiveFile own;
    ends[std::size_t(k)] =
        own.openPath(path, layout.size())
            ? scanRange(own, layout, [&](const Record& rec, qint64 number) { return visit(k, rec, number); }, first, last)
            : ListRead::ReadFailed;
    ended(k);
  });
  return ends;
}

}  // namespace records
