#pragma once
// The two kinds of window: the main windows (main menu, app windows), created once and shown and
// hidden through their global instance, and the dialogs, created per use and shown modally.
#include <QDialog>
#include <QFrame>
#include <QWidget>
#include <functional>


// Looks up the windows that live for the whole run by their instance name ("frmAvvio"). A window
// registered with a maker is created the first time it is looked up, not before.
namespace globals {
void add(QWidget* window);
void addMaker(const QString& name, std::function<QWidget*()> make);
QWidget* get(const QString& name);
template <typename T>
T* get(const QString& name) {
  return dynamic_cast<T*>(get(name));
}
void clear();  // tests only
}  // namespace globals

// A main window: opens maximised, its controls on the fixed-size panContainer centred in it, over a
// vertical gradient from `top` to white.
class AppWindow : public QWidget {
  Q_OBJECT
 public:
  AppWindow(const char* name, const QString& caption, QSize panel, QColor top = QColor(0x42, 0x7A, 0xA8));
  QFrame* container() const { return container_; }

 protected:
  // Runs each time the code shows the window, never when a minimised window is restored.
  virtual void formShow() {}
  // The frame's close box and the window's own exit command both end here; by default the window
  // returns to the main menu.
  virtual void formClose();
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  QFrame* container_;
  QColor top_;
};

// A dialog: fixed border, no caption buttons, closed through its own buttons.
class FormDialog : public QDialog {
  Q_OBJECT
 public:
  // A dialog that `scrolls` (a large window of its own) keeps its panel in a scroll area, as a main
  // window does, so that a smaller screen still reaches all of it.
  FormDialog(QWidget* owner, const char* name, const QString& caption, QSize client, bool scrolls = false);
  QFrame* container() const { return container_; }
  void reject() override;

 protected:
  // For a window that finds it has nothing to show while it is being shown: once it is up (the box
  // needs its owner on screen), `text` in a plain box, then the window closes.
  void closeWithPlainBox(const QString& text);
  virtual void formShow() {}
  virtual void formClose() {}
  void showEvent(QShowEvent* e) override;
  // In the middle of the screen its owner is on, wherever the owner lies (most dialogs; the rest
  // open centred on their owner, Qt's own placement).
  void centreOnScreen();

 private:
  QFrame* container_;
};

// A second panel of `size` in the same place as a window's `container`, centred over it and
// scrolling with it where it scrolls: the windows that show one of two panels at a time.
QFrame* panelOver(QFrame* container, const char* name, QSize size);

// Fills the widget with a vertical gradient from `top` to `bottom`; call from its paintEvent.
void paintVerticalGradient(QWidget* w, QColor top, QColor bottom = Qt::white);

// A panel painted with a vertical gradient.
class GradientPanel : public QFrame {
 public:
  GradientPanel(QWidget* parent, QColor top, QColor bottom = Qt::white) : QFrame(parent), top_(top), bottom_(bottom) {}

 protected:
  void paintEvent(QPaintEvent*) override { paintVerticalGradient(this, top_, bottom_); }

 private:
  QColor top_, bottom_;
};

// Ends the application (main menu, password window's "Esci"). Tests replace the ending.
void terminateApplication();
void setTerminateHandlerForTesting(std::function<void()> h);

// Shows the app window `target` and hides the window that holds the command.
void showAppForm(QWidget* target, QWidget* from);
// Shows the main menu and hides `self`.
void returnToMainMenu(QWidget* self);
