#include "common/helpwindow.h"

void ShowHelpPage(QWidget*, const QString&, const QString&) {}

namespace about {
void showInfo(QWidget*) {}
void showSplash(QWidget*) {}
void showManual(QWidget*) {}
}  // namespace about
