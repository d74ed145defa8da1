#pragma once
// The list printout of the search and flagged-list windows: a title, every list line in a
// fixed-pitch font running over as many pages as it needs, and the footer with the printing date.
#include <QStringList>

#include "reports/report.h"

class QWidget;

namespace report {

// The stored template "Riepilogo dati": txtTitolo in ReportTitle, txtRiepilogo in MasterData,
// txtPagina ("Stampa eseguita in data [DATE]") in Footer.
Report listReport();

// Title into txtTitolo, one printed line per list line into txtRiepilogo, and the heights of
// txtRiepilogo and MasterData set from the number of lines. Failed when an object is missing.
Outcome fillListReport(Report& r, const QString& title, const QStringList& lines);

// The whole print command: template, fill, print dialog, print.
Outcome printListReport(const QString& title, const QStringList& lines, QWidget* parent);

}  // namespace report
