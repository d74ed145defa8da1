#pragma once
// Without a display that answers, Qt writes several lines about platform plugins and aborts. Between
// expect() and reached() (around the QApplication's construction) that becomes one line on stderr
// and exit code 1; any other message of that time is passed on once the display is reached.
namespace display {
void expect();
void reached();
}  // namespace display
