#include "common/openers.h"

// Filled in as the dialogs arrive.
void openClientPicker(QWidget*, const QString&) {}
void openDatePicker(QWidget*, const QString&) {}
void OpenAttachDialog(QWidget*, const QString&) {}
