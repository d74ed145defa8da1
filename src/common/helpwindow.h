#pragma once
// The help window, the two about windows and the user manual.
#include <QString>

class QWidget;

// Shows the help window modally with a page title and its paragraphs (joined by CR LF CR LF).
void ShowHelpPage(QWidget* owner, const QString& title, const QString& text);

namespace about {
void showInfo(QWidget* owner);    // TfrmInfo
void showSplash(QWidget* owner);  // TfrmSplash
void showManual(QWidget* owner);  // the help window with the manual text
}  // namespace about
