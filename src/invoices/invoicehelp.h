#pragma once
// The invoice app's help page, shown by its menu and its editor.
#include "common/helptexts.h"

namespace invoicehelp {
HelpPage editor();  // "App Emissione Fatture Proforma"
}  // namespace invoicehelp
