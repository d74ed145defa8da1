#include "core/archive.h"

#include <QFileInfo>

#include <unistd.h>

#include <cerrno>

#include "core/fileaccess.h"
#include "core/programfolder.h"

bool ArchiveFile::open(const QString& fileName, int recordSize, Access access) {
  return openPath(programfolder::file(fileName), recordSize, access);
}

bool ArchiveFile::openPath(const QString& path, int recordSize, Access access) {
  recordSize_ = recordSize;
  file_.close();
  file_.setFileName(path);
  if (fileaccess::kindOf(path) == fileaccess::Kind::Missing) {
    // Created only where nothing is: a file that appeared meanwhile, or the target of a dangling
    // link, is never made or emptied here.
    QFile created(path);
    if (created.open(QIODevice::WriteOnly | QIODevice::NewOnly)) created.close();
  }
  if (fileaccess::kindOf(path) != fileaccess::Kind::Regular) return false;
  // Reads and writes go straight to the file: a record read on its own (a painted line, a sample)
  // would otherwise fill a 16 KB buffer for one record, a block of records is copied only once, and
  // the part of a record a full disk refused never stays behind to be written later elsewhere.
  return file_.open((access == Access::Read ? QIODevice::ReadOnly : QIODevice::ReadWrite) | QIODevice::Unbuffered);
}

qint64 ArchiveFile::count() const {
  if (!file_.isOpen() || recordSize_ <= 0) return 0;
  return file_.size() / recordSize_;
}

qint64 ArchiveFile::readAt(qint64 offset, char* to, qint64 size) {
  // One call that says where, rather than a seek and a read: a list reads its painted lines one
  // record at a time. Writes go straight to the file, so the file holds what a read expects.
  qint64 got = 0;
  while (got < size) {
    const ssize_t n = ::pread(file_.handle(), to + got, std::size_t(size - got), off_t(offset + got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += n;
  }
  return got;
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
  // One call that says where, as a read: the record reaches the file whole or the save fails.
  const qint64 offset = (n - 1) * recordSize_;
  qint64 put = 0;
  while (put < recordSize_) {
    const ssize_t k = ::pwrite(file_.handle(), record.constData() + put, std::size_t(recordSize_ - put), off_t(offset + put));
    if (k < 0 && errno == EINTR) continue;
    if (k <= 0) return false;
    put += k;
  }
  return true;
}
