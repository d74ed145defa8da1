#pragma once
// What the window and core tests share: a fresh program folder, the test doubles of the message
// boxes and the shell opener, the application's windows, and a way to answer modal dialogs.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <functional>
#include <optional>

#include "platform/messages.h"

class QWidget;

namespace testing {

// A temporary program folder for the length of a test.
class ProgramFolder {
 public:
  ProgramFolder();
  ~ProgramFolder();
  QString path() const { return dir_.path(); }
  QString file(const QString& name) const;
  QByteArray bytes(const QString& name) const;  // empty when missing
  void write(const QString& name, const QByteArray& bytes) const;
  bool exists(const QString& name) const;

 private:
  QTemporaryDir dir_;
};

// Records message boxes instead of showing them; questions get `answer`.
struct Message {
  msg::Kind kind;
  QString text;
};
class Messages {
 public:
  Messages();
  ~Messages();
  QList<Message> seen;
  bool answer = true;
  QString lastText() const { return seen.isEmpty() ? QString() : seen.last().text; }
  void clear() { seen.clear(); }
};

// Answers input queries instead of showing them: records each one with the text it was pre-filled
// with, then types `typed` over it (when set) and presses OK, or Cancel when `ok` is false.
struct Query {
  QString caption;
  QString prompt;
  QString prefilled;
};
class Queries {
 public:
  Queries();
  ~Queries();
  QList<Query> seen;
  std::optional<QString> typed;
  bool ok = true;
};

// Records what the shell opener is asked to open.
class Shell {
 public:
  Shell();
  ~Shell();
  QList<QUrl> opened;
};

// The application's long-lived windows, created as at start-up in the program folder given.
class App {
 public:
  App();
  ~App();
  static QWidget* window(const QString& name);
};

// What a window test starts from: a fresh program folder, the recorders, and the application's
// windows created in that folder (and destroyed before it goes).
struct AppSession {
  ProgramFolder folder;
  Messages messages;
  Shell shell;
  App app;
};

// Runs `act` on the next modal dialog that opens (polling, up to timeoutMs) — arm it before the
// action that opens the dialog. `act` must close the dialog.
void onNextModal(std::function<void(QWidget*)> act, int timeoutMs = 5000);

// The names of the controls that take the focus pressing Enter from `first`, `steps` times (first
// included): the card's Enter chain as a user walks it.
QStringList enterChain(QWidget* first, int steps);
// The names along the tab order from `first` over the named controls that take the focus by Tab.
QStringList tabChain(QWidget* first, int steps);

// The control named `name` anywhere below root, failing the test when it is missing.
template <typename T = QWidget>
T* child(const QWidget* root, const char* name);

}  // namespace testing

#include <QTest>
template <typename T>
T* testing::child(const QWidget* root, const char* name) {
  T* w = root ? root->findChild<T*>(QLatin1String(name)) : nullptr;
  if (!w) qWarning("missing control %s", name);
  return w;
}
