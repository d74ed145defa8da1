#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <utility>
#include <thread>

#include <grp.h>
#include <sys/file.h>

#include "core/archive.h"
#include "core/inifile.h"
#include "core/layouts/appointment.h"
#include "core/layouts/certification.h"
#include "core/layouts/client.h"
#include "core/layouts/document.h"
#include "core/layouts/invoice.h"
#include "core/layouts/practice.h"
#include "core/layouts/service.h"
#include "core/programfolder.h"
#include "core/record.h"
#include "core/text.h"

#include "../support/fulldisk.h"
#include "../support/officeusers.h"

Q_DECLARE_METATYPE(ArchiveFile::Step)
Q_DECLARE_METATYPE(ArchiveFile::Call)
Q_DECLARE_METATYPE(QList<ArchiveFile::Call>)

class TestArchive : public QObject {
  Q_OBJECT
  QTemporaryDir dir;
  QString path(const QString& n) const { return dir.filePath(n); }
  void put(const QString& n, const QByteArray& bytes) const {
    QFile f(path(n));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  QByteArray get(const QString& n) const {
    QFile f(path(n));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QStringList entries() const {
    return QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System | QDir::Hidden, QDir::Name);
  }
  // Record n of the archive's bytes replaced by (or, one past the whole records, appended as) rec.
  static QByteArray withRecord(QByteArray bytes, qint64 n, const QByteArray& rec) {
    return bytes.left((n - 1) * rec.size()) + rec + bytes.mid(n * rec.size());
  }

  static QList<QPair<QString, int>> archives() {
    return {{client::kFileName, client::layout().size()},       {practice::kFileName, practice::layout().size()},
            {document::kFileName, document::layout().size()},   {certification::kFileName, certification::layout().size()},
            {appointment::kFileName, appointment::layout().size()}, {service::kFileName, service::layout().size()},
            {QStringLiteral("2024.fat"), invoice::layout().size()}};
  }
  // A journal's checksum made again after a change, so that only the change can refuse it (FNV-1a
  // over all that comes before it, little-endian).
  static void resum(QByteArray& journal) {
    quint64 h = 14695981039346656037ULL;
    for (const char c : QByteArrayView(journal).first(journal.size() - 8)) h = (h ^ quint8(c)) * 1099511628211ULL;
    for (int i = 0; i < 8; ++i) journal[journal.size() - 8 + i] = char(h >> (8 * i));
  }

  // Where a child process kills itself in the middle of a save.
  static inline ArchiveFile::Step killAt{};
  // The calls that fail, as a failing disk fails them.
  static inline QList<ArchiveFile::Call> failing;

  // Runs save in a child process that is killed at `step`; true when it was.
  static bool crashes(ArchiveFile::Step step, const std::function<bool()>& save) {
    killAt = step;
    const pid_t pid = fork();
    if (pid == 0) {
      ArchiveFile::stepForTesting = [](ArchiveFile::Step s) {
        if (s == killAt) ::raise(SIGKILL);
      };
      _exit(save() ? 1 : 0);
    }
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }

  // The invoice year file of three records, its second killed half overwritten: the journal stays.
  // `early`, when given, was opened for saving before the crash.
  QString tornYearFile(const QByteArray& fresh, ArchiveFile* early = nullptr) {
    const int size = invoice::layout().size();
    const QString file = path(QStringLiteral("2024.fat"));
    put(QStringLiteral("2024.fat"), QByteArray(size, 'a') + QByteArray(size, 'b') + QByteArray(size, 'c'));
    if (early && !early->openPath(file, size, ArchiveFile::Access::ReadWrite)) return QString();
    if (!crashes(ArchiveFile::Step::RecordHalfWritten, [&] {
          ArchiveFile a;
          return a.openPath(file, size, ArchiveFile::Access::ReadWrite) && a.write(2, fresh);
        }))
      return QString();
    return file;
  }
  static QByteArray torn(int size) { return QByteArray(size, 'a') + QByteArray(size / 2, 'n') + QByteArray(size - size / 2, 'b') + QByteArray(size, 'c'); }

 private slots:
  void init() { programfolder::setPathForTesting(dir.path()); }
  void cleanup() {
    programfolder::setPathForTesting(QString());
    ArchiveFile::stepForTesting = nullptr;
    ArchiveFile::failForTesting = nullptr;
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir d(dir.path());
    for (const QString& e : d.entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System | QDir::Hidden)) {
      QFile::setPermissions(d.filePath(e), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
      QFileInfo(d.filePath(e)).isDir() ? QDir(d.filePath(e)).removeRecursively() : QFile::remove(d.filePath(e));
    }
  }

  void countedTextBytes() {
    Record r(client::layout());
    r.setText(QStringLiteral("Nome"), QStringLiteral("  Rossi  "));
    const QByteArray b = r.bytes();
    QCOMPARE(b.mid(0, 6), QByteArray("\x05Rossi"));
    QCOMPARE(b.mid(6, 245), QByteArray(245, '\0'));
    QCOMPARE(r.text(QStringLiteral("Nome")), QStringLiteral("Rossi"));

    // A shorter text after a longer one leaves nothing of the longer one behind.
    r.setText(QStringLiteral("Nome"), QStringLiteral("Al"));
    QCOMPARE(b.size(), r.bytes().size());
    QCOMPARE(r.bytes().mid(0, 6), QByteArray("\x02" "Al\0\0\0", 6));

    r.setText(QStringLiteral("Sesso"), QStringLiteral("S\u00ec"));  // a 1-wide field keeps "S"
    QCOMPARE(r.bytes().mid(811, 2), QByteArray("\x01S"));
  }

  // A stored text holding a byte the code page leaves undefined is written back byte for byte.
  void undefinedBytesSurviveAReadAndAWrite() {
    QByteArray stored = Record(client::layout()).bytes();
    stored.replace(0, 4, QByteArray("\x03\x41\x81\x42"));
    Record fresh(client::layout());
    fresh.setText(QStringLiteral("Nome"), Record(client::layout(), stored).text(QStringLiteral("Nome")));
    QCOMPARE(fresh.bytes(), stored);
  }

  void flagAndOddLengths() {
    static constexpr Layout<2> l{{{{"Flag", 2}, {"Text", 10}}}, FieldCoding::Counted};
    const RecordLayout rl(l);
    Record r(rl);
    r.setText(0, QStringLiteral("S\u00ec"));
    QCOMPARE(r.bytes().left(3), QByteArray("\x02\x53\xEC"));
    QCOMPARE(r.text(0), QStringLiteral("S\u00ec"));
    // Length 0 reads empty whatever follows; a length over the width reads the width only.
    QByteArray raw(rl.size(), 'x');
    raw[3] = 0;
    QCOMPARE(Record(rl, raw).text(1), QString());
    raw[3] = char(200);
    QCOMPARE(Record(rl, raw).text(1), QStringLiteral("xxxxxxxxxx"));
    // Twelve characters into a ten-character field keep the first ten.
    r.setText(1, QStringLiteral("ABCDEFGHIJKL"));
    QCOMPARE(r.text(1), QStringLiteral("ABCDEFGHIJ"));
  }

  void zeroTerminatedKeepsBlanks() {
    static constexpr Layout<2> l{{{{"Nome", 10}, {"Memo", 5}}}, FieldCoding::ZeroTerminated};
    const RecordLayout rl(l);
    Record r(rl);
    r.setText(0, QStringLiteral("  Rossi "));
    QCOMPARE(r.bytes().left(9), QByteArray("\x20\x20Rossi\x20\x00", 9));
    QCOMPARE(r.bytes().mid(9, 2), QByteArray(2, '\0'));
    QCOMPARE(r.text(0), QStringLiteral("Rossi"));
    r.setText(1, QStringLiteral("a\r\nbcdef"));
    QCOMPARE(r.bytes().mid(11, 6), QByteArray("a\r\nbc\0", 6));
  }

  // List lines are built by appending fields: each piece reads as text() does, cut or filled to
  // its width like padToWidth, in both codings.
  void fieldsAppendAsTheyRead_data() {
    QTest::addColumn<int>("coding");
    QTest::addColumn<QByteArray>("field");  // the 13 bytes of a 12-character field
    QTest::addColumn<QString>("text");
    const auto counted = [](const QByteArray& t) { return (char(t.size()) + t).leftJustified(13, '\0'); };
    const auto zero = [](const QByteArray& t) { return t.leftJustified(13, '\0'); };
    QTest::addRow("counted, blanks and controls") << 0 << counted(" \t Rossi\x01 ") << QStringLiteral("Rossi");
    QTest::addRow("counted, euro at the edges") << 0 << counted("\x80 x \x80") << QStringLiteral("\u20ac x \u20ac");
    QTest::addRow("counted, non-breaking space kept") << 0 << counted("\xA0x") << QStringLiteral("\u00a0x");
    QTest::addRow("counted, length over the width") << 0 << QByteArray("\xC8" "abcdefghijkl", 13) << QStringLiteral("abcdefghijkl");
    QTest::addRow("counted, empty") << 0 << counted("") << QString();
    QTest::addRow("zero-terminated, blanks") << 1 << zero("  Verdi  ") << QStringLiteral("Verdi");
    QTest::addRow("zero-terminated, no terminator") << 1 << QByteArray("abcdefghijkl\x81", 13) << QStringLiteral("abcdefghijkl\u0081");
    QTest::addRow("zero-terminated, undefined byte") << 1 << zero("\x81" "ab") << QStringLiteral("\u0081ab");
  }
  void fieldsAppendAsTheyRead() {
    QFETCH(int, coding);
    QFETCH(QByteArray, field);
    QFETCH(QString, text);
    static constexpr Layout<1> c{{{{"F", 12}}}, FieldCoding::Counted};
    static constexpr Layout<1> z{{{{"F", 12}}}, FieldCoding::ZeroTerminated};
    const RecordLayout layout(coding == 0 ? c : z);
    const Record r(layout, field);
    QCOMPARE(r.text(0), text);
    QCOMPARE(r.text(0), text::trim(r.storedText(0)));
    for (int width : {0, 3, 12, 20}) {
      QString line = QStringLiteral("> ");
      r.appendPadded(line, 0, width);
      QCOMPARE(line, QStringLiteral("> ") + (width ? text::padToWidth(text, width) : QString()));
    }
    QString line = QStringLiteral("> ");
    r.appendText(line, 0);
    QCOMPARE(line, QStringLiteral("> ") + text);
  }

  // A record over a block read at once looks at the block; a scan copies nothing.
  void recordOverABlockIsAView() {
    const QByteArray block(3 * 10, 'x');
    static constexpr Layout<1> l{{{{"F", 9}}}, FieldCoding::ZeroTerminated};
    const RecordLayout layout(l);
    const Record r(layout, QByteArray::fromRawData(block.constData() + 10, 10));
    QCOMPARE(r.bytes().constData(), block.constData() + 10);
    QCOMPARE(r.text(0), QStringLiteral("xxxxxxxxxx"));
  }

  void countsWholeRecordsAndAppends() {
    const int s = client::kLayout.size();
    QFile f(path(client::kFileName));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(9577, 'a'));  // two records and a half
    f.close();
    ArchiveFile a;
    QVERIFY(a.open(client::kFileName, s, ArchiveFile::Access::ReadWrite));
    QCOMPARE(a.count(), 2);
    Record r(client::layout());
    r.setText(QStringLiteral("Nome"), QStringLiteral("Verdi"));
    QCOMPARE(a.append(r.bytes()), 3);
    a.close();
    QCOMPARE(QFileInfo(path(client::kFileName)).size(), 11493);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll().mid(7662, 6), QByteArray("\x05Verdi"));
  }

  // A save the full disk refused leaves nothing behind to be written later: the next save, which
  // needs room for its journal only, writes its own record and no other, and says so truly.
  void aRefusedWriteLeavesNothingBehind() {
    const QByteArray before = QByteArray(10, 'A') + QByteArray(50, 'B');
    put(QStringLiteral("t.pro"), before);
    const int result = testing::onFullDisk(65, [&] {
      ArchiveFile a;
      if (!a.openPath(path(QStringLiteral("t.pro")), 10, ArchiveFile::Access::ReadWrite)) return false;
      if (a.append(QByteArray(10, 'C')) || a.append(QByteArray(10, 'C'))) return false;
      const bool rewritten = a.write(1, QByteArray(10, 'X'));
      a.close();
      return rewritten;
    });
    QCOMPARE(result, 1);
    QCOMPARE(get(QStringLiteral("t.pro")), QByteArray(10, 'X') + before.mid(10));
    QVERIFY(!QFile::exists(ArchiveFile::journalPath(path(QStringLiteral("t.pro")))));
  }

  // Every archive on a full disk, appending and overwriting: the failure is returned, the archive
  // keeps its bytes (a part record at its end included) and nothing is left beside it. With room
  // the same save is done.
  void aFailedWriteLeavesTheArchiveAsItWas_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("write");
    for (const auto& [file, size] : archives())
      for (const char* write : {"append", "append over a part record", "overwrite, no room for the journal",
                                "overwrite, the record past the room"})
        QTest::addRow("%s, %s", qPrintable(file), write) << file << size << QString::fromLatin1(write);
  }
  void aFailedWriteLeavesTheArchiveAsItWas() {
    QFETCH(QString, file);
    QFETCH(int, size);
    QFETCH(QString, write);
    QByteArray before = QByteArray(size, 'a') + QByteArray(size, 'b');
    if (write == QLatin1String("append over a part record")) before += "part";
    const bool append = write.startsWith(QLatin1String("append"));
    const bool journalFits = write.endsWith(QLatin1String("room"));
    // An overwrite needs room for the record's old and new bytes in the journal, beside the archive:
    // the last of three records lies past it.
    if (journalFits) before += QByteArray(size, 'c');
    put(file, before);
    const qint64 n = append ? 3 : journalFits ? 3 : 1;
    const qint64 room = append ? before.size() + 1 : journalFits ? 3 * size - 1 : size;
    const QByteArray fresh(size, 'n');
    const auto save = [&] {
      ArchiveFile a;
      return a.openPath(path(file), size, ArchiveFile::Access::ReadWrite) && (append ? a.append(fresh) == n : a.write(n, fresh));
    };
    QCOMPARE(testing::onFullDisk(room, save), 0);
    QCOMPARE(get(file), before);
    QCOMPARE(entries(), QStringList{file});

    QCOMPARE(testing::onFullDisk(64 << 20, save), 1);
    QCOMPARE(get(file), withRecord(append ? before.left(2 * size) : before, n, fresh));
    QCOMPARE(entries(), QStringList{file});
  }

  // A save killed at each step of an overwrite, the invoice record crossing pages: whatever the
  // file holds then, the next open finds the record entirely old, the journal puts it back and is
  // gone, the records around it never change, and the next save is done.
  void aCrashMidOverwriteLeavesTheOldRecord_data() {
    QTest::addColumn<ArchiveFile::Step>("step");
    QTest::newRow("journal written, not synced") << ArchiveFile::Step::JournalWritten;
    QTest::newRow("journal synced") << ArchiveFile::Step::JournalSynced;
    QTest::newRow("half the record written") << ArchiveFile::Step::RecordHalfWritten;
    QTest::newRow("record synced, journal not removed") << ArchiveFile::Step::RecordSynced;
  }
  void aCrashMidOverwriteLeavesTheOldRecord() {
    QFETCH(ArchiveFile::Step, step);
    const int size = invoice::layout().size();
    const QString file = path(QStringLiteral("2024.fat"));
    const QByteArray before = QByteArray(size, 'a') + QByteArray(size, 'b') + QByteArray(size, 'c');
    put(QStringLiteral("2024.fat"), before);
    const QByteArray fresh(size, 'n');
    QVERIFY(crashes(step, [&] {
      ArchiveFile a;
      return a.openPath(file, size, ArchiveFile::Access::ReadWrite) && a.write(2, fresh);
    }));
    const QByteArray crashed = get(QStringLiteral("2024.fat")).mid(size, size);
    if (step == ArchiveFile::Step::RecordHalfWritten) QCOMPARE(crashed, fresh.left(size / 2) + QByteArray(size - size / 2, 'b'));
    if (step == ArchiveFile::Step::RecordSynced) QCOMPARE(crashed, fresh);
    QVERIFY(QFile::exists(ArchiveFile::journalPath(file)));

    ArchiveFile a;
    QVERIFY(a.openPath(file, size));
    QByteArray rec;
    QVERIFY(a.read(2, rec));
    QCOMPARE(rec, QByteArray(size, 'b'));
    QCOMPARE(get(QStringLiteral("2024.fat")), before);
    QCOMPARE(entries(), QStringList{QStringLiteral("2024.fat")});

    QVERIFY(a.openPath(file, size, ArchiveFile::Access::ReadWrite));
    QVERIFY(a.write(2, fresh));
    a.close();
    QCOMPARE(get(QStringLiteral("2024.fat")), withRecord(before, 2, fresh));
    QCOMPARE(entries(), QStringList{QStringLiteral("2024.fat")});
  }

  // A journal that is not whole (a crash before it was synced, so before the archive was touched)
  // or names no record of the archive puts nothing back, and goes.
  void aJournalNotWholePutsNothingBack_data() {
    QTest::addColumn<QByteArray>("journal");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("cut short") << QByteArray("CVJOURN1\0\0\0", 11);
    QTest::newRow("a whole journal's size, other bytes") << QByteArray(32 + 5 + 2 * 10 + 8, 'j');
  }
  void aJournalNotWholePutsNothingBack() {
    QFETCH(QByteArray, journal);
    const QByteArray before = QByteArray(10, 'a') + QByteArray(10, 'b');
    put(QStringLiteral("t.pro"), before);
    put(QStringLiteral("t.pro.~journal"), journal);
    ArchiveFile a;
    QVERIFY(a.openPath(path(QStringLiteral("t.pro")), 10));
    QCOMPARE(get(QStringLiteral("t.pro")), before);
    QCOMPARE(entries(), QStringList{QStringLiteral("t.pro")});
  }

  // A journal that cannot be read, or whose record cannot, may hold the only whole copy of a torn
  // record: it stays, the archive opens for nobody, and a save begun on it before the crash does not
  // start; an open that can read it puts the record back.
  void anUnreadJournalStays_data() {
    QTest::addColumn<ArchiveFile::Call>("call");
    QTest::newRow("the journal") << ArchiveFile::Call::ReadJournal;
    QTest::newRow("its record") << ArchiveFile::Call::ReadRecord;
  }
  void anUnreadJournalStays() {
    QFETCH(ArchiveFile::Call, call);
    const int size = invoice::layout().size();
    ArchiveFile early;
    const QString file = tornYearFile(QByteArray(size, 'n'), &early);
    QVERIFY(!file.isEmpty());
    failing = {call};
    ArchiveFile::failForTesting = [](ArchiveFile::Call c) { return failing.contains(c); };
    ArchiveFile a;
    const bool saved = early.write(3, QByteArray(size, 's'));
    const bool read = a.openPath(file, size), readWrite = a.openPath(file, size, ArchiveFile::Access::ReadWrite);
    ArchiveFile::failForTesting = nullptr;
    QVERIFY(!saved);
    QVERIFY(!read);
    QVERIFY(!readWrite);
    QCOMPARE(get(QStringLiteral("2024.fat")), torn(size));
    QVERIFY(QFile::exists(ArchiveFile::journalPath(file)));

    QVERIFY(a.openPath(file, size));
    QByteArray rec;
    QVERIFY(a.read(2, rec));
    QCOMPARE(rec, QByteArray(size, 'b'));
    QCOMPARE(get(QStringLiteral("2024.fat")), withRecord(torn(size), 2, rec));
    QCOMPARE(entries(), QStringList{QStringLiteral("2024.fat")});
  }

  // Two workstations add a card to the same archive at once, one held between its count and its
  // write: the other waits for it and writes after it, and each says where its card went.
  void twoAppendsAtOnceKeepBothCards_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("size");
    for (const auto& [file, size] : archives()) QTest::newRow(qPrintable(file)) << file << size;
  }
  void twoAppendsAtOnceKeepBothCards() {
    QFETCH(QString, file);
    QFETCH(int, size);
    const QByteArray before(size, 'a');
    put(file, before);
    int counted[2], release[2];
    QVERIFY(::pipe(counted) == 0 && ::pipe(release) == 0);
    const pid_t pid = fork();
    QVERIFY(pid >= 0);
    if (pid == 0) {
      static int pipes[2];
      pipes[0] = counted[1];
      pipes[1] = release[0];
      ArchiveFile::stepForTesting = [](ArchiveFile::Step s) {
        char c = 'c';
        if (s == ArchiveFile::Step::AppendCounted && ::write(pipes[0], &c, 1) == 1) static_cast<void>(::read(pipes[1], &c, 1));
      };
      ArchiveFile a;
      _exit(a.openPath(path(file), size, ArchiveFile::Access::ReadWrite) ? int(a.append(QByteArray(size, 'x'))) : 9);
    }
    ::close(counted[1]);
    ::close(release[0]);
    char c;
    QCOMPARE(::read(counted[0], &c, 1), 1);
    // The child holds the archive: this save lets it go on once it has found it held.
    static int go;
    go = release[1];
    ArchiveFile::stepForTesting = [](ArchiveFile::Step s) {
      const char r = 'r';
      if (s == ArchiveFile::Step::LockBusy && go >= 0 && ::write(go, &r, 1) == 1) go = -1;
    };
    ArchiveFile a;
    QVERIFY(a.openPath(path(file), size, ArchiveFile::Access::ReadWrite));
    const qint64 n = a.append(QByteArray(size, 'y'));
    if (go >= 0) QCOMPARE(::write(go, "r", 1), 1);  // it never waited: the child goes on after all
    QCOMPARE(n, 3);
    int status = 0;
    QCOMPARE(waitpid(pid, &status, 0), pid);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 2);
    QCOMPARE(get(file), before + QByteArray(size, 'x') + QByteArray(size, 'y'));
    for (int fd : {counted[0], release[1]}) ::close(fd);
  }

  // A save that cannot get the archive from another workstation in a short while fails and writes
  // nothing: a card is refused, never lost.
  void aSaveWaitsForTheArchiveOnlyAShortWhile() {
    const QByteArray before = QByteArray(10, 'a') + QByteArray(10, 'b');
    put(QStringLiteral("t.pro"), before);
    QFile other(path(QStringLiteral("t.pro")));
    QVERIFY(other.open(QIODevice::ReadWrite));
    QCOMPARE(::flock(other.handle(), LOCK_EX), 0);
    ArchiveFile a;
    QVERIFY(a.openPath(path(QStringLiteral("t.pro")), 10, ArchiveFile::Access::ReadWrite));
    QCOMPARE(a.append(QByteArray(10, 'n')), 0);
    QVERIFY(!a.write(1, QByteArray(10, 'n')));
    QCOMPARE(get(QStringLiteral("t.pro")), before);
    ::flock(other.handle(), LOCK_UN);
    QCOMPARE(a.append(QByteArray(10, 'n')), 3);
  }

  // A failure after a failure: the result always says what the archive holds, and the archive never
  // holds a record made of two.
  void aSecondFailureStillSaysWhatTheArchiveHolds_data() {
    QTest::addColumn<QString>("save");
    QTest::addColumn<QList<ArchiveFile::Call>>("calls");
    QTest::addColumn<bool>("saved");
    using C = ArchiveFile::Call;
    QTest::newRow("append, the sync fails") << "append" << QList{C::SyncRecord} << false;
    QTest::newRow("append over a part record, the sync fails") << "append part" << QList{C::SyncRecord} << false;
    QTest::newRow("append, the sync and then the cut fail") << "append" << QList{C::SyncRecord, C::Truncate} << true;
    QTest::newRow("append over a part record, the sync and then the cut fail")
        << "append part" << QList{C::SyncRecord, C::Truncate} << true;
    QTest::newRow("overwrite, the sync fails") << "overwrite" << QList{C::SyncRecord} << false;
    QTest::newRow("overwrite, the journal is emptied, not removed") << "overwrite" << QList{C::RemoveJournal} << true;
    QTest::newRow("overwrite, the journal can be neither removed nor emptied")
        << "overwrite" << QList{C::RemoveJournal, C::EmptyJournal} << false;
  }
  void aSecondFailureStillSaysWhatTheArchiveHolds() {
    QFETCH(QString, save);
    QFETCH(QList<ArchiveFile::Call>, calls);
    QFETCH(bool, saved);
    const int size = 10;
    QByteArray before = QByteArray(size, 'a') + QByteArray(size, 'b');
    if (save.endsWith(QLatin1String("part"))) before += "part";
    put(QStringLiteral("t.pro"), before);
    const QByteArray fresh(size, 'n');
    const bool append = save.startsWith(QLatin1String("append"));
    const QByteArray after = append ? before.left(2 * size) + fresh : withRecord(before, 2, fresh);
    failing = calls;
    ArchiveFile::failForTesting = [](ArchiveFile::Call c) { return failing.contains(c); };
    ArchiveFile a;
    QVERIFY(a.openPath(path(QStringLiteral("t.pro")), size, ArchiveFile::Access::ReadWrite));
    QCOMPARE(append ? a.append(fresh) != 0 : a.write(2, fresh), saved);
    QCOMPARE(get(QStringLiteral("t.pro")), saved ? after : before);
    a.close();
    ArchiveFile::failForTesting = nullptr;
    // What the next open finds.
    QVERIFY(a.openPath(path(QStringLiteral("t.pro")), size));
    QCOMPARE(get(QStringLiteral("t.pro")), saved ? after : before);
    QCOMPARE(entries(), QStringList{QStringLiteral("t.pro")});
  }

  // An append killed between cutting the file back and putting back the part record it had written
  // over: the whole records are those of before, and none is made of two.
  void aCrashWhileCuttingBackAnAppend() {
    const QByteArray before = QByteArray(10, 'a') + QByteArray(10, 'b') + "part";
    put(QStringLiteral("t.pro"), before);
    QVERIFY(crashes(ArchiveFile::Step::AppendCut, [this] {
      ArchiveFile::failForTesting = [](ArchiveFile::Call c) { return c == ArchiveFile::Call::SyncRecord; };
      ArchiveFile a;
      return a.openPath(path(QStringLiteral("t.pro")), 10, ArchiveFile::Access::ReadWrite) && a.append(QByteArray(10, 'n'));
    }));
    QCOMPARE(get(QStringLiteral("t.pro")), before.left(20) + "nnnn");
    ArchiveFile a;
    QVERIFY(a.openPath(path(QStringLiteral("t.pro")), 10, ArchiveFile::Access::ReadWrite));
    QCOMPARE(a.count(), 2);
    QCOMPARE(a.append(QByteArray(10, 'x')), 3);
  }

  // A journal is applied only to the archive it was written for: one whose checksum, mark, record
  // size or archive name does not match, or whose record is neither old nor new bytes (a backup
  // restored over the crashed archive), is removed and puts nothing back.
  void aJournalOfAnotherArchiveIsNotApplied_data() {
    QTest::addColumn<QString>("change");
    for (const char* c : {"checksum", "mark", "record size", "archive name", "backup restored"}) QTest::newRow(c) << c;
  }
  void aJournalOfAnotherArchiveIsNotApplied() {
    QFETCH(QString, change);
    const int size = invoice::layout().size();
    const QString file = tornYearFile(QByteArray(size, 'n'));
    QVERIFY(!file.isEmpty());
    QByteArray journal = get(QStringLiteral("2024.fat.~journal"));
    QCOMPARE(journal.size(), 32 + 8 + 2 * size + 8);
    // A changed byte where the record now holds new bytes, which the record alone would not reveal.
    if (change == QLatin1String("checksum")) journal[32 + 8] = 'z';
    if (change == QLatin1String("mark")) journal[7] = '9';
    if (change == QLatin1String("record size")) journal[16] = char(journal[16] + 1);
    if (change == QLatin1String("archive name")) journal[32 + 3] = '5';
    if (change != QLatin1String("checksum")) resum(journal);
    put(QStringLiteral("2024.fat.~journal"), journal);
    QByteArray archive = torn(size);
    if (change == QLatin1String("backup restored")) archive = QByteArray(size, 'a') + QByteArray(size, 'r') + QByteArray(size, 'c');
    put(QStringLiteral("2024.fat"), archive);
    ArchiveFile a;
    QVERIFY(a.openPath(file, size));
    QCOMPARE(get(QStringLiteral("2024.fat")), archive);
    QCOMPARE(entries(), QStringList{QStringLiteral("2024.fat")});
  }

  // A journal left by another user of the office (created with the archive's permission bits, or
  // read-only to whoever opens next) is replayed by whoever opens the archive next; where it cannot
  // be (the archive and its folder read-only), the archive does not open, and its torn record is
  // never read.
  void aJournalAnotherUserLeft_data() {
    QTest::addColumn<bool>("shared");
    QTest::newRow("shared folder, journal read-only") << true;
    QTest::newRow("read-only folder and archive") << false;
  }
  void aJournalAnotherUserLeft() {
    QFETCH(bool, shared);
    const int size = invoice::layout().size();
    const QString file = path(QStringLiteral("2024.fat"));
    put(QStringLiteral("2024.fat"), QByteArray(size, 'a') + QByteArray(size, 'b') + QByteArray(size, 'c'));
    const auto everyone = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    QVERIFY(QFile::setPermissions(file, everyone));
    QVERIFY(crashes(ArchiveFile::Step::RecordHalfWritten, [&] {
      ::umask(077);
      ArchiveFile a;
      return a.openPath(file, size, ArchiveFile::Access::ReadWrite) && a.write(2, QByteArray(size, 'n'));
    }));
    const QString journal = ArchiveFile::journalPath(file);
    QCOMPARE(QFileInfo(journal).permissions() & ~(QFile::ReadUser | QFile::WriteUser), everyone);
    const auto readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    QVERIFY(QFile::setPermissions(journal, readOnly));
    if (!shared) QVERIFY(QFile::setPermissions(file, readOnly));
    QVERIFY(QFile::setPermissions(dir.path(), readOnly | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther |
                                                  (shared ? everyone : QFile::Permissions())));
    // As another user: root's own rights would open anything.
    const pid_t pid = fork();
    QVERIFY(pid >= 0);
    if (pid == 0) {
      if (geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)) _exit(9);
      if (::access(QFile::encodeName(dir.path()).constData(), X_OK) != 0) _exit(9);
      for (const auto access : {ArchiveFile::Access::Read, ArchiveFile::Access::ReadWrite}) {
        ArchiveFile a;
        QByteArray rec;
        const bool opened = a.openPath(file, size, access);
        if (opened != shared) _exit(2);
        if (opened && (!a.read(2, rec) || rec != QByteArray(size, 'b'))) _exit(3);
      }
      _exit(0);
    }
    int status = 0;
    QCOMPARE(waitpid(pid, &status, 0), pid);
    QVERIFY(WIFEXITED(status));
    if (WEXITSTATUS(status) == 9) QSKIP("no other user can reach the temporary folder here");
    QCOMPARE(WEXITSTATUS(status), 0);
    QCOMPARE(QFile::exists(journal), !shared);
    QCOMPARE(get(QStringLiteral("2024.fat")), shared ? withRecord(torn(size), 2, QByteArray(size, 'b')) : torn(size));
  }

  // Two users who share the folder and the archive through the office's group: a journal one of
  // them left, killed in the middle of an overwrite, is the other's to put back, whatever group the
  // first one saves in.
  void aJournalTheOfficeSharesIsPutBack() {
    if (geteuid() != 0) QSKIP("only root can be two users of the office");
    const int size = invoice::layout().size();
    const QString file = path(QStringLiteral("2024.fat"));
    const QByteArray before = QByteArray(size, 'a') + QByteArray(size, 'b') + QByteArray(size, 'c');
    put(QStringLiteral("2024.fat"), before);
    for (const auto& [name, mode] : {std::pair{QFile::encodeName(dir.path()), 0770}, {QFile::encodeName(file), 0660}}) {
      QCOMPARE(::chown(name.constData(), 0, testing::kOfficeGroup), 0);
      QCOMPARE(::chmod(name.constData(), mode_t(mode)), 0);
    }
    if (!testing::officeUserReaches(testing::kFirstUser, QFile::encodeName(dir.path()).constData()))
      QSKIP("no other user can reach the temporary folder here");
    QVERIFY(crashes(ArchiveFile::Step::RecordHalfWritten, [&] {
      ArchiveFile a;
      return testing::becomeOfficeUser(testing::kFirstUser) && a.openPath(file, size, ArchiveFile::Access::ReadWrite) &&
             a.write(2, QByteArray(size, 'n'));
    }));
    QVERIFY(QFile::exists(ArchiveFile::journalPath(file)));
    QCOMPARE(testing::asOfficeUser(testing::kSecondUser, [&] {
      ArchiveFile a;
      QByteArray rec;
      return a.openPath(file, size) && a.read(2, rec) && rec == QByteArray(size, 'b') ? 0 : 2;
    }), 0);
    QVERIFY(!QFile::exists(ArchiveFile::journalPath(file)));
    QCOMPARE(get(QStringLiteral("2024.fat")), before);
  }

  // Nothing is written through a link in the journal's place: the save is refused, a reader still
  // reads, and the file the link names keeps its bytes.
  void aJournalThatIsALinkIsNotWrittenThrough() {
    QTemporaryDir outside;
    const QString target = outside.filePath(QStringLiteral("target"));
    QFile t(target);
    QVERIFY(t.open(QIODevice::WriteOnly) && t.write("outside") == 7);
    t.close();
    put(QStringLiteral("t.pro"), QByteArray(10, 'a'));
    QVERIFY(QFile::link(target, path(QStringLiteral("t.pro.~journal"))));
    ArchiveFile a;
    QVERIFY(!a.openPath(path(QStringLiteral("t.pro")), 10, ArchiveFile::Access::ReadWrite));
    QVERIFY(a.openPath(path(QStringLiteral("t.pro")), 10));
    QCOMPARE(a.count(), 1);
    QVERIFY(t.open(QIODevice::ReadOnly));
    QCOMPARE(t.readAll(), QByteArray("outside"));
    QCOMPARE(get(QStringLiteral("t.pro")), QByteArray(10, 'a'));
  }

  void missingArchiveIsCreatedEmpty() {
    ArchiveFile a;
    QVERIFY(a.open(client::kFileName, client::kLayout.size()));
    QVERIFY(QFile::exists(path(client::kFileName)));
    QCOMPARE(QFileInfo(path(client::kFileName)).size(), 0);
    QCOMPARE(a.count(), 0);
    QByteArray rec;
    QVERIFY(!a.read(1, rec));
  }

  void unopenableArchiveIsLeftAlone() {
    QVERIFY(QDir(dir.path()).mkdir(client::kFileName));
    ArchiveFile a;
    QVERIFY(!a.open(client::kFileName, client::kLayout.size()));
    QVERIFY(QFileInfo(path(client::kFileName)).isDir());

    if (geteuid() == 0) QSKIP("root reads any file");
    QFile f(path(QStringLiteral("Pratiche.pro")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("keep");
    f.close();
    QFile::setPermissions(f.fileName(), QFile::ReadOwner);
    QVERIFY(!a.open(QStringLiteral("Pratiche.pro"), 5075, ArchiveFile::Access::ReadWrite));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("keep"));
    f.close();
    // Reading needs no more than read permission.
    QVERIFY(a.open(QStringLiteral("Pratiche.pro"), 4));
    QCOMPARE(a.count(), 1);
  }

  // Whatever is not a regular file is unreadable and left as it is: a pipe is never opened (that
  // would block), a dangling link's target is never created, a link to a file (which may be
  // anyone's, anywhere) is neither read nor written.
  void notARegularFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder") << "folder";
    QTest::newRow("pipe") << "pipe";
    QTest::newRow("dangling link") << "link";
    QTest::newRow("link to a file") << "file link";
  }
  void notARegularFile() {
    QFETCH(QString, kind);
    const QString p = path(client::kFileName);
    const QByteArray outside(client::layout().size(), 'o');
    if (kind == QLatin1String("folder")) QVERIFY(QDir(dir.path()).mkdir(client::kFileName));
    if (kind == QLatin1String("pipe")) QCOMPARE(mkfifo(QFile::encodeName(p).constData(), 0600), 0);
    if (kind == QLatin1String("file link")) put(QStringLiteral("target.pro"), outside);
    if (kind.endsWith(QLatin1String("link"))) QVERIFY(QFile::link(path(QStringLiteral("target.pro")), p));
    for (const auto access : {ArchiveFile::Access::Read, ArchiveFile::Access::ReadWrite}) {
      ArchiveFile a;
      QVERIFY(!a.open(client::kFileName, client::kLayout.size(), access));
      QVERIFY(!a.isOpen());
    }
    QVERIFY(!QFileInfo(p).isFile() || QFileInfo(p).isSymLink());
    if (kind == QLatin1String("file link")) QCOMPARE(get(QStringLiteral("target.pro")), outside);
    else QVERIFY(!QFile::exists(path(QStringLiteral("target.pro"))));
  }

  // A reader's open never writes: a read-only file can be browsed, and a write through a reader's
  // open fails and leaves the file as it was (whoever runs the test).
  void readersOpenForReadingOnly() {
    const int s = client::kLayout.size();
    const QByteArray original(2 * s, 'r');
    put(client::kFileName, original);
    QFile::setPermissions(path(client::kFileName), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    ArchiveFile a;
    QVERIFY(a.open(client::kFileName, s));
    QCOMPARE(a.count(), 2);
    QByteArray rec;
    QVERIFY(a.read(2, rec));
    QCOMPARE(rec, QByteArray(s, 'r'));
    QVERIFY(!a.write(1, QByteArray(s, 'w')));
    QVERIFY(!a.write(3, QByteArray(s, 'w')));
    QCOMPARE(a.append(QByteArray(s, 'w')), 0);
    a.close();
    QCOMPARE(get(client::kFileName), original);
  }

  // Counts past the range of a 32-bit integer (a sparse file, one-byte records).
  void countsAreSixtyFourBit() {
    const qint64 records = 3'000'000'000LL;
    QFile f(path(QStringLiteral("Grande.pro")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    if (!f.resize(records)) QSKIP("the temporary folder takes no sparse file of 3 GB");
    f.close();
    ArchiveFile a;
    QVERIFY(a.open(QStringLiteral("Grande.pro"), 1));
    QCOMPARE(a.count(), records);
    QByteArray rec;
    QVERIFY(a.read(records, rec));
    QCOMPARE(rec, QByteArray(1, '\0'));
    QVERIFY(!a.read(records + 1, rec));
    a.close();
    QVERIFY(a.open(QStringLiteral("Grande.pro"), 1, ArchiveFile::Access::ReadWrite));
    QCOMPARE(a.append(QByteArray("z")), records + 1);
    QCOMPARE(a.count(), records + 1);
    QVERIFY(a.read(records + 1, rec));
    QCOMPARE(rec, QByteArray("z"));
  }

  void iniFile() {
    const QString p = path(QStringLiteral("Numerazione.ini"));
    QFile f(p);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("; commento\r\n[Numerazione Fatture]\r\nInizio=1\r\n\r\n[Altro]\r\nx = y \r\n");
    f.close();
    QVERIFY(IniFile::write(p, QStringLiteral("numerazione fatture"), QStringLiteral("Indicazione Anno Solare"), QStringLiteral("S\u00ec")));
    QVERIFY(IniFile::write(p, QStringLiteral("NUMERAZIONE FATTURE"), QStringLiteral("INIZIO"), QStringLiteral("7\r\n8")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("; commento\r\n[Numerazione Fatture]\r\nInizio=7  8\r\nIndicazione Anno Solare=S\xEC\r\n\r\n[Altro]\r\nx = y \r\n"));
    QCOMPARE(IniFile::read(p, QStringLiteral("altro"), QStringLiteral("X")), QStringLiteral("y"));
    QCOMPARE(IniFile::read(p, QStringLiteral("Numerazione Fatture"), QStringLiteral("indicazione anno solare")), QStringLiteral("S\u00ec"));
    QCOMPARE(IniFile::read(path(QStringLiteral("missing.ini")), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("d")), QStringLiteral("d"));
  }

  // Writing one key leaves every other byte as it was, the code page's undefined bytes included,
  // and a section whose name holds one stays reachable.
  void iniKeepsEveryByte() {
    const QString p = path(QStringLiteral("Numerazione.ini"));
    const QByteArray before("[Altro]\r\nKey=caf\x8D\r\n[Se\x81zione]\r\nx=\x90\x9D\x8F\r\n");
    put(QStringLiteral("Numerazione.ini"), before);
    QVERIFY(IniFile::write(p, QStringLiteral("Nuova"), QStringLiteral("k"), QStringLiteral("v")));
    QCOMPARE(get(QStringLiteral("Numerazione.ini")), before + "[Nuova]\r\nk=v\r\n");
    QCOMPARE(IniFile::read(p, QStringLiteral("se\u0081zione"), QStringLiteral("X")), QStringLiteral("\u0090\u009d\u008f"));
  }

  // An INI path that is not a regular file reads as unreadable at once and is never written.
  void iniThatIsNoRegularFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder") << "folder";
    QTest::newRow("pipe") << "pipe";
  }
  void iniThatIsNoRegularFile() {
    QFETCH(QString, kind);
    const QString p = path(QStringLiteral("Numerazione.ini"));
    if (kind == QLatin1String("folder")) QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Numerazione.ini")));
    else QCOMPARE(mkfifo(QFile::encodeName(p).constData(), 0600), 0);
    IniFile ini;
    QVERIFY(!ini.load(p));
    QCOMPARE(IniFile::read(p, QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("d")), QStringLiteral("d"));
    QVERIFY(!IniFile::write(p, QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")));
    QVERIFY(!ini.save(p));
    QVERIFY(!QFileInfo(p).isFile());
    QCOMPARE(QFileInfo(p).isDir(), kind == QLatin1String("folder"));
  }
};

QTEST_GUILESS_MAIN(TestArchive)
#include "test_archive.moc"
