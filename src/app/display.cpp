/*
 * Holds Qt's messages while a display is sought. expect installs a handler that stores each
 * message, except that a fatal one becomes a single stderr line and exit code 1. reached restores
 * the earlier handler and replays the stored messages through it, or through Qt's default output
 * when there was none.
 */
#include "app/display.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace display {
namespace {

struct Held {
  QtMsgType type;
  QByteArray file, function, category;
  int line;
  QString text;
};

QtMessageHandler& previous() {
  static QtMessageHandler h = nullptr;
  return h;
}

QList<Held>& held() {
  static QList<Held> h;
  return h;
}

void hold(QtMsgType type, const QMessageLogContext& c, const QString& text) {
  if (type == QtFatalMsg) {
    std::fputs("Corvalis needs a desktop session, but no display could be reached "
               "(DISPLAY and WAYLAND_DISPLAY name none that answers).\n",
               stderr);
    std::_Exit(1);
  }
  held().append({type, c.file, c.function, c.category, c.line, text});
}

}  // namespace

void expect() { previous() = qInstallMessageHandler(&hold); }

void reached() {
  qInstallMessageHandler(previous());
  // std::exchange takes the list and leaves it empty, so a second reached replays nothing.
  for (const Held& h : std::exchange(held(), {})) {
    const QMessageLogContext c(h.file.constData(), h.line, h.function.constData(), h.category.constData());
    if (previous()) previous()(h.type, c, h.text);
    else qt_message_output(h.type, c, h.text);
  }
}

}  // namespace display
