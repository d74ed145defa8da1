#pragma once
// The preview window of a prepared report: maximised, so that it opens within the screen whatever
// its size, the pages at 100 %, with the commands print, zoom (its factors on a menu), full screen
// and close, in Italian like Qt's own dialogs. The caller creates it for one use and shows it
// modally.
#include <QDialog>

#include <functional>

#include "reports/render.h"

class QPrintPreviewWidget;
class QPrinter;

namespace report {

class PreviewDialog : public QDialog {
  Q_OBJECT
 public:
  explicit PreviewDialog(const Report& report, QWidget* parent = nullptr);
  ~PreviewDialog() override;

  QPrintPreviewWidget* view() const { return view_; }
  // Failed when the pages could not be painted into the preview.
  Outcome paintOutcome() const { return paintOutcome_; }
  // How the last print from the window ended (Done before any print).
  Outcome printOutcome() const { return printOutcome_; }
  // Called when a print from the window fails, so the caller can show its own message.
  void setPrintFailureHandler(std::function<void()> handler) { onPrintFailure_ = std::move(handler); }

 public slots:
  void printReport();
  void toggleFullScreen();

 private:
  void paintRequested(QPrinter* printer);

  Report report_;
  Prepared prepared_;
  QPrinter* printer_;
  QPrintPreviewWidget* view_;
  Outcome paintOutcome_ = Outcome::Done;
  Outcome printOutcome_ = Outcome::Done;
  std::function<void()> onPrintFailure_;
};

// Shows the preview modally and returns when the user closes it; a failing print from the window
// calls onPrintFailure.
Outcome showPreview(const Report& report, QWidget* parent, std::function<void()> onPrintFailure = {});

}  // namespace report
