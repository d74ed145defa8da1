#include "common/openers.h"

// Replaced when the dialog arrives.
void openClientPicker(QWidget*, const QString&) {}
