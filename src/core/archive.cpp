#include "core/archive.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <optional>
#include <thread>

#include "core/fileaccess.h"
#include "core/programfolder.h"

// Saves share the program folder with other workstations and must survive a crash at any point.
//
// Every save holds the archive's lock (flock on the archive itself) from its count to its end, so
// two workstations never write at once; one that cannot get it within kLockWaitMs fails.
//
// An append:
//  1. takes the count from the archive's size under the lock and writes the record there (over a
//     part record a crash left at the end, which was never counted);
//  2. syncs it, and only then says where it went;
//  3. on a failed write or sync, truncates the file to its old size first and then puts back the
//     part record's bytes, so that no moment holds a counted record made of two. Where the truncate
//     fails, a record written whole stays, and the append says so.
//
// An overwrite keeps the record's old bytes in the archive's one journal, `<archive>.~journal`:
//  1. the journal is created with the archive's own group and permission bits, so that whoever may
//     save into the archive may also replay it, and held with its own flock;
//  2. it holds a mark, the record's offset and size, the archive's file name, the record's old and
//     new bytes, and a checksum of all that;
//  3. it is synced, with its folder, before the record is touched;
//  4. the record is written and synced; a failure puts the old bytes back and retires the journal
//     only once they are synced;
//  5. the journal is retired: removed, or where it cannot be, emptied. A journal that can be neither
//     stays whole, the old bytes go back at once, and the overwrite fails: its result is what the
//     archive holds.
//
// An open that finds a journal, whoever left it:
//  1. takes the archive's lock (shared when it may only read) and reads the journal through a
//     descriptor opened for reading;
//  2. applies it only when it is whole and names this archive: mark, checksum, record size, file
//     name, a record within the archive, and every byte of that record its old or its new one (else
//     it is another file of that name, a backup restored over the crashed archive). A journal not
//     applied is removed; one that, or whose record, cannot be read stays, and the archive does not
//     open (its record may be torn);
//  3. puts the old bytes back (unless the record already holds them), syncs, retires the journal;
//  4. where the record is torn and cannot be put back (the archive or its folder read-only to this
//     user), the archive does not open, for reading either: a torn record is never shown.

namespace {

// One call that says where each time (pread or pwrite), which may move less than it was given; a
// full disk or a size limit shows as -1 (or 0). How many bytes moved up to the first failure.
template <typename Call, typename Bytes>
qint64 moveAt(Call call, int fd, Bytes bytes, qint64 size, qint64 offset) {
  qint64 moved = 0;
  while (moved < size) {
    const ssize_t n = call(fd, bytes + moved, std::size_t(size - moved), off_t(offset + moved));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    moved += n;
  }
  return moved;
}

qint64 getAt(int fd, char* to, qint64 size, qint64 offset) { return moveAt(::pread, fd, to, size, offset); }
qint64 putAt(int fd, const char* from, qint64 size, qint64 offset) { return moveAt(::pwrite, fd, from, size, offset); }

// Bytes written whole at their place and synced: what every putting back of old bytes needs.
bool putSynced(int fd, QByteArrayView bytes, qint64 offset) {
  return putAt(fd, bytes.data(), bytes.size(), offset) == bytes.size() && ::fdatasync(fd) == 0;
}

struct Handle {
  int fd;
  ~Handle() {
    if (fd >= 0) ::close(fd);
  }
};

bool fails(ArchiveFile::Call c) { return ArchiveFile::failForTesting && ArchiveFile::failForTesting(c); }

void step(ArchiveFile::Step s) {
  if (ArchiveFile::stepForTesting) ArchiveFile::stepForTesting(s);
}

bool syncData(int fd, ArchiveFile::Call call) { return !fails(call) && ::fdatasync(fd) == 0; }

bool truncateTo(int fd, qint64 size) {
  int r;
  do r = ::ftruncate(fd, off_t(size));
  while (r != 0 && errno == EINTR);
  return r == 0;
}

// Takes the lock within kLockWaitMs; false when another holds it all that time, or the file system
// offers no locks.
bool lockWithin(int fd, int kind) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ArchiveFile::kLockWaitMs);
  for (;;) {
    if (::flock(fd, kind | LOCK_NB) == 0) return true;
    if (errno != EWOULDBLOCK && errno != EINTR) return false;
    if (std::chrono::steady_clock::now() >= until) return false;
    step(ArchiveFile::Step::LockBusy);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

// The archive held for the length of one save; the lock goes with the scope, the file stays open.
struct Held {
  int fd;
  bool held;
  Held(int f, int kind) : fd(f), held(lockWithin(f, kind)) {}
  ~Held() {
    if (held) ::flock(fd, LOCK_UN);
  }
};

constexpr char kMark[8] = {'C', 'V', 'J', 'O', 'U', 'R', 'N', '2'};
constexpr qint64 kHead = 32;  // mark, offset, record size, name size

quint64 checksum(QByteArrayView bytes) {  // FNV-1a
  quint64 h = 14695981039346656037ULL;
  for (const char c : bytes) h = (h ^ quint8(c)) * 1099511628211ULL;
  return h;
}

void appendNumber(QByteArray& to, quint64 v) {
  for (int i = 0; i < 8; ++i) to += char(v >> (8 * i));
}

quint64 numberAt(QByteArrayView bytes, qsizetype at) {
  quint64 v = 0;
  for (int i = 7; i >= 0; --i) v = v << 8 | quint8(bytes[at + i]);
  return v;
}

QByteArray nameOf(const QString& archivePath) { return QFile::encodeName(archivePath.section(QLatin1Char('/'), -1)); }

QByteArray journalOf(const QString& archivePath, qint64 offset, const QByteArray& old, const QByteArray& fresh) {
  const QByteArray name = nameOf(archivePath);
  QByteArray j(kMark, sizeof kMark);
  appendNumber(j, quint64(offset));
  appendNumber(j, quint64(old.size()));
  appendNumber(j, quint64(name.size()));
  j += name;
  j += old;
  j += fresh;
  appendNumber(j, checksum(j));
  return j;
}

// A journal read whole and found to name a record of this archive.
struct Entry {
  qint64 offset = -1;
  QByteArray old, fresh;
};

// The journal open as `journal`, when it is whole and names a record of the archive open as
// `archive` (at `archivePath`) whose every byte is its old or new one; nullopt otherwise. `current`
// gets that record's bytes as they are now. `unread`: the journal or its record could not be read,
// so what the journal holds is not known (it may be the only whole copy of a torn record).
std::optional<Entry> entryFor(int journal, int archive, const QString& archivePath, qint64 recordSize, QByteArray& current,
                              bool& unread) {
  unread = true;
  struct stat js {}, as {};
  if (::fstat(journal, &js) != 0 || ::fstat(archive, &as) != 0) return std::nullopt;
  unread = false;
  const QByteArray name = nameOf(archivePath);
  if (js.st_size != kHead + name.size() + 2 * recordSize + 8) return std::nullopt;
  QByteArray j(js.st_size, '\0');
  if (fails(ArchiveFile::Call::ReadJournal) || getAt(journal, j.data(), j.size(), 0) != j.size()) {
    unread = true;
    return std::nullopt;
  }
  Entry e;
  e.offset = qint64(numberAt(j, 8));
  if (!j.startsWith(QByteArrayView(kMark, sizeof kMark)) || numberAt(j, 16) != quint64(recordSize) ||
      numberAt(j, 24) != quint64(name.size()) || QByteArrayView(j).sliced(kHead, name.size()) != name ||
      numberAt(j, j.size() - 8) != checksum(QByteArrayView(j).first(j.size() - 8)) || e.offset < 0 ||
      e.offset % recordSize != 0 || e.offset + recordSize > as.st_size)
    return std::nullopt;
  e.old = j.mid(kHead + name.size(), recordSize);
  e.fresh = j.mid(kHead + name.size() + recordSize, recordSize);
  current.resize(recordSize);
  if (fails(ArchiveFile::Call::ReadRecord) || getAt(archive, current.data(), recordSize, e.offset) != recordSize) {
    unread = true;
    return std::nullopt;
  }
  for (qint64 i = 0; i < recordSize; ++i)
    if (current[i] != e.old[i] && current[i] != e.fresh[i]) return std::nullopt;
  return e;
}

// Once removed, or where it cannot be, emptied, a journal puts nothing back. `writable` is a
// descriptor of the journal open for writing, or -1 to open one.
bool retire(const QByteArray& name, int writable) {
  if (!fails(ArchiveFile::Call::RemoveJournal) && ::unlink(name.constData()) == 0) {
    fileaccess::syncFolderOf(name);
    return true;
  }
  const Handle own{writable >= 0 ? -1 : ::open(name.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
  const int fd = writable >= 0 ? writable : own.fd;
  if (fd < 0 || fails(ArchiveFile::Call::EmptyJournal) || !truncateTo(fd, 0)) return false;
  ::fdatasync(fd);
  return true;
}

// What a journal left beside an archive means for the archive's open.
enum class Leftover {
  None,   // no journal, or one that puts nothing back (any longer)
  Stuck,  // one that cannot be looked at or settled now: a reader reads on, a save does not start
  Torn    // a record half written that cannot be put back: nobody opens the archive
};

// Looks for a journal a crash left beside the archive and puts its record back.
Leftover recover(const QString& archivePath, int recordSize) {
  const QByteArray name = QFile::encodeName(ArchiveFile::journalPath(archivePath));
  struct stat st {};
  if (::lstat(name.constData(), &st) != 0) return errno == ENOENT ? Leftover::None : Leftover::Stuck;
  const QByteArray archiveName = QFile::encodeName(archivePath);
  Handle archive{::open(archiveName.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
  const bool mayWrite = archive.fd >= 0;
  if (!mayWrite) archive.fd = ::open(archiveName.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (archive.fd < 0) return Leftover::Stuck;  // the open that follows fails as well
  const Held held(archive.fd, mayWrite ? LOCK_EX : LOCK_SH);
  // Under the lock, a save in progress has ended and taken its journal with it.
  const Handle journal{::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
  if (journal.fd < 0) {
    if (errno == ENOENT) return Leftover::None;
    return errno == ELOOP ? Leftover::Stuck : Leftover::Torn;  // a link is no journal; one unread may be
  }
  if (::fstat(journal.fd, &st) != 0 || !S_ISREG(st.st_mode)) return Leftover::Stuck;
  QByteArray current;
  bool unread = false;
  const std::optional<Entry> e = entryFor(journal.fd, archive.fd, archivePath, recordSize, current, unread);
  if (unread) return Leftover::Torn;
  // A journal not for this archive, or whose record is already old, puts nothing back.
  if (!e || current == e->old) {
    if (held.held) retire(name, -1);
    return Leftover::None;
  }
  if (!held.held || !mayWrite) return Leftover::Torn;
  if (!putSynced(archive.fd, e->old, e->offset)) return Leftover::Torn;
  // Put back: a journal that stays puts the same bytes back again, and a save cannot use it.
  retire(name, -1);
  return Leftover::None;
}

// Opens the archive's journal for a save, created with the archive's group and permission bits, and
// holds it; -1 when it cannot be made, opened or held, or is not a regular file.
int holdJournal(const QByteArray& name, const struct stat& archive) {
  const int flags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  int fd = ::open(name.constData(), flags | O_CREAT | O_EXCL, archive.st_mode & 0777);
  if (fd >= 0) {
    // Neither this user's own group nor the umask may keep another user of the archive from
    // replaying it.
    fileaccess::shareWithGroup(fd, archive.st_gid);
    ::fchmod(fd, archive.st_mode & 0777);
  } else if (errno == EEXIST) {
    fd = ::open(name.constData(), flags);
  }
  if (fd < 0) return -1;
  struct stat st {};
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink > 0) return fd;
  ::close(fd);
  return -1;
}

}  // namespace

QString ArchiveFile::journalPath(const QString& archivePath) { return archivePath + QStringLiteral(".~journal"); }

bool ArchiveFile::open(const QString& fileName, int recordSize, Access access) {
  return openPath(programfolder::file(fileName), recordSize, access);
}

bool ArchiveFile::openPath(const QString& path, int recordSize, Access access) {
  recordSize_ = recordSize;
  path_ = path;
  file_.close();
  if (fileaccess::kindOfOwn(path) == fileaccess::Kind::Missing) {
    // Created only where nothing is: a file that appeared meanwhile, or the target of a dangling
    // link, is never made or emptied here.
    QFile created(path);
    if (created.open(QIODevice::WriteOnly | QIODevice::NewOnly)) created.close();
  }
  if (fileaccess::kindOfOwn(path) != fileaccess::Kind::Regular) return false;
  // A reader of an archive it cannot settle still reads it, unless a record there is torn; a save
  // never writes beside a journal it could not settle.
  const Leftover leftover = recover(path, recordSize);
  if (leftover == Leftover::Torn || (leftover == Leftover::Stuck && access == Access::ReadWrite)) return false;
  // Never through a link, nor a pipe put in the file's place meanwhile (which would block).
  const int fd = ::open(QFile::encodeName(path).constData(),
                        (access == Access::Read ? O_RDONLY : O_RDWR) | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
    ::close(fd);
    return false;
  }
  // Reads and writes go straight to the file: a record read on its own (the one a list hands back)
  // would otherwise fill a 16 KB buffer for one record, a block of records is copied only once, and
  // the part of a record a full disk refused never stays behind to be written later elsewhere.
  if (file_.open(fd, (access == Access::Read ? QIODevice::ReadOnly : QIODevice::ReadWrite) | QIODevice::Unbuffered,
                 QFileDevice::AutoCloseHandle)) {
    step(Step::Opened);
    return true;
  }
  ::close(fd);
  return false;
}

qint64 ArchiveFile::count() const {
  if (!file_.isOpen() || recordSize_ <= 0) return 0;
  return file_.size() / recordSize_;
}

qint64 ArchiveFile::readAt(qint64 offset, char* to, qint64 size) {
  // One call that says where, rather than a seek and a read.
  return getAt(file_.handle(), to, size, offset);
}

bool ArchiveFile::read(qint64 n, QByteArray& out) {
  // The file's size is not asked first (a call of its own): a record past the end reads short.
  if (!file_.isOpen() || n < 1 || recordSize_ <= 0) return false;
  out.resize(recordSize_);
  if (readAt((n - 1) * recordSize_, out.data(), recordSize_) == recordSize_) return true;
  out.clear();
  return false;
}

int ArchiveFile::readMany(qint64 first, int max, QByteArray& out) {
  out.resize(0);  // the room stays for the next block: a scan reads hundreds into one buffer
  if (!file_.isOpen() || first < 1 || max < 1 || recordSize_ <= 0) return 0;
  out.resize(qint64(max) * recordSize_);
  const qint64 got = readAt((first - 1) * recordSize_, out.data(), out.size());
  const int whole = int(got / recordSize_);
  out.resize(qint64(whole) * recordSize_);
  return whole;
}

bool ArchiveFile::write(qint64 n, const QByteArray& record) {
  if (!file_.isOpen() || !file_.isWritable() || n < 1 || record.size() != recordSize_) return false;
  const Held held(file_.handle(), LOCK_EX);
  if (!held.held || n > count()) return false;
  return overwrite((n - 1) * recordSize_, record);
}

qint64 ArchiveFile::append(const QByteArray& record) {
  if (!file_.isOpen() || !file_.isWritable() || record.size() != recordSize_) return 0;
  const int fd = file_.handle();
  const Held held(fd, LOCK_EX);
  struct stat st {};
  if (!held.held || ::fstat(fd, &st) != 0) return 0;
  const qint64 n = st.st_size / recordSize_ + 1;
  const qint64 offset = (n - 1) * recordSize_;
  step(Step::AppendCounted);
  // A part record at the end (never counted) is written over; it goes back with the old size.
  QByteArray tail(st.st_size - offset, '\0');
  if (getAt(fd, tail.data(), tail.size(), offset) != tail.size()) return 0;
  const qint64 put = putAt(fd, record.constData(), recordSize_, offset);
  if (put == recordSize_ && syncData(fd, Call::SyncRecord)) return n;
  if (fails(Call::Truncate) || !truncateTo(fd, st.st_size)) {
    // What was written stays: a record written whole is in the archive, whatever the sync said.
    return put == recordSize_ ? n : 0;
  }
  step(Step::AppendCut);
  putSynced(fd, tail, offset);
  return 0;
}

bool ArchiveFile::overwrite(qint64 offset, const QByteArray& record) {
  const int fd = file_.handle();
  const QByteArray name = QFile::encodeName(journalPath(path_));
  struct stat as {};
  if (::fstat(fd, &as) != 0) return false;
  const Handle journal{holdJournal(name, as)};
  if (journal.fd < 0) return false;
  // A journal a crash left since the archive was opened goes back before it is used again.
  QByteArray old;
  bool unread = false;
  if (const std::optional<Entry> left = entryFor(journal.fd, fd, path_, recordSize_, old, unread);
      unread || (left && old != left->old && !putSynced(fd, left->old, left->offset)))
    return false;
  old.resize(recordSize_);
  if (getAt(fd, old.data(), recordSize_, offset) != recordSize_) return false;
  const QByteArray entry = journalOf(path_, offset, old, record);
  if (!truncateTo(journal.fd, 0) ||
      putAt(journal.fd, entry.constData(), entry.size(), 0) != entry.size()) {
    retire(name, journal.fd);
    return false;
  }
  step(Step::JournalWritten);
  if (::fdatasync(journal.fd) != 0) {
    retire(name, journal.fd);
    return false;
  }
  fileaccess::syncFolderOf(name);
  step(Step::JournalSynced);
  // A test stops the write half way through the record, as a crash or a page boundary can.
  const qint64 first = stepForTesting ? recordSize_ / 2 : recordSize_;
  qint64 put = putAt(fd, record.constData(), first, offset);
  if (put == first && first < recordSize_) {
    step(Step::RecordHalfWritten);
    put += putAt(fd, record.constData() + first, recordSize_ - first, offset + first);
  }
  if (put != recordSize_ || !syncData(fd, Call::SyncRecord)) {
    // The old bytes go back where new ones may have reached; when they cannot, the journal stays
    // and the next open puts them back.
    if (putSynced(fd, QByteArrayView(old).first(put), offset)) retire(name, journal.fd);
    return false;
  }
  step(Step::RecordSynced);
  if (retire(name, journal.fd)) return true;
  // The journal stays whole, and puts the old record back at the next open: so now as well.
  putSynced(fd, old, offset);
  return false;
}
