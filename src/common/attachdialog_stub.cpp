#include "common/openers.h"

// Replaced when the dialog arrives.
void OpenAttachDialog(QWidget*, const QString&) {}
