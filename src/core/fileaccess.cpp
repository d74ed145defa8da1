#include "core/fileaccess.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fileaccess {

Kind kindOf(const QString& path) {
  const QFileInfo info(path);
  if (info.isFile()) return Kind::Regular;  // follows links
  if (!info.exists() && !info.isSymLink()) return Kind::Missing;
  return Kind::Other;
}

Kind kindOfOwn(const QString& path) { return QFileInfo(path).isSymLink() ? Kind::Other : kindOf(path); }

// A failure here no longer concerns the file, which has been made, replaced or removed either way.
void syncFolderOf(const QByteArray& path) {
  const qsizetype slash = path.lastIndexOf('/');
  const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
  const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool readWhole(const QString& path, QByteArray& bytes) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return false;
  bytes = f.readAll();
  if (readForTesting) bytes.truncate(readForTesting(bytes.size()));
  return f.error() == QFileDevice::NoError && bytes.size() == f.size();
}

void shareWithGroup(int fd, gid_t group) { [[maybe_unused]] const int shared = ::fchown(fd, uid_t(-1), group); }

namespace {

// write() may take less than it was given; a full disk or a size limit shows as -1 (or 0).
bool writeAll(int fd, QByteArrayView bytes) {
  const char* data = bytes.data();
  qsizetype left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, data, std::size_t(left));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    left -= n;
  }
  return true;
}

// The target's name, cut so that a name already as long as a folder entry may be still leaves room
// for the mark and the letters after it.
QByteArray stemOf(const QByteArray& target) {
  const qsizetype slash = target.lastIndexOf('/');
  return target.left(slash + 1) + target.mid(slash + 1).left(200) + newFileMark;
}

bool isMarkTail(QByteArrayView tail) {
  if (tail.isEmpty()) return false;
  for (const char c : tail)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'))) return false;
  return true;
}

// New files of this target that a killed write left behind. A write at work holds a lock on its
// new file (another instance of the program may be writing the same target), so only files nobody
// holds are removed.
void removeLeftovers(const QByteArray& stem) {
  const qsizetype slash = stem.lastIndexOf('/');
  const QByteArray folder = stem.left(slash + 1);
  const QByteArray prefix = stem.mid(slash + 1);
  DIR* dir = ::opendir(folder.isEmpty() ? "." : folder.constData());
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir)) {
    const QByteArrayView name(entry->d_name);
    if (!name.startsWith(prefix) || !isMarkTail(name.sliced(prefix.size()))) continue;
    const QByteArray path = folder + name.toByteArray();
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlink(path.constData());
    ::close(fd);
  }
  ::closedir(dir);
}

// The new file beside the target, created fresh under a name nobody else uses, and held (see
// removeLeftovers) until it is renamed or removed.
int createBeside(const QByteArray& stem, QByteArray& temp) {
  for (int attempt = 0; attempt < 64; ++attempt) {
    temp = stem + QByteArray::number(QRandomGenerator::global()->generate(), 36);
    const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) return fd;
    struct stat st {};
    // Another writer's clean-up may have taken it between its creation and the lock.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &st) == 0 && st.st_nlink > 0) return fd;
    ::close(fd);
  }
  return -1;
}

// Removes the new file unless it was renamed over the target, also when a writer throws.
struct TempFile {
  QByteArray name;
  int fd = -1;
  bool renamed = false;
  ~TempFile() {
    if (!renamed && !name.isEmpty()) ::unlink(name.constData());
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

bool replace(const QString& path, QByteArrayView bytes) {
  return replace(path, [bytes](const Put& put) { return put(bytes); });
}

bool replace(const QString& path, const std::function<bool(const Put& put)>& write) {
  const QByteArray targetName = QFile::encodeName(path);
  struct stat old {};
  bool existed = false;
  switch (kindOfOwn(path)) {
    case Kind::Other: return false;
    case Kind::Missing: break;
    case Kind::Regular:
      // A file the user made read-only stays as it is: the rename would go round its permissions.
      if (::access(targetName.constData(), W_OK) != 0 || ::lstat(targetName.constData(), &old) != 0 ||
          !S_ISREG(old.st_mode))
        return false;
      existed = true;
      break;
  }
  const QByteArray stem = stemOf(targetName);
  removeLeftovers(stem);
  TempFile temp;
  temp.fd = createBeside(stem, temp.name);
  if (temp.fd < 0) {
    temp.name.clear();  // nothing was created
    return false;
  }
  // The replacement keeps the group and permissions of the file it replaces, so that the other
  // users who share it keep their rights; a new file gets the umask's.
  if (existed) {
    shareWithGroup(temp.fd, old.st_gid);
    if (::fchmod(temp.fd, old.st_mode & 07777) != 0) return false;
  }
  const int fd = temp.fd;
  if (!write([fd](QByteArrayView piece) { return writeAll(fd, piece); })) return false;
  if (::fsync(fd) != 0) return false;
  // Renamed while still held, so that no clean-up takes it first (the sync above has already
  // reported any byte that did not reach the disk). The rename replaces whatever has the target's
  // name by then, a link included, and never writes through it.
  if (::rename(temp.name.constData(), targetName.constData()) != 0) return false;
  temp.renamed = true;
  syncFolderOf(targetName);
  return true;
}

}  // namespace fileaccess
