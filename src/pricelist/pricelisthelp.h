#pragma once
// The price list's help pages.
#include "common/helptexts.h"

namespace pricelisthelp {
HelpPage editor();        // "App Tariffario Servizi"
HelpPage exportWindow();  // the price-list export
}  // namespace pricelisthelp
