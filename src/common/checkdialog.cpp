/*
 * Builds a small modal check dialog: a title strip with a drawn badge picture, a wrapped
 * instruction, a gradient strip holding the edit and the Controlla button, and a centred Chiudi
 * button. Each of the four subclasses only passes a Member giving its names, size and checker
 * code. btnControllaClick sends the edit's text to checks::check, shows the result as information
 * or as a warning, and then closes or refocuses the edit as the result says. OpenCheckDialog picks
 * the subclass by code, prefills the trimmed text and runs the dialog modally.
 */
#include "common/checkdialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <memory>

#include "common/cardinput.h"
#include "common/ui.h"
#include "core/text.h"
#include "platform/messages.h"

namespace {

// The title picture: a round badge with a tick, then the caption's words.
QPixmap titlePicture(QSize size, const QString& words) {
  QPixmap pm(size);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  // The badge is a circle inset 3 pixels. For the 46-pixel title label, d is 40, so the words
  // start at x 56 in a bold font of int(46 * 0.42) = 19 pixels.
  const qreal d = size.height() - 6;
  const QRectF badge(3, 3, d, d);
  // The gradient's centre is moved d/5 up and left, 8 pixels for d 40, and its radius is 0.7 d.
  QRadialGradient g(badge.center() - QPointF(d / 5, d / 5), d * 0.7);
  g.setColorAt(0, QColor(0x7F, 0xC9, 0x7F));
  g.setColorAt(1, QColor(0x2E, 0x7D, 0x32));
  p.setPen(QPen(QColor(0x1B, 0x5E, 0x20), 1.5));
  p.setBrush(g);
  p.drawEllipse(badge);
  p.setPen(QPen(Qt::white, d / 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // The tick's three points are fractions of d from the badge's corner, so the tick scales with
  // the label height.
  p.drawPolyline(QPolygonF({badge.topLeft() + QPointF(d * 0.27, d * 0.52), badge.topLeft() + QPointF(d * 0.44, d * 0.7),
                            badge.topLeft() + QPointF(d * 0.74, d * 0.33)}));
  p.setFont(ui::verdanaPixels(int(size.height() * 0.42), true));
  p.setPen(QColor(0x1F, 0x3F, 0x7F));
  p.drawText(QRectF(d + 16, 0, size.width() - d - 20, size.height()), Qt::AlignVCenter | Qt::AlignLeft, words);
  return pm;
}

QPushButton* dialogButton(QWidget* parent, const char* name, QRect r, const QString& caption) {
  QPushButton* b = ui::button(parent, name, r, caption);
  b->setFont(ui::verdana(11, true));
  return b;
}

}  // namespace

CheckDialog::CheckDialog(QWidget* owner, const Member& m)
    : FormDialog(owner, m.name, m.caption, m.client), code_(m.code) {
  QFrame* pan = container();
  const int w = m.client.width();
  const int h = m.client.height();

  ui::panel(pan, "shpTitolo", QRect(0, 0, w, 58), QColor(0xE6, 0xE8, 0xEB));
  auto* title = ui::label(pan, "imgTitolo", QRect(14, 6, w - 28, 46), QString());
  title->setPixmap(titlePicture(title->size(), text::trim(m.caption)));
  // Two lines where the instruction is wider than the dialog.
  QLabel* instruction = ui::label(pan, "lblTitolo", QRect(16, 62, w - 32, 46), m.instruction, ui::font(QStringLiteral("Arial"), 12));
  instruction->setWordWrap(true);

  auto* strip = ui::panel(pan, "shpCodFisc", QRect(0, 112, w, 72), QColor(0x46, 0x82, 0xB4));
  strip->setStyleSheet(QStringLiteral(
      "#shpCodFisc { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #B0C4DE, stop:1 #4682B4); }"));
  const int buttonWidth = 120;
  QFont mono = ui::fixedPitch(20);
  mono.setBold(true);
  // The edit fills the strip to the left of the button with a 12-pixel gap. In the 478-wide tax
  // code dialog it is 314 wide, from x 16 to 330, and the button starts at x 342.
  edit_ = ui::edit(pan, m.edit, QRect(16, 126, w - 32 - buttonWidth - 12, 44), m.maxLength, mono);
  QPushButton* controlla = dialogButton(pan, "btnControlla", QRect(w - 16 - buttonWidth, 129, buttonWidth, 38),
                                        QStringLiteral("Controlla"));
  // Chiudi is centred horizontally, 54 pixels above the bottom: at x 179 and y 200 in the 478 by
  // 254 tax code dialog.
  QPushButton* chiudi = dialogButton(pan, "btnChiudi", QRect((w - buttonWidth) / 2, h - 54, buttonWidth, 38),
                                     QStringLiteral("Chiudi"));

  // Both branches pass Controlla as the edit's next step.
  if (m.digitKeys) {
    input::digitsOnly(edit_, controlla);
  } else {
    input::enterTo(edit_, controlla);
  }
  if (m.upperTrim) input::upperTrimTyping(edit_);

  setTabOrder(edit_, controlla);
  setTabOrder(controlla, chiudi);
  connect(controlla, &QPushButton::clicked, this, &CheckDialog::btnControllaClick);
  connect(chiudi, &QPushButton::clicked, this, &QWidget::close);

  centreOnScreen();
}

// The edit takes the focus when the dialog is shown, so typing can start at once.
void CheckDialog::formShow() { edit_->setFocus(Qt::OtherFocusReason); }

void CheckDialog::btnControllaClick() {
  const checks::Result r = checks::check(code_, edit_->text());
  if (r.kind == checks::Kind::Information) {
    msg::information(this, r.text);
  } else {
    msg::warning(this, r.text);
  }
  // Without closesDialog the dialog stays open and the edit gets the focus back for a correction.
  if (r.closesDialog) {
    close();
  } else {
    edit_->setFocus(Qt::OtherFocusReason);
  }
}

TfrmCodFisc::TfrmCodFisc(QWidget* owner)
    : CheckDialog(owner, {"frmCodFisc", QStringLiteral(" Controllo codice fiscale"), QSize(478, 254), "txtCodFisc", 16,
                          QStringLiteral("Immettere il codice fiscale e premere il pulsante di controllo."), true,
                          false, checks::Code::TaxCode}) {}

TfrmPartitaIva::TfrmPartitaIva(QWidget* owner)
    : CheckDialog(owner, {"frmPartitaIva", QStringLiteral(" Controllo partita IVA"), QSize(480, 254), "txtPartitaIva",
                          11, QStringLiteral("Immettere il numero di partita IVA e premere il pulsante di controllo."),
                          false, true, checks::Code::VatNumber}) {}

TfrmIban::TfrmIban(QWidget* owner)
    : CheckDialog(owner, {"frmIban", QStringLiteral(" Controllo IBAN"), QSize(608, 270), "txtIban", 27,
                          QStringLiteral("Immettere l'IBAN e premere il pulsante di controllo."), true, false,
                          checks::Code::Iban}) {}

TfrmCarta::TfrmCarta(QWidget* owner)
    : CheckDialog(owner, {"frmCarta", QStringLiteral(" Controllo carta di credito"), QSize(519, 254), "txtNumero", 30,
                          QStringLiteral("Immettere il numero di carta di credito e premere il pulsante di controllo."),
                          true, true, checks::Code::Card}) {
  // Keys other than digits are swallowed, but a pasted number keeps its blanks and dashes: the
  // check reads only its digits. So no digits-only validator here, just the typed length.
  edit()->setValidator(nullptr);
  input::maxLength(edit(), 30);
}

void OpenCheckDialog(QWidget* owner, checks::Code which, const QString& text) {
  std::unique_ptr<CheckDialog> dlg;
  // A code outside the four cases leaves dlg empty, and nothing opens.
  switch (which) {
    case checks::Code::TaxCode: dlg = std::make_unique<TfrmCodFisc>(owner); break;
    case checks::Code::VatNumber: dlg = std::make_unique<TfrmPartitaIva>(owner); break;
    case checks::Code::Iban: dlg = std::make_unique<TfrmIban>(owner); break;
    case checks::Code::Card: dlg = std::make_unique<TfrmCarta>(owner); break;
  }
  if (!dlg) return;
  ui::setTextOf(dlg->edit(), text::trim(text));
  // exec blocks until the dialog closes; the unique_ptr then destroys it.
  dlg->exec();
}
