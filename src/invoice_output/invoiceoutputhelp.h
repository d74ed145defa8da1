#pragma once
// The help pages of the invoice summaries, export and revenue chart.
#include "common/helptexts.h"

namespace invoiceoutputhelp {
HelpPage summaries();     // the monthly, quarterly and yearly summaries
HelpPage exportWindow();  // the invoice export
HelpPage statistics();    // the revenue chart
}  // namespace invoiceoutputhelp
