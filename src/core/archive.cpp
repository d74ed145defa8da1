#include "core/archive.h"

#include <QFileInfo>

#include "core/programfolder.h"

bool ArchiveFile::open(const QString& fileName, int recordSize) {
  return openPath(programfolder::file(fileName), recordSize);
}

bool ArchiveFile::openPath(const QString& path, int recordSize) {
  recordSize_ = recordSize;
  file_.close();
  file_.setFileName(path);
  // QFile::open(ReadWrite) creates a missing file; an existing file that fails stays untouched.
  if (QFileInfo(path).isDir()) return false;
  return file_.open(QIODevice::ReadWrite);
}

int ArchiveFile::count() const {
  if (!file_.isOpen() || recordSize_ <= 0) return 0;
  return int(file_.size() / recordSize_);
}

bool ArchiveFile::read(int n, QByteArray& out) {
  if (!file_.isOpen() || n < 1) return false;
  if (!file_.seek(qint64(n - 1) * recordSize_)) return false;
  out = file_.read(recordSize_);
  return out.size() == recordSize_;
}

int ArchiveFile::readMany(int first, int max, QByteArray& out) {
  out.clear();
  if (!file_.isOpen() || first < 1 || max < 1 || recordSize_ <= 0) return 0;
  if (!file_.seek(qint64(first - 1) * recordSize_)) return 0;
  out.resize(qint64(max) * recordSize_);
  const qint64 got = file_.read(out.data(), out.size());
  const int whole = got > 0 ? int(got / recordSize_) : 0;
  out.resize(qint64(whole) * recordSize_);
  return whole;
}

bool ArchiveFile::write(int n, const QByteArray& record) {
  if (!file_.isOpen() || n < 1 || record.size() != recordSize_) return false;
  if (!file_.seek(qint64(n - 1) * recordSize_)) return false;
  if (file_.write(record) != recordSize_) return false;
  return file_.flush();
}
