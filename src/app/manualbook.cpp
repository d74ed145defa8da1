/*
 * Lists the manual's pages: main menu, then client registry and export.
 */
#include "app/manualbook.h"

#include "app/apphelp.h"
#include "clients/clienthelp.h"

namespace manualbook {

QList<HelpPage> pages() { return {apphelp::manual(), clienthelp::registry(), clienthelp::exportWindow()}; }

}  // namespace manualbook
