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

struct EditorFixture : testing::EditorSession<TfrmCertificazioni> {
  static inline const QString kToday = QStringLiteral("05/03/2024");

  void start() {
    appclock::fixForTesting(QDateTime(QDate(2024, 3, 5), QTime(9, 30)));
    startSession(QStringLiteral("frmCertificazioni"));
    openEditor();
  }
  void stop() {
    stopSession();
    appclock::fixForTesting(QDateTime());
  }
  // As the main menu's tile does; the editor ends up the active window.
  bool openEditor() { return testing::Session::open(QStringLiteral("frmCertificazioni")); }
};
