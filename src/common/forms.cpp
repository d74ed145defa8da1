#include "common/forms.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>

#include "platform/messages.h"

namespace globals {
namespace {
QHash<QString, QWidget*>& table() {
  static QHash<QString, QWidget*> t;
  return t;
}
QHash<QString, std::function<QWidget*()>>& makers() {
  static QHash<QString, std::function<QWidget*()>> m;
  return m;
}
}  // namespace
void add(QWidget* window) { table().insert(window->objectName(), window); }
void addMaker(const QString& name, std::function<QWidget*()> make) { makers().insert(name, std::move(make)); }
QWidget* get(const QString& name) {
  if (QWidget* w = table().value(name)) return w;
  // Taken out first: the new window's constructor may look up others, which changes the table.
  const std::function<QWidget*()> make = makers().take(name);
  if (!make) return nullptr;
  QWidget* w = make();
  table().insert(name, w);
  return w;
}
void clear() {
  table().clear();
  makers().clear();
}
}  // namespace globals

namespace {
QFrame* centredPanel(QWidget* window, QSize size) {
  auto* panel = new QFrame(window);
  panel->setObjectName(QStringLiteral("panContainer"));
  panel->setFixedSize(size);
  auto* grid = new QGridLayout(window);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->addWidget(panel, 0, 0, Qt::AlignCenter);
  return panel;
}

// The panel centred in a scroll area that fills the window: where the window is smaller than the
// panel, the panel scrolls inside it; otherwise nothing shows but the panel on the window's own
// background.
QFrame* scrolledPanel(QWidget* window, QSize size) {
  auto* area = new QScrollArea(window);
  area->setObjectName(QStringLiteral("scrContainer"));
  area->setFrameShape(QFrame::NoFrame);
  area->setFocusPolicy(Qt::NoFocus);  // not a stop of its own between the card's fields
  area->setWidgetResizable(true);
  auto* inner = new QWidget;
  QFrame* panel = centredPanel(inner, size);
  area->setWidget(inner);
  // Transparent all the way down, so the window's gradient shows around the panel.
  area->setAutoFillBackground(false);
  area->viewport()->setAutoFillBackground(false);
  inner->setAutoFillBackground(false);
  auto* grid = new QGridLayout(window);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->addWidget(area, 0, 0);
  return panel;
}
}  // namespace

AppWindow::AppWindow(const char* name, const QString& caption, QSize panel, QColor top)
    : QWidget(nullptr), container_(scrolledPanel(this, panel)), top_(top) {
  setObjectName(QLatin1String(name));
  setWindowTitle(caption);
  setWindowState(Qt::WindowMaximized);
  resize(panel + QSize(40, 40));
}

void AppWindow::formClose() { returnToMainMenu(this); }

void AppWindow::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (!e->spontaneous()) formShow();
}

void AppWindow::closeEvent(QCloseEvent* e) {
  // Hidden, never destroyed: the global instance lives for the whole run.
  e->ignore();
  formClose();
}

void paintVerticalGradient(QWidget* w, QColor top, QColor bottom) {
  QPainter p(w);
  QLinearGradient g(0, 0, 0, w->height());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.fillRect(w->rect(), g);
}

void AppWindow::paintEvent(QPaintEvent*) { paintVerticalGradient(this, top_); }

QFrame* panelOver(QFrame* container, const char* name, QSize size) {
  QWidget* holder = container->parentWidget();
  auto* panel = new QFrame(holder);
  panel->setObjectName(QLatin1String(name));
  panel->setFixedSize(size);
  static_cast<QGridLayout*>(holder->layout())->addWidget(panel, 0, 0, Qt::AlignCenter);
  return panel;
}

FormDialog::FormDialog(QWidget* owner, const char* name, const QString& caption, QSize client, bool scrolls)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      container_(scrolls ? scrolledPanel(this, client) : centredPanel(this, client)) {
  setObjectName(QLatin1String(name));
  setWindowTitle(caption);
  setFixedSize(client);
  setAttribute(Qt::WA_DeleteOnClose, false);
}

void FormDialog::centreOnScreen() {
  const QWidget* owner = parentWidget();
  if (const QScreen* s = owner ? owner->screen() : QGuiApplication::primaryScreen())
    move(s->availableGeometry().center() - rect().center());
}

// close(), the Escape key and the dialog's own commands all end here, so formClose runs once.
void FormDialog::reject() {
  formClose();
  QDialog::reject();
}

void FormDialog::closeWithPlainBox(const QString& text) {
  QMetaObject::invokeMethod(
      this,
      [this, text] {
        msg::plain(this, text);
        close();
      },
      Qt::QueuedConnection);
}

void FormDialog::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!e->spontaneous()) formShow();
}


namespace {
std::function<void()>& terminateHandler() {
  static std::function<void()> h;
  return h;
}
}  // namespace

void setTerminateHandlerForTesting(std::function<void()> h) { terminateHandler() = std::move(h); }

void terminateApplication() {
  if (terminateHandler()) return terminateHandler()();
  QCoreApplication::quit();
}

void showAppForm(QWidget* target, QWidget* from) {
  if (!target) return;
  // Maximised whatever state it was closed in: one closed minimised would come back out of sight.
  target->setWindowState((target->windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
  target->show();
  target->raise();
  target->activateWindow();
  if (from) from->hide();
}

void returnToMainMenu(QWidget* self) {
  if (QWidget* menu = globals::get(QStringLiteral("frmAvvio"))) {
    menu->show();
    menu->activateWindow();
  }
  self->hide();
}
