#pragma once
// Qt's own dialogs and standard buttons (message boxes, print, preview and file dialogs) in Italian,
// from the translation Debian installs with Qt. The system's own texts are not translated.
namespace qtlanguage {
// Installs Qt's Italian translation on the running application, once; false when it is missing.
bool install();
}  // namespace qtlanguage
