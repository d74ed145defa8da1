#include "platform/messages.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLayout>
#include <QMessageBox>

namespace msg {
namespace {

Handler& handler() {
  static Handler h;
  return h;
}

QueryHandler& queryHandler() {
  static QueryHandler h;
  return h;
}

// Paragraph joins are stored as the system spells them (LF CR LF CR or CR LF CR LF); a box shows
// each join as one blank line.
QString forDisplay(QString t) {
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return t;
}

}  // namespace

void setHandler(Handler h) { handler() = std::move(h); }

void show(QWidget* parent, Kind kind, const QString& text) {
  if (handler()) {
    handler()(kind, text);
    return;
  }
  QMessageBox box(parent);
  box.setText(forDisplay(text));
  switch (kind) {
    case Kind::Warning: box.setIcon(QMessageBox::Warning); box.setWindowTitle(QStringLiteral("Warning")); break;
    case Kind::Error: box.setIcon(QMessageBox::Critical); box.setWindowTitle(QStringLiteral("Error")); break;
    case Kind::Information: box.setIcon(QMessageBox::Information); box.setWindowTitle(QStringLiteral("Information")); break;
    case Kind::Confirm: box.setIcon(QMessageBox::Question); box.setWindowTitle(QStringLiteral("Confirm")); break;
    case Kind::Plain: box.setIcon(QMessageBox::NoIcon); box.setWindowTitle(QString()); break;
  }
  if (kind == Kind::Plain) {
    box.setStandardButtons(QMessageBox::Ok);
  } else {
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Ok);
  }
  box.exec();
}

bool ask(QWidget* parent, const QString& text) {
  if (handler()) return handler()(Kind::Confirm, text);
  QMessageBox box(parent);
  box.setIcon(QMessageBox::Question);
  box.setWindowTitle(QStringLiteral("Confirm"));
  box.setText(forDisplay(text));
  box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
  box.setDefaultButton(QMessageBox::Yes);
  return box.exec() == QMessageBox::Yes;
}

void setQueryHandler(QueryHandler h) { queryHandler() = std::move(h); }

bool inputQuery(QWidget* parent, const QString& caption, const QString& prompt, QString& value) {
  if (queryHandler()) return queryHandler()(caption, prompt, value);
  QInputDialog dialog(parent);
  dialog.setWindowTitle(caption);
  dialog.setLabelText(prompt);
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setTextValue(value);
  // The window manager cuts a caption wider than the window, and the dialog's own layout would
  // make it only as wide as its short prompt: room for the caption beside the title bar's icon and
  // buttons.
  (void)dialog.sizeHint();  // which lays the dialog out: its layout exists from here
  if (QLayout* l = dialog.layout()) l->setSizeConstraint(QLayout::SetDefaultConstraint);
  QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
  titleFont.setBold(true);
  dialog.setMinimumWidth(QFontMetrics(titleFont).horizontalAdvance(caption) + kTitleBarChrome);
  if (dialog.exec() != QDialog::Accepted) return false;
  value = dialog.textValue();
  return true;
}

}  // namespace msg
