#pragma once
// The small input behaviours that the cards and dialogs share. Each is installed on a control once,
// when its window is built, and keeps no state beyond the controls themselves.
#include <QColor>
#include <QList>
#include <QString>

#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QWidget;

namespace input {

inline const QColor kYellow = QColor(0xFF, 0xFF, 0x00);
inline const QColor kAliceBlue = QColor(0xF0, 0xF8, 0xFF);
inline const QColor kWhite = QColor(0xFF, 0xFF, 0xFF);
inline const QColor kSkyBlue = QColor(0x87, 0xCE, 0xEB);

// Typing (and pasting) stops at n characters; text set by code is not cut.
void maxLength(QLineEdit* e, int n);
// Only what Windows-1252 can hold, so the screen, the printout and the file agree: a key that would
// type anything else types nothing, a paste or drop holding it is refused whole. Edits, editable
// combos and memos; other controls are left alone.
void windows1252Only(QWidget* field);

// Runs `rule` each time the control loses the focus to another control of its window: the field's
// exit rule. Switching to another window, a message box or the control's own context menu is no
// exit. The control's highlight (focusRect) is gone before the rule runs.
void onExit(QWidget* w, std::function<void()> rule);
// On exit (as onExit) the text of an edit or combo becomes rule(text), set as code sets it.
void normalizeOnExit(QWidget* field, std::function<QString(const QString&)> rule);
// Ends the edit in use in `window`: its focused control loses the focus, so its exit rules run
// before the card is read (also when the window is not the active one).
void endEdit(QWidget* window);

// Enter runs `action` (and goes no further); other keys are left alone.
void onEnter(QWidget* w, std::function<void()> action);
// Enter moves the focus to next; other keys are left alone.
void enterTo(QWidget* w, QWidget* next);
// One-character boxes: Enter or any key but Backspace/Delete/Left/Right moves on to next (the typed
// character still lands in this box); Backspace and Delete empty the box.
void singleCharBox(QLineEdit* e, QWidget* next);
// Digits only (and ',' when decimals are allowed), plus Backspace, Delete, Left, Right; Enter moves on.
void digitsOnly(QLineEdit* e, QWidget* next, bool allowComma = false);
// After every typed change the text becomes trimmed and upper-cased (a-z only).
void upperTrimTyping(QLineEdit* e);
// After every typed change the text becomes trimmed.
void trimTyping(QLineEdit* e);
// Every key pressed in the edit (Enter and the keys a filter swallows included) and every change
// the user makes without a key (the context menu's cut, delete or paste, a drop) first empties
// `dependents`, in order: the results computed from the field. Text set by code empties nothing.
// Install it after the edit's other key filters, so that it sees every key first.
void emptiesOnInput(QLineEdit* e, QList<QWidget*> dependents);
// Each key released while the edit has the focus cuts a text longer than n to its first n.
void cutOnKeyRelease(QLineEdit* e, int n);

// Focus highlight painted on the edit's own background: yellow while focused, `normal` otherwise.
void paintedHighlight(QLineEdit* e, QColor normal = kAliceBlue);
// Focus highlight as a yellow rectangle eff<Field> behind txt<Field>, 4 units larger on every side.
QFrame* focusRect(QWidget* e);

// The hint of a command in panInfo while the pointer is over it; background areas clear it.
void statusHint(QWidget* command, QLabel* panInfo, const QString& hint);
void clearsHint(QWidget* background, QLabel* panInfo);

// A date field filled only from the date picker: Backspace and Delete empty it, Tab and Shift+Tab
// move the focus on and back, any other key (Enter included) runs `openPicker` instead of typing.
void dateFieldCalendarKeys(QLineEdit* e, std::function<void()> openPicker);

// When the combo takes the focus no item stays selected; its text does not change.
void resetComboIndex(QComboBox* c);

// A combo whose value is only picked from its drop-down: no key types and Tab does not move on
// (Enter goes on to `next`, or is left to the card's chain when next is null), no item stays
// selected as it takes the focus, and on leaving a text that `accepts` refuses becomes empty. By
// default only the trimmed text of one of the items is accepted. With `eraseKeys` Backspace and
// Delete empty the text and Left and Right pass (the summary criteria); without it they are
// swallowed too.
struct PickOnly {
  QWidget* next = nullptr;
  bool eraseKeys = false;
  std::function<bool(const QString& trimmed)> accepts{};
};
void pickOnly(QComboBox* c, PickOnly how = {});

// The button is enabled only while the edit's trimmed text is not empty.
void enableOnText(QLineEdit* e, QWidget* button);

}  // namespace input
