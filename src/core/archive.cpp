#include "core/archive.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "core/fileaccess.h"
#include "core/programfolder.h"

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

struct Handle {
  int fd;
  ~Handle() {
    if (fd >= 0) ::close(fd);
  }
};

// The journal holds a mark, the record's offset and size, its old bytes and a checksum of all that.
// Anything else is no journal: a crash cut it short before the archive was touched.
constexpr char kMark[8] = {'C', 'V', 'J', 'O', 'U', 'R', 'N', '1'};
constexpr qint64 kHead = 24;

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

QByteArray journalOf(qint64 offset, const QByteArray& old) {
  QByteArray j(kMark, sizeof kMark);
  appendNumber(j, quint64(offset));
  appendNumber(j, quint64(old.size()));
  j += old;
  appendNumber(j, checksum(j));
  return j;
}

// Writes back the record the journal at `journal` keeps, if it is whole and names a record of
// `archive`, and syncs it; false when that write fails.
bool putBack(int journal, int archive, qint64 recordSize) {
  struct stat js {}, as {};
  if (::fstat(journal, &js) != 0 || ::fstat(archive, &as) != 0) return false;
  if (js.st_size != kHead + recordSize + 8) return true;
  QByteArray j(js.st_size, '\0');
  if (getAt(journal, j.data(), j.size(), 0) != j.size()) return false;
  const qint64 offset = qint64(numberAt(j, 8));
  if (!j.startsWith(QByteArrayView(kMark, sizeof kMark)) || numberAt(j, 16) != quint64(recordSize) ||
      numberAt(j, j.size() - 8) != checksum(QByteArrayView(j).first(j.size() - 8)) || offset < 0 ||
      offset % recordSize != 0 || offset + recordSize > as.st_size)
    return true;
  return putAt(archive, j.constData() + kHead, recordSize, offset) == recordSize && ::fdatasync(archive) == 0;
}

// Once removed (or, where it cannot be, emptied) a journal puts nothing back at the next open.
bool retire(int journal, const QByteArray& name) {
  if (::unlink(name.constData()) == 0) {
    fileaccess::syncFolderOf(name);
    return true;
  }
  return ::ftruncate(journal, 0) == 0 && ::fdatasync(journal) == 0;
}

// Opens the archive's journal and holds it (another instance of the program may be saving into the
// same archive, and its journal is not a leftover); -1 when it is missing, held, or not a regular file.
int holdJournal(const QByteArray& name, int flags) {
  const int fd = ::open(name.constData(), flags | O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return -1;
  struct stat st {};
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink > 0) return fd;
  ::close(fd);
  return -1;
}

// A journal a crash left behind puts its record back: the record is then entirely old. False when
// one is there and could not be put back.
bool recover(const QString& archivePath, int recordSize) {
  const QByteArray name = QFile::encodeName(ArchiveFile::journalPath(archivePath));
  struct stat st {};
  if (::lstat(name.constData(), &st) != 0) return errno == ENOENT;
  const Handle journal{holdJournal(name, 0)};
  if (journal.fd < 0) return false;
  const Handle archive{::open(QFile::encodeName(archivePath).constData(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC)};
  return archive.fd >= 0 && putBack(journal.fd, archive.fd, recordSize) && retire(journal.fd, name);
}

void step(ArchiveFile::Step s) {
  if (ArchiveFile::stepForTesting) ArchiveFile::stepForTesting(s);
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
  // A reader of an archive it cannot mend still reads it; a save never writes over a record a
  // crash left half written.
  if (!recover(path, recordSize) && access == Access::ReadWrite) return false;
  // Never through a link, nor a pipe put in the file's place meanwhile (which would block).
  const int fd = ::open(QFile::encodeName(path).constData(),
                        (access == Access::Read ? O_RDONLY : O_RDWR) | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
    ::close(fd);
    return false;
  }
  // Reads and writes go straight to the file: a record read on its own (a painted line, a sample)
  // would otherwise fill a 16 KB buffer for one record, a block of records is copied only once, and
  // the part of a record a full disk refused never stays behind to be written later elsewhere.
  if (file_.open(fd, (access == Access::Read ? QIODevice::ReadOnly : QIODevice::ReadWrite) | QIODevice::Unbuffered,
                 QFileDevice::AutoCloseHandle))
    return true;
  ::close(fd);
  return false;
}

qint64 ArchiveFile::count() const {
  if (!file_.isOpen() || recordSize_ <= 0) return 0;
  return file_.size() / recordSize_;
}

qint64 ArchiveFile::readAt(qint64 offset, char* to, qint64 size) {
  // One call that says where, rather than a seek and a read: a list reads its painted lines one
  // record at a time. Writes go straight to the file, so the file holds what a read expects.
  return getAt(file_.handle(), to, size, offset);
}

bool ArchiveFile::read(qint64 n, QByteArray& out) {
  // The file's size is not asked first (a call of its own): a record past the end reads short.
  // A list reads its painted lines one record at a time.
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
  const qint64 offset = (n - 1) * recordSize_;
  return n <= count() ? overwrite(offset, record) : append(offset, record);
}

bool ArchiveFile::append(qint64 offset, const QByteArray& record) {
  const int fd = file_.handle();
  struct stat st {};
  if (::fstat(fd, &st) != 0) return false;
  // A part record at the end (never counted) is written over; it goes back with the old size.
  QByteArray tail(std::max<qint64>(0, st.st_size - offset), '\0');
  if (getAt(fd, tail.data(), tail.size(), offset) != tail.size()) return false;
  if (putAt(fd, record.constData(), recordSize_, offset) == recordSize_ && ::fdatasync(fd) == 0) return true;
  putAt(fd, tail.constData(), tail.size(), offset);
  static_cast<void>(::ftruncate(fd, st.st_size));
  return false;
}

bool ArchiveFile::overwrite(qint64 offset, const QByteArray& record) {
  const int fd = file_.handle();
  const QByteArray name = QFile::encodeName(journalPath(path_));
  const Handle journal{holdJournal(name, O_CREAT)};
  if (journal.fd < 0) return false;
  // A journal a crash left since the archive was opened goes back before it is used again.
  if (!putBack(journal.fd, fd, recordSize_)) return false;
  QByteArray old(recordSize_, '\0');
  if (getAt(fd, old.data(), recordSize_, offset) != recordSize_) return false;
  const QByteArray entry = journalOf(offset, old);
  if (::ftruncate(journal.fd, 0) != 0 || putAt(journal.fd, entry.constData(), entry.size(), 0) != entry.size()) {
    retire(journal.fd, name);
    return false;
  }
  step(Step::JournalWritten);
  if (::fdatasync(journal.fd) != 0) {
    retire(journal.fd, name);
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
  if (put != recordSize_ || ::fdatasync(fd) != 0) {
    // The old bytes go back where new ones may have reached; when they cannot, the journal stays
    // and the next open puts them back.
    if (putAt(fd, old.constData(), put, offset) == put && ::fdatasync(fd) == 0) retire(journal.fd, name);
    return false;
  }
  step(Step::RecordSynced);
  return retire(journal.fd, name);
}
