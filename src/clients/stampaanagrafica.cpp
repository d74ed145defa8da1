/*
 * Sets up the client card printout: CardPrintForm gets the editor window's name, the report
 * builder and the card's fields.
 */
#include "clients/stampaanagrafica.h"

#include "clients/clientcard.h"

TfrmStampaAnagrafica::TfrmStampaAnagrafica(QWidget* owner)
    : CardPrintForm(owner, "frmStampaAnagrafica",
                    CardFill{.editor = QStringLiteral("frmAnagrafica"),
                             .makeTemplate = &clientcard::report,
                             .fields = clientcard::fields()}) {}
