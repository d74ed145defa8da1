/*
 * Draws each picture with QPainter on a transparent pixmap of the requested size, so the shapes
 * scale with it; most coordinates are fractions of the width and height. canvas supplies the
 * transparent start. previewPicture paints over a finished printerPicture, and infoIcon and
 * badgePicture share roundBadge, differing only in font family. No state is shared between the
 * functions beyond the file's colour constants.
 */
#include "common/outputpictures.h"

#include <QPainter>

#include <algorithm>

#include "common/ui.h"

namespace {

const QColor kExcelGreen(0x1D, 0x6F, 0x42);
const QColor kSteelBlue(0x46, 0x82, 0xB4);

using ui::verdanaPixels;

// A new QPixmap holds undefined contents, so filling it with transparent is what lets the areas
// outside the drawn shapes show the background beneath.
QPixmap canvas(QSize s) {
  QPixmap pm(s);
  pm.fill(Qt::transparent);
  return pm;
}

}  // namespace

namespace outputpictures {

// The header strip's title picture: a sheet icon and the banner text.
QPixmap bannerPicture(QSize s, const QString& text) {
  QPixmap pm = canvas(s);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  // The sheet is a square set 6 pixels in at top and bottom, so its side is height minus 12. For a
  // 56-pixel-high strip it is 44 by 44 at (4, 6).
  const QRectF sheet(4, 6, s.height() - 12, s.height() - 12);
  p.setPen(QPen(kExcelGreen.darker(130), 1.5));
  p.setBrush(kExcelGreen);
  p.drawRoundedRect(sheet, 4, 4);
  p.setPen(QPen(Qt::white, 1));
  // With i running from 1 to 3, three horizontal and three vertical white lines fall at the
  // quarters. They divide the sheet into a 4-by-4 grid, each line kept 4 pixels from the sheet's
  // edges.
  for (int i = 1; i < 4; ++i) {
    const double y = sheet.top() + sheet.height() * i / 4;
    const double x = sheet.left() + sheet.width() * i / 4;
    p.drawLine(QPointF(sheet.left() + 4, y), QPointF(sheet.right() - 4, y));
    p.drawLine(QPointF(x, sheet.top() + 4), QPointF(x, sheet.bottom() - 4));
  }
  // The text is a third of the picture's height. It starts 14 pixels right of the sheet and takes
  // the rest of the width, vertically centred.
  p.setFont(verdanaPixels(s.height() / 3, true));
  p.setPen(QColor(0x1F, 0x3F, 0x7F));
  p.drawText(QRectF(sheet.right() + 14, 0, s.width() - sheet.right() - 14, s.height()),
             Qt::AlignVCenter | Qt::AlignLeft, text);
  return pm;
}

// The small pointing hand beside the commands.
QPixmap handPicture(QSize s) {
  QPixmap pm = canvas(s);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0x8B, 0x5A, 0x2B), 1.2));
  p.setBrush(QColor(0xFF, 0xDE, 0xAD));
  const double w = s.width(), h = s.height();
  p.drawRoundedRect(QRectF(w * 0.1, h * 0.35, w * 0.5, h * 0.5), 4, 4);     // palm
  p.drawRoundedRect(QRectF(w * 0.45, h * 0.38, w * 0.5, h * 0.14), 3, 3);   // pointing finger
  return pm;
}

QPixmap magnifierPicture(QSize s) {
  QPixmap pm = canvas(s);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  // The pen is a fourteenth of the width but never under 2. For the 30 by 30 find-box picture that
  // gives about 2.14, and for 110 by 110 about 7.86.
  const double pen = std::max(2.0, s.width() / 14.0);
  p.setPen(QPen(QColor(0x1E, 0x3C, 0x5A), pen));
  // The ring's diameter is 60% of the width, and the ring is offset by the pen width so its stroke
  // is not cut at the top and left edges. The handle runs from 85% of the way down the ring box's
  // diagonal to the right edge, less the pen.
  const double d = s.width() * 0.6;
  p.drawEllipse(QRectF(pen, pen, d, d));
  p.drawLine(QPointF(pen + d * 0.85, pen + d * 0.85), QPointF(s.width() - pen, pen + d * 1.35));
  return pm;
}

// The spreadsheet icon of the export command.
QIcon sheetIcon() {
  QPixmap pm = canvas(QSize(32, 32));
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(kExcelGreen);
  p.drawRoundedRect(QRectF(2, 2, 28, 28), 4, 4);
  p.setFont(verdanaPixels(20, true));
  p.setPen(Qt::white);
  // A white "X" is centred on the green square.
  p.drawText(QRectF(2, 2, 28, 28), Qt::AlignCenter, QStringLiteral("X"));
  return QIcon(pm);
}

// A printer with a sheet coming out of it.
QPixmap printerPicture(QSize s) {
  QPixmap pm = canvas(s);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const double w = s.width(), h = s.height();
  p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1.2));
  p.setBrush(Qt::white);
  // The parts are drawn back to front: the paper at the top, the body over its lower part, then
  // the sheet coming out over the body.
  p.drawRect(QRectF(w * 0.28, h * 0.08, w * 0.44, h * 0.36));
  p.setBrush(QColor(0x70, 0x80, 0x90));
  p.drawRoundedRect(QRectF(w * 0.08, h * 0.38, w * 0.84, h * 0.34), 5, 5);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(w * 0.24, h * 0.62, w * 0.52, h * 0.3));
  p.setPen(QPen(QColor(0xA0, 0xA0, 0xA0), 1));
  // Three grey lines are drawn on the outgoing sheet at 72%, 78% and 84% of the height (0.66 +
  // 0.06 × i).
  for (int i = 1; i <= 3; ++i)
    p.drawLine(QPointF(w * 0.3, h * (0.66 + 0.06 * i)), QPointF(w * 0.7, h * (0.66 + 0.06 * i)));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x32, 0xCD, 0x32));
  // Both sides of the light use the width, so it stays round even when the picture is not square.
  p.drawEllipse(QRectF(w * 0.8, h * 0.45, w * 0.06, w * 0.06));
  return pm;
}

QPixmap previewPicture(QSize s) {
  // This starts from a finished printer picture and draws over it. The lens fill has alpha 0xC0,
  // so the printer still shows through it.
  QPixmap pm = printerPicture(s);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const double w = s.width(), h = s.height();
  const QRectF lens(w * 0.42, h * 0.5, w * 0.34, h * 0.34);
  p.setPen(QPen(QColor(0x5C, 0x40, 0x33), w * 0.07, Qt::SolidLine, Qt::RoundCap));
  // The handle is drawn before the lens, so the lens covers the handle's inner end.
  p.drawLine(lens.center() + QPointF(lens.width() * 0.36, lens.height() * 0.36), QPointF(w * 0.95, h * 0.97));
  p.setPen(QPen(QColor(0x40, 0x40, 0x40), w * 0.03));
  p.setBrush(QColor(0xBF, 0xE3, 0xFF, 0xC0));
  p.drawEllipse(lens);
  return pm;
}

QPixmap pdfPicture(QSize s) {
  QPixmap pm = canvas(s);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(3, 1, s.width() - 6, s.height() - 2));
  // The red band sits 45% down and is 38% of the height. It runs 1 pixel from each side, so it
  // sticks out past the sheet outline, which is set 3 pixels in. Its text is 80% of the band's
  // height.
  const QRectF band(1, s.height() * 0.45, s.width() - 2, s.height() * 0.38);
  p.fillRect(band, QColor(0xC6, 0x28, 0x28));
  p.setFont(verdanaPixels(int(band.height() * 0.8), true));
  p.setPen(Qt::white);
  p.drawText(band, Qt::AlignCenter, QStringLiteral("PDF"));
  return pm;
}

// A small round "i" icon.
namespace {
// The circle is set 1 pixel in so its antialiased edge is not cut off. The sign is two thirds of
// the height in pixels, so a 40-pixel badge gets 26-pixel text.
QPixmap roundBadge(QSize s, QColor fill, const QString& text, const QString& family) {
  QPixmap pm = canvas(s);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawEllipse(QRectF(1, 1, s.width() - 2, s.height() - 2));
  QFont f(family);
  f.setPixelSize(s.height() * 2 / 3);
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(QRectF(0, 0, s.width(), s.height()), Qt::AlignCenter, text);
  return pm;
}
}  // namespace

QPixmap infoIcon(QSize s) { return roundBadge(s, kSteelBlue, QStringLiteral("i"), QStringLiteral("Georgia")); }

QPixmap badgePicture(QSize s, QColor fill, const QString& text) {
  return roundBadge(s, fill, text, QStringLiteral("Verdana"));
}

QPixmap glyphPicture(QSize s, QColor fill, const QString& glyph) {
  // The glyph size goes to ui::verdana and is at least 6, so a 10-pixel picture gets 6 rather than
  // 5.
  return ui::drawn(s, [=](QPainter& p) {
    p.setBrush(fill);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(1, 1, s.width() - 2, s.height() - 2));
    p.setPen(Qt::white);
    p.setFont(ui::verdana(std::max(6, s.height() / 2), true));
    p.drawText(QRectF(0, 0, s.width(), s.height()), Qt::AlignCenter, glyph);
  });
}

// Only text antialiasing is turned on. The text wraps within the picture and is vertically
// centred; whatever does not fit is cut off at the pixmap's edges.
QPixmap textPicture(QSize s, const QString& text, int pixels, bool bold, QColor colour) {
  QPixmap pm = canvas(s);
  QPainter p(&pm);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setFont(verdanaPixels(pixels, bold));
  p.setPen(colour);
  p.drawText(QRectF(0, 0, s.width(), s.height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text);
  return pm;
}

}  // namespace outputpictures
