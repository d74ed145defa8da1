#pragma once
// An archive file: fixed-size records, no header; record N (1-based) at (N-1) * size.
#include <QByteArray>
#include <QFile>
#include <QString>

#include <type_traits>

class ArchiveFile {
 public:
  // Readers open for reading only, so a read-only archive can still be browsed; Save asks to write.
  enum class Access { Read, ReadWrite };

  // Opens the archive in the program folder. A missing file is created empty; an existing one that
  // cannot be opened, or that is not a regular file (a folder, a pipe, a link), is never re-created
  // nor opened (the caller reports access). A journal a crash left beside it puts its record back
  // first.
  bool open(const QString& fileName, int recordSize, Access access = Access::Read);
  bool openPath(const QString& path, int recordSize, Access access = Access::Read);
  bool isOpen() const { return file_.isOpen(); }

  // Whole records only: a trailing part record is not counted (the next append overwrites it).
  qint64 count() const;
  // Reads record n into out; false when it is not all there.
  bool read(qint64 n, QByteArray& out);
  // Reads up to `max` records from record `first` on in one read, for scans of large archives; out
  // holds the whole records read, and the result is how many (0 at the end or on a failure).
  int readMany(qint64 first, int max, QByteArray& out);
  // Writes record n at its place, straight to the file (no part of it kept back in a buffer), and
  // true only once it has reached the disk; n = count() + 1 appends. A failure leaves the archive as
  // it was: an append is cut back to the file's old size, and an overwrite keeps the record's old
  // bytes in the archive's journal until the new ones are synced, so that neither a failure nor a
  // crash leaves a record half old, half new. Needs Access::ReadWrite.
  bool write(qint64 n, const QByteArray& record);
  void close() { file_.close(); }

  // The one journal beside each archive.
  static QString journalPath(const QString& archivePath);

  // The steps of an overwrite, where a test stops it as a crash would; null in the program.
  enum class Step { JournalWritten, JournalSynced, RecordHalfWritten, RecordSynced };
  static inline void (*stepForTesting)(Step) = nullptr;

 private:
  // Up to `size` bytes from `offset` into `to`; how many were read.
  qint64 readAt(qint64 offset, char* to, qint64 size);

  bool append(qint64 offset, const QByteArray& record);
  bool overwrite(qint64 offset, const QByteArray& record);

  QFile file_;
  QString path_;
  int recordSize_ = 0;
};

// Reads every whole record of an archive in file order, creating a missing archive empty. Stops at
// the first failure; returns false when the file could not be opened at all.
template <typename F>
bool forEachRecord(const QString& fileName, int recordSize, F&& visit) {
  ArchiveFile f;
  if (!f.open(fileName, recordSize)) return false;
  const qint64 n = f.count();
  QByteArray rec;
  for (qint64 i = 1; i <= n; ++i) {
    if (!f.read(i, rec)) break;
    if constexpr (std::is_same_v<decltype(visit(i, rec)), bool>) {
      if (!visit(i, rec)) break;
    } else {
      visit(i, rec);
    }
  }
  return true;
}
