#pragma once
// The client card "Scheda Anagrafica", filled from the client registry editor's controls.
#include "reports/cardreport.h"

namespace clientcard {
const QList<report::CardField>& fields();
report::Report report();
}  // namespace clientcard
