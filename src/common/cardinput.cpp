#include "common/cardinput.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QValidator>
#include <QVariant>

#include "common/ui.h"
#include "core/text.h"

namespace input {
namespace {

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// The property of a control that holds its highlight rectangle.
constexpr const char* kHighlight = "focusRectangle";

// Tab, and the keys that type nothing alone (the modifiers, pressed before the key they change, and
// the locks), which keep moving through a card from the keyboard even in fields that take no other
// key.
bool crossesCard(int key) {
  switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock: return true;
    default: return false;
  }
}

// Limits what typing and pasting can put into an edit; code can still set any text.
class FieldValidator : public QValidator {
 public:
  explicit FieldValidator(QObject* parent) : QValidator(parent) {}
  int maxLen = 0;
  bool digits = false;
  bool comma = false;
  bool cp1252 = false;
  State validate(QString& s, int& pos) const override {
    if (maxLen > 0 && s.size() > maxLen && !cutInserted(s, pos)) return Invalid;
    if (cp1252 && !text::fitsCp1252(s)) return Invalid;
    if (digits)
      for (QChar c : s)
        if (!(c.isDigit() && c.unicode() < 128) && !(comma && c == QLatin1Char(','))) return Invalid;
    return Acceptable;
  }

  QString shown;  // the edit's text before the change being checked

 private:
  // An insertion typed or pasted just before `pos`, cut to the room the text leaves, as the system's
  // edit boxes cut a paste; false when no room is left or `s` is no such insertion. Text set by code
  // clears the edit's undo and is never cut.
  bool cutInserted(QString& s, int& pos) const {
    const auto* e = qobject_cast<const QLineEdit*>(parent());
    const qsizetype after = s.size() - pos;  // the text after the insertion, unchanged
    if (!e || !e->isUndoAvailable() || shown.size() > maxLen || pos < 0 || pos > s.size() || after > shown.size() ||
        QStringView(s).sliced(pos) != QStringView(shown).last(after))
      return false;
    qsizetype from = 0;  // where the insertion starts: the unchanged text before it
    const qsizetype most = std::min<qsizetype>(pos, shown.size() - after);
    while (from < most && s.at(from) == shown.at(from)) ++from;
    const qsizetype kept = std::min<qsizetype>(maxLen - from - after, pos - from);
    if (kept <= 0) return false;
    s = s.left(from) + s.mid(from, kept) + s.mid(pos);
    pos = int(from + kept);
    return true;
  }
};

FieldValidator* validatorOf(QLineEdit* e) {
  if (auto* v = const_cast<FieldValidator*>(dynamic_cast<const FieldValidator*>(e->validator()))) return v;
  auto* v = new FieldValidator(e);
  v->shown = e->text();
  // The edit's text, not the signal's: a text rewritten as it is typed (upper-cased, trimmed) is
  // set from textEdited, and the typed text's own textChanged still arrives after it.
  QObject::connect(e, &QLineEdit::textChanged, v, [v, e] { v->shown = e->text(); });
  e->setValidator(v);
  return v;
}

// An event filter owned by the widget it watches; `f` sees each event and returns true to stop it.
template <typename F>
class EventHook : public QObject {
 public:
  EventHook(QWidget* w, F f) : QObject(w), f_(std::move(f)) { w->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* ev) override { return f_(ev); }

 private:
  F f_;
};
template <typename F>
void hook(QWidget* w, F f) {
  new EventHook<F>(w, std::move(f));
}

// The key filter returns true to swallow the key.
template <typename F>
void onKey(QWidget* w, F f) {
  hook(w, [f = std::move(f)](QEvent* ev) { return ev->type() == QEvent::KeyPress && f(static_cast<QKeyEvent*>(ev)); });
}

// Runs f on focus in (true) and focus out (false).
template <typename F>
void onFocus(QWidget* w, F f) {
  hook(w, [f = std::move(f)](QEvent* ev) {
    if (ev->type() == QEvent::FocusIn) f(true);
    if (ev->type() == QEvent::FocusOut) f(false);
    return false;
  });
}

// Runs f when the pointer moves over w; a command (consumeMoves) also reacts to the pointer
// entering and keeps its moves to itself.
template <typename F>
void onHover(QWidget* w, F f, bool consumeMoves = false) {
  w->setMouseTracking(true);
  hook(w, [f = std::move(f), consumeMoves](QEvent* ev) {
    // Only a command reacts to the pointer entering: a window shown under a still pointer must
    // keep its first information text.
    if (ev->type() == QEvent::Enter && consumeMoves) f();
    if (ev->type() != QEvent::MouseMove) return false;
    f();
    // A command ignores a move without a pressed button, which would then reach the background
    // behind it and clear the hint just written.
    return consumeMoves && static_cast<QMouseEvent*>(ev)->buttons() == Qt::NoButton;
  });
}

// The text a paste from the clipboard (or, on X11, the selection) would put in.
bool clipboardFits(QClipboard::Mode mode) {
  const QMimeData* m = QGuiApplication::clipboard()->mimeData(mode);
  return !m || text::fitsCp1252(m->text());
}

// The standard context menus name their Paste "edit-paste" or end its text with the paste keys.
bool isPasteAction(const QAction* a) {
  static const QString keys = QLatin1Char('\t') + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
  return a->objectName() == QLatin1String("edit-paste") || (!keys.isEmpty() && a->text().endsWith(keys));
}

// Refuses, whole, every way text can come into `edit` when it holds a character that Windows-1252
// cannot: typed or composed keys, the paste key, the middle button, drops and the context menu's
// Paste. `surface` is where the mouse events arrive (a memo's viewport).
template <typename Edit>
void refuseOutsideCp1252(Edit* edit, QWidget* surface) {
  hook(edit, [edit](QEvent* ev) {
    switch (ev->type()) {
      case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(ev);
        if (k->matches(QKeySequence::Paste)) return !clipboardFits(QClipboard::Clipboard);
        return !text::fitsCp1252(k->text());
      }
      case QEvent::InputMethod: return !text::fitsCp1252(static_cast<QInputMethodEvent*>(ev)->commitString());
      case QEvent::ContextMenu: {
        // The standard menu, with Paste disabled while the clipboard holds what would be refused.
        QMenu* menu = edit->createStandardContextMenu();
        if (!menu) return false;
        menu->setAttribute(Qt::WA_DeleteOnClose);
        if (!clipboardFits(QClipboard::Clipboard))
          for (QAction* a : menu->actions())
            if (isPasteAction(a)) a->setEnabled(false);
        menu->popup(static_cast<QContextMenuEvent*>(ev)->globalPos());
        return true;
      }
      default: return false;
    }
  });
  if (surface != edit)
    hook(surface, [edit](QEvent* ev) {
      if (ev->type() != QEvent::ContextMenu) return false;
      return QCoreApplication::sendEvent(edit, ev);
    });
  hook(surface, [](QEvent* ev) {
    switch (ev->type()) {
      case QEvent::DragEnter:
      case QEvent::DragMove:
      case QEvent::Drop: {
        auto* d = static_cast<QDropEvent*>(ev);
        if (text::fitsCp1252(d->mimeData()->text())) return false;
        d->ignore();
        return true;
      }
      case QEvent::MouseButtonRelease:
        return static_cast<QMouseEvent*>(ev)->button() == Qt::MiddleButton && !clipboardFits(QClipboard::Selection);
      default: return false;
    }
  });
}

// The one way an Enter chain moves the focus: as a Tab does, so that the focus frame shows. Qt
// marks a window as moved through by the keyboard only inside its own Tab handling, and draws the
// frame only on such a window.
void focusNext(QWidget* next) {
  if (!next) return;
  next->window()->setAttribute(Qt::WA_KeyboardFocusChange);
  next->setFocus(Qt::TabFocusReason);
}

// Rewrites the edit's text after a typed change, keeping the caret where it was as far as possible.
template <typename F>
void rewriteOnTyping(QLineEdit* e, F rule) {
  QObject::connect(e, &QLineEdit::textEdited, e, [e, rule](const QString& typed) {
    const QString wanted = rule(typed);
    if (wanted == typed) return;
    const int caret = e->cursorPosition();
    const int lead = int(typed.size() - text::trimLeft(typed).size());
    e->setText(wanted);
    e->setCursorPosition(std::clamp(caret - lead, 0, int(wanted.size())));
  });
}

}  // namespace

void maxLength(QLineEdit* e, int n) { validatorOf(e)->maxLen = n; }

void windows1252Only(QWidget* field) {
  if (auto* c = qobject_cast<QComboBox*>(field)) field = c->lineEdit();
  if (auto* e = qobject_cast<QLineEdit*>(field)) {
    // The validator also covers what comes in through the line edit's own paths.
    validatorOf(e)->cp1252 = true;
    refuseOutsideCp1252(e, e);
  } else if (auto* m = qobject_cast<QPlainTextEdit*>(field)) {
    refuseOutsideCp1252(m, m->viewport());
  }
}

void onExit(QWidget* w, std::function<void()> rule) {
  hook(w, [w, rule = std::move(rule)](QEvent* ev) {
    if (ev->type() != QEvent::FocusOut) return false;
    const Qt::FocusReason why = static_cast<QFocusEvent*>(ev)->reason();
    if (why == Qt::ActiveWindowFocusReason || why == Qt::PopupFocusReason) return false;
    // Filters installed later run first: the highlight is hidden here so that it always goes first.
    if (auto rect = w->property(kHighlight).value<QPointer<QFrame>>()) rect->hide();
    rule();
    return false;
  });
}

void normalizeOnExit(QWidget* field, std::function<QString(const QString&)> rule) {
  onExit(field, [field, rule = std::move(rule)] {
    const QString now = ui::textOf(field);
    const QString wanted = rule(now);
    if (wanted != now) ui::setTextOf(field, wanted);
  });
}

void endEdit(QWidget* window) {
  QWidget* f = window->focusWidget();
  if (!f) return;
  if (f->hasFocus()) {
    f->clearFocus();
  } else {
    QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(f, &out);
  }
}

void onEnter(QWidget* w, std::function<void()> action) {
  onKey(w, [action = std::move(action)](QKeyEvent* k) {
    if (!isEnter(k->key())) return false;
    action();
    return true;
  });
}

void enterTo(QWidget* w, QWidget* next) {
  QPointer<QWidget> target(next);
  onEnter(w, [target] { focusNext(target); });
}

void singleCharBox(QLineEdit* e, QWidget* next) {
  maxLength(e, 1);
  QPointer<QWidget> target(next);
  onKey(e, [e, target](QKeyEvent* k) {
    switch (k->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter: focusNext(target); return true;
      case Qt::Key_Backspace:
      case Qt::Key_Delete: e->clear(); return true;
      case Qt::Key_Left:
      case Qt::Key_Right: return true;
      case Qt::Key_Tab:
      case Qt::Key_Backtab: focusNext(target); return true;  // Tab itself would move on once more
      default:
        if (crossesCard(k->key())) return false;  // no character yet
        focusNext(target);
        // The character still lands here, in place of what the box holds: a postcode typed over
        // another fills the boxes anew.
        if (!k->text().isEmpty()) e->selectAll();
        return false;
    }
  });
}

void digitsOnly(QLineEdit* e, QWidget* next, bool allowComma) {
  auto* v = validatorOf(e);
  v->digits = true;
  v->comma = allowComma;
  QPointer<QWidget> target(next);
  onKey(e, [target, allowComma](QKeyEvent* k) {
    switch (k->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter: focusNext(target); return true;
      case Qt::Key_Backspace:
      case Qt::Key_Delete:
      case Qt::Key_Left:
      case Qt::Key_Right: return false;
      default: break;
    }
    const QString t = k->text();
    if (t.size() == 1 && ((t[0].unicode() >= '0' && t[0].unicode() <= '9') || (allowComma && t[0] == QLatin1Char(','))))
      return false;
    return true;
  });
}

void upperTrimTyping(QLineEdit* e) {
  rewriteOnTyping(e, [](const QString& s) { return text::trim(text::upperAscii(s)); });
}

void trimTyping(QLineEdit* e) {
  rewriteOnTyping(e, [](const QString& s) { return text::trim(s); });
}

void emptiesOnInput(QLineEdit* e, QList<QWidget*> dependents) {
  QList<QPointer<QWidget>> targets;
  for (QWidget* d : dependents) targets.append(d);
  auto empty = [targets] {
    for (const QPointer<QWidget>& t : targets)
      if (t) ui::setTextOf(t, QString());
  };
  QObject::connect(e, &QLineEdit::textEdited, e, empty);
  hook(e, [empty](QEvent* ev) {
    if (ev->type() == QEvent::KeyPress) empty();
    return false;
  });
}

void cutOnKeyRelease(QLineEdit* e, int n) {
  hook(e, [e, n](QEvent* ev) {
    if (ev->type() == QEvent::KeyRelease && e->hasFocus() && e->text().size() > n) e->setText(e->text().left(n));
    return false;
  });
}

void paintedHighlight(QLineEdit* e, QColor normal) {
  auto paint = [e](QColor c) {
    QPalette p = e->palette();
    p.setColor(QPalette::Base, c);
    e->setPalette(p);
  };
  paint(normal);
  onFocus(e, [paint, normal](bool in) { paint(in ? kYellow : normal); });
}

QFrame* focusRect(QWidget* e) {
  auto* r = new QFrame(e->parentWidget());
  const QString name = e->objectName();
  r->setObjectName(QStringLiteral("eff") + (name.startsWith(QLatin1String("txt")) ? name.mid(3) : name));
  r->setGeometry(e->geometry().adjusted(-4, -4, 4, 4));
  r->setStyleSheet(QStringLiteral("background-color: #FFFF00; border: 1px solid qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFFF00, stop:1 #FFFFFF);"));
  r->stackUnder(e);
  r->hide();
  e->setProperty(kHighlight, QVariant::fromValue(QPointer<QFrame>(r)));
  // The edit loses the focus while its window is destroyed, possibly after the rectangle.
  onFocus(e, [rect = QPointer<QFrame>(r)](bool in) {
    if (rect) rect->setVisible(in);
  });
  return r;
}

void statusHint(QWidget* command, QLabel* panInfo, const QString& hint) {
  QPointer<QLabel> info(panInfo);
  onHover(
      command,
      [info, hint] {
        if (info) info->setText(hint);
      },
      true);
}

void clearsHint(QWidget* background, QLabel* panInfo) {
  QPointer<QLabel> info(panInfo);
  onHover(background, [info] {
    if (info) info->clear();
  });
}

void dateFieldCalendarKeys(QLineEdit* e, std::function<void()> openPicker) {
  e->setReadOnly(true);
  onKey(e, [e, openPicker = std::move(openPicker)](QKeyEvent* k) {
    if (k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Delete) {
      e->clear();
      return true;
    }
    // Tab and Shift+Tab move on and back, as the dialog navigation takes them before the field does:
    // a field that Enter also sends to the picker would otherwise hold the keyboard for good.
    if (crossesCard(k->key())) return false;
    openPicker();
    return true;
  });
}

void resetComboIndex(QComboBox* c) {
  onFocus(c, [c](bool in) {
    if (!in || c->currentIndex() < 0) return;
    const QString keep = c->currentText();
    c->setCurrentIndex(-1);  // clears an editable combo's text: put it back
    if (c->isEditable()) c->setEditText(keep);
  });
}

void pickOnly(QComboBox* c, PickOnly how) {
  resetComboIndex(c);
  QPointer<QWidget> target(how.next);
  const bool erase = how.eraseKeys;
  auto keys = [c, target, erase](QKeyEvent* k) {
    switch (k->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        if (!target) return false;  // the card's chain moves on
        focusNext(target);
        return true;
      case Qt::Key_Backspace:
      case Qt::Key_Delete:
        if (erase) c->setEditText(QString());
        return true;
      case Qt::Key_Left:
      case Qt::Key_Right: return !erase;
      case Qt::Key_Tab:
      case Qt::Key_Backtab: return true;  // Enter is the only way on from the keyboard
      default: return !crossesCard(k->key());
    }
  };
  onKey(c, keys);
  if (QLineEdit* e = c->lineEdit()) {
    onKey(e, keys);
    // Nothing reaches the text but the drop-down: no paste from a menu, no drop.
    e->setContextMenuPolicy(Qt::NoContextMenu);
    e->setAcceptDrops(false);
  }
  auto accepts = how.accepts ? how.accepts : [c](const QString& t) { return c->findText(t, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0; };
  onExit(c, [c, accepts] {
    if (!accepts(text::trim(c->currentText()))) c->setEditText(QString());
  });
}

void enableOnText(QLineEdit* e, QWidget* button) {
  auto update = [e, button] { button->setEnabled(!text::trim(e->text()).isEmpty()); };
  QObject::connect(e, &QLineEdit::textChanged, button, update);
  update();
}

}  // namespace input
