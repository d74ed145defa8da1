#pragma once
// The manual Guida.pdf, written from the same pages the help windows show. Needs a QGuiApplication
// (fonts); Qt Gui only, so that the build's generator can compile it on its own.
#include <QString>

namespace helpmanual {
// Writes the manual to `path`, replacing it only once it is complete; false on failure.
bool writePdf(const QString& path);
}  // namespace helpmanual
