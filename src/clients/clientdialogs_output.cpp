/*
 * Opens the export and card-print dialogs modally, each on the stack and gone on return.
 */
#include "clients/clientdialogs.h"
#include "clients/expanagrafica.h"
#include "clients/stampaanagrafica.h"

void openClientExport(QWidget* owner) {
  TfrmExpAnagrafica w(owner);
  w.exec();
}

void openClientCardPrint(QWidget* owner) {
  TfrmStampaAnagrafica w(owner);
  w.exec();
}
