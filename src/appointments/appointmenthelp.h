#pragma once
// The help pages of the agenda, its grids, the appointments editor and export, and the appointment
// summaries.
#include "common/helptexts.h"

namespace appointmenthelp {
HelpPage agenda();   // "App Agenda Impegni"
HelpPage grids();    // the imminent, day and month grids
HelpPage summary();  // "App Riepiloghi Appuntamenti"
HelpPage editor();        // the appointments editor
HelpPage exportWindow();  // the appointments export
}  // namespace appointmenthelp
