#pragma once
// The documents archive's help pages.
#include "common/helptexts.h"

namespace documenthelp {
HelpPage editor();        // the documents editor
HelpPage exportWindow();  // the documents export
}  // namespace documenthelp
