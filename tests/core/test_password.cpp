#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "core/crypt.h"
#include "core/inifile.h"
#include "core/passwordstore.h"
#include "core/programfolder.h"

using namespace passwordstore;

class TestPassword : public QObject {
  Q_OBJECT
  QTemporaryDir dir;
  QString store() const { return dir.filePath(kFileName); }
  void setStored(const QString& v) { QVERIFY(IniFile::write(store(), QStringLiteral("Accesso"), QStringLiteral("Valore"), v)); }
  QString stored() const { return IniFile::read(store(), QStringLiteral("accesso"), QStringLiteral("valore")); }

 private slots:
  void init() {
    programfolder::setPathForTesting(dir.path());
    QFile::remove(store());
  }
  void cleanupTestCase() { programfolder::setPathForTesting(QString()); }

  void scramble() {
    QCOMPARE(Crypt::scrambleToHex(QStringLiteral("PERMESSOLIBERO")), QStringLiteral("1B6FDAEA1C21602DDD78226CB347"));
    QCOMPARE(*Crypt::unscrambleFromHex(QStringLiteral("1B6FDAEA1C21602DDD78226CB347")), QStringLiteral("PERMESSOLIBERO"));
    QCOMPARE(*Crypt::unscrambleFromHex(QStringLiteral("1b6fdaea1C21602DDD78226CB347F")), QStringLiteral("PERMESSOLIBERO"));
    QVERIFY(!Crypt::unscrambleFromHex(QStringLiteral("ZZ")));
    QCOMPARE(scrambledValue(QStringLiteral(" permessolibero ")), QStringLiteral("1B6FDAEA1C21602DDD78226CB347"));
  }

  void checkAgainstScrambledStore() {
    setStored(QStringLiteral("1B6FDAEA1C21602DDD78226CB347"));
    QCOMPARE(check(QStringLiteral(" permessolibero ")), Check::Match);
    QCOMPARE(check(QStringLiteral("PermessoLibero")), Check::Match);
    QCOMPARE(check(QStringLiteral("permesso libero")), Check::Mismatch);
    setStored(QStringLiteral("ZZ"));
    QCOMPARE(check(QStringLiteral("x")), Check::ReadError);
  }

  void missingStoreNeverMatchesAndIsNotCreated() {
    QCOMPARE(check(QStringLiteral("x")), Check::Mismatch);
    QCOMPARE(change(QStringLiteral("x"), QStringLiteral("a"), QStringLiteral("a")), Change::OldWrong);
    QVERIFY(!QFile::exists(store()));
  }

  void changeWritesAHash() {
    setStored(QStringLiteral("1B6FDAEA1C21602DDD78226CB347"));
    QCOMPARE(change(QStringLiteral("sbagliata"), QStringLiteral("nuova"), QStringLiteral("nuova")), Change::OldWrong);
    QCOMPARE(change(QStringLiteral("permessolibero"), QStringLiteral("Nuova"), QStringLiteral("nuova")), Change::NotConfirmed);
    QCOMPARE(stored(), QStringLiteral("1B6FDAEA1C21602DDD78226CB347"));
    QCOMPARE(change(QStringLiteral("permessolibero"), QStringLiteral(" Nuova\u0142 "), QStringLiteral("Nuova\u0142")), Change::Done);
    QVERIFY(isHash(stored()));
    QVERIFY(!stored().contains(QStringLiteral("NUOVA")));
    QCOMPARE(check(QStringLiteral("nuova\u0142")), Check::Match);
    QCOMPARE(check(QStringLiteral("NUOVA\u0142")), Check::Match);
    QCOMPARE(check(QStringLiteral("permessolibero")), Check::Mismatch);
    // The next change starts from the hash.
    QCOMPARE(change(QStringLiteral("nuova\u0142"), QStringLiteral("terza"), QStringLiteral("terza")), Change::Done);
    QCOMPARE(check(QStringLiteral("Terza")), Check::Match);
  }
};

QTEST_GUILESS_MAIN(TestPassword)
#include "test_password.moc"
