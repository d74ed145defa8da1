#include <QApplication>

#include "app/startup.h"
#include "platform/firstpaint.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  firstpaint::exitAfterFirstPaintWhenAsked();
  // The program ends only through the main menu or the password window's "Esci".
  QApplication::setQuitOnLastWindowClosed(false);
  startup::createWindows();
  startup::showPasswordWindow();
  const int rc = QApplication::exec();
  startup::destroyWindows();
  return rc;
}
