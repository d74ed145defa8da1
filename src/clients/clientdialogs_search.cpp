/*
 * Opens the client search, tagged "anagrafica", and the pending-issues list through the shared
 * modal helpers.
 */
#include "clients/clientdialogs.h"
#include "clients/questioni.h"
#include "clients/trovaanagrafica.h"

void openClientSearch(QWidget* owner) { showModalTagged<TfrmTrovaAnagrafica>(owner, QStringLiteral("anagrafica")); }
void openPendingIssues(QWidget* owner) { showModalFresh<TfrmQuestioni>(owner); }
