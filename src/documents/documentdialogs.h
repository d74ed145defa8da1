#pragma once
// The dialogs around the documents editor, each created for one use with the editor as owner.
class QWidget;

void openDocumentSearch(QWidget* owner);       // TfrmTrovaAltri, caller tag "altri"
void openDocumentsToComplete(QWidget* owner);  // TfrmDaCompletare
void openDocumentExport(QWidget* owner);       // TfrmExpAltri
void openDocumentCardPrint(QWidget* owner);    // TfrmStampaAltri
