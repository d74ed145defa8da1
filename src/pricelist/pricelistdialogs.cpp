/*
 * Repeats the calls made by the price-list editor's buttons, so either path opens identically
 * configured windows. The search is opened tagged; the other three use showModalFresh.
 */
#include "pricelist/pricelistdialogs.h"

#include "pricelist/explistino.h"
#include "pricelist/nonerogabili.h"
#include "pricelist/stampalistino.h"
#include "pricelist/trovalistino.h"

void openServiceSearch(QWidget* owner) { showModalTagged<TfrmTrovaListino>(owner, QStringLiteral("listino_prezzi")); }
void openUnavailableServices(QWidget* owner) { showModalFresh<TfrmNonErogabili>(owner); }
void openServiceExport(QWidget* owner) { showModalFresh<TfrmExpListino>(owner); }
void openServiceCardPrint(QWidget* owner) { showModalFresh<TfrmStampaListino>(owner); }
