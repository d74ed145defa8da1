#pragma once
// The client registry's help pages. Qt Core only: the manual's generator builds them into Guida.pdf.
#include "common/helptexts.h"

namespace clienthelp {
HelpPage registry();      // the client registry
HelpPage exportWindow();  // the client export window
}  // namespace clienthelp
