/*
 * Installs an application-wide event filter, only when the environment variable is set. The filter
 * waits for the first paint event sent to any widget, then removes itself and schedules the print
 * and the exit.
 */
#include "platform/firstpaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace firstpaint {
namespace {
class Watcher : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Paint && watched->isWidgetType()) {
      QCoreApplication::instance()->removeEventFilter(this);
      // Queued, so the whole window's paint, children included, has run when it ends.
      QTimer::singleShot(0, [] {
        std::puts("painted");
        std::fflush(stdout);
        // _Exit ends the process at once, without static destructors or Qt teardown. That is why
        // stdout is flushed by hand first, so the benchmark still reads the line.
        std::_Exit(0);
      });
    }
    // Returning false lets the paint event still reach its widget.
    return false;
  }
};
}  // namespace

void exitAfterFirstPaintWhenAsked() {
  if (qEnvironmentVariableIsSet("CORVALIS_FIRST_PAINT"))
    QCoreApplication::instance()->installEventFilter(new Watcher(QCoreApplication::instance()));
}
}  // namespace firstpaint
