#pragma once
// The dialogs around the price-list editor, each created for one use with the editor as owner.
class QWidget;

void openServiceSearch(QWidget* owner);        // TfrmTrovaListino, caller tag "listino_prezzi"
void openUnavailableServices(QWidget* owner);  // TfrmNonErogabili
void openServiceExport(QWidget* owner);        // TfrmExpListino
void openServiceCardPrint(QWidget* owner);     // TfrmStampaListino
