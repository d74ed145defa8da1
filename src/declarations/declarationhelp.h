#pragma once
// The self-certifications' help pages.
#include "common/helptexts.h"

namespace declarationhelp {
HelpPage editor();        // "App Dichiarazioni Sostitutive"
HelpPage exportWindow();  // the self-certification export
}  // namespace declarationhelp
