#include <QApplication>

#include "app/display.h"
#include "app/startup.h"
#include "platform/firstpaint.h"
#include "platform/qtlanguage.h"

int main(int argc, char** argv) {
  display::expect();
  QApplication app(argc, argv);
  display::reached();
  firstpaint::exitAfterFirstPaintWhenAsked();
  // The program ends only through the main menu or the password window's "Esci".
  QApplication::setQuitOnLastWindowClosed(false);
  qtlanguage::install();
  startup::createWindows();
  startup::showPasswordWindow();
  const int rc = QApplication::exec();
  startup::destroyWindows();
  return rc;
}
