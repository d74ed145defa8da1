#include "core/fileaccess.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fileaccess {

Kind kindOf(const QString& path) {
  const QFileInfo info(path);
  if (info.isFile()) return Kind::Regular;  // follows links
  if (!info.exists() && !info.isSymLink()) return Kind::Missing;
  return Kind::Other;
}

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

// The rename reaches the disk with its folder; a failure here no longer concerns the target,
// which has been replaced either way.
void syncFolder(const QByteArray& folder) {
  const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The new file beside the target, created fresh under a name nobody else uses: the target's name,
// cut so that a name already as long as a folder entry may be still leaves room for the suffix.
int createBeside(const QByteArray& target, QByteArray& temp) {
  const qsizetype slash = target.lastIndexOf('/');
  const QByteArray stem = target.left(slash + 1) + target.mid(slash + 1).left(200);
  for (int attempt = 0; attempt < 64; ++attempt) {
    temp = stem + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
    const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Removes the new file unless it was renamed over the target, also when a writer throws.
struct TempFile {
  QByteArray name;
  int fd = -1;
  bool renamed = false;
  ~TempFile() {
    if (fd >= 0) ::close(fd);
    if (!renamed && !name.isEmpty()) ::unlink(name.constData());
  }
};

}  // namespace

bool replace(const QString& path, QByteArrayView bytes) {
  return replace(path, [bytes](const Put& put) { return put(bytes); });
}

bool replace(const QString& path, const std::function<bool(const Put& put)>& write) {
  QString target = path;
  struct stat old {};
  bool existed = false;
  switch (kindOf(path)) {
    case Kind::Other: return false;
    case Kind::Missing: break;
    case Kind::Regular:
      target = QFileInfo(path).canonicalFilePath();
      // A file the user made read-only stays as it is: the rename would go round its permissions.
      if (target.isEmpty() || ::access(QFile::encodeName(target).constData(), W_OK) != 0 ||
          ::stat(QFile::encodeName(target).constData(), &old) != 0)
        return false;
      existed = true;
      break;
  }
  const QByteArray targetName = QFile::encodeName(target);
  TempFile temp;
  temp.fd = createBeside(targetName, temp.name);
  if (temp.fd < 0) {
    temp.name.clear();  // nothing was created
    return false;
  }
  // The replacement keeps the permissions of the file it replaces; a new file gets the umask's.
  if (existed && ::fchmod(temp.fd, old.st_mode & 07777) != 0) return false;
  const int fd = temp.fd;
  if (!write([fd](QByteArrayView piece) { return writeAll(fd, piece); })) return false;
  if (::fsync(fd) != 0) return false;
  temp.fd = -1;
  if (::close(fd) != 0) return false;
  if (::rename(temp.name.constData(), targetName.constData()) != 0) return false;
  temp.renamed = true;
  syncFolder(QFile::encodeName(QFileInfo(target).absolutePath()));
  return true;
}

}  // namespace fileaccess
