/*
 * Tests passwordstore's check and change against a store file in a temporary program folder,
 * together with the Crypt scramble that an older store holds. The store keeps one value under
 * Accesso/Valore, either a hex scramble or an Argon2id hash string. check answers Match, Mismatch
 * or ReadError from that value. change verifies the old password, wants the new one typed twice
 * and writes a hash, so later checks and changes go through the hash. The tests also show that
 * typed text is trimmed and its ASCII letters uppercased, and that a missing store is never
 * created.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "core/crypt.h"
#include "core/inifile.h"
#include "core/passwordstore.h"
#include "core/programfolder.h"

#include <sys/stat.h>

using namespace passwordstore;

class TestPassword : public QObject {
  Q_OBJECT
  QTemporaryDir dir;
  QString store() const { return dir.filePath(kFileName); }
  // setStored writes the capitalised section and key, while stored reads them in lowercase, so
  // stored also depends on IniFile matching names whatever their case.
  void setStored(const QString& v) { QVERIFY(IniFile::write(store(), QStringLiteral("Accesso"), QStringLiteral("Valore"), v)); }
  QString stored() const { return IniFile::read(store(), QStringLiteral("accesso"), QStringLiteral("valore")); }

 private slots:
  void init() {
    programfolder::setPathForTesting(dir.path());
    // Each test starts with no store file.
    QFile::remove(store());
  }
  void cleanupTestCase() { programfolder::setPathForTesting(QString()); }

  void scramble() {
    QCOMPARE(Crypt::scrambleToHex(QStringLiteral("PERMESSOLIBERO")), QStringLiteral("1B6FDAEA1C21602DDD78226CB347"));
    QCOMPARE(*Crypt::unscrambleFromHex(QStringLiteral("1B6FDAEA1C21602DDD78226CB347")), QStringLiteral("PERMESSOLIBERO"));
    // Lowercase hex is accepted and a trailing odd digit is ignored.
    QCOMPARE(*Crypt::unscrambleFromHex(QStringLiteral("1b6fdaea1C21602DDD78226CB347F")), QStringLiteral("PERMESSOLIBERO"));
    // Text that is not hex gives an empty result rather than a string.
    QVERIFY(!Crypt::unscrambleFromHex(QStringLiteral("ZZ")));
    // scrambledValue trims and uppercases the typed text before scrambling, so it yields the same
    // hex as the uppercase word.
    QCOMPARE(scrambledValue(QStringLiteral(" permessolibero ")), QStringLiteral("1B6FDAEA1C21602DDD78226CB347"));
  }

  // The scramble is of the Windows-1252 bytes: "CAFF\xE8\x80" for the euro sign's byte 0x80.
  void scrambleOfCharactersPastAscii() {
    const QString typed = QStringLiteral("caff\u00e8\u20ac");
    QCOMPARE(scrambledValue(typed), QStringLiteral("086ED5CFE7AA"));
    // Unscrambling gives back the uppercased form, in which only the ASCII letters changed and è
    // and € stayed as they were.
    QCOMPARE(*Crypt::unscrambleFromHex(QStringLiteral("086ED5CFE7AA")), QStringLiteral("CAFF\u00e8\u20ac"));
    setStored(QStringLiteral("086ED5CFE7AA"));
    QCOMPARE(check(typed), Check::Match);
    // Only the last character differs, and its code page byte is not the euro's, so the check
    // fails.
    QCOMPARE(check(QStringLiteral("caff\u00e8\u00ac")), Check::Mismatch);
  }

  void checkAgainstScrambledStore() {
    setStored(QStringLiteral("1B6FDAEA1C21602DDD78226CB347"));
    QCOMPARE(check(QStringLiteral(" permessolibero ")), Check::Match);
    QCOMPARE(check(QStringLiteral("PermessoLibero")), Check::Match);
    // A space inside the password is kept, so this does not match.
    QCOMPARE(check(QStringLiteral("permesso libero")), Check::Mismatch);
    setStored(QStringLiteral("ZZ"));
    // A stored value that does not unscramble is a read error, not a mismatch.
    QCOMPARE(check(QStringLiteral("x")), Check::ReadError);
  }

  void missingStoreNeverMatchesAndIsNotCreated() {
    // With no store, every password mismatches and change reports the old one wrong.
    QCOMPARE(check(QStringLiteral("x")), Check::Mismatch);
    QCOMPARE(change(QStringLiteral("x"), QStringLiteral("a"), QStringLiteral("a")), Change::OldWrong);
    QVERIFY(!QFile::exists(store()));
  }

  // A hash the program would not have written (other algorithm, memory or time cost, lanes, or no
  // hash at all behind the prefix) is the store's read error, answered without computing it.
  void foreignHashParametersAreAReadError_data() {
    // Each row replaces the text from with to in a freshly written hash; an empty from makes the
    // whole value to, which is the bare prefix.
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("memory cost 2 GB") << "m=65536," << "m=2097152,";
    QTest::newRow("time cost 4294967295") << "t=2," << "t=4294967295,";
    QTest::newRow("four lanes") << "p=1$" << "p=4$";
    QTest::newRow("argon2i") << "$argon2id$" << "$argon2i$";
    QTest::newRow("older version") << "v=19" << "v=16";
    QTest::newRow("no salt nor hash") << "" << "$argon2id$v=19$m=65536,t=2,p=1$";
  }
  void foreignHashParametersAreAReadError() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    setStored(QStringLiteral("1B6FDAEA1C21602DDD78226CB347"));
    // Changing from the scramble produces a hash with the program's own parameters, which the test
    // then alters.
    QCOMPARE(change(QStringLiteral("permessolibero"), QStringLiteral("nuova"), QStringLiteral("nuova")), Change::Done);
    QString hash = stored();
    QVERIFY(hash.startsWith(QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$")));
    if (from.isEmpty()) {
      hash = to;
    } else {
      QVERIFY(hash.contains(from));
      hash.replace(hash.indexOf(from), from.size(), to);
    }
    setStored(hash);
    QCOMPARE(check(QStringLiteral("nuova")), Check::ReadError);
    // Even an empty password gets ReadError, so the answer does not depend on what is typed.
    QCOMPARE(check(QString()), Check::ReadError);
    QCOMPARE(change(QStringLiteral("nuova"), QStringLiteral("altra"), QStringLiteral("altra")), Change::Failed);
    // The failed change left the altered value as it was.
    QCOMPARE(stored(), hash);
  }

  // A store that is not a regular file is unreadable at once: a pipe would block the login.
  void storeThatIsNoRegularFile_data() {
    QTest::addColumn<bool>("pipe");
    QTest::newRow("pipe") << true;
    QTest::newRow("folder") << false;
  }
  void storeThatIsNoRegularFile() {
    QFETCH(bool, pipe);
    // mkfifo makes a named pipe at the store's path; the folder row makes a directory instead.
    if (pipe) QCOMPARE(mkfifo(QFile::encodeName(store()).constData(), 0600), 0);
    else QVERIFY(QDir(dir.path()).mkdir(kFileName));
    QCOMPARE(check(QStringLiteral("permessolibero")), Check::ReadError);
    QCOMPARE(change(QStringLiteral("permessolibero"), QStringLiteral("a"), QStringLiteral("a")), Change::Failed);
    // Neither failure replaced the pipe or folder with a file.
    QVERIFY(!QFileInfo(store()).isFile());
    // Only one of the two exists, so the file removal and the folder removal each clear one row's
    // leftover.
    QFile::remove(store());
    QDir(dir.path()).rmdir(kFileName);
  }

  void changeWritesAHash() {
    setStored(QStringLiteral("1B6FDAEA1C21602DDD78226CB347"));
    // A wrong old password is refused before the confirmation is looked at.
    QCOMPARE(change(QStringLiteral("sbagliata"), QStringLiteral("nuova"), QStringLiteral("nuova")), Change::OldWrong);
    // The confirmation is compared with its case, so "Nuova" against "nuova" is refused and the
    // store is left alone.
    QCOMPARE(change(QStringLiteral("permessolibero"), QStringLiteral("Nuova"), QStringLiteral("nuova")), Change::NotConfirmed);
    QCOMPARE(stored(), QStringLiteral("1B6FDAEA1C21602DDD78226CB347"));
    // Surrounding spaces are trimmed before the two entries are compared, so this pair is
    // accepted.
    QCOMPARE(change(QStringLiteral("permessolibero"), QStringLiteral(" Nuova\u0142 "), QStringLiteral("Nuova\u0142")), Change::Done);
    QVERIFY(isHash(stored()));
    // The hash does not hold the uppercased password in plain text.
    QVERIFY(!stored().contains(QStringLiteral("NUOVA")));
    QCOMPARE(check(QStringLiteral("nuova\u0142")), Check::Match);
    // check uppercases ASCII letters, so both cases match while ł stays as typed.
    QCOMPARE(check(QStringLiteral("NUOVA\u0142")), Check::Match);
    QCOMPARE(check(QStringLiteral("permessolibero")), Check::Mismatch);
    // The next change starts from the hash.
    QCOMPARE(change(QStringLiteral("nuova\u0142"), QStringLiteral("terza"), QStringLiteral("terza")), Change::Done);
    QCOMPARE(check(QStringLiteral("Terza")), Check::Match);
  }
};

QTEST_GUILESS_MAIN(TestPassword)
#include "test_password.moc"
