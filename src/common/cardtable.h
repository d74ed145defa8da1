#pragma once
// Editor cards as tables. A card is a list of rows, one per control, in the order of the Enter
// chain; `card::build` makes and names each caption and control, derives the Enter chain and the tab
// order from the row order and installs the input behaviours. An archive editor calls
// `buildCard(rows)`, which also binds the record's fields to the controls by name and installs the
// hint clearing; its Save checks `card::Required` rows in order.
//
//   QList<card::Row> rows = {
//       {up, "txtNome", "NOME:", QRect(8, 22, 520, 0)},                 // height 0: the style's
//       {up, "txtSesso", "SESSO:", QRect(548, 22, 50, 0), card::Edit, card::UpperTrim},
//       {up, "txtStato", "Stato:", QRect(8, 76, 300, 0), card::Combo, 0, {"Aperta", "Chiusa"}},
//       {low, "txtDataPro", "Data:", QRect(8, 22, 150, 0), card::Edit, card::DateField, {}, kDateHint},
//       {low, "chkUrgente", "Urgente", QRect(8, 76, 150, 0), card::Check},
//   };
//   rows += card::series({up, "txtCap", "CAP:", QRect(8, 76, 26, 0), card::Edit, card::OneChar}, 5, {28, 0});
//   for (int i = 1; i <= 30; ++i)                      // grids and numbered rows come from loops,
//     rows.append({page(i), ui::numbered("txtQta", i), {}, QRect(8, 30 * i, 60, 24), card::Edit, card::Digits});
//   rows += card::attachmentRows(pan);                 // lblFile01-03, lblDesc01-03
//   const card::Card& c = buildCard(rows, style);      // every row on its own parent (page, panel)
//   c.get<QLineEdit>("txtQta01")->setAlignment(...);   // per-row deviations after building
//   setRequired({{"txtNome", card::filled(), kNoName}, {"txtSesso", card::oneOf({"M", "F"}), kNoSex}});
//
// Rows of a multi-page card sit on their page's panel; the chain and tab order still follow the
// row order across the pages. Controls that are not fields (buttons, pictures) are made with `ui::`
// builders beside the table.
#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>

class QLabel;
class QWidget;

namespace card {

enum Kind { Edit, Combo, Memo, Check, Hidden };

// Input flags of a row, combined with |.
enum Flag : unsigned {
  UpperTrim = 1u << 0,    // typing is trimmed and upper-cased (a-z only)
  Trim = 1u << 1,         // typing is trimmed
  Digits = 1u << 2,       // digits only, Enter moves on
  Comma = 1u << 3,        // with Digits: ',' too
  OneChar = 1u << 4,      // a one-character box: any key moves on
  DateField = 1u << 5,    // filled only from the date picker (tag: the field's name in lower case)
  Centred = 1u << 6,      // text centred
  ReadOnly = 1u << 7,
  EndsChain = 1u << 8,    // Enter here goes no further: a run of the Enter chain ends
  NoChain = 1u << 9,      // left out of the Enter chain and the tab order
  NoHighlight = 1u << 10, // without the style's focus highlight
  ListOnly = 1u << 11,    // a combo that takes only its items (not editable)
};
using Flags = unsigned;

struct Row {
  QWidget* parent = nullptr;  // the panel (or page) the control and its caption sit on
  QString name{};             // the control's name: txt<Field>, chk<Field>, mem<Field>, lbl<Field>
  QString caption{};          // above the control, named lbl<Field>Caption; a check box's own text
  QRect rect{};               // the control; height 0: the style's edit height; hidden rows: unused
  Kind kind = Edit;
  Flags flags = 0;
  QStringList items{};        // a combo's items, in order
  QString hint{};             // panInfo's text while the pointer is over the control
};

enum class Highlight { None, Painted, Rect };

struct Style {
  QFont captionFont;          // default: Verdana 8
  int captionHeight = 18;     // a caption is as wide as its text
  int editHeight = 28;
  Highlight highlight = Highlight::None;  // for every edit and combo in the chain
  QColor resting;             // a painted highlight's colour without the focus; default: the pattern's
  bool wrap = true;           // Enter on the last row goes back to the first
  Style();
};

// The card as built: its controls by name, the Enter chain and the tab order.
struct Card {
  QHash<QString, QWidget*> controls;
  QList<QWidget*> chain;
  QList<QWidget*> tabs;
  QList<QWidget*> panels;  // the distinct parents of the rows
  template <typename T = QWidget>
  T* get(const QString& name) const {
    return qobject_cast<T*>(controls.value(name));
  }
};

// Builds the rows inside `window` (the date picker opens on it); row hints go to `info`.
Card build(QWidget* window, const QList<Row>& rows, const Style& style = {}, QLabel* info = nullptr);

// `count` rows like `first`, named first.name + "01", "02"..., each moved by `step` from the one
// before; only the first keeps the caption (CAP boxes, grid columns).
QList<Row> series(Row first, int count, QPoint step);

// The hidden labels of the three attachments.
QList<Row> attachmentRows(QWidget* parent);

// A Save (or print) precondition on a control's trimmed text: `rule` true means it passes;
// otherwise `warning` is shown and the control focused.
using Rule = std::function<bool(const QString& trimmed)>;
struct Required {
  QString control{};
  Rule rule{};
  QString warning{};
};
Rule filled();
Rule oneOf(const QStringList& values);
// Tests the rows in order; false once one fails (its warning shown, its control focused).
bool passes(QWidget* window, const QList<Required>& rows);

}  // namespace card
