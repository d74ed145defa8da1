#include "app/factories.h"

#include "common/windowfactory.h"
#include "invoice_output/expfatture.h"
#include "invoices/importamagazzinofat.h"

namespace startup {

// One line per window: windows::registerFactory("frmName", [](QWidget* o) { return new TfrmName(o); });
void registerWindowFactories() {
  windows::registerFactory("frmExpFatture", [](QWidget* o) { return new TfrmExpFatture(o); });
  windows::registerFactory("frmImportaMagazzinoFat", [](QWidget* o) { return new TfrmImportaMagazzinoFat(o); });
}

}  // namespace startup
