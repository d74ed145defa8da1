#include "records/scan.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>

#include "core/archive.h"
#include "records/hugepages.h"

namespace {

// Reads the blocks of a scan one ahead on a pool thread, so that a scan of a large archive costs
// the longer of reading and looking at the records, not both. The file is the reader's alone while
// it runs. With no pool thread free the blocks are read in turn on the caller's thread.
class ReadAhead {
 public:
  struct Block {
    QByteArray bytes;
    qint64 first = 0;  // its first record
    int want = 0;
    int got = 0;
  };

  ReadAhead(ArchiveFile& f, qint64 first, qint64 last, qint64 perBlock)
      : file_(f), next_(first), last_(last), perBlock_(perBlock) {
    aside_ = records::tryStartAside([this] { run(); });
  }
  ~ReadAhead() {
    if (!aside_) return;
    std::unique_lock lock(mutex_);
    stop_ = true;
    changed_.notify_all();
    changed_.wait(lock, [&] { return finished_; });
  }

  // The next block in file order, the one handed out before given back; nullptr after the last.
  const Block* next() {
    if (!aside_) {
      if (ended_ || next_ > last_) return nullptr;
      ended_ = !readInto(blocks_[0]);
      return &blocks_[0];
    }
    std::unique_lock lock(mutex_);
    if (handedOut_ >= 0) {
      full_[handedOut_ % 2] = false;
      changed_.notify_all();
    }
    const int slot = ++handedOut_ % 2;
    changed_.wait(lock, [&] { return full_[slot] || (finished_ && handedOut_ >= blocksRead_); });
    return full_[slot] ? &blocks_[slot] : nullptr;
  }

 private:
  // The next block into `block`; false when the scan ends on it.
  bool readInto(Block& block) {
    block.first = next_;
    block.want = int(std::min(perBlock_, last_ - next_ + 1));
    block.got = file_.readMany(next_, block.want, block.bytes);
    next_ += block.want;
    return block.got == block.want;
  }

  void run() {
    for (qint64 b = 0; next_ <= last_; ++b) {
      const int slot = int(b % 2);
      {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return stop_ || !full_[slot]; });
        if (stop_) break;
      }
      const bool goesOn = readInto(blocks_[slot]);
      const std::lock_guard lock(mutex_);
      full_[slot] = true;
      ++blocksRead_;
      changed_.notify_all();
      if (!goesOn) break;
    }
    const std::lock_guard lock(mutex_);
    finished_ = true;
    changed_.notify_all();
  }

  ArchiveFile& file_;
  qint64 next_;
  const qint64 last_;
  const qint64 perBlock_;
  Block blocks_[2];
  bool aside_ = false;
  bool ended_ = false;  // read in turn: the last block failed
  bool full_[2] = {false, false};
  int handedOut_ = -1;
  int blocksRead_ = 0;
  bool finished_ = false;
  bool stop_ = false;
  std::mutex mutex_;
  std::condition_variable changed_;
};

thread_local QByteArray keptBlock;
thread_local bool keptBlockInUse = false;

// The thread that started the scanners has its block and room first touched by a pool thread; it
// waits for that to end before its first use of either.
std::atomic<bool> touchingAside = false;
thread_local bool touchedAside = false;
void waitUntilTouched() {
  if (!touchedAside) return;
  touchingAside.wait(true, std::memory_order_acquire);
  touchedAside = false;
}

// A thread's block buffer for one scan, kept for the thread's next scan: new memory costs more
// than reading the archive into memory already touched. A scan within a scan has one of its own.
class ScanBlock {
 public:
  ScanBlock() : kept_(!keptBlockInUse) {
    waitUntilTouched();
    keptBlockInUse = true;
  }
  ~ScanBlock() {
    if (kept_) keptBlockInUse = false;
  }
  ScanBlock(const ScanBlock&) = delete;
  ScanBlock& operator=(const ScanBlock&) = delete;
  QByteArray& bytes() { return kept_ ? keptBlock : own_; }

 private:
  bool kept_;
  QByteArray own_;
};

struct Room {
  std::unique_ptr<char[]> bytes;
  std::size_t size = 0;
};
thread_local Room keptRoom;
// The room first touched for each thread: as much as a part of a list of some hundred thousand
// lines sorts through, which is less the more processors share the list.
std::size_t roomBytes() { return std::max<std::size_t>(256 << 10, (2 << 20) / std::size_t(records::processorCount())); }

// Blocks of records in one read each, a scan costing little more than reading the file; small
// enough to stay in the processor's cache while their records are looked at.
constexpr qsizetype kBlockBytes = 256 * 1024;
qint64 recordsPerBlock(int size) { return std::max<qint64>(1, kBlockBytes / size); }

ListRead scan(ArchiveFile& f, const RecordLayout& layout, const std::function<bool(const Record&, qint64)>& visit,
              qint64 from, qint64 last, bool readAhead) {
  const qint64 count = f.count();
  if (last < 0 || last > count) last = count;
  from = std::max<qint64>(from, 1);
  const qint64 n = std::max<qint64>(0, last - from + 1);  // records to read, the first being `from`
  const int size = layout.size();
  const qint64 perBlock = recordsPerBlock(size);
  const auto visitBlock = [&](const char* bytes, qint64 first, int got) {
    for (int k = 0; k < got; ++k)
      // A view into the block, not a copy of it: the record lives only for its visit.
      if (!visit(Record(layout, QByteArray::fromRawData(bytes + qsizetype(k) * size, size)), first + k)) return false;
    return true;
  };
  if (n <= perBlock || !readAhead) {
    ScanBlock kept;
    QByteArray& block = kept.bytes();
    for (qint64 first = from; first <= last;) {
      const int want = int(std::min(perBlock, last - first + 1));
      const int got = f.readMany(first, want, block);
      if (!visitBlock(block.constData(), first, got)) return ListRead::Done;
      if (got < want) return ListRead::ReadFailed;
      first += want;
    }
    return ListRead::Done;
  }
  ReadAhead reader(f, from, last, perBlock);
  while (const ReadAhead::Block* b = reader.next()) {
    if (!visitBlock(b->bytes.constData(), b->first, b->got)) return ListRead::Done;
    if (b->got < b->want) return ListRead::ReadFailed;
  }
  return ListRead::Done;
}

}  // namespace

ListRead scanArchive(ArchiveFile& f, const RecordLayout& layout, const std::function<bool(const Record&, qint64)>& visit,
                     qint64 from, qint64 last) {
  return scan(f, layout, visit, from, last, true);
}

void* threadRoom(std::size_t bytes) {
  waitUntilTouched();
  if (keptRoom.size < bytes) {
    keptRoom.bytes.reset(new char[bytes]);
    keptRoom.size = bytes;
  }
  return keptRoom.bytes.get();
}

void startScanners() {
  // The caller's room and block are made here and first touched aside, where the wait is nobody's.
  const std::size_t room = roomBytes();
  char* const callersRoom = static_cast<char*>(threadRoom(room));
  keptBlock.resize(kBlockBytes);
  char* const callersBlock = keptBlock.data();
  touchingAside = true;
  touchedAside = records::tryStartAside([callersRoom, room, callersBlock] {
    std::memset(callersRoom, 0, room);
    std::memset(callersBlock, 0, kBlockBytes);
    touchingAside.store(false, std::memory_order_release);
    touchingAside.notify_all();
    const int n = records::poolSize();
    std::atomic<int> arrived = 0;
    records::runInParallel(n, [&](int) {
      ScanBlock kept;
      kept.bytes().resize(kBlockBytes);
      kept.bytes().fill('\0');
      std::memset(threadRoom(room), 0, room);
      // Each part waits for the others a moment, so that every pool thread gets one.
      ++arrived;
      for (int waited = 0; arrived < n && waited < 100; ++waited) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    // The rows, order and amounts of a first list of some 100,000 lines.
    records::keepTouched(12 << 20);
  });
  if (!touchedAside) touchingAside = false;
}

std::vector<ListRead> scanInStretches(ArchiveFile& file, const QString& path, const RecordLayout& layout, qint64 count,
                                      int parts, const std::function<bool(int, const Record&, qint64)>& visit,
                                      const std::function<void(int)>& ended) {
  std::vector<ListRead> ends(static_cast<std::size_t>(std::max(parts, 1)), ListRead::Done);
  if (ends.size() == 1) {
    ends[0] = scanArchive(file, layout, [&](const Record& rec, qint64 n) { return visit(0, rec, n); }, 1, count);
    if (ended) ended(0);
    return ends;
  }
  // The stretches read at once already overlap reading and looking: none reads ahead besides, which
  // would want pool threads the stretches hold.
  records::runInParallel(parts, [&](int k) {
    const auto visitOwn = [&](const Record& rec, qint64 n) { return visit(k, rec, n); };
    const qint64 first = recordsBefore(count, parts, k) + 1, last = recordsBefore(count, parts, k + 1);
    if (k == parts - 1) {
      ends[std::size_t(k)] = scan(file, layout, visitOwn, first, last, false);
    } else {
      ArchiveFile own;
      ends[std::size_t(k)] =
          own.openPath(path, layout.size()) ? scan(own, layout, visitOwn, first, last, false) : ListRead::ReadFailed;
    }
    if (ended) ended(k);
  });
  return ends;
}
