#include "common/invoicelogo.h"

#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

#include "core/fileaccess.h"
#include "core/programfolder.h"

namespace invoicelogo {

QImage builtIn() {
  QImage image(kBuiltInSize, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor blue(0x1E, 0x5A, 0xC8);
  // Drawn rather than typed, so the picture does not depend on the fonts installed.
  const QPointF c(kBuiltInSize.width() / 2.0 + 12, kBuiltInSize.height() / 2.0);
  const double r = 62;
  p.setPen(QPen(blue, 20, Qt::SolidLine, Qt::FlatCap));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 45 * 16, 270 * 16);
  p.setPen(Qt::NoPen);
  p.setBrush(blue);
  for (double dy : {-16.0, 12.0}) p.drawRect(QRectF(c.x() - r - 30, c.y() + dy - 6, r + 30, 11));
  p.end();
  return image;
}

QImage read(const QString& path, const QImage& fallback) {
  // Only a regular file is read: a pipe put under the name would block the printout.
  if (fileaccess::kindOf(path) != fileaccess::Kind::Regular) return fallback;
  // The content decides the format, so a picture saved under the name by hand loads too.
  QImageReader reader(path);
  reader.setDecideFormatFromContent(true);
  const QImage image = reader.read();
  return image.isNull() ? fallback : image;
}

QImage load(const QImage& fallback) { return read(programfolder::file(kFileName), fallback); }

}  // namespace invoicelogo
