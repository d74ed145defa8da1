/*
 * Implements the helpers declared in testsupport.h. ProgramFolder and the recorders set a hook
 * into a program seam in their constructor and clear it in their destructor, so each works only
 * while it lives. Session builds its folder before the windows so they start in it. Modal dialogs
 * are answered by a timer that polls for the active modal widget every 20 ms.
 */
#include "testsupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPrinter>
#include <QTimer>
#include <QWidget>

#include "app/startup.h"
#include "common/archiveeditor.h"
#include "common/forms.h"
#include "core/record.h"
#include "core/programfolder.h"
#include "platform/qtlanguage.h"
#include "platform/shell.h"
#include "reports/render.h"

namespace testing {

// With no template, the folder is named after the application plus -XXXXXX, which QTemporaryDir
// makes unique. dir_ exists before the body points the program folder at it, and the destructor
// clears that path.
ProgramFolder::ProgramFolder(const QString& nameTemplate)
    : dir_(QDir::tempPath() + QLatin1Char('/') +
           (nameTemplate.isEmpty() ? QCoreApplication::applicationName() + QStringLiteral("-XXXXXX") : nameTemplate)) {
  programfolder::setPathForTesting(dir_.path());
}
ProgramFolder::~ProgramFolder() { programfolder::setPathForTesting(QString()); }

QString ProgramFolder::file(const QString& name) const { return dir_.path() + QLatin1Char('/') + name; }

QByteArray ProgramFolder::bytes(const QString& name) const {
  QFile f(file(name));
  // A missing or unreadable file gives the same empty array as an empty one.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void ProgramFolder::write(const QString& name, const QByteArray& bytes) const {
  QFile f(file(name));
  // Opening WriteOnly truncates an existing file. A file that cannot be opened is left alone, and
  // no error is raised.
  if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

bool ProgramFolder::exists(const QString& name) const { return QFile::exists(file(name)); }

Messages::Messages() {
  // The handler records every message and returns answer for each one. The destructor removes it,
  // since it holds this.
  msg::setHandler([this](msg::Kind k, const QString& t) {
    seen.append({k, t});
    return answer;
  });
}
Messages::~Messages() { msg::setHandler(nullptr); }

Queries::Queries() {
  msg::setQueryHandler([this](const QString& caption, const QString& prompt, QString& value) {
    seen.append({caption, prompt, value});
    if (typed) value = *typed;
    return ok;
  });
}
Queries::~Queries() { msg::setQueryHandler(nullptr); }

Shell::Shell() {
  TMisc::setOpenerForTesting([this](const QUrl& u) {
    opened.append(u);
    return true;
  });
}
Shell::~Shell() { TMisc::setOpenerForTesting(nullptr); }

FakePrintDialog::FakePrintDialog(const QString& pdf, Answer a) : pdf_(pdf), answer_(a) {
  report::setPrintDialogForTesting([this](QPrinter& p) {
    ++shown;
    p.setOutputFormat(QPrinter::PdfFormat);
    // BrokenPrinter points the PDF into a .missing subfolder that this double does not create, so
    // the printer cannot open its file. Only Cancel returns false.
    p.setOutputFileName(answer_ == BrokenPrinter ? pdf_ + QStringLiteral(".missing/printed.pdf") : pdf_);
    return answer_ != Cancel;
  });
}
FakePrintDialog::~FakePrintDialog() { report::setPrintDialogForTesting({}); }

App::App() {
  qtlanguage::install();  // as main() does
  startup::createWindows();
}
App::~App() { startup::destroyWindows(); }
QWidget* App::window(const QString& name) { return globals::get(name); }

// folder is declared before the recorders and app_, so the windows are made once the program
// folder is set, and they are destroyed first.
Session::Session(Windows when, const QString& folderTemplate) : folder(folderTemplate) {
  if (when == Windows::Now) startWindows();
}

void Session::startWindows() { app_.emplace(); }

QWidget* Session::open(const QString& name) {
  QWidget* w = App::window(name);
  if (!w) return nullptr;
  showAppForm(w, App::window(QStringLiteral("frmAvvio")));
  QCoreApplication::processEvents();  // the menu's hiding settles before the window is activated
  w->activateWindow();
  // Null when the name is not a known window or the window never becomes active.
  return QTest::qWaitForWindowActive(w) ? w : nullptr;
}

QByteArray recordBytes(const RecordLayout& layout, const Fields& fields) {
  Record r(layout);
  // Fields not named keep whatever a fresh Record holds.
  for (const auto& [name, value] : fields) r.setText(name, value);
  return r.bytes();
}

QByteArray archiveBytes(const RecordLayout& layout, const QList<Fields>& records) {
  QByteArray all;
  for (const Fields& f : records) all += recordBytes(layout, f);
  return all;
}

namespace {
// Polls for the active modal dialog and hands it to `take`, until `take` says it wants no more. A
// dialog already open when the watch starts is not the next one: an answer armed inside another's
// action waits for the dialog that the action opens, not for the one it is answering.
std::unique_ptr<QTimer> watchModals(std::function<bool(QWidget*)> take) {
  auto timer = std::make_unique<QTimer>();
  timer->setInterval(20);
  QObject::connect(timer.get(), &QTimer::timeout,
                   [t = timer.get(), take = std::move(take), before = QPointer<QWidget>(QApplication::activeModalWidget())] {
                     QWidget* m = QApplication::activeModalWidget();
                     if (m && m != before && !take(m)) t->stop();
                   });
  timer->start();
  return timer;
}
}  // namespace

ModalAnswer::ModalAnswer(const char* awaited, std::function<void(QWidget*)> act, const std::source_location& where)
    : awaited_(awaited), where_(where) {
  watch_ = watchModals([this, act = std::move(act)](QWidget* m) {
    answered_ = true;
    watch_->stop();  // before `act`: a dialog that `act` opens in turn is another answer's
    act(m);
    return false;
  });
}

ModalAnswer::~ModalAnswer() {
  // The timer is destroyed first, so its lambda, which holds this, cannot fire during destruction;
  // only then is a missing dialog reported.
  watch_.reset();
  if (answered_) return;
  const QByteArray what = "no modal dialog came: awaited " + awaited_;
  // A test that failed already keeps its first failure; the line below it says why.
  if (QTest::currentTestFailed())
    qWarning("%s (%s:%u)", what.constData(), where_.file_name(), unsigned(where_.line()));
  else
    QTest::qFail(what.constData(), where_.file_name(), int(where_.line()));
}

ModalAnswer onNextModal(const char* awaited, std::function<void(QWidget*)> act, const std::source_location& where) {
  // Returned by value even though copying is deleted, which compiles because C++17 guarantees the
  // copy of this prvalue is elided.
  return ModalAnswer(awaited, std::move(act), where);
}

NoModal::NoModal()
    : watch_(watchModals([this](QWidget* m) {
        // take returns true, so the watch keeps closing dialogs for as long as the NoModal lives.
        opened_.append(m->objectName());
        m->close();
        return true;
      })) {}
NoModal::~NoModal() = default;

QStringList NoModal::opened() const {
  // Lets events already queued, such as a timer tick that is due, run before the names are read.
  QCoreApplication::processEvents();
  return opened_;
}

QStringList enterChain(QWidget* first, int steps) {
  first->setFocus(Qt::OtherFocusReason);
  QStringList names{first->objectName()};
  for (int i = 0; i < steps; ++i) {
    QWidget* w = QApplication::focusWidget();
    // The walk ends early when nothing has the focus, so the list can be shorter than steps + 1.
    if (!w) break;
    QTest::keyClick(w, Qt::Key_Return);
    QWidget* now = QApplication::focusWidget();
    // A combo's own edit has no name: the combo holds the focus.
    while (now && now->objectName().isEmpty() && now->parentWidget()) now = now->parentWidget();
    names.append(now ? now->objectName() : QString());
  }
  return names;
}

QStringList fieldControls(const ArchiveEditorForm& ed) {
  QStringList names;
  for (int i = 0; i < ed.params().layout->fieldCount(); ++i)
    if (QWidget* w = ed.boundControl(i); w && !qobject_cast<QLabel*>(w)) names.append(w->objectName());
  return names;
}

QStringList namesOf(const QList<QWidget*>& widgets) {
  QStringList names;
  for (const QWidget* w : widgets) names.append(w->objectName());
  return names;
}

QStringList tabChain(QWidget* first, int steps) {
  QStringList names{first->objectName()};
  // Stops on coming back to first, or once names holds steps + 1 entries with first included.
  // Unnamed, hidden and non-Tab controls are passed over without counting.
  for (QWidget* w = first->nextInFocusChain(); w && w != first && names.size() <= steps; w = w->nextInFocusChain())
    if ((w->focusPolicy() & Qt::TabFocus) && !w->objectName().isEmpty() && !w->isHidden()) names.append(w->objectName());
  return names;
}

}  // namespace testing
