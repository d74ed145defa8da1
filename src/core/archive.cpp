#include "core/archive.h"

#include <QFileInfo>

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
  // Reads go straight to the file: a record read on its own (a painted line, a sample) would
  // otherwise fill a 16 KB buffer for one record, and a block of records is copied only once.
  return file_.open(access == Access::Read ? QIODevice::ReadOnly | QIODevice::Unbuffered : QIODevice::ReadWrite);
}

qint64 ArchiveFile::count() const {
  if (!file_.isOpen() || recordSize_ <= 0) return 0;
  return file_.size() / recordSize_;
}

bool ArchiveFile::read(qint64 n, QByteArray& out) {
  if (!file_.isOpen() || n < 1 || n > count()) return false;
  if (!file_.seek((n - 1) * recordSize_)) return false;
  out = file_.read(recordSize_);
  return out.size() == recordSize_;
}

int ArchiveFile::readMany(qint64 first, int max, QByteArray& out) {
  out.resize(0);  // the room stays for the next block: a scan reads hundreds into one buffer
  if (!file_.isOpen() || first < 1 || max < 1 || recordSize_ <= 0) return 0;
  if (!file_.seek((first - 1) * recordSize_)) return 0;
  out.resize(qint64(max) * recordSize_);
  const qint64 got = file_.read(out.data(), out.size());
  const int whole = got > 0 ? int(got / recordSize_) : 0;
  out.resize(qint64(whole) * recordSize_);
  return whole;
}

bool ArchiveFile::write(qint64 n, const QByteArray& record) {
  if (!file_.isOpen() || !file_.isWritable() || n < 1 || record.size() != recordSize_) return false;
  if (!file_.seek((n - 1) * recordSize_)) return false;
  if (file_.write(record) != recordSize_) return false;
  return file_.flush();
}
