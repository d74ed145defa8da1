// The one way every whole file is written: the new bytes beside the target, checked, synced and
// renamed over it. A failure at any step leaves the target's bytes as they were and no other file.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>
#include <utility>

#include <csignal>

#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include "../support/fulldisk.h"
#include "../support/officeusers.h"
#include "core/fileaccess.h"

namespace {

QByteArray bytesOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

}  // namespace

class TestReplaceFile : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;

  QString path(const QString& name) const { return dir_.filePath(name); }
  void put(const QString& name, const QByteArray& bytes) {
    QFile f(path(name));
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
  }
  QStringList files() const {
    return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                       QDir::Name);
  }

 private slots:
  void init() {
    QVERIFY(dir_.isValid());
    for (const QString& f : files()) QVERIFY(QFile::remove(path(f)) || QDir(path(f)).removeRecursively());
  }

  // A new file and a replaced one hold exactly the bytes given; nothing else is left in the folder,
  // and the replacement keeps the permissions of the file it replaced.
  void newAndReplacedFiles() {
    QVERIFY(fileaccess::replace(path(QStringLiteral("a.ini")), QByteArrayView("first")));
    QCOMPARE(bytesOf(path(QStringLiteral("a.ini"))), QByteArray("first"));
    QVERIFY(QFile::setPermissions(path(QStringLiteral("a.ini")), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    QVERIFY(fileaccess::replace(path(QStringLiteral("a.ini")), QByteArrayView("second, longer")));
    QCOMPARE(bytesOf(path(QStringLiteral("a.ini"))), QByteArray("second, longer"));
    struct stat st {};
    QCOMPARE(stat(QFile::encodeName(path(QStringLiteral("a.ini"))).constData(), &st), 0);
    QCOMPARE(st.st_mode & 0777, 0640u);
    QVERIFY(fileaccess::replace(path(QStringLiteral("a.ini")), QByteArrayView()));
    QCOMPARE(bytesOf(path(QStringLiteral("a.ini"))), QByteArray());
    QCOMPARE(files(), QStringList{QStringLiteral("a.ini")});

    // A name as long as a folder entry may be (255 bytes, here two bytes a letter) is replaced too.
    const QString longest = QString(127, QChar(0xE8)) + QLatin1Char('x');
    QCOMPARE(QFile::encodeName(longest).size(), 255);
    QVERIFY(fileaccess::replace(path(longest), QByteArrayView("new")));
    QVERIFY(fileaccess::replace(path(longest), QByteArrayView("newer")));
    QCOMPARE(bytesOf(path(longest)), QByteArray("newer"));
    QCOMPARE(files(), (QStringList{QStringLiteral("a.ini"), longest}));
  }

  // Pieces reach the file in order; a writer that gives up, or throws, leaves the old file.
  void piecesAndWritersThatFail() {
    put(QStringLiteral("b.xls"), "old");
    QVERIFY(fileaccess::replace(path(QStringLiteral("b.xls")), [](const fileaccess::Put& p) {
      return p(QByteArrayView("one,")) && p(QByteArrayView("")) && p(QByteArrayView("two"));
    }));
    QCOMPARE(bytesOf(path(QStringLiteral("b.xls"))), QByteArray("one,two"));

    QVERIFY(!fileaccess::replace(path(QStringLiteral("b.xls")), [](const fileaccess::Put& p) {
      return p(QByteArrayView("half")) && false;
    }));
    QCOMPARE(bytesOf(path(QStringLiteral("b.xls"))), QByteArray("one,two"));

    QVERIFY_THROWS_EXCEPTION(std::runtime_error, static_cast<void>(fileaccess::replace(
                                                     path(QStringLiteral("b.xls")), [](const fileaccess::Put& p) -> bool {
                                                       p(QByteArrayView("half"));
                                                       throw std::runtime_error("stop");
                                                     })));
    QCOMPARE(bytesOf(path(QStringLiteral("b.xls"))), QByteArray("one,two"));
    QCOMPARE(files(), QStringList{QStringLiteral("b.xls")});
  }

  // Only a regular file is replaced, and never in place: a folder, a pipe (never opened, so
  // nothing blocks), a dangling link or a link to a file outside stays as it is, and so does that
  // file; a missing folder writes nothing.
  void onlyRegularFilesAreReplaced_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder") << "folder";
    QTest::newRow("pipe") << "pipe";
    QTest::newRow("dangling link") << "link";
    QTest::newRow("link to a file outside") << "file link";
  }
  void onlyRegularFilesAreReplaced() {
    QFETCH(QString, kind);
    const QString p = path(QStringLiteral("Logo.bmp"));
    QTemporaryDir outside;
    const QString target = outside.filePath(QStringLiteral("someone's.bmp"));
    if (kind == QLatin1String("folder")) QVERIFY(QDir(dir_.path()).mkdir(QStringLiteral("Logo.bmp")));
    if (kind == QLatin1String("pipe")) QCOMPARE(mkfifo(QFile::encodeName(p).constData(), 0600), 0);
    if (kind == QLatin1String("link")) QVERIFY(QFile::link(path(QStringLiteral("nowhere")), p));
    if (kind == QLatin1String("file link")) {
      QFile f(target);
      QVERIFY(f.open(QIODevice::WriteOnly) && f.write("theirs") == 6);
      f.close();
      QVERIFY(QFile::link(target, p));
    }
    QVERIFY(!fileaccess::replace(p, QByteArrayView("BM")));
    QCOMPARE(files(), QStringList{QStringLiteral("Logo.bmp")});
    QVERIFY(!QFileInfo(p).isFile() || QFileInfo(p).isSymLink());
    if (kind == QLatin1String("file link")) QCOMPARE(bytesOf(target), QByteArray("theirs"));
    QVERIFY(!fileaccess::replace(path(QStringLiteral("missing/Logo.bmp")), QByteArrayView("BM")));
  }

  // A write killed half way leaves its new file behind; the next write of that target removes it,
  // and leaves alone the new file of a write still at work (another instance of the program) and
  // those of other targets.
  void leftoversOfAKilledWriteGo() {
    put(QStringLiteral("e.ini"), "old");
    const QString target = path(QStringLiteral("e.ini"));
    const pid_t pid = fork();
    QVERIFY(pid >= 0);
    if (pid == 0) {
      static_cast<void>(fileaccess::replace(target, [](const fileaccess::Put& p) {
        p(QByteArrayView("half"));
        ::raise(SIGKILL);
        return true;
      }));
      _exit(0);
    }
    int status = 0;
    QCOMPARE(waitpid(pid, &status, 0), pid);
    QVERIFY(WIFSIGNALED(status));
    QCOMPARE(files().size(), 2);
    QVERIFY(files().last().startsWith(QStringLiteral("e.ini.~new-")));
    QCOMPARE(bytesOf(target), QByteArray("old"));

    put(QStringLiteral("e.ini.~new-held"), "at work");
    const int held = ::open(QFile::encodeName(path(QStringLiteral("e.ini.~new-held"))).constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(held >= 0 && ::flock(held, LOCK_EX) == 0);
    put(QStringLiteral("f.ini.~new-abc"), "another target's");
    QVERIFY(fileaccess::replace(target, QByteArrayView("new")));
    ::close(held);
    QCOMPARE(bytesOf(target), QByteArray("new"));
    QCOMPARE(files(), (QStringList{QStringLiteral("e.ini"), QStringLiteral("e.ini.~new-held"), QStringLiteral("f.ini.~new-abc")}));
  }

  // A file the office's users share through its group stays theirs when one of them saves it: the
  // replacement keeps the file's group, and the other user saves it in turn.
  void aSharedFileKeepsItsGroup() {
    if (geteuid() != 0) QSKIP("only root can be two users of the office");
    put(QStringLiteral("Numerazione.ini"), "first");
    const QByteArray folder = QFile::encodeName(dir_.path()), file = QFile::encodeName(path(QStringLiteral("Numerazione.ini")));
    for (const auto& [name, mode] : {std::pair{folder, 0770}, {file, 0660}}) {
      QCOMPARE(::chown(name.constData(), 0, testing::kOfficeGroup), 0);
      QCOMPARE(::chmod(name.constData(), mode_t(mode)), 0);
    }
    if (!testing::officeUserReaches(testing::kFirstUser, folder.constData()))
      QSKIP("no other user can reach the temporary folder here");
    for (const auto& [user, bytes] : {std::pair{testing::kFirstUser, "second"}, {testing::kSecondUser, "third"}}) {
      QCOMPARE(testing::asOfficeUser(user, [&] { return fileaccess::replace(path(QStringLiteral("Numerazione.ini")), QByteArrayView(bytes)) ? 0 : 2; }), 0);
      QCOMPARE(bytesOf(path(QStringLiteral("Numerazione.ini"))), QByteArray(bytes));
      struct stat st {};
      QCOMPARE(::stat(file.constData(), &st), 0);
      QCOMPARE(st.st_gid, testing::kOfficeGroup);
      QCOMPARE(st.st_mode & 0777, 0660u);
    }
  }

  // A file the user made read-only is not replaced round its permissions.
  void readOnlyFileStays() {
    put(QStringLiteral("c.ini"), "kept");
    QVERIFY(QFile::setPermissions(path(QStringLiteral("c.ini")), QFile::ReadOwner));
    if (QFile f(path(QStringLiteral("c.ini"))); f.open(QIODevice::Append)) QSKIP("running with rights that ignore read-only files");
    QVERIFY(!fileaccess::replace(path(QStringLiteral("c.ini")), QByteArrayView("new")));
    QCOMPARE(bytesOf(path(QStringLiteral("c.ini"))), QByteArray("kept"));
    QCOMPARE(files(), QStringList{QStringLiteral("c.ini")});
  }

  // A full disk, whether the bytes come whole, in one piece or in many, and however little is
  // missing: the failure is returned, the old bytes stay, and the half-written new file is gone.
  void fullDisk_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("pieces");
    QTest::newRow("one byte too many") << 12 << 1;
    QTest::newRow("whole, small") << 100 << 0;
    QTest::newRow("many pieces") << 5000 << 50;
    QTest::newRow("larger than a buffer") << (1 << 20) << 3;
  }
  void fullDisk() {
    QFETCH(int, size);
    QFETCH(int, pieces);
    const QByteArray old("old bytes!");  // 10 bytes: the disk has room for 11
    put(QStringLiteral("d.xls"), old);
    const QByteArray fresh(size, 'n');
    const int result = testing::onFullDisk(old.size() + 1, [&] {
      if (pieces == 0) return fileaccess::replace(path(QStringLiteral("d.xls")), fresh);
      return fileaccess::replace(path(QStringLiteral("d.xls")), [&](const fileaccess::Put& p) {
        const qsizetype step = fresh.size() / pieces + 1;
        for (qsizetype at = 0; at < fresh.size(); at += step)
          if (!p(QByteArrayView(fresh).sliced(at, std::min(step, fresh.size() - at)))) return false;
        return true;
      });
    });
    QCOMPARE(result, 0);
    QCOMPARE(bytesOf(path(QStringLiteral("d.xls"))), old);
    QCOMPARE(files(), QStringList{QStringLiteral("d.xls")});
    // The same with room enough.
    QCOMPARE(testing::onFullDisk(size + 1, [&] { return fileaccess::replace(path(QStringLiteral("d.xls")), fresh); }), 1);
    QCOMPARE(bytesOf(path(QStringLiteral("d.xls"))), fresh);
  }
};

QTEST_GUILESS_MAIN(TestReplaceFile)
#include "test_replacefile.moc"
