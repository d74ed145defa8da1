/*
 * Makes labels act as clickable links: linkText styles one, and bind watches it and any pictures
 * beside it, recolouring the label while pressed and running the action on a left release inside
 * the pressed control.
 */
#include "common/helplink.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>

#include "common/ui.h"

namespace links {
namespace {

void setColour(QLabel* link, QColor c) {
  QPalette pal = link->palette();
  pal.setColor(QPalette::WindowText, c);
  link->setPalette(pal);
}

// Watches one control (the link or one of its pictures) for presses.
class LinkPress : public QObject {
 public:
  // Parented to the watched control, so it is deleted along with that control.
  LinkPress(QWidget* source, QLabel* link, std::function<void()> action)
      : QObject(source), link_(link), action_(std::move(action)) {
    source->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    // A picture may outlive the label; the QPointer then reads null and the press is ignored.
    if (!link_) return false;
    if (e->type() == QEvent::MouseButtonPress) {
      setColour(link_, kPressed);
    } else if (e->type() == QEvent::MouseButtonRelease) {
      setColour(link_, kNormal);
      auto* me = static_cast<QMouseEvent*>(e);
      auto* w = static_cast<QWidget*>(watched);
      // Dragging off the control before releasing cancels the click, though the colour still
      // resets.
      if (me->button() == Qt::LeftButton && w->rect().contains(me->position().toPoint()) && action_) action_();
    }
    // Never consumes the event, so the watched control still handles it.
    return false;
  }

 private:
  QPointer<QLabel> link_;
  std::function<void()> action_;
};

}  // namespace

QLabel* linkText(QWidget* parent, const char* name, QRect r, const QString& text) {
  QFont f = ui::font(QStringLiteral("Tahoma"), 14);
  f.setUnderline(true);
  QLabel* link = ui::label(parent, name, r, text, f);
  setColour(link, kNormal);
  link->setCursor(Qt::PointingHandCursor);
  return link;
}

QColor colourOf(const QLabel* link) { return link->palette().color(QPalette::WindowText); }

void bind(QLabel* link, const QList<QWidget*>& pictures, std::function<void()> action) {
  new LinkPress(link, link, action);
  for (QWidget* p : pictures) {
    p->setCursor(Qt::PointingHandCursor);
    new LinkPress(p, link, action);
  }
}

}  // namespace links
