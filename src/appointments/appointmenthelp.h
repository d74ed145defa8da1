#pragma once
// The help pages of the agenda, its grids and the appointment summaries.
#include "common/helptexts.h"

namespace appointmenthelp {
HelpPage agenda();   // "App Agenda Impegni"
HelpPage grids();    // the imminent, day and month grids
HelpPage summary();  // "App Riepiloghi Appuntamenti"
}  // namespace appointmenthelp
