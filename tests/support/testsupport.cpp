#include "testsupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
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

ProgramFolder::ProgramFolder(const QString& nameTemplate)
    : dir_(QDir::tempPath() + QLatin1Char('/') +
           (nameTemplate.isEmpty() ? QCoreApplication::applicationName() + QStringLiteral("-XXXXXX") : nameTemplate)) {
  programfolder::setPathForTesting(dir_.path());
}
ProgramFolder::~ProgramFolder() { programfolder::setPathForTesting(QString()); }

QString ProgramFolder::file(const QString& name) const { return dir_.path() + QLatin1Char('/') + name; }

QByteArray ProgramFolder::bytes(const QString& name) const {
  QFile f(file(name));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void ProgramFolder::write(const QString& name, const QByteArray& bytes) const {
  QFile f(file(name));
  if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

bool ProgramFolder::exists(const QString& name) const { return QFile::exists(file(name)); }

Messages::Messages() {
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
  return QTest::qWaitForWindowActive(w) ? w : nullptr;
}

QByteArray recordBytes(const RecordLayout& layout, const Fields& fields) {
  Record r(layout);
  for (const auto& [name, value] : fields) r.setText(name, value);
  return r.bytes();
}

QByteArray archiveBytes(const RecordLayout& layout, const QList<Fields>& records) {
  QByteArray all;
  for (const Fields& f : records) all += recordBytes(layout, f);
  return all;
}

void onNextModal(std::function<void(QWidget*)> act, int timeoutMs) {
  auto* timer = new QTimer;
  auto started = std::make_shared<qint64>(0);
  timer->setInterval(20);
  QObject::connect(timer, &QTimer::timeout, [timer, act, started, timeoutMs] {
    *started += 20;
    if (QWidget* m = QApplication::activeModalWidget()) {
      timer->stop();
      timer->deleteLater();
      act(m);
    } else if (*started > timeoutMs) {
      timer->stop();
      timer->deleteLater();
      qWarning("no modal dialog opened");
    }
  });
  timer->start();
}

QStringList enterChain(QWidget* first, int steps) {
  first->setFocus(Qt::OtherFocusReason);
  QStringList names{first->objectName()};
  for (int i = 0; i < steps; ++i) {
    QWidget* w = QApplication::focusWidget();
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
  for (QWidget* w = first->nextInFocusChain(); w && w != first && names.size() <= steps; w = w->nextInFocusChain())
    if ((w->focusPolicy() & Qt::TabFocus) && !w->objectName().isEmpty() && !w->isHidden()) names.append(w->objectName());
  return names;
}

}  // namespace testing
