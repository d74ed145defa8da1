#pragma once
// The proforma invoice page "Fattura Proforma": one A4 sheet of fixed objects, logo, heading, issuer
// and client blocks, 30 line rows, totals strip and six further texts. Filled objects carry design
// texts (their name, or a sample) so that an object the fill misses shows on the page.
#include "reports/report.h"

namespace report {

// The template as stored with each invoice output window; its imgLogo holds no picture until filled.
Report invoiceReport();

}  // namespace report
