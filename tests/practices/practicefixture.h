#pragma once
// What the practices tests share: a fresh program folder with the application's windows and the
// practices editor shown, practice records on disk, the card's controls by name, and the rows a
// printout must show.
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

#include <memory>

#include "common/forms.h"
#include "core/layouts/practice.h"
#include "core/record.h"
#include "testsupport.h"

namespace practicetest {

using Fields = QList<QPair<QString, QString>>;

inline QByteArray record(const Fields& fields) {
  Record r(practice::layout());
  for (const auto& [name, value] : fields) r.setText(name, value);
  return r.bytes();
}

inline void writePractices(const testing::ProgramFolder& folder, const QList<Fields>& practices) {
  QByteArray all;
  for (const Fields& p : practices) all += record(p);
  folder.write(practice::kFileName, all);
}

// The first of the patterns (regular expressions) that the text does not match; empty when it
// matches them all.
inline QString missingRow(const QString& text, const QStringList& patterns) {
  for (const QString& p : patterns)
    if (!text.contains(QRegularExpression(p))) return p;
  return QString();
}

class EditorTest : public QObject {
 protected:
  std::unique_ptr<testing::ProgramFolder> folder;
  std::unique_ptr<testing::Messages> messages;
  std::unique_ptr<testing::Shell> shell;
  std::unique_ptr<testing::App> app;
  QWidget* ed = nullptr;

  // From init(): the windows created as at start-up, the editor shown from the main menu.
  void start() {
    folder = std::make_unique<testing::ProgramFolder>();
    messages = std::make_unique<testing::Messages>();
    shell = std::make_unique<testing::Shell>();
    app = std::make_unique<testing::App>();
    ed = testing::App::window(QStringLiteral("frmPratica"));
    QVERIFY(ed);
    open();
  }
  void stop() {
    app.reset();
    shell.reset();
    messages.reset();
    folder.reset();
  }
  void open() {
    showAppForm(ed, testing::App::window(QStringLiteral("frmAvvio")));
    ed->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(ed));
  }

  QLineEdit* e(const char* n) { return testing::child<QLineEdit>(ed, n); }
  QComboBox* combo(const char* n) { return testing::child<QComboBox>(ed, n); }
  QString label(const char* n) { return testing::child<QLabel>(ed, n)->text(); }
  QString pos() { return label("lblPosizione"); }
  void click(const char* n) { testing::child<QAbstractButton>(ed, n)->click(); }
};

}  // namespace practicetest
