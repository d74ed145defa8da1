#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

#include "core/archive.h"
#include "core/inifile.h"
#include "core/layouts/client.h"
#include "core/programfolder.h"
#include "core/record.h"

class TestArchive : public QObject {
  Q_OBJECT
  QTemporaryDir dir;
  QString path(const QString& n) const { return dir.filePath(n); }

 private slots:
  void init() { programfolder::setPathForTesting(dir.path()); }
  void cleanup() {
    programfolder::setPathForTesting(QString());
    QDir d(dir.path());
    for (const QString& e : d.entryList(QDir::NoDotAndDotDot | QDir::AllEntries)) {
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

  void countsWholeRecordsAndAppends() {
    const int s = client::kLayout.size();
    QFile f(path(client::kFileName));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(9577, 'a'));  // two records and a half
    f.close();
    ArchiveFile a;
    QVERIFY(a.open(client::kFileName, s));
    QCOMPARE(a.count(), 2);
    Record r(client::layout());
    r.setText(QStringLiteral("Nome"), QStringLiteral("Verdi"));
    QVERIFY(a.write(a.count() + 1, r.bytes()));
    a.close();
    QCOMPARE(QFileInfo(path(client::kFileName)).size(), 11493);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll().mid(7662, 6), QByteArray("\x05Verdi"));
  }

  void missingArchiveIsCreatedEmpty() {
    QVERIFY(forEachRecord(client::kFileName, client::kLayout.size(), [](int, const QByteArray&) {}));
    QVERIFY(QFile::exists(path(client::kFileName)));
    QCOMPARE(QFileInfo(path(client::kFileName)).size(), 0);
    ArchiveFile a;
    QVERIFY(a.open(client::kFileName, client::kLayout.size()));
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
    QVERIFY(!a.open(QStringLiteral("Pratiche.pro"), 5075));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("keep"));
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
};

QTEST_GUILESS_MAIN(TestArchive)
#include "test_archive.moc"
