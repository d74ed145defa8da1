#include "common/helpwindow.h"

#include <QFrame>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>

#include "common/helplink.h"
#include "common/outputpictures.h"
#include "common/ui.h"
#include "core/fileaccess.h"
#include "core/programfolder.h"
#include "platform/shell.h"

namespace {

// The pictures of the three windows are drawn here: icons and headings made with the painter.

using ui::drawn;

void caption(QPainter& p, const QRectF& r, qreal pixels, bool bold, QColor c, const QString& text,
             Qt::Alignment a = Qt::AlignCenter) {
  p.setFont(ui::verdanaPixels(int(pixels), bold));
  p.setPen(c);
  p.drawText(r, int(a), text);
}

// A disc shaded from its upper left, with a glyph on it.
void roundIcon(QPainter& p, const QRectF& r, QColor c, QColor outline) {
  QRadialGradient g(r.center() - QPointF(r.width() / 5, r.height() / 5), r.width() * 0.7);
  g.setColorAt(0, c.lighter(160));
  g.setColorAt(1, c);
  p.setPen(QPen(outline, 1.5));
  p.setBrush(g);
  p.drawEllipse(r);
}

void glyphIcon(QPainter& p, const QRectF& r, QColor c, const QString& glyph) {
  roundIcon(p, r, c, c.darker(140));
  caption(p, r, r.height() * 0.62, true, Qt::white, glyph);
}

// A round icon followed by a heading.
QPixmap bannerPicture(QSize size, QColor iconColour, const QString& glyph, const QString& heading) {
  return drawn(size, [&](QPainter& p) {
    const qreal d = size.height() - 8;
    glyphIcon(p, QRectF(4, 4, d, d), iconColour, glyph);
    caption(p, QRectF(d + 20, 0, size.width() - d - 24, size.height()), size.height() * 0.36, true,
            QColor(0x1F, 0x3F, 0x7F), heading, Qt::AlignVCenter | Qt::AlignLeft);
  });
}

QPixmap envelopePicture(QSize size) {
  return drawn(size, [&](QPainter& p) {
    const QRectF r(0.5, 0.5, size.width() - 1, size.height() - 1);
    const QPointF fold(r.center().x(), r.center().y() + 1);
    p.setPen(QPen(links::kNormal, 1));
    p.setBrush(QColor(0xFF, 0xF8, 0xDC));
    p.drawRect(r);
    p.drawLine(r.topLeft(), fold);
    p.drawLine(r.topRight(), fold);
  });
}

QPixmap globePicture(QSize size) {
  return drawn(size, [&](QPainter& p) {
    const qreal d = std::min(size.width(), size.height()) - 2;
    const QRectF r((size.width() - d) / 2, (size.height() - d) / 2, d, d);
    roundIcon(p, r, QColor(0x1E, 0x6F, 0xB8), QColor(0x0F, 0x3F, 0x6F));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1));
    p.drawEllipse(r.adjusted(d * 0.3, 0, -d * 0.3, 0));
    p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
    for (qreal y : {r.top() + d * 0.28, r.center().y(), r.bottom() - d * 0.28})
      p.drawLine(QPointF(r.left() + d * 0.06, y), QPointF(r.right() - d * 0.06, y));
  });
}

// The maker's copyright picture: the product name, the notice and the web address.
QPixmap copyrightPicture(QSize size) {
  return drawn(size, [&](QPainter& p) {
    const QColor gold(0xC9, 0xA2, 0x27), pale(0xDD, 0xE6, 0xF2);
    const QRectF r(1, 1, size.width() - 2, size.height() - 2);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0x2B, 0x4C, 0x7E));
    g.setColorAt(1, QColor(0x10, 0x1E, 0x33));
    p.setPen(QPen(gold, 2));
    p.setBrush(g);
    p.drawRoundedRect(r, 12, 12);

    const qreal w = size.width();
    glyphIcon(p, QRectF(w / 2 - 45, 34, 90, 90), gold, QStringLiteral("C"));
    caption(p, QRectF(0, 140, w, 70), 56, true, Qt::white, about::kProduct.toUpper());
    caption(p, QRectF(0, 210, w, 30), 17, false, pale, QStringLiteral("Software gestionale per studi professionali"));
    p.setPen(QPen(gold, 1));
    p.drawLine(QPointF(w * 0.2, 256), QPointF(w * 0.8, 256));
    caption(p, QRectF(0, 268, w, 28), 16, true, gold, about::kCopyright);
    caption(p, QRectF(0, 296, w, 24), 13, false, pale, QStringLiteral("Tutti i diritti riservati."));
    caption(p, QRectF(0, 330, w, 28), 16, false, Qt::white, about::kWebSiteShown);
  });
}

// White at the top, `bottom` at the bottom.
void paintGradient(QWidget* w, QColor bottom) { paintVerticalGradient(w, Qt::white, bottom); }

QPushButton* closeButton(FormDialog* dlg, QRect r) {
  QPushButton* b = ui::button(dlg->container(), "btnChiudi", r, QStringLiteral("Chiudi"));
  b->setFont(ui::verdana(12));
  QObject::connect(b, &QPushButton::clicked, dlg, &QWidget::close);
  return b;
}

// imgLogo: a round icon and a heading on a white rectangle.
void logo(QWidget* pan, QRect white, QSize size, const QString& glyph, const QString& heading) {
  ui::panel(pan, "shpLogo", white, Qt::white);
  const QRect r(white.center() - QPoint(size.width() / 2, size.height() / 2), size);
  ui::label(pan, "imgLogo", r, QString())->setPixmap(bannerPicture(size, QColor(0x2E, 0x86, 0xC1), glyph, heading));
}

}  // namespace

// ---- TfrmGuida

TfrmGuida::TfrmGuida(QWidget* owner)
    : FormDialog(owner, "frmGuida", QStringLiteral(" Guida all'utilizzo del software"), QSize(670, 572)) {
  QFrame* pan = container();
  logo(pan, QRect(22, 12, 625, 89), QSize(587, 69), QStringLiteral("?"), QStringLiteral("Guida all'utilizzo del software"));

  QFont titleFont = ui::font(QStringLiteral("Arial"), 16, true);
  lblTitolo_ = ui::label(pan, "lblTitolo", QRect(22, 110, 625, 32), QStringLiteral("Argomento della guida."), titleFont);
  QPalette pal = lblTitolo_->palette();
  pal.setColor(QPalette::WindowText, QColor(0xDC, 0x14, 0x3C));
  lblTitolo_->setPalette(pal);

  txtGuida_ = ui::memo(pan, "txtGuida", QRect(22, 150, 625, 350), ui::verdana(12, true));
  txtGuida_->setReadOnly(true);
  // Lines wrap at the memo's width: only the vertical bar scrolls.
  txtGuida_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  QLabel* pdf = ui::picture(pan, "imgPDF", QRect(22, 522, 27, 27), outputpictures::pdfPicture(QSize(27, 27)));
  QLabel* link = links::linkText(pan, "lnkWeb", QRect(57, 523, 330, 26), QStringLiteral("Visualizza guida in formato PDF"));
  links::bind(link, {pdf}, [this] { lnkWebClick(); });

  closeButton(this, QRect(527, 516, 120, 36));
  centreOnScreen();  // help and about: on the screen, not on their owner
}

void TfrmGuida::setPage(const QString& title, const QString& text) {
  lblTitolo_->setText(title);
  // The memo shows each CR LF as a line break, so a join reads as one blank line.
  txtGuida_->setPlainText(text);
}

void TfrmGuida::lnkWebClick() {
  // A missing manual gives no message of ours; the desktop may report it. Something else under the
  // name (a folder, a pipe) is not the manual and is not handed on.
  const QString manual = programfolder::file(about::kManualFile);
  if (fileaccess::kindOf(manual) != fileaccess::Kind::Other) TMisc::openFile(manual);
}

void TfrmGuida::paintEvent(QPaintEvent*) { paintGradient(this, QColor(0xBF, 0xD8, 0xEF)); }

// ---- TfrmInfo

TfrmInfo::TfrmInfo(QWidget* owner)
    : FormDialog(owner, "frmInfo", QStringLiteral(" Informazioni su Corvalis"), QSize(440, 210)) {
  QFrame* pan = container();
  logo(pan, QRect(16, 14, 408, 70), QSize(392, 54), QStringLiteral("i"), QStringLiteral("Informazioni sul programma"));
  QLabel* mail = ui::picture(pan, "imgEmail", QRect(70, 113, 23, 16), envelopePicture(QSize(23, 16)));
  QLabel* link = links::linkText(pan, "lnkWeb", QRect(101, 106, 300, 28), about::kMakerMail);
  links::bind(link, {mail}, [this] { lnkWebClick(); });
  closeButton(this, QRect(160, 156, 120, 34));
  centreOnScreen();  // help and about: on the screen, not on their owner
}

void TfrmInfo::lnkWebClick() { TMisc::openMail(about::kMakerMail, about::kMailSubject, about::kMailBody); }

// ---- TfrmSplash

TfrmSplash::TfrmSplash(QWidget* owner)
    : FormDialog(owner, "frmSplash", QLatin1Char(' ') + about::kProduct + QStringLiteral(" - ") + about::kCopyright,
                 QSize(661, 467)) {
  QFrame* pan = container();
  ui::label(pan, "imgLogo", QRect(18, 14, 625, 380), QString())->setPixmap(copyrightPicture(QSize(625, 380)));
  QLabel* globe = ui::picture(pan, "imgWeb", QRect(18, 414, 39, 36), globePicture(QSize(39, 36)));
  QLabel* link = links::linkText(pan, "lnkWeb", QRect(65, 419, 300, 26), about::kWebSiteShown);
  links::bind(link, {globe}, [this] { lnkWebClick(); });
  closeButton(this, QRect(523, 414, 120, 36));
  // Centred on its owner, as a dialog with an owner opens by default.
}

void TfrmSplash::lnkWebClick() { TMisc::openWeb(about::kWebSite); }

void TfrmSplash::paintEvent(QPaintEvent*) { paintGradient(this, QColor(0x35, 0x25, 0x25)); }

// ---- entry points

void ShowHelpPage(QWidget* owner, const QString& title, const QString& text) {
  TfrmGuida dlg(owner);
  dlg.setPage(title, text);
  dlg.exec();
}

namespace about {

namespace {
template <typename T>
void showFresh(QWidget* owner) {
  T dlg(owner);
  dlg.exec();
}
}  // namespace

void showInfo(QWidget* owner) { showFresh<TfrmInfo>(owner); }
void showSplash(QWidget* owner) { showFresh<TfrmSplash>(owner); }

}  // namespace about
