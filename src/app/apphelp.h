#pragma once
// The main menu's help page, the first page of the manual Guida.pdf. Qt Core only: the manual's
// generator builds it.
#include "common/helptexts.h"

namespace apphelp {
HelpPage manual();  // "Uno sguardo a Corvalis"
}  // namespace apphelp
