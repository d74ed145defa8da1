#pragma once
// Start-up: the windows that live for the whole run, created once in their order, hidden; then the
// password window, the only one shown.
namespace startup {
void createWindows();
void showPasswordWindow();
void destroyWindows();  // tests only
}  // namespace startup
