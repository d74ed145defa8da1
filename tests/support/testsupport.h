#pragma once
// What the window and core tests share: a fresh program folder, the test doubles of the message
// boxes and the shell opener, the application's windows, and a way to answer modal dialogs.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>
#include <source_location>

#include "platform/messages.h"

class ArchiveEditorForm;
class QTimer;
class QWidget;
class RecordLayout;

namespace testing {

// A temporary program folder for the length of a test, named after `nameTemplate` (its XXXXXX made
// unique) when one is given.
class ProgramFolder {
 public:
  explicit ProgramFolder(const QString& nameTemplate = QString());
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

// The print dialog while it lives: it prints into the PDF file `pdf`, onto a printer that cannot
// start, or is cancelled, and counts how often it was shown.
class FakePrintDialog {
 public:
  enum Answer { ToPdf, BrokenPrinter, Cancel };
  explicit FakePrintDialog(const QString& pdf, Answer a = ToPdf);
  ~FakePrintDialog();
  void answer(Answer a) { answer_ = a; }
  int shown = 0;

 private:
  QString pdf_;
  Answer answer_;
};

// The application's long-lived windows, created as at start-up in the program folder given.
class App {
 public:
  App();
  ~App();
  static QWidget* window(const QString& name);
};

// One window test's session: a fresh program folder, the message and shell recorders and the
// application's long-lived windows created in that folder, undone in the reverse order.
class Session {
 public:
  // The windows are created at once, or by startWindows() once the test has put its files in the
  // program folder (never, for a dialog tried on its own or with stand-ins for its callers).
  enum class Windows { Now, Later };
  explicit Session(Windows when = Windows::Now, const QString& folderTemplate = QString());
  ProgramFolder folder;
  Messages messages;
  Shell shell;
  void startWindows();
  // Shows the app window `name` as the main menu's tile does and makes it the active window.
  static QWidget* open(const QString& name);

 private:
  std::optional<App> app_;
};
using AppSession = Session;

// What an editor's tests keep at hand: a fresh session, its recorders, and the editor window
// `name` among the windows created as at start-up (not yet shown).
template <typename Editor = QWidget>
struct EditorSession {
  std::unique_ptr<Session> session;
  ProgramFolder* folder = nullptr;
  Messages* messages = nullptr;
  Shell* shell = nullptr;
  Editor* ed = nullptr;

  void startSession(const QString& name) {
    session = std::make_unique<Session>();
    folder = &session->folder;
    messages = &session->messages;
    shell = &session->shell;
    ed = dynamic_cast<Editor*>(App::window(name));
  }
  void stopSession() { session.reset(); }
};

// Field texts by field name, for records written by tests.
using Fields = QList<QPair<QString, QString>>;
// One record's bytes: the fields given, every other field empty.
QByteArray recordBytes(const RecordLayout& layout, const Fields& fields);
// The records one after another, as their archive holds them.
QByteArray archiveBytes(const RecordLayout& layout, const QList<Fields>& records);

// Runs `act` on the next modal dialog that opens, for as long as it lives: arm it before the action
// that opens the dialog and keep it (`const auto answer = onNextModal(...)`) until that action has
// returned; `act` must close the dialog. Its end stops the watch, so that no answer outlives its test
// and runs on a stack that is gone; a dialog that never came fails the test, naming `awaited`.
class [[nodiscard]] ModalAnswer {
 public:
  ModalAnswer(const char* awaited, std::function<void(QWidget*)> act, const std::source_location& where);
  ~ModalAnswer();
  ModalAnswer(const ModalAnswer&) = delete;
  ModalAnswer& operator=(const ModalAnswer&) = delete;
  bool answered() const { return answered_; }

 private:
  QByteArray awaited_;  // a dialog's name or a few words
  std::source_location where_;
  bool answered_ = false;
  std::unique_ptr<QTimer> watch_;
};
[[nodiscard]] ModalAnswer onNextModal(const char* awaited, std::function<void(QWidget*)> act,
                                      const std::source_location& where = std::source_location::current());

// For an action that must open no modal dialog: while it lives, closes every one that opens and
// keeps its name, so that the test reads what came instead of hanging in it.
class [[nodiscard]] NoModal {
 public:
  NoModal();
  ~NoModal();
  NoModal(const NoModal&) = delete;
  NoModal& operator=(const NoModal&) = delete;
  // The names of the dialogs that came, once the events already posted have run.
  QStringList opened() const;

 private:
  QStringList opened_;
  std::unique_ptr<QTimer> watch_;
};

// The names of the controls that take the focus pressing Enter from `first`, `steps` times (first
// included): the card's Enter chain as a user walks it.
QStringList enterChain(QWidget* first, int steps);
// The names along the tab order from `first` over the named controls that take the focus by Tab.
QStringList tabChain(QWidget* first, int steps);

// The names of the controls bound to the editor's record fields, in the record's order, hidden
// labels left out; and the names of a list of widgets (a card's chain or tab order).
QStringList fieldControls(const ArchiveEditorForm& ed);
QStringList namesOf(const QList<QWidget*>& widgets);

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
