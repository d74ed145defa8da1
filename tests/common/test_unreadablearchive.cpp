// An archive that cannot be read is never shown as an empty one: every export and flagged list of
// the editors says so in a plain box and closes, and the last export file stays as it was.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <sys/stat.h>
#include <unistd.h>

#include <memory>

#include "common/forms.h"
#include "testsupport.h"

using namespace testing;

class TestUnreadableArchive : public QObject {
  Q_OBJECT
  std::unique_ptr<AppSession> session;

 private slots:
  void init() { session = std::make_unique<AppSession>(); }
  void cleanup() { session.reset(); }

  void exportsAndListsSayItAndClose_data() {
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("archive");
    QTest::addColumn<QString>("exportFile");  // empty for a flagged list
    QTest::addColumn<QString>("damage");
    struct Window {
      const char* editor;
      const char* command;
      const char* archive;
      const char* exportFile;
    };
    const Window windows[] = {
        {"frmAnagrafica", "cmdEsporta", "Anagrafica.pro", "Anagrafica.xls"},
        {"frmAnagrafica", "cmdQuestioni", "Anagrafica.pro", ""},
        {"frmPratica", "cmdExcel", "Pratiche.pro", "Pratiche.xls"},
        {"frmPratica", "cmdUrgente", "Pratiche.pro", ""},
        {"frmAltri", "cmdEsporta", "Archivio_Documenti.pro", "Altri_Documenti.xls"},
        {"frmAltri", "cmdDaCompletare", "Archivio_Documenti.pro", ""},
        {"frmCertificazioni", "cmdEsporta", "Archivio_Autocertificazioni.pro", "Archivio_Autocertificazioni.xls"},
        {"frmCertificazioni", "cmdDaConsegnare", "Archivio_Autocertificazioni.pro", ""},
    };
    for (const Window& w : windows)
      for (const char* damage : {"folder", "mode 0000", "broken link", "pipe"})
        QTest::addRow("%s %s, %s", w.editor, w.command, damage)
            << w.editor << w.command << w.archive << w.exportFile << damage;
  }
  void exportsAndListsSayItAndClose() {
    QFETCH(QString, editor);
    QFETCH(QString, command);
    QFETCH(QString, archive);
    QFETCH(QString, exportFile);
    QFETCH(QString, damage);
    const ProgramFolder* folder = &session->folder;
    const QList<Message>& seen = session->messages.seen;
    const QString path = folder->file(archive);
    QFile::remove(path);  // the documents archive is created at start-up
    if (damage == QLatin1String("folder")) {
      QVERIFY(QDir(folder->path()).mkdir(archive));
    } else if (damage == QLatin1String("mode 0000")) {
      if (geteuid() == 0) QSKIP("root reads any file");
      folder->write(archive, QByteArray(20000, 'x'));
      QVERIFY(QFile::setPermissions(path, {}));
    } else if (damage == QLatin1String("broken link")) {
      QVERIFY(QFile::link(folder->file(QStringLiteral("gone.pro")), path));
    } else {
      QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }
    if (!exportFile.isEmpty()) folder->write(exportFile, "PREVIOUS EXPORT");

    QWidget* ed = App::window(editor);
    QVERIFY(ed);
    showAppForm(ed, App::window(QStringLiteral("frmAvvio")));
    ed->activateWindow();
    // A window that stayed open is closed after a while, so a failure cannot hang the test.
    bool stayedOpen = false;
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [&] {
      if (QWidget* m = QApplication::activeModalWidget()) {
        stayedOpen = true;
        m->close();
      }
    });
    guard.start(5000);
    child<QToolButton>(ed, command.toLatin1().constData())->click();
    guard.stop();

    QVERIFY(!stayedOpen);
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].kind, msg::Kind::Plain);
    QCOMPARE(seen[0].text, msg::kAccessError);
    QVERIFY(!QApplication::activeModalWidget());
    if (!exportFile.isEmpty()) QCOMPARE(folder->bytes(exportFile), QByteArray("PREVIOUS EXPORT"));
    // Nothing was made or emptied in the archive's place, nor behind the broken link.
    if (damage == QLatin1String("mode 0000")) {
      QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
      QCOMPARE(folder->bytes(archive), QByteArray(20000, 'x'));
    } else {
      QVERIFY(!QFileInfo(path).isFile());
    }
    QVERIFY(!folder->exists(QStringLiteral("gone.pro")));
  }
};

QTEST_MAIN(TestUnreadableArchive)
#include "test_unreadablearchive.moc"
