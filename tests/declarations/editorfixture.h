#pragma once
// What the self-certification tests share: a fresh program folder, the message and shell
// recorders, the application's windows on a fixed day, and the editor shown from the main menu.
#include <QApplication>
#include <QTest>
#include <memory>

#include "common/forms.h"
#include "core/clock.h"
#include "declarations/certificazioni.h"
#include "testsupport.h"

struct EditorFixture {
  std::unique_ptr<testing::ProgramFolder> folder;
  std::unique_ptr<testing::Messages> messages;
  std::unique_ptr<testing::Shell> shell;
  std::unique_ptr<testing::App> app;
  TfrmCertificazioni* ed = nullptr;

  static inline const QString kToday = QStringLiteral("05/03/2024");

  void start() {
    appclock::fixForTesting(QDateTime(QDate(2024, 3, 5), QTime(9, 30)));
    folder = std::make_unique<testing::ProgramFolder>();
    messages = std::make_unique<testing::Messages>();
    shell = std::make_unique<testing::Shell>();
    app = std::make_unique<testing::App>();
    ed = dynamic_cast<TfrmCertificazioni*>(testing::App::window(QStringLiteral("frmCertificazioni")));
    openEditor();
  }
  void stop() {
    app.reset();
    shell.reset();
    messages.reset();
    folder.reset();
    appclock::fixForTesting(QDateTime());
  }
  // As the main menu's tile does; the editor ends up the active window.
  bool openEditor() {
    showAppForm(ed, testing::App::window(QStringLiteral("frmAvvio")));
    QCoreApplication::processEvents();  // the menu's hiding settles before the editor is activated
    ed->activateWindow();
    return QTest::qWaitForWindowActive(ed);
  }
};
