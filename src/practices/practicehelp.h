#pragma once
// The help pages of the practices app.
#include "common/helptexts.h"

namespace practicehelp {
HelpPage editor();        // "App Gestione Pratiche"
HelpPage exportWindow();  // the practices export
}  // namespace practicehelp
