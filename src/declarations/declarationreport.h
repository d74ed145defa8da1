#pragma once
// The printed declaration "Autocertificazione": one A4 sheet without margins with its fixed legal
// wording and the declarant's values, filled from the editor's controls as they stand.
#include "common/cardprintform.h"
#include "reports/cardreport.h"
#include "reports/report.h"

namespace declaration {

// The template repScheda with its design texts.
report::Report reportTemplate();

// Fills the template's value objects from the texts of the editor's controls (trimmed here);
// Failed when an object is missing.
report::Outcome fill(report::Report& r, const report::ControlText& controlText);

// The card fill of the print and preview dialogs, reading frmCertificazioni.
CardFill cardFill();

}  // namespace declaration
