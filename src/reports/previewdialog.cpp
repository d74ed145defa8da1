/*
 * Shows a prepared report in a modal preview window and records how painting and printing from it
 * ended. The constructor lays the report out once and builds the toolbar. The preview widget then
 * gets its sheets through paintRequested, which paints those same prepared pages on the dialog's
 * printer. Printing from the window goes through print with the stored report, its own printer and
 * dialog. A paint failure sticks for the life of the dialog, and showPreview returns it after the
 * window closes; print failures reach only the handler.
 */
#include "reports/previewdialog.h"

#include <QAction>
#include <QMenu>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace report {

PreviewDialog::PreviewDialog(const Report& report, QWidget* parent)
    : QDialog(parent), report_(report), prepared_(prepare(report)), printer_(new QPrinter(QPrinter::HighResolution)) {
  setObjectName(QStringLiteral("frmPreview"));
  setWindowTitle(QStringLiteral("Anteprima di stampa"));
  setModal(true);
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  resize(1000, 760);
  setWindowState(windowState() | Qt::WindowMaximized);

  printer_->setDocName(report.name);
  printer_->setFullPage(true);
  // Full page with the prepared zero-margin A4 layout, so the preview's origin is the sheet's
  // corner, as paintPage expects.
  printer_->setPageLayout(prepared_.layout);

  view_ = new QPrintPreviewWidget(printer_, this);
  view_->setObjectName(QStringLiteral("preview"));
  connect(view_, &QPrintPreviewWidget::paintRequested, this, &PreviewDialog::paintRequested);

  auto* bar = new QToolBar(this);
  bar->setObjectName(QStringLiteral("toolBar"));
  auto command = [&](const char* name, const QString& text, QKeySequence key, auto slot) {
    QAction* a = bar->addAction(text);
    a->setObjectName(QLatin1String(name));
    if (!key.isEmpty()) a->setShortcut(key);
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  // The words Qt's own print preview uses in Italian.
  command("actPrint", QStringLiteral("Stampa"), QKeySequence::Print, &PreviewDialog::printReport);
  bar->addSeparator();
  const auto zoomTo = [this](qreal factor) {
    view_->setZoomMode(QPrintPreviewWidget::CustomZoom);
    view_->setZoomFactor(factor);
  };
  auto* zoom = new QMenu(this);
  zoom->setObjectName(QStringLiteral("mnuZoom"));
  // Each factor gets its own action; the captured percent is divided by 100, so the 150 entry sets
  // a zoom factor of 1.5.
  for (int percent : {25, 50, 75, 100, 150, 200, 400}) {
    QAction* a = zoom->addAction(QString::number(percent) + QLatin1Char('%'));
    a->setObjectName(QStringLiteral("actZoom") + QString::number(percent));
    connect(a, &QAction::triggered, this, [zoomTo, percent] { zoomTo(percent / 100.0); });
  }
  QAction* zoomCommand = bar->addAction(QStringLiteral("Zoom"));
  zoomCommand->setObjectName(QStringLiteral("actZoom"));
  zoomCommand->setMenu(zoom);
  // With an instant popup a click on the Zoom button opens the menu itself, since the action has
  // no slot of its own.
  if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(zoomCommand)))
    button->setPopupMode(QToolButton::InstantPopup);
  bar->addSeparator();
  command("actFullScreen", QStringLiteral("Schermo intero"), QKeySequence(Qt::Key_F11), &PreviewDialog::toggleFullScreen);
  command("actClose", QStringLiteral("Chiudi"), QKeySequence(), &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(bar);
  layout->addWidget(view_, 1);

  // Starts at 100 % and asks the widget to build its pages, which emits paintRequested.
  view_->setZoomMode(QPrintPreviewWidget::CustomZoom);
  view_->setZoomFactor(1.0);
  view_->updatePreview();
}

PreviewDialog::~PreviewDialog() {
  delete view_;  // it paints on the printer: gone before the printer is
  view_ = nullptr;
  delete printer_;
}

// Only a failure is recorded: once one paint fails, later successful repaints leave paintOutcome_
// at Failed.
void PreviewDialog::paintRequested(QPrinter* printer) {
  if (paintPages(*printer, prepared_) == Outcome::Failed) paintOutcome_ = Outcome::Failed;
}

// Uses a fresh printer and dialog rather than the preview's printer; a cancelled dialog gives
// Cancelled and calls no handler.
void PreviewDialog::printReport() {
  printOutcome_ = print(report_, this);
  if (printOutcome_ == Outcome::Failed && onPrintFailure_) onPrintFailure_();
}

void PreviewDialog::toggleFullScreen() {
  // Back from full screen to maximised, not to the window's own size, which may not fit the screen.
  setWindowState(windowState() ^ Qt::WindowFullScreen);
}

// Exceptions from building or running the dialog become Failed; otherwise only the paint outcome
// is returned.
Outcome showPreview(const Report& report, QWidget* parent, std::function<void()> onPrintFailure) {
  try {
    PreviewDialog dialog(report, parent);
    dialog.setPrintFailureHandler(std::move(onPrintFailure));
    dialog.exec();
    return dialog.paintOutcome();
  } catch (...) {
    return Outcome::Failed;
  }
}

}  // namespace report
