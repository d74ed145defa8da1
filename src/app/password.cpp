/*
 * Builds the password prompt and the window that changes the password. The prompt's OK checks the
 * entry with passwordstore::check and, on a match, shows the main menu looked up as frmAvvio.
 * "Cambia password" shows the change window and hides the prompt. Any close of the change window
 * clears the prompt's field and shows the prompt again. Each window centres itself and resets on a
 * show it asked for, and the prompt's Esci or a close from the system ends the program.
 */
#include "app/password.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QShowEvent>

#include "common/cardinput.h"
#include "common/ui.h"
#include "core/passwordstore.h"
#include "core/text.h"
#include "platform/messages.h"

namespace {

// The texts shown by msg::plain for each outcome of passwordstore::check and
// passwordstore::change.
const QString kWrong = QStringLiteral("Attenzione: password errata.");
const QString kReadError = QStringLiteral(
    "Attenzione: si \u00e8 verificato un errore durante la procedura di lettura della password. Si consiglia di reinstallare il software.");
const QString kOldWrong = QStringLiteral("Attenzione: vecchia password errata.");
const QString kNotConfirmed = QStringLiteral(
    "Attenzione: la nuova password non \u00e8 stata confermata correttamente. E' necessario reinserire entrambi i valori.");
const QString kChanged = QStringLiteral("Modifica della password completata con successo.");
const QString kChangeError = QStringLiteral(
    "Attenzione: si \u00e8 verificato un errore durante la procedura di modifica della password. Si consiglia di reinstallare il software.");

// CustomizeWindowHint with only WindowTitleHint gives a title bar without close, minimise or
// maximise buttons. The last flag asks Windows for a fixed-size dialog frame.
Qt::WindowFlags dialogFlags() { return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint; }

// The banner at the top of both windows: a padlock, a title and a line of instructions.
QLabel* banner(QWidget* parent, QRect r, const QString& title, const QString& line, const QString& redLine) {
  // The pixmap has the label's own size, so it is shown unscaled.
  QPixmap pm(r.size());
  pm.fill(Qt::white);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  // padlock
  p.setPen(QPen(QColor(0x30, 0x30, 0x30), 6));
  // Angles are in sixteenths of a degree: 0 to 180 * 16 draws the upper half-arc, the shackle. Its
  // lower half is covered by the body drawn next, from y 42.
  p.drawArc(QRect(22, 18, 44, 50), 0, 180 * 16);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xE0, 0xA0, 0x20));
  p.drawRoundedRect(QRect(14, 42, 60, 48), 6, 6);
  p.setBrush(QColor(0x30, 0x30, 0x30));
  p.drawEllipse(QPoint(44, 62), 6, 6);
  p.setPen(QColor(0x20, 0x40, 0x80));
  p.setFont(ui::verdana(18, true));
  // The title and the instruction line start at x 90, right of the padlock, which ends at 74.
  p.drawText(QRect(90, 14, r.width() - 96, 40), Qt::AlignLeft | Qt::AlignVCenter, title);
  p.setPen(Qt::black);
  p.setFont(ui::verdana(8));
  p.drawText(QRect(90, 56, r.width() - 96, 60), Qt::AlignLeft | Qt::TextWordWrap, line);
  // The red line runs under the padlock across nearly the full width. The change window passes an
  // empty string and gets none.
  if (!redLine.isEmpty()) {
    p.setPen(Qt::red);
    p.setFont(ui::verdana(8, true));
    p.drawText(QRect(14, 110, r.width() - 20, 44), Qt::AlignLeft | Qt::TextWordWrap, redLine);
  }
  // Painting is ended before the pixmap is handed to the label.
  p.end();
  auto* l = ui::label(parent, "imgLogo", r, QString());
  l->setPixmap(pm);
  return l;
}

QLineEdit* passwordEdit(QWidget* parent, const char* name, QRect r) {
  auto* e = ui::edit(parent, name, r, 0, ui::verdana(14, true));
  // The characters typed are not shown.
  e->setEchoMode(QLineEdit::Password);
  input::focusRect(e);
  return e;
}

void centreOnScreen(QWidget* w) {
  // Subtracting the widget's own rect centre from the screen's available centre gives the top-left
  // corner. For example, on a 1920 x 1040 area the centre is (959, 519). The 388 x 405 prompt has
  // rect centre (193, 202), so it moves to (766, 317). With no screen the window stays where it
  // is.
  if (const QScreen* s = w->screen()) w->move(s->availableGeometry().center() - w->rect().center());
}

}  // namespace

TfrmPassword::TfrmPassword() : QWidget(nullptr, dialogFlags()) {
  setObjectName(QStringLiteral("frmPassword"));
  setWindowTitle(QStringLiteral(" Corvalis - Autenticazione"));
  setFixedSize(388, 405);
  setAutoFillBackground(true);
  banner(this, QRect(30, 16, 328, 160), QStringLiteral("Password"),
         QStringLiteral("Proteggi l'accesso all'applicazione con una password di tua scelta."),
         QStringLiteral("Per il primo accesso utilizzare la password permessolibero"));
  ui::label(this, "lblRigo05", QRect(30, 196, 328, 22), QStringLiteral("Immetti la password e premi OK."), ui::verdana(10));
  txtPassword = passwordEdit(this, "txtPassword", QRect(30, 226, 328, 34));
  cmdOK = ui::button(this, "cmdOK", QRect(30, 290, 156, 36), QStringLiteral("OK"));
  cmdEsci = ui::button(this, "cmdEsci", QRect(202, 290, 156, 36), QStringLiteral("Esci"));
  btnCambiaPassword = ui::button(this, "btnCambiaPassword", QRect(30, 342, 328, 36), QStringLiteral("Cambia password"));
  lblMemory = ui::hiddenLabel(this, "lblMemory");
  // OK starts disabled with an empty field.
  cmdOK->setEnabled(false);

  input::enableOnText(txtPassword, cmdOK);
  // Enter runs the OK handler only when the entry is not blank after trimming.
  input::onEnter(txtPassword, [this] {
    if (!text::trim(txtPassword->text()).isEmpty()) cmdOKClick();
  });
  connect(cmdOK, &QPushButton::clicked, this, &TfrmPassword::cmdOKClick);
  connect(cmdEsci, &QPushButton::clicked, this, &TfrmPassword::cmdEsciClick);
  connect(btnCambiaPassword, &QPushButton::clicked, this, &TfrmPassword::btnCambiaPasswordClick);
}

void TfrmPassword::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // Spontaneous shows come from the window system, for example when a window is restored.
  // Returning early keeps centring and focus to shows the program itself asks for.
  if (e->spontaneous()) return;
  centreOnScreen(this);
  txtPassword->setFocus();
}

void TfrmPassword::closeEvent(QCloseEvent* e) {
  // The frame has no close box; a close from the system ends the program like "Esci".
  e->accept();
  terminateApplication();
}

void TfrmPassword::cmdOKClick() {
  // Match clears the hidden label and shows the main menu, leaving this window as it is. Mismatch
  // clears the field for a new try. ReadError keeps the text and only reports.
  switch (passwordstore::check(txtPassword->text())) {
    case passwordstore::Check::Match:
      lblMemory->clear();
      showAppForm(globals::get(QStringLiteral("frmAvvio")), this);
      break;
    case passwordstore::Check::Mismatch:
      msg::plain(this, kWrong);
      txtPassword->clear();
      txtPassword->setFocus();
      break;
    case passwordstore::Check::ReadError:
      msg::plain(this, kReadError);
      break;
  }
}

void TfrmPassword::cmdEsciClick() {
  hide();
  terminateApplication();
}

void TfrmPassword::btnCambiaPasswordClick() {
  // The lookup creates the change window on first use, through the maker registered at start-up.
  if (QWidget* w = globals::get(QStringLiteral("frmCambiaPassword"))) {
    w->show();
    w->activateWindow();
  }
  hide();
}

TfrmCambiaPassword::TfrmCambiaPassword() : QWidget(nullptr, dialogFlags()) {
  setObjectName(QStringLiteral("frmCambiaPassword"));
  setWindowTitle(QStringLiteral(" Cambia password"));
  setFixedSize(411, 418);
  banner(this, QRect(29, 14, 353, 148), QStringLiteral("Cambia password"),
         QStringLiteral("Compila i campi sottostanti e premi OK per modificare la password."), QString());
  ui::label(this, "lblRigo05", QRect(29, 170, 353, 20), QStringLiteral("Vecchia password:"), ui::verdana(10));
  txtPasswordOld = passwordEdit(this, "txtPasswordOld", QRect(29, 192, 353, 32));
  ui::label(this, "lblRigo06", QRect(29, 232, 353, 20), QStringLiteral("Nuova password:"), ui::verdana(10));
  txtPasswordNew = passwordEdit(this, "txtPasswordNew", QRect(29, 254, 353, 32));
  ui::label(this, "lblRigo07", QRect(29, 294, 353, 20), QStringLiteral("Conferma nuova password:"), ui::verdana(10));
  txtConferma = passwordEdit(this, "txtConferma", QRect(29, 316, 353, 32));
  cmdOK = ui::button(this, "cmdOK", QRect(29, 366, 168, 36), QStringLiteral("OK"));
  cmdEsci = ui::button(this, "cmdEsci", QRect(214, 366, 168, 36), QStringLiteral("Chiudi"));
  lblMemory = ui::hiddenLabel(this, "lblMemory");
  cmdOK->setEnabled(false);

  // Any edit in any of the three fields re-evaluates OK.
  for (QLineEdit* e : {txtPasswordOld, txtPasswordNew, txtConferma})
    connect(e, &QLineEdit::textChanged, this, &TfrmCambiaPassword::updateOK);
  // Enter moves on in a cycle: old, new, confirm, and back to old.
  input::enterTo(txtPasswordOld, txtPasswordNew);
  input::enterTo(txtPasswordNew, txtConferma);
  input::enterTo(txtConferma, txtPasswordOld);
  connect(cmdOK, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdOKClick);
  // Chiudi goes through close, so closeEvent brings the prompt back.
  connect(cmdEsci, &QPushButton::clicked, this, &QWidget::close);
}

void TfrmCambiaPassword::updateOK() {
  // OK is enabled only when all three fields are non-blank after trimming. For example, old "abc",
  // new "  ", confirm "x" leaves it disabled.
  cmdOK->setEnabled(!text::trim(txtPasswordOld->text()).isEmpty() && !text::trim(txtPasswordNew->text()).isEmpty() &&
                    !text::trim(txtConferma->text()).isEmpty());
}

void TfrmCambiaPassword::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (e->spontaneous()) return;
  centreOnScreen(this);
  // Every shown change starts with empty fields, so a previous attempt's text never remains.
  txtPasswordOld->clear();
  txtPasswordNew->clear();
  txtConferma->clear();
  lblMemory->clear();
  txtPasswordOld->setFocus();
}

void TfrmCambiaPassword::closeEvent(QCloseEvent* e) {
  e->accept();
  // If the prompt is not found, nothing is shown again.
  if (auto* p = globals::get<TfrmPassword>(QStringLiteral("frmPassword"))) {
    p->txtPassword->clear();
    p->lblMemory->clear();
    p->show();
    p->activateWindow();
    p->txtPassword->setFocus();
  }
}

void TfrmCambiaPassword::cmdOKClick() {
  // Done reports and closes, which re-shows the prompt. OldWrong clears only the old field.
  // NotConfirmed clears the new and confirm fields and keeps the old one. Failed leaves every
  // field as typed.
  switch (passwordstore::change(txtPasswordOld->text(), txtPasswordNew->text(), txtConferma->text())) {
    case passwordstore::Change::Done:
      msg::plain(this, kChanged);
      close();
      break;
    case passwordstore::Change::OldWrong:
      msg::plain(this, kOldWrong);
      txtPasswordOld->clear();
      txtPasswordOld->setFocus();
      break;
    case passwordstore::Change::NotConfirmed:
      msg::plain(this, kNotConfirmed);
      txtPasswordNew->clear();
      txtConferma->clear();
      txtPasswordNew->setFocus();
      break;
    case passwordstore::Change::Failed:
      msg::plain(this, kChangeError);
      break;
  }
}
