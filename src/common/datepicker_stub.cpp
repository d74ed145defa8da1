#include "common/openers.h"

// Replaced when the dialog arrives.
void openDatePicker(QWidget*, const QString&) {}
