#pragma once
// The manual Guida.pdf, written from the same pages the help windows show. Needs a QGuiApplication
// (fonts); Qt Gui only, so that the build's generator can compile it on its own.
#include <QList>
#include <QString>

#include "common/helptexts.h"

namespace helpmanual {
// Writes the manual of `pages` to `path`, replacing it whole or not at all; false on failure.
[[nodiscard]] bool writePdf(const QString& path, const QList<HelpPage>& pages);
}  // namespace helpmanual
