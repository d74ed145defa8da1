/*
 * Accepts a request to open a check dialog and does nothing.
 */
#include "common/checkdialog.h"

void OpenCheckDialog(QWidget*, checks::Code, const QString&) {}
