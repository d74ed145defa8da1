#pragma once
// An archive file: fixed-size records, no header; record N (1-based) at (N-1) * size.
#include <QByteArray>
#include <QFile>
#include <QString>

class ArchiveFile {
 public:
  // Readers open for reading only, so a read-only archive can still be browsed; Save asks to write.
  enum class Access { Read, ReadWrite };

  // Opens the archive in the program folder. A missing file is created empty; an existing one that
  // cannot be opened, or that is not a regular file (a folder, a pipe, a link), is never re-created
  // nor opened (the caller reports access). A journal a crash left beside it puts its record back
  // first; when it cannot, and the record is not whole, the archive does not open at all.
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
  // Writes over record n (1 to count()), straight to the file, and true only once it has reached
  // the disk; a failure or a crash leaves the record entirely old (see the journal in the .cpp).
  // Needs Access::ReadWrite.
  bool write(qint64 n, const QByteArray& record);
  // Adds the record after the last whole one as the archive is now, whoever else saves into it, and
  // gives its number once it has reached the disk; 0 when it failed, the archive as it was. Needs
  // Access::ReadWrite.
  qint64 append(const QByteArray& record);
  void close() { file_.close(); }

  // The one journal beside each archive.
  static QString journalPath(const QString& archivePath);
  // How long a save waits for another one into the same archive before it gives up.
  static constexpr int kLockWaitMs = 2000;

  // Where a test steps in, to stop a save as a crash would or change the file as another program
  // would; null in the program. LockBusy comes each time the archive is found held by another,
  // Opened at the end of every open.
  enum class Step { Opened, LockBusy, AppendCounted, AppendCut, JournalWritten, JournalSynced, RecordHalfWritten, RecordSynced };
  static inline void (*stepForTesting)(Step) = nullptr;
  // The calls a test makes fail, as a failing disk would; null in the program.
  enum class Call { SyncRecord, Truncate, RemoveJournal, EmptyJournal, ReadJournal, ReadRecord };
  static inline bool (*failForTesting)(Call) = nullptr;

 private:
  qint64 readAt(qint64 offset, char* to, qint64 size);
  bool overwrite(qint64 offset, const QByteArray& record);

  QFile file_;
  QString path_;
  int recordSize_ = 0;
};
