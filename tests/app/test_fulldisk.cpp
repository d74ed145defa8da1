// A full disk meets every writer of the program: each one reports the failure, and the file it was
// to replace keeps its bytes, with no half-written file left beside it. A link in the file's place
// is never written through.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include "app/manualbook.h"
#include "common/attachdialog.h"
#include "common/helpmanual.h"
#include "core/invoicesettings.h"
#include "core/passwordstore.h"
#include "core/xlsexport.h"
#include "fulldisk.h"
#include "invoices/logo.h"
#include "reports/pdfexport.h"
#include "testsupport.h"

namespace {

// Both spreadsheet writers take these two columns; the second is right-aligned, so the price cells
// they write line up on the right.
const QList<xlsexport::Column> kColumns{{QStringLiteral("Codice"), 100}, {QStringLiteral("Prezzo"), 80, xlsexport::Align::Right}};

}  // namespace

class TestFullDisk : public QObject {
  Q_OBJECT
  std::unique_ptr<testing::ProgramFolder> folder_;
  // Captures the messages the program shows. The logo writer reads it to tell success from
  // failure.
  std::unique_ptr<testing::Messages> messages_;
  // Lives for the whole test case, outside the program folder. It holds the attachment source and
  // the files the links point to.
  QTemporaryDir outside_;

  // Lists every entry, hidden and system ones included, sorted by name. A temporary file left
  // beside the target therefore changes the list and fails the comparison.
  QStringList entries(const QString& sub = QString()) const {
    return QDir(folder_->file(sub)).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                             QDir::Name);
  }

  // The writer at work on its file; true when it reported success.
  std::function<bool()> writer(const QString& name) {
    // Worked out for every name, but only the writers that are handed a path use it. The others
    // find their own file.
    const QString path = folder_->file(name);
    // The settings writer loads the current settings, changes one issuer field and saves, so
    // save() is what meets the full disk.
    if (name == QLatin1String("Numerazione.ini"))
      return [] {
        invoicesettings::Settings s;
        s.load();
        s.setIssuer(0, QStringLiteral("Studio Rossi e Associati"));
        return s.save();
      };
    if (name == QLatin1String("unins000.dll"))
      return [] {
        // Only Change::Done counts as success; any other outcome is a failure.
        return passwordstore::change(QStringLiteral("permessolibero"), QStringLiteral("nuova"), QStringLiteral("nuova")) ==
               passwordstore::Change::Done;
      };
    if (name == QLatin1String("Fatture.xls"))
      return [path] {
        // The whole sheet is built in memory first and then written in one go.
        return xlsexport::writeFile(path, xlsexport::build(QStringLiteral("Fatture"), kColumns, {{"A1", "1,00"}}));
      };
    if (name == QLatin1String("Tariffario_Servizi.xls"))
      return [path] {
        // The streamed writer asks for each cell as it goes: 1000 rows, a code in column 0 and a
        // price in every other column.
        const xlsexport::RowSource rows{1000, [](qsizetype, qsizetype c) {
                                          return xlsexport::Cell(c == 0 ? u"SERV" : u"12,50");
                                        }};
        return xlsexport::writeFile(path, QStringLiteral("Tariffario"), kColumns, rows);
      };
    if (name == QLatin1String("Fattura.pdf"))
      return [path] {
        report::Report r(QStringLiteral("Fattura"));
        r.objects.addText(QStringLiteral("txtNumero"), QRectF(10, 10, 80, 6), report::TextStyle(QStringLiteral("Arial"), 10),
                          QStringLiteral("Fattura Proforma n. 1"));
        return report::exportPdf(r, {QStringLiteral("Fattura"), {}, {}, {}}, path) == report::Outcome::Done;
      };
    if (name == QLatin1String("Logo.bmp"))
      return [this] {
        TfrmLogo dlg(nullptr);
        dlg.show();
        dlg.btnApplicaClick();
        // Success is judged only by no message having been shown. Whatever the click reports
        // directly is ignored.
        return messages_->seen.isEmpty();
      };
    if (name == QLatin1String("Documenti_Allegati/Contratto.pdf")) {
      // The source is written when writer() is called, not when act runs. Both calls of act in one
      // row therefore copy the same 4096 bytes.
      const QString source = outside_.filePath(QStringLiteral("Contratto.pdf"));
      QFile f(source);
      // If the source cannot be prepared, an empty function comes back, and the caller's
      // QVERIFY(act) fails.
      if (!f.open(QIODevice::WriteOnly) || f.write(QByteArray(4096, 'c')) != 4096) return {};
      f.close();
      return [source] {
        QLineEdit row;
        return CopyAttachment(nullptr, source, &row);
      };
    }
    if (name == QLatin1String("Guida.pdf")) return [path] { return helpmanual::writePdf(path, manualbook::pages()); };
    // Any name not listed gives an empty function, so a data row with a new file fails at
    // QVERIFY(act) instead of silently passing.
    return {};
  }

 private slots:
  void initTestCase() { QVERIFY(outside_.isValid()); }
  void init() {
    folder_ = std::make_unique<testing::ProgramFolder>();
    // Messages are caught afresh for each row, so the logo row sees only its own warnings.
    messages_ = std::make_unique<testing::Messages>();
  }
  void cleanup() {
    // Torn down in the reverse order of init().
    messages_.reset();
    folder_.reset();
  }

  // Each writer on a disk with room for one byte more than the file it replaces.
  void everyWriterKeepsTheOldFile_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("old");
    QTest::newRow("INI file") << "Numerazione.ini" << QByteArray("[Ditta Emittente]\r\nNome=Rossi\r\n");
    QTest::newRow("password store")
        << "unins000.dll"
        << ("[Accesso]\r\nValore=" + passwordstore::scrambledValue(QStringLiteral("permessolibero")).toLatin1() + "\r\n");
    QTest::newRow("export, whole") << "Fatture.xls" << QByteArray("<html>export di ieri</html>");
    QTest::newRow("export, streamed") << "Tariffario_Servizi.xls" << QByteArray("<html>export di ieri</html>");
    QTest::newRow("invoice PDF") << "Fattura.pdf" << QByteArray("%PDF-1.4 copia di ieri");
    QTest::newRow("logo") << "Logo.bmp" << QByteArray("BM logo di ieri");
    QTest::newRow("attached copy") << "Documenti_Allegati/Contratto.pdf" << QByteArray("copia di ieri");
    QTest::newRow("manual") << "Guida.pdf" << QByteArray("%PDF-1.4 guida di ieri");
  }
  void everyWriterKeepsTheOldFile() {
    QFETCH(QString, file);
    QFETCH(QByteArray, old);
    // A nested file needs its subfolder before the old copy can be written into it.
    if (file.contains(QLatin1Char('/'))) QVERIFY(QDir(folder_->path()).mkpath(file.section(QLatin1Char('/'), 0, 0)));
    folder_->write(file, old);
    const QString sub = file.contains(QLatin1Char('/')) ? file.section(QLatin1Char('/'), 0, 0) : QString();
    const QStringList before = entries(sub);
    const std::function<bool()> act = writer(file);
    QVERIFY(act);

    // The room is one byte more than the old file. For the INI row, 31 bytes of old content give a
    // limit of 32. The writer must report failure (0), and the next two checks require unchanged
    // bytes and an unchanged listing.
    QCOMPARE(testing::onFullDisk(old.size() + 1, act), 0);
    QCOMPARE(folder_->bytes(file), old);
    QCOMPARE(entries(sub), before);

    // With room the same writer replaces the file: the failure above was the disk's.
    QCOMPARE(testing::onFullDisk(64 << 20, act), 1);
    QVERIFY(folder_->bytes(file) != old);
    // The listing is still the same after success, so no temporary or backup file is left beside
    // the new file.
    QCOMPARE(entries(sub), before);
  }

  // Each writer on its file made a link to a file outside the program folder (anyone's): the
  // writer fails (the logo dialog with its warning), and the file outside, the link and the folder
  // stay as they were.
  void noWriterWritesThroughALink_data() { everyWriterKeepsTheOldFile_data(); }
  void noWriterWritesThroughALink() {
    QFETCH(QString, file);
    QFETCH(QByteArray, old);
    const QString sub = file.contains(QLatin1Char('/')) ? file.section(QLatin1Char('/'), 0, 0) : QString();
    if (!sub.isEmpty()) QVERIFY(QDir(folder_->path()).mkpath(sub));
    // Only the file name is kept, so the nested row links to theirs-Contratto.pdf directly in
    // outside_.
    const QString theirs = outside_.filePath(QStringLiteral("theirs-") + QFileInfo(file).fileName());
    QFile f(theirs);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(old) == old.size());
    f.close();
    // The link takes the place of the program's file and points outside the program folder.
    QVERIFY(QFile::link(theirs, folder_->file(file)));
    const QStringList before = entries(sub);
    const std::function<bool()> act = writer(file);
    QVERIFY(act);

    QVERIFY(!act());
    // f was closed after writing, so it is opened again to read back what the link points to.
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), old);
    // The link must still be a link. Replacing it with a regular file would also fail this check.
    QVERIFY(QFileInfo(folder_->file(file)).isSymLink());
    QCOMPARE(entries(sub), before);
    // Only the logo dialog shows a warning; the other writers are checked through their return
    // value alone.
    if (file == QLatin1String("Logo.bmp")) QCOMPARE(messages_->lastText(), kLogoNotSaved);
  }
};

QTEST_MAIN(TestFullDisk)
#include "test_fulldisk.moc"
