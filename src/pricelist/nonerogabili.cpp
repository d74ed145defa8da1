#include "pricelist/nonerogabili.h"

#include "core/layouts/service.h"
#include "pricelist/servicelist.h"

namespace {
FilteredListForm::Params params() {
  FilteredListForm::Params p{"frmNonErogabili", QStringLiteral(" Riepilogo servizi non erogabili"),
                             QStringLiteral("SERVIZI NON EROGABILI"),
                             servicelist::archive(QStringLiteral("Riepilogo servizi non erogabili")),
                             // Only the exact stored "Sì"; "si", "SI" or an empty flag keep a service off.
                             [](const Record& rec) { return rec.text(service::NonErogabile) == flag::Si; }};
  p.findHelp = servicelist::kFindInstructions;
  return p;
}
}  // namespace

TfrmNonErogabili::TfrmNonErogabili(QWidget* owner) : FilteredListForm(owner, params()) {}
