// Start-up, the password windows and the main menu, driven as a user would.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/forms.h"
#include "common/ui.h"
#include "core/inifile.h"
#include "core/passwordstore.h"
#include "fulldisk.h"
#include "testsupport.h"

using namespace testing;

// Each test builds its own Session through start(), and cleanup() drops it. folder and messages
// point into that session, so they are valid only from start() until the next cleanup().
class TestShell : public QObject {
  Q_OBJECT
  std::unique_ptr<Session> session;
  ProgramFolder* folder = nullptr;
  Messages* messages = nullptr;
  // Counts calls to the terminate handler that init() installs, so a test can see how many times
  // closing the menu or the exit tile would end the program.
  int terminations = 0;

  // Looks a window up by object name through App. tilesOpenAppsAndClosingReturns checks that each
  // lookup gives back the same instance.
  QWidget* w(const char* n) { return App::window(QLatin1String(n)); }
  // Collects the titles of the top-level widgets that are shown. The tests compare the result with
  // a one-title list, so any other window left visible makes them fail.
  QStringList visibleTopLevels() const {
    QStringList v;
    for (QWidget* t : QApplication::topLevelWidgets())
      if (t->isVisible()) v << t->windowTitle();
    return v;
  }
  // By default the store holds the scrambled form of the password the tests type. A null QString
  // skips writing the store entirely; startsOnThePasswordWindowOnly uses this to check that
  // start-up itself does not create it.
  void start(const QString& storedValue = passwordstore::scrambledValue(QStringLiteral("permessolibero"))) {
    // The windows are created later, by startWindows(), so the store written just below is already
    // on disk when they come up.
    session = std::make_unique<Session>(Session::Windows::Later);
    folder = &session->folder;
    messages = &session->messages;
    if (!storedValue.isNull())
      QVERIFY(IniFile::write(folder->file(QStringLiteral("unins000.dll")), QStringLiteral("Accesso"),
                             QStringLiteral("Valore"), storedValue));
    session->startWindows();
    w("frmPassword")->show();
  }
  // Clears the field first, so earlier typing or a rejected attempt does not prefix the new text.
  // It then submits with Return instead of the OK button.
  void typePassword(const QString& p) {
    auto* e = child<QLineEdit>(w("frmPassword"), "txtPassword");
    e->setFocus();
    e->clear();
    QTest::keyClicks(e, p);
    QTest::keyClick(e, Qt::Key_Return);
  }

 private slots:
  // The handler is installed fresh for each test and removed in cleanup(), so counts never carry
  // over from one test to the next.
  void init() {
    terminations = 0;
    setTerminateHandlerForTesting([this] { ++terminations; });
  }
  void cleanup() {
    session.reset();
    setTerminateHandlerForTesting(nullptr);
  }

  // With no store written, start-up leaves only the password window visible. The other windows
  // already exist but are hidden, the documents archive is created empty, and no store file
  // appears.
  void startsOnThePasswordWindowOnly() {
    start(QString());
    QCOMPARE(visibleTopLevels(), QStringList{QStringLiteral(" Corvalis - Autenticazione")});
    QVERIFY(w("frmAvvio") && w("frmAnagrafica") && w("frmFatture"));
    QVERIFY(folder->exists(QStringLiteral("Archivio_Documenti.pro")));
    QCOMPARE(folder->bytes(QStringLiteral("Archivio_Documenti.pro")).size(), 0);
    QVERIFY(!folder->exists(QStringLiteral("unins000.dll")));
  }

  // Blanks keep OK disabled, and Enter in a blank field shows no message. The right password
  // wrapped in spaces is still accepted, and the menu becomes the only visible window.
  void rightPasswordOpensTheMenu() {
    start();
    auto* ok = child<QPushButton>(w("frmPassword"), "cmdOK");
    QVERIFY(!ok->isEnabled());
    auto* e = child<QLineEdit>(w("frmPassword"), "txtPassword");
    QTest::keyClicks(e, QStringLiteral("   "));
    QVERIFY(!ok->isEnabled());
    QTest::keyClick(e, Qt::Key_Return);  // Enter in a blank field does nothing
    QVERIFY(messages->seen.isEmpty());
    typePassword(QStringLiteral(" permessolibero "));
    QVERIFY(messages->seen.isEmpty());
    QCOMPARE(visibleTopLevels(), QStringList{QStringLiteral(" Corvalis")});
  }

  // Two cases in one test. The cleanup() and start() in the middle give the second case a fresh
  // session whose store holds "ZZ". Even the right password then gives the read error, and the
  // password window stays open.
  void wrongPasswordAndUnreadableStore() {
    start();
    typePassword(QStringLiteral("permesso"));
    QCOMPARE(messages->seen.size(), 1);
    QCOMPARE(messages->seen[0].kind, msg::Kind::Plain);
    QCOMPARE(messages->seen[0].text, QStringLiteral("Attenzione: password errata."));
    // A rejected password empties the field for the next attempt.
    QCOMPARE(child<QLineEdit>(w("frmPassword"), "txtPassword")->text(), QString());
    cleanup();
    start(QStringLiteral("ZZ"));
    typePassword(QStringLiteral("permessolibero"));
    QCOMPARE(messages->lastText(),
             QStringLiteral("Attenzione: si \u00e8 verificato un errore durante la procedura di lettura della password. "
                            "Si consiglia di reinstallare il software."));
    QVERIFY(w("frmPassword")->isVisible());
  }

  void changePassword() {
    start();
    QTest::mouseClick(child<QPushButton>(w("frmPassword"), "btnCambiaPassword"), Qt::LeftButton);
    QWidget* c = w("frmCambiaPassword");
    QVERIFY(c->isVisible() && !w("frmPassword")->isVisible());
    auto* old = child<QLineEdit>(c, "txtPasswordOld");
    auto* neu = child<QLineEdit>(c, "txtPasswordNew");
    auto* conf = child<QLineEdit>(c, "txtConferma");
    c->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(c));
    // Enter runs along old -> new -> confirmation -> old, never OK.
    QCOMPARE(QApplication::focusWidget(), old);
    QTest::keyClick(old, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), neu);
    QTest::keyClick(neu, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), conf);
    QTest::keyClick(conf, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), old);

    // The confirmation differs from the new password only in letter case and is rejected, so this
    // comparison is case-sensitive. Both new fields are emptied, while the old field keeps its
    // text and is reused at the second OK.
    old->setText(QStringLiteral("permessolibero"));
    neu->setText(QStringLiteral("Segreto"));
    conf->setText(QStringLiteral("segreto"));
    QTest::mouseClick(child<QPushButton>(c, "cmdOK"), Qt::LeftButton);
    QCOMPARE(messages->lastText(), QStringLiteral("Attenzione: la nuova password non \u00e8 stata confermata correttamente. "
                                                  "E' necessario reinserire entrambi i valori."));
    QCOMPARE(neu->text(), QString());
    QCOMPARE(conf->text(), QString());

    neu->setText(QStringLiteral("Segreto"));
    conf->setText(QStringLiteral("Segreto"));
    QTest::mouseClick(child<QPushButton>(c, "cmdOK"), Qt::LeftButton);
    QCOMPARE(messages->lastText(), QStringLiteral("Modifica della password completata con successo."));
    QVERIFY(!c->isVisible());
    QVERIFY(w("frmPassword")->isVisible());
    // After a change the store holds a hash, no longer the scrambled value that start() wrote.
    const QString stored = IniFile::read(folder->file(QStringLiteral("unins000.dll")), QStringLiteral("Accesso"), QStringLiteral("Valore"));
    QVERIFY(passwordstore::isHash(stored));

    // The old password now fails. "SEGRETO" still opens the menu although "Segreto" was stored, so
    // the login comparison ignores case, unlike the confirmation check.
    typePassword(QStringLiteral("permessolibero"));
    QCOMPARE(messages->lastText(), QStringLiteral("Attenzione: password errata."));
    typePassword(QStringLiteral("SEGRETO"));
    QVERIFY(w("frmAvvio")->isVisible());

    // Opening the window again starts from three empty fields.
    old->setText(QStringLiteral("x"));
    c->show();
    QCOMPARE(old->text(), QString());
  }

  // A change of password that cannot reach the disk: the error, never the success, the window
  // stays open and the store keeps its bytes, so the old password still opens the menu.
  void changeOnFullDiskKeepsTheOldPassword() {
    start();
    const QString store = QStringLiteral("unins000.dll");
    const QByteArray before = folder->bytes(store);
    // Snapshot of every entry in the folder, hidden ones included. The check after the failure
    // therefore also catches any file the change left behind.
    const QStringList files = QDir(folder->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    QTest::mouseClick(child<QPushButton>(w("frmPassword"), "btnCambiaPassword"), Qt::LeftButton);
    QWidget* c = w("frmCambiaPassword");
    child<QLineEdit>(c, "txtPasswordOld")->setText(QStringLiteral("permessolibero"));
    child<QLineEdit>(c, "txtPasswordNew")->setText(QStringLiteral("Segreto"));
    child<QLineEdit>(c, "txtConferma")->setText(QStringLiteral("Segreto"));
    {
      // The FullDisk scope closes before the checks, so only the OK click runs against the limited
      // disk. The limit is taken from the store's current size.
      FullDisk disk(before.size() + 1);
      QVERIFY(disk.active());
      QTest::mouseClick(child<QPushButton>(c, "cmdOK"), Qt::LeftButton);
    }
    QCOMPARE(messages->seen.size(), 1);
    QCOMPARE(messages->lastText(),
             QStringLiteral("Attenzione: si \u00e8 verificato un errore durante la procedura di modifica della password. "
                            "Si consiglia di reinstallare il software."));
    QVERIFY(c->isVisible());
    QCOMPARE(folder->bytes(store), before);
    QCOMPARE(QDir(folder->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), files);

    // Leaving the change window returns to the password window, where the unchanged store still
    // accepts the old password.
    QTest::mouseClick(child<QPushButton>(c, "cmdEsci"), Qt::LeftButton);
    typePassword(QStringLiteral("permessolibero"));
    QVERIFY(w("frmAvvio")->isVisible());
  }

  // Each tile gets a right click first, which must not open its app. The left click must show the
  // target maximised and hide the menu. Closing the target must bring the menu back.
  void tilesOpenAppsAndClosingReturns() {
    start();
    typePassword(QStringLiteral("permessolibero"));
    QWidget* menu = w("frmAvvio");
    const QList<QPair<const char*, const char*>> tiles = {
        {"imgClienti", "frmAnagrafica"},      {"btnPratiche", "frmPratica"},   {"imgDocumenti", "frmAltri"},
        {"btnAutocertificazioni", "frmCertificazioni"}, {"imgAgenda", "frmAgenda"}, {"btnRiepiloghi", "frmMenuRiepCosti"},
        {"imgTariffario", "frmListino_Prezzi"}, {"btnFatture", "frmMenuFatture"}};
    for (const auto& [tile, target] : tiles) {
      QWidget* t = child<QWidget>(menu, tile);
      QTest::mouseClick(t, Qt::RightButton, {}, t->rect().center());  // not a click
      QVERIFY2(!w(target)->isVisible(), target);
      QTest::mouseClick(t, Qt::LeftButton, {}, t->rect().center());
      QVERIFY2(w(target)->isVisible(), target);
      QVERIFY(!menu->isVisible());
      QVERIFY(w(target)->isMaximized());
      w(target)->close();
      QVERIFY(!w(target)->isVisible());
      QVERIFY(menu->isVisible());
      QCOMPARE(App::window(QLatin1String(target)), w(target));  // the same instance every time
    }
    // A window closed while minimised (from the taskbar) comes back maximised, not minimised.
    QWidget* agenda = child<QWidget>(menu, "imgAgenda");
    QTest::mouseClick(agenda, Qt::LeftButton, {}, agenda->rect().center());
    w("frmAgenda")->setWindowState(w("frmAgenda")->windowState() | Qt::WindowMinimized);
    w("frmAgenda")->close();
    QTest::mouseClick(agenda, Qt::LeftButton, {}, agenda->rect().center());
    QVERIFY(!w("frmAgenda")->isMinimized());
    QVERIFY(w("frmAgenda")->isMaximized());
    w("frmAgenda")->close();
    // Closing an app window never counts as ending the program, but closing the menu does, once.
    // Right and middle clicks on the exit tile add nothing. A left click ends the program a second
    // time.
    QCOMPARE(terminations, 0);
    menu->close();
    QCOMPARE(terminations, 1);
    QTest::mouseClick(child<QWidget>(menu, "imgEsci"), Qt::RightButton);
    QTest::mouseClick(child<QWidget>(menu, "imgEsci"), Qt::MiddleButton);
    QCOMPARE(terminations, 1);
    QTest::mouseClick(child<QWidget>(menu, "imgEsci"), Qt::LeftButton);
    QCOMPARE(terminations, 2);
  }
};

QTEST_MAIN(TestShell)
#include "test_shell.moc"
