#include "clients/stampaanagrafica.h"

TfrmStampaAnagrafica::TfrmStampaAnagrafica(QWidget* owner)
    : CardPrintForm(owner, "frmStampaAnagrafica",
                    CardFill{.editor = QStringLiteral("frmAnagrafica"),
                             .makeTemplate = &report::clientCardReport,
                             .fields = report::clientCardFields()}) {}
