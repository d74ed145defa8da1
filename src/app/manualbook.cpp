#include "app/manualbook.h"

#include "clients/clienthelp.h"

namespace manualbook {

QList<HelpPage> pages() { return {helptexts::manual(), clienthelp::registry(), clienthelp::exportWindow()}; }

}  // namespace manualbook
