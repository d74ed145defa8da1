#include "common/helptexts.h"

namespace helptexts {
HelpPage clients() { return {QStringLiteral("App Anagrafica Clienti"), QString()}; }
}  // namespace helptexts
