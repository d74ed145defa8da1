#include "common/invoicelogo.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

#include <cstdlib>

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

namespace {

// Whether a BMP whose rows are stored uncompressed ends before its last row. Qt's reader decodes
// such a file as whole, the rows it never read holding whatever its memory held.
bool bmpCutShort(QByteArrayView b) {
  if (b.size() < 26 || !b.startsWith("BM")) return false;
  const auto u16 = [b](qsizetype at) { return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8; };
  const auto u32 = [u16](qsizetype at) { return u16(at) | u16(at + 2) << 16; };
  qint64 width = 0, height = 0, bits = 0;
  quint32 compression = 0;
  if (const quint32 header = u32(14); header == 12) {
    width = u16(18), height = u16(20), bits = u16(24);
  } else if (header >= 40 && b.size() >= 34) {
    width = qint32(u32(18)), height = qint32(u32(22)), bits = u16(28), compression = u32(30);
  } else {
    return false;
  }
  // Compressed rows (run lengths, an embedded JPEG or PNG) are left to the reader.
  if (compression != 0 && compression != 3 && compression != 6) return false;
  const qint64 stride = (std::abs(width) * bits + 31) / 32 * 4;
  if (stride > b.size()) return height != 0;
  return qint64(u32(10)) + stride * std::abs(height) > b.size();
}

}  // namespace

QImage read(const QString& path, const QImage& fallback) {
  // Only a regular file is read: a pipe put under the name would block the printout.
  if (fileaccess::kindOf(path) != fileaccess::Kind::Regular) return fallback;
  // Read whole first: a picture cut short, by its file or by a read that broke off, is one that
  // cannot be loaded.
  QByteArray bytes;
  if (!fileaccess::readWhole(path, bytes) || bmpCutShort(bytes)) return fallback;
  QBuffer buffer(&bytes);
  // The content decides the format, so a picture saved under the name by hand loads too.
  QImageReader reader(&buffer);
  reader.setDecideFormatFromContent(true);
  const QImage image = reader.read();
  return image.isNull() ? fallback : image;
}

QImage load(const QImage& fallback) { return read(programfolder::file(kFileName), fallback); }

}  // namespace invoicelogo
