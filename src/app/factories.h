#pragma once
// Registers the windows that app folders open in one another by name (common/windowfactory.h).
namespace startup {
void registerWindowFactories();
}
