#include "documents/documentdialogs.h"

#include "documents/altri.h"
#include "documents/dacompletare.h"
#include "documents/expaltri.h"
#include "documents/stampaaltri.h"
#include "documents/trovaaltri.h"

void openDocumentSearch(QWidget* owner) { showModalTagged<TfrmTrovaAltri>(owner, QStringLiteral("altri")); }
void openDocumentsToComplete(QWidget* owner) { showModalFresh<TfrmDaCompletare>(owner); }
void openDocumentExport(QWidget* owner) { showModalFresh<TfrmExpAltri>(owner); }
void openDocumentCardPrint(QWidget* owner) { showModalFresh<TfrmStampaAltri>(owner); }

void documentsAtStartup() {
  // The window that start-up creates with all the others: its creation fills its list, reading the
  // archive (and creating it when missing); it is never shown.
  TfrmDaCompletare atStartup(nullptr);
}
