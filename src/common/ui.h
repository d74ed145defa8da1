#pragma once
// Small builders that take name, geometry and text, so a window's code reads like its control table.
// Every control gets its name as objectName; geometry is in logical pixels inside its parent.
#include <QCheckBox>
#include <QColor>
#include <QDate>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <functional>

class QCalendarWidget;

namespace ui {

QFont font(const QString& family, int pointSize, bool bold = false);
// Verdana, the face of every window: by points (controls, the chart's texts) or by pixels (the
// pictures we draw, sized to their box).
QFont verdana(qreal points, bool bold = false);
QFont verdanaPixels(int pixels, bool bold = false);
QFont fixedPitch(int pointSize);
// Draws once, off screen on the window thread, what every list and grid paints: its characters in
// their fonts, and scroll bars with a handle. The first list or grid shown then renders none of
// them while the user waits: a character is rendered once per run, and so is a scroll bar's first
// handle.
void drawListPieces();

QLabel* label(QWidget* parent, const char* name, QRect r, const QString& text, const QFont& f = verdana(9));
// A label that holds state and is never shown.
QLabel* hiddenLabel(QWidget* parent, const char* name, const QString& text = QString());
// An edit whose typing (not code) is limited to maxLength characters; 0 = no limit.
QLineEdit* edit(QWidget* parent, const char* name, QRect r, int maxLength = 0, const QFont& f = verdana(12, true));
QPlainTextEdit* memo(QWidget* parent, const char* name, QRect r, const QFont& f = verdana(12, true));
QPushButton* button(QWidget* parent, const char* name, QRect r, const QString& text);
// A picture command of a toolbar: icon above a short caption.
QToolButton* tool(QWidget* parent, const char* name, QRect r, const QString& caption, QStyle::StandardPixmap icon);
// The picture of a command, always the full size of its box.
void setPicture(QToolButton* b, const QIcon& icon);
QCheckBox* check(QWidget* parent, const char* name, QRect r, const QString& text);
QComboBox* combo(QWidget* parent, const char* name, QRect r, const QStringList& items, bool editable,
                 const QFont& f = verdana(12, true));
// A filled area (white panels of the card, toolbar groups, strips).
QFrame* panel(QWidget* parent, const char* name, QRect r, QColor fill, QColor outline = QColor());
// A month calendar on `day`. Turning its page takes the chosen day along to the same day of the month
// shown (its last day when shorter), as the system's calendars do: the date handed on is the one
// in view. No year before the first, which has no four-digit form.
QCalendarWidget* calendar(QWidget* parent, const char* name, QRect r, QDate day);

// Control and report object names that carry a number in two digits ("lblDoc05", "titCampo12").
inline QString numbered(const QString& prefix, int n) {
  return prefix + QString::number(n).rightJustified(2, QLatin1Char('0'));
}

// The text a control shows, for edits, combos, memos and labels alike. Every text the program puts
// into a control goes through setTextOf, which shows it from its first character.
QString textOf(const QWidget* w);
void setTextOf(QWidget* w, const QString& text);

template <typename T = QWidget>
T* find(const QWidget* root, const char* name) {
  return root->findChild<T*>(QLatin1String(name));
}

}  // namespace ui

// A picture that acts as a command (main-menu tiles, small import pictures).
class PictureButton : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;
 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override;
};

namespace ui {
// A transparent picture of `size` drawn by `draw` with antialiasing: how our icons are made.
QPixmap drawn(QSize size, const std::function<void(QPainter&)>& draw);
PictureButton* picture(QWidget* parent, const char* name, QRect r, const QPixmap& pm);
}

// A check box whose caption wraps onto a second line inside its box, for a caption longer than the
// dialog is wide; the whole box takes the click.
class WrappedCheckBox : public QCheckBox {
  Q_OBJECT
 public:
  using QCheckBox::QCheckBox;
  // Where the caption is drawn.
  QRect captionRect() const;

 protected:
  void paintEvent(QPaintEvent* e) override;
  bool hitButton(const QPoint& pos) const override;
};

namespace ui {
WrappedCheckBox* wrappedCheck(QWidget* parent, const char* name, QRect r, const QString& text);
}
