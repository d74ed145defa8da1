#pragma once
// Start-up: the password window, the only one shown; the other windows that live for the whole run
// are created hidden when first looked up, and kept.
namespace startup {
void createWindows();
void showPasswordWindow();
void destroyWindows();  // tests only
}  // namespace startup
