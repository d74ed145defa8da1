#include "reports/previewdialog.h"

#include <QAction>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>
#include <QVBoxLayout>

namespace report {

PreviewDialog::PreviewDialog(const Report& report, QWidget* parent, PreviewOptions options)
    : QDialog(parent), report_(report), prepared_(prepare(report)), printer_(new QPrinter(QPrinter::HighResolution)) {
  setObjectName(QStringLiteral("frmPreview"));
  setWindowTitle(QStringLiteral("Preview"));
  setModal(true);
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  resize(1000, 760);
  if (options.maximised) setWindowState(windowState() | Qt::WindowMaximized);

  printer_->setDocName(report.name);
  printer_->setFullPage(true);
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
  command("actPrint", QStringLiteral("Print"), QKeySequence::Print, &PreviewDialog::printReport);
  bar->addSeparator();
  command("actZoomIn", QStringLiteral("Zoom In"), QKeySequence::ZoomIn, [this] { view_->zoomIn(); });
  command("actZoomOut", QStringLiteral("Zoom Out"), QKeySequence::ZoomOut, [this] { view_->zoomOut(); });
  command("actZoom100", QStringLiteral("100%"), QKeySequence(), [this] { view_->setZoomFactor(1.0); });
  command("actPageWidth", QStringLiteral("Page Width"), QKeySequence(), [this] { view_->fitToWidth(); });
  command("actWholePage", QStringLiteral("Whole Page"), QKeySequence(), [this] { view_->fitInView(); });
  bar->addSeparator();
  command("actFullScreen", QStringLiteral("Full Screen"), QKeySequence(Qt::Key_F11), &PreviewDialog::toggleFullScreen);
  command("actClose", QStringLiteral("Close"), QKeySequence(), &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(bar);
  layout->addWidget(view_, 1);

  view_->setZoomMode(QPrintPreviewWidget::CustomZoom);
  view_->setZoomFactor(1.0);
  view_->updatePreview();
}

PreviewDialog::~PreviewDialog() {
  delete view_;  // it paints on the printer: gone before the printer is
  view_ = nullptr;
  delete printer_;
}

void PreviewDialog::paintRequested(QPrinter* printer) {
  if (paintPages(*printer, prepared_) == Outcome::Failed) paintOutcome_ = Outcome::Failed;
}

void PreviewDialog::printReport() {
  printOutcome_ = print(report_, this);
  if (printOutcome_ == Outcome::Failed && onPrintFailure_) onPrintFailure_();
}

void PreviewDialog::toggleFullScreen() {
  if (isFullScreen()) showNormal();
  else showFullScreen();
}

Outcome showPreview(const Report& report, QWidget* parent, std::function<void()> onPrintFailure,
                    PreviewOptions options) {
  try {
    PreviewDialog dialog(report, parent, options);
    dialog.setPrintFailureHandler(std::move(onPrintFailure));
    dialog.exec();
    return dialog.paintOutcome();
  } catch (...) {
    return Outcome::Failed;
  }
}

}  // namespace report
