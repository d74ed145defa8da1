#pragma once
// The application's windows in a fresh program folder with the invoice editor shown on a year, as
// the invoice menu shows it.
#include <QApplication>
#include <QLineEdit>
#include <QtTest>

#include "invoices/fatture.h"
#include "testsupport.h"

struct EditorSession {
  testing::Session session;
  testing::ProgramFolder& folder = session.folder;
  testing::Messages& messages = session.messages;
  TfrmFatture* ed = dynamic_cast<TfrmFatture*>(testing::App::window(QStringLiteral("frmFatture")));

  bool open(const QString& year = QStringLiteral("2025")) {
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    ed->openYear(folder.file(year + QStringLiteral(".fat")), year);
    ed->show();
    ed->activateWindow();
    return QTest::qWaitForWindowActive(ed);
  }
  QLineEdit* edit(const char* name) const { return testing::child<QLineEdit>(ed, name); }
  QString text(const char* name) const { return ui::textOf(testing::child<QWidget>(ed, name)); }
  void click(const char* name) const { QTest::mouseClick(testing::child<QWidget>(ed, name), Qt::LeftButton); }
  // Clicks `command` and hands the modal window it opens to `act`, which must close it; false when
  // no window opened.
  bool onWindowOf(const char* command, const std::function<void(QWidget*)>& act) const {
    bool opened = false;
    const auto answer = testing::onNextModal((QByteArray("the window of ") + command).constData(), [&](QWidget* w) {
      opened = true;
      act(w);
    });
    click(command);
    return opened;
  }
};
