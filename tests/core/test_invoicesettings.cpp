/*
 * Checks that invoicesettings::Settings loads and saves the numbering and issuer sections of its
 * file, comparing the exact bytes on disk. init points programfolder at a temporary folder and
 * cleanup empties it, so load starts from a missing file unless a test writes one first. The tests
 * fix three rules. Issuer keys are written in a fixed order with CRLF endings and single-byte
 * characters. Section and key names match whatever their case, and unrelated lines survive a save.
 * A failed or partial read leaves the settings unable to save.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "core/inifile.h"
#include "core/invoicesettings.h"
#include "core/programfolder.h"

#include "../support/brokenreads.h"

// Numerazione.ini: the numbering keys and the issuer section, in bytes.
class TestInvoiceSettings : public QObject {
  Q_OBJECT
  QTemporaryDir dir;
  // The file inside the temporary folder, the same place init makes programfolder point at.
  QString path() const { return dir.filePath(invoicesettings::kFileName); }
  // A missing file reads as empty bytes, so it compares equal to an empty file.
  QByteArray bytes() const {
    QFile f(path());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  void write(const QByteArray& b) const {
    QFile f(path());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(b);
  }

 private slots:
  void init() { programfolder::setPathForTesting(dir.path()); }
  // QFile::remove cannot delete a folder, and unreadableFileIsNeverSavedOver puts a folder at this
  // path, so both removals are needed.
  void cleanup() {
    QFile::remove(path());
    QDir(path()).removeRecursively();
    programfolder::setPathForTesting(QString());
  }

  void issuerKeysInOrder() {
    invoicesettings::Settings s;
    QVERIFY(s.load());
    // All 13 issuer fields are set, index 0 to a value and the rest to empty; index 8 is then
    // overwritten.
    for (int i = 0; i < 13; ++i) s.setIssuer(i, i == 0 ? QStringLiteral("ACME") : QString());
    s.setIssuer(8, QStringLiteral("S\u00ec"));
    QVERIFY(s.save());
    // Empty fields still get a key line, index 8 lands on the ninth key "Campo Libero 2", and the
    // accented letter is stored as the single byte 0xEC.
    QCOMPARE(bytes(), QByteArray("[Ditta Emittente]\r\nNome=ACME\r\nIndirizzo=\r\nCAP=\r\nComune=\r\nProvincia=\r\n"
                                 "Partita IVA=\r\nCodice Fiscale=\r\nCampo Libero 1=\r\nCampo Libero 2=S\xEC\r\n"
                                 "Pagamento=\r\nBanca Appoggio=\r\nIban=\r\nAliquota Iva=\r\n"));
    // A fresh object rereads the file, showing that the byte decodes back to the same character.
    invoicesettings::Settings back;
    QVERIFY(back.load());
    QCOMPARE(back.issuer(0), QStringLiteral("ACME"));
    QCOMPARE(back.issuer(8), QStringLiteral("S\u00ec"));
  }

  void numberingFoundWhateverTheCase() {
    // The wanted section comes after another one, and its section and key names are in different
    // case from the constants.
    write("[Altro]\r\nx=1\r\n[numerazione fatture]\r\nINIZIO=7\r\nindicazione anno solare=S\xEC\r\n");
    invoicesettings::Settings s;
    QVERIFY(s.load());
    QCOMPARE(s.start(), QStringLiteral("7"));
    QCOMPARE(s.yearSuffix(), QStringLiteral("S\u00ec"));
    // Changing one key keeps every other line.
    s.setValue(invoicesettings::kNumbering, invoicesettings::kStart, QStringLiteral("9"));
    QVERIFY(s.save());
    // The other section, the untouched key and the original case of the names come back byte for
    // byte; only the value after INIZIO changed.
    QCOMPARE(bytes(), QByteArray("[Altro]\r\nx=1\r\n[numerazione fatture]\r\nINIZIO=9\r\nindicazione anno solare=S\xEC\r\n"));
  }

  // A missing file is a successful load with empty values, and loading does not create it.
  void missingFileReadsEmpty() {
    invoicesettings::Settings s;
    QVERIFY(s.load());
    QCOMPARE(s.start(), QString());
    QCOMPARE(s.issuer(12), QString());
    QVERIFY(!QFile::exists(path()));
  }

  void unreadableFileIsNeverSavedOver() {
    QVERIFY(QDir(dir.path()).mkdir(invoicesettings::kFileName));  // exists, cannot be read as a file
    invoicesettings::Settings s;
    // load fails and readable stays false, and after that save refuses even a changed value, so
    // the folder is never replaced by a file.
    QVERIFY(!s.load());
    QVERIFY(!s.readable());
    s.setIssuer(0, QStringLiteral("ACME"));
    QVERIFY(!s.save());
    QVERIFY(QFileInfo(path()).isDir());
  }

  // A read that breaks off part-way hands back what came: the part is never taken for the file,
  // nor saved over it (the numbering cut to "Inizio=12", the issuer block emptied).
  void aReadThatBreaksOffIsNeverSavedOver_data() {
    // How many bytes the broken read delivers; -1 stands for all but the last byte.
    QTest::addColumn<int>("arrives");
    QTest::newRow("nothing") << 0;
    QTest::newRow("within the numbering") << 34;
    QTest::newRow("all but the last byte") << -1;
  }
  void aReadThatBreaksOffIsNeverSavedOver() {
    QFETCH(int, arrives);
    const QByteArray before("[Numerazione Fatture]\r\nInizio=1250\r\nIndicazione Anno Solare=S\xEC\r\n"
                            "[Ditta Emittente]\r\nNome=Studio Rossi\r\nIban=IT60X0542811101000000123456\r\n");
    write(before);
    invoicesettings::Settings s;
    {
      // Reads break off only while this object lives; after the block the same file reads whole
      // again.
      const testing::BrokenReads broken(arrives);
      QVERIFY(!s.load());
      QVERIFY(!s.readable());
      s.setIssuer(0, QStringLiteral("ACME"));
      QVERIFY(!s.save());
      // Under a broken read IniFile also refuses to write and answers the default rather than a
      // partial value.
      QVERIFY(!IniFile::write(path(), QStringLiteral("Ditta Emittente"), QStringLiteral("Nome"), QStringLiteral("ACME")));
      QCOMPARE(IniFile::read(path(), QStringLiteral("Numerazione Fatture"), QStringLiteral("Inizio"), QStringLiteral("none")),
               QStringLiteral("none"));
    }
    // Every refused save left the original bytes in place.
    QCOMPARE(bytes(), before);
    QVERIFY(s.load());  // whole again
    QCOMPARE(s.start(), QStringLiteral("1250"));
  }
};

QTEST_GUILESS_MAIN(TestInvoiceSettings)
#include "test_invoicesettings.moc"
