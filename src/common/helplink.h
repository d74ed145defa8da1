#pragma once
// Link texts of the help and about windows (and of the invoice menu's logo link): dark blue and
// underlined, orange while the mouse button is held on the link or on its picture.
#include <QColor>
#include <QList>
#include <QRect>
#include <QString>

#include <functional>

class QLabel;
class QWidget;

namespace links {

inline const QColor kNormal = QColor(0x00, 0x00, 0x8B);
inline const QColor kPressed = QColor(0xFF, 0xA5, 0x00);

// Tahoma 14, underlined, dark blue, hand pointer.
QLabel* linkText(QWidget* parent, const char* name, QRect r, const QString& text);
QColor colourOf(const QLabel* link);

// LinkPressColour on the link and on each of `pictures`; a click on any of them sets the link dark
// blue, then runs `action`.
void bind(QLabel* link, const QList<QWidget*>& pictures, std::function<void()> action);

}  // namespace links
