#pragma once
// The pages of Guida.pdf, in order: the main menu's manual, then the apps' own pages. Qt Core only,
// so that the manual's generator compiles it on its own.
#include <QList>

#include "common/helptexts.h"

namespace manualbook {
QList<HelpPage> pages();
}  // namespace manualbook
