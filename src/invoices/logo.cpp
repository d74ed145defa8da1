/*
 * Runs the logo dialog. It draws its own title banner and two icon buttons, keeps the current
 * picture in logo_ flattened onto white, and shows a scaled copy in the 297x184 box. On Apply it
 * writes logo_ as BMP bytes over the logo file in the program folder. formShow, Browse, the euro
 * icon and the eraser all pass their picture to hold, which is the one place that sets both the
 * shown image and the saved one. chosen_ decides whether Apply may write at all.
 */
#include "invoices/logo.h"

#include <QBuffer>
#include <QFileDialog>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "common/invoicelogo.h"
#include "common/ui.h"
#include "core/fileaccess.h"
#include "core/programfolder.h"
#include "platform/messages.h"

namespace {

// The white frame panel is drawn 2 pixels larger than this box on each side, and the two icons sit
// 4 pixels below its bottom edge.
const QRect kLogoBox(32, 76, 297, 184);

// A BMP keeps no transparency: what is transparent would be saved black, so every picture the
// dialog holds lies on opaque white.
QImage onWhite(const QImage& image) {
  // Format_RGB32 has no alpha channel. Filling white first and painting the source over it turns
  // transparent pixels white rather than black.
  QImage out(image.size(), QImage::Format_RGB32);
  out.fill(Qt::white);
  QPainter p(&out);
  p.drawImage(0, 0, image);
  return out;
}

QImage blank() {
  // A tiny all-white picture stands for a blanked logo. Once held and applied, it is written out
  // like any other picture, so the file still exists afterwards.
  QImage image(2, 2, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

QPixmap titlePicture(QSize s) {
  return ui::drawn(s, [s](QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1F, 0x3F, 0x7F));
    p.drawRoundedRect(QRectF(0, 0, s.width(), s.height()), 6, 6);
    p.setPen(Qt::white);
    p.setFont(ui::verdana(14, true));
    p.drawText(QRectF(0, 0, s.width(), s.height()), Qt::AlignCenter, QStringLiteral("LOGO DELLA DITTA"));
  });
}

QPixmap euroIcon(QSize s) {
  return ui::drawn(s, [s](QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1E, 0x5A, 0xC8));
    p.drawEllipse(QRectF(1, 1, s.width() - 2, s.height() - 2));
    p.setPen(Qt::white);
    QFont f = ui::verdana(9, true);
    f.setPixelSize(s.height() * 2 / 3);
    p.setFont(f);
    p.drawText(QRectF(0, 0, s.width(), s.height()), Qt::AlignCenter, QStringLiteral("\u20ac"));
  });
}

QPixmap eraserIcon(QSize s) {
  return ui::drawn(s, [s](QPainter& p) {
    p.translate(s.width() / 2.0, s.height() / 2.0);
    p.rotate(-40);
    const qreal w = s.width() * 0.8, h = s.height() * 0.4;
    p.setPen(QPen(QColor(0x55, 0x55, 0x55), 1));
    p.setBrush(QColor(0xE7, 0x4C, 0x3C));
    // The eraser's two halves, each half the body's width, drawn either side of the centre after
    // the -40 degree turn: red on the left, white on the right.
    p.drawRect(QRectF(-w / 2, -h / 2, w / 2, h));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(0, -h / 2, w / 2, h));
  });
}

}  // namespace

TfrmLogo::TfrmLogo(QWidget* owner) : FormDialog(owner, "frmLogo", QStringLiteral(" Impostazione logo"), QSize(362, 368)) {
  QFrame* pan = container();
  ui::label(pan, "imgTitolo", QRect(16, 12, 330, 48), QString())->setPixmap(titlePicture(QSize(330, 48)));
  ui::panel(pan, "shpLogo", kLogoBox.adjusted(-2, -2, 2, 2), Qt::white, QColor(0xA0, 0xA0, 0xA0));
  imgLogo = ui::label(pan, "imgLogo", kLogoBox, QString());
  imgLogo->setAlignment(Qt::AlignCenter);
  imgTemp = ui::hiddenLabel(pan, "imgTemp");
  imgTemp->setPixmap(QPixmap::fromImage(invoicelogo::builtIn()));
  imgBianco = ui::hiddenLabel(pan, "imgBianco");
  imgBianco->setPixmap(QPixmap::fromImage(blank()));

  // kLogoBox.bottom() is 76+184-1 = 259, so the icons start at y 263. right() is 328, so the
  // eraser's 22-pixel square spans 307 to 328, flush with the box's right edge.
  const int iconY = kLogoBox.bottom() + 4;
  imgEuro = ui::picture(pan, "imgEuro", QRect(kLogoBox.left(), iconY, 22, 22), euroIcon(QSize(22, 22)));
  btnCancLogo = ui::picture(pan, "btnCancLogo", QRect(kLogoBox.right() - 21, iconY, 22, 22), eraserIcon(QSize(22, 22)));

  btnAnnulla = ui::button(pan, "btnAnnulla", QRect(16, 308, 100, 40), QStringLiteral("Annulla"));
  btnSfoglia = ui::button(pan, "btnSfoglia", QRect(124, 308, 100, 40), QStringLiteral("Sfoglia..."));
  btnApplica = ui::button(pan, "btnApplica", QRect(232, 308, 114, 40), QStringLiteral("Applica e chiudi"));
  // Tab order runs Apply, then Annulla, then Sfoglia, and formShow puts the focus on Apply.
  setTabOrder(btnApplica, btnAnnulla);
  setTabOrder(btnAnnulla, btnSfoglia);

  connect(imgEuro, &PictureButton::clicked, this, &TfrmLogo::imgEuroClick);
  connect(btnCancLogo, &PictureButton::clicked, this, &TfrmLogo::btnCancLogoClick);
  connect(btnAnnulla, &QPushButton::clicked, this, &QWidget::close);
  connect(btnSfoglia, &QPushButton::clicked, this, &TfrmLogo::btnSfogliaClick);
  connect(btnApplica, &QPushButton::clicked, this, &TfrmLogo::btnApplicaClick);
}

void TfrmLogo::formShow() {
  bool unread = false;
  // load receives the built-in picture as its fallback and reports a broken read through unread.
  // hold sets chosen_ to true, so chosen_ must be cleared after it, not before, for Apply to leave
  // such a file untouched.
  hold(invoicelogo::load(invoicelogo::builtIn(), &unread));
  chosen_ = !unread;
  btnApplica->setFocus(Qt::OtherFocusReason);
}

void TfrmLogo::hold(const QImage& image) {
  chosen_ = true;
  logo_ = onWhite(image);
  // logo_ keeps its full resolution and only the shown pixmap is scaled. A 594x368 picture
  // therefore appears at 297x184, but Apply saves it at 594x368.
  imgLogo->setPixmap(QPixmap::fromImage(logo_.scaled(kLogoBox.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void TfrmLogo::btnSfogliaClick() {
  QFileDialog dlg(this, QStringLiteral("Selezionare il logo della Ditta in formato Jpeg o Bitmap."));
  dlg.setObjectName(QStringLiteral("dlgFile"));
  dlg.setFileMode(QFileDialog::ExistingFile);
  dlg.setAcceptMode(QFileDialog::AcceptOpen);
  // The dialog splits the patterns in brackets at blanks, so "*.jpg;" would match nothing: the
  // entries show their own text and filter by the patterns that follow it.
  dlg.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
  dlg.setNameFilters({QStringLiteral("Immagine JPEG (*.jpg; *.jpeg) (*.jpg *.jpeg)"),
                      QStringLiteral("Immagine Bitmap (*.bmp) (*.bmp)")});
  dlg.setDefaultSuffix(QStringLiteral("jpg"));
  // Cancelling, or accepting with no file selected, leaves the held picture and chosen_ as they
  // were.
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return;
  hold(invoicelogo::read(dlg.selectedFiles().constFirst(), invoicelogo::builtIn()));
}

void TfrmLogo::imgEuroClick() { hold(invoicelogo::builtIn()); }

void TfrmLogo::btnCancLogoClick() { hold(blank()); }

// The && chain sets the order. Nothing is encoded while chosen_ is false, and the file is replaced
// only after the BMP encoding into memory has succeeded. Any false result shows kLogoNotSaved, and
// the dialog closes either way.
void TfrmLogo::btnApplicaClick() {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // A failure keeps the old logo whole.
  const bool saved = chosen_ && logo_.save(&buffer, "BMP") &&
                     fileaccess::replace(programfolder::file(invoicelogo::kFileName), bytes);
  if (!saved) msg::warning(this, kLogoNotSaved);
  close();
}
