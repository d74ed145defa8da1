#pragma once
// The client registry's own dialogs, each created per use with the editor as owner.
class QWidget;

void openClientSearch(QWidget* owner);       // TfrmTrovaAnagrafica, tag "anagrafica"
void openPendingIssues(QWidget* owner);      // TfrmQuestioni
void openClientExport(QWidget* owner);       // TfrmExpAnagrafica
void openClientCardPrint(QWidget* owner);    // TfrmStampaAnagrafica
