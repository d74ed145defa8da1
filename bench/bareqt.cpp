// The yardstick of the start-up benchmark: a bare Qt program that shows one window the size of the
// password window, with the same first-paint signal as Corvalis.
#include <QApplication>
#include <QLabel>

#include "platform/firstpaint.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  firstpaint::exitAfterFirstPaintWhenAsked();
  QLabel window(QStringLiteral("Corvalis"));
  window.resize(388, 405);
  window.show();
  return QApplication::exec();
}
