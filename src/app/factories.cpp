#include "app/factories.h"

#include "common/windowfactory.h"

namespace startup {

// One line per window: windows::registerFactory("frmName", [](QWidget* o) { return new TfrmName(o); });
void registerWindowFactories() {}

}  // namespace startup
