#include "app/factories.h"

#include "common/windowfactory.h"
#include "invoice_output/expfatture.h"

namespace startup {

// One line per window: windows::registerFactory("frmName", [](QWidget* o) { return new TfrmName(o); });
void registerWindowFactories() {
  windows::registerFactory("frmExpFatture", [](QWidget* o) { return new TfrmExpFatture(o); });
}

}  // namespace startup
