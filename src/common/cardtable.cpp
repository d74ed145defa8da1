/*
 * Turns a list of rows into named controls on their parent panels and wires them. build makes each
 * caption and control first. It then runs a second pass that gives each chained control its Enter
 * target and highlight, because a row's next control exists only once all rows are made. Last, it
 * sets the tab order. series and attachmentRows produce rows, and filled, oneOf and passes check
 * trimmed control texts before a Save.
 */
#include "common/cardtable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "common/cardinput.h"
#include "common/openers.h"
#include "common/ui.h"
#include "core/text.h"
#include "platform/messages.h"

namespace card {

Style::Style() : captionFont(ui::verdana(8)) {}

namespace {

// The field a control stands for: its name without the three-letter prefix.
QString fieldOf(const QString& name) { return name.mid(3); }

QWidget* make(const Row& r, const Style& s) {
  QRect g = r.rect;
  // Hidden rows keep their rect as given. Any other row with a height of 0 or less takes the
  // style's edit height.
  if (r.kind != Hidden && g.height() <= 0) g.setHeight(s.editHeight);
  const QByteArray name = r.name.toLatin1();
  // The caption label sits just above the control and is as wide as its text plus 2. For txtNome
  // at y 22 with the default caption height 18, it is lblNomeCaption at y 4.
  if (!r.caption.isEmpty() && r.kind != Check && r.kind != Hidden)
    ui::label(r.parent, qPrintable(QStringLiteral("lbl") + fieldOf(r.name) + QStringLiteral("Caption")),
              QRect(g.x(), g.y() - s.captionHeight, QFontMetrics(s.captionFont).horizontalAdvance(r.caption) + 2,
                    s.captionHeight),
              r.caption, s.captionFont);
  switch (r.kind) {
    case Hidden: return ui::hiddenLabel(r.parent, name.constData());
    case Check: return ui::check(r.parent, name.constData(), g, r.caption);
    case Memo: return ui::memo(r.parent, name.constData(), g);
    case Combo: {
      auto* c = ui::combo(r.parent, name.constData(), g, r.items, !(r.flags & ListOnly));
      // Any typed text is kept as typed: no completion from the items, and Enter adds no item.
      c->setCompleter(nullptr);
      c->setInsertPolicy(QComboBox::NoInsert);
      input::resetComboIndex(c);
      return c;
    }
    case Edit: break;
  }
  return ui::edit(r.parent, name.constData(), g);
}

// For a combo this returns its line edit, so the typing flags reach editable combos too.
QLineEdit* lineEditOf(QWidget* w) {
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e;
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->lineEdit();
  return nullptr;
}

// The Enter step of a row towards `next` (null: none).
void installEnter(QWidget* window, const Row& r, QWidget* w, QWidget* next) {
  QLineEdit* e = qobject_cast<QLineEdit*>(w);
  if (r.flags & DateField) {
    e->setReadOnly(true);
    // The tag passed to openDatePicker is text::lowerAscii of the field, that is, the name without
    // its prefix.
    input::dateFieldCalendarKeys(e, [window, tag = text::lowerAscii(fieldOf(r.name))] { openDatePicker(window, tag); });
  } else if (r.flags & OneChar) {
    input::singleCharBox(e, next);
  } else if (r.flags & Digits) {
    input::digitsOnly(e, next, r.flags & Comma);
  } else if (r.kind != Memo && next) {
    input::enterTo(w, next);
  }
}

}  // namespace

Card build(QWidget* window, const QList<Row>& rows, const Style& style, QLabel* info) {
  Card c;
  QList<const Row*> chained;
  for (const Row& r : rows) {
    QWidget* w = make(r, style);
    c.controls.insert(r.name, w);
    // Hidden rows add no parent; every other parent is listed once, in order of first use.
    if (r.kind != Hidden && !c.panels.contains(r.parent)) c.panels.append(r.parent);
    if (QLineEdit* e = lineEditOf(w)) {
      if (r.flags & UpperTrim) input::upperTrimTyping(e);
      if (r.flags & Trim) input::trimTyping(e);
    }
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
      if (r.flags & Centred) e->setAlignment(Qt::AlignCenter);
      if (r.flags & ReadOnly) e->setReadOnly(true);
    }
    if (info && !r.hint.isEmpty()) input::statusHint(w, info, r.hint);
    if (r.flags & NoChain && w->focusPolicy() & Qt::TabFocus) w->setFocusPolicy(Qt::ClickFocus);  // Tab passes it by
    // Hidden and NoChain rows go into neither the tab order nor the chain.
    if (r.kind == Hidden || (r.flags & NoChain)) continue;
    c.tabs.append(w);
    // A check box joins the tab order but not the Enter chain.
    if (r.kind == Check) continue;
    chained.append(&r);
    c.chain.append(w);
  }
  const qsizetype n = c.chain.size();
  for (qsizetype i = 0; i < n; ++i) {
    const Row& r = *chained[i];
    // EndsChain wins over everything else. Otherwise the next chained control is used, and after
    // the last one the first, but only when style.wrap is set. With three chained rows, index 2
    // goes to chain[0], or to null without wrap.
    QWidget* next = (r.flags & EndsChain) ? nullptr : i + 1 < n ? c.chain[i + 1] : style.wrap ? c.chain[0] : nullptr;
    installEnter(window, r, c.chain[i], next);
    if (r.kind == Memo || (r.flags & NoHighlight)) continue;
    if (style.highlight == Highlight::Rect) input::focusRect(c.chain[i]);
    else if (auto* e = qobject_cast<QLineEdit*>(c.chain[i]); e && style.highlight == Highlight::Painted)
      style.resting.isValid() ? input::paintedHighlight(e, style.resting) : input::paintedHighlight(e);
  }
  // Each control in tabs is linked to the one after it, in row order across pages.
  for (qsizetype i = 1; i < c.tabs.size(); ++i) QWidget::setTabOrder(c.tabs[i - 1], c.tabs[i]);
  return c;
}

QList<Row> series(Row first, int count, QPoint step) {
  QList<Row> rows;
  const QString prefix = first.name;
  for (int i = 1; i <= count; ++i) {
    Row r = first;
    r.name = ui::numbered(prefix, i);
    if (i > 1) r.caption.clear();
    // Row i moves by step times i-1: CAP boxes from x 8 with step {28, 0} lie at x 8, 36, 64, 92
    // and 120.
    r.rect.translate(step * (i - 1));
    rows.append(r);
  }
  return rows;
}

QList<Row> attachmentRows(QWidget* parent) {
  QList<Row> rows;
  for (const char* prefix : {"lblFile", "lblDesc"})
    for (int i = 1; i <= 3; ++i) rows.append({parent, ui::numbered(QLatin1String(prefix), i), {}, {}, Hidden});
  return rows;
}

Rule filled() {
  return [](const QString& t) { return !t.isEmpty(); };
}

Rule oneOf(const QStringList& values) {
  return [values](const QString& t) { return values.contains(t); };
}

bool passes(QWidget* window, const QList<Required>& rows) {
  for (const Required& r : rows) {
    QWidget* w = window->findChild<QWidget*>(r.control);
    // A row passes when its rule accepts the control's trimmed text. The first row that fails
    // shows its warning, takes the focus and ends the check.
    if (r.rule(text::trim(ui::textOf(w)))) continue;
    msg::warning(window, r.warning);
    if (w) w->setFocus(Qt::OtherFocusReason);
    return false;
  }
  return true;
}

}  // namespace card
