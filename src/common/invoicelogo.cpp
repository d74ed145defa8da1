#include "common/invoicelogo.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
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

// Whether a picture ends before its last row, which its reader would decode as whole: Qt's BMP
// reader leaves the rows it never read holding whatever its memory held, its JPEG reader paints
// them grey. A BMP's rows stored uncompressed must all be in the file, from where its reader
// starts them (after the header and palette, or later where the file says); a JPEG must end after
// its last scan. Other kinds are left to their readers, which refuse a cut file.
bool cutShort(QByteArrayView b) {
  if (b.startsWith("\xFF\xD8")) return b.lastIndexOf("\xFF\xD9") < b.lastIndexOf("\xFF\xDA");
  if (b.size() < 26 || !b.startsWith("BM")) return false;
  const auto u16 = [b](qsizetype at) { return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8; };
  const auto u32 = [u16](qsizetype at) { return u16(at) | u16(at + 2) << 16; };
  const quint32 header = u32(14);
  qint64 width = 0, height = 0, bits = 0, colours = 0;
  quint32 compression = 0;
  if (header == 12) {
    width = u16(18), height = u16(20), bits = u16(24);
  } else if (header >= 40 && b.size() >= 50) {
    width = qint32(u32(18)), height = qint32(u32(22)), bits = u16(28), compression = u32(30), colours = u32(46);
  } else {
    return false;
  }
  // Compressed rows (run lengths, an embedded JPEG or PNG) are left to the reader.
  if (compression != 0 && compression != 3 && compression != 6) return false;
  qint64 palette = bits <= 8 ? (colours != 0 ? colours : qint64(1) << bits) * (header == 12 ? 3 : 4) : 0;
  if (header == 40) palette += compression == 3 ? 12 : compression == 6 ? 16 : 0;  // the masks
  const qint64 start = std::max<qint64>(u32(10), 14 + qint64(header) + palette);
  const qint64 stride = (std::abs(width) * bits + 31) / 32 * 4;
  if (start > b.size() || stride > b.size()) return height != 0 || start > b.size();
  return start + stride * std::abs(height) > b.size();
}

}  // namespace

QImage read(const QString& path, const QImage& fallback, bool* unread) {
  if (unread) *unread = false;
  // Only a regular file is read: a pipe put under the name would block the printout.
  if (fileaccess::kindOf(path) != fileaccess::Kind::Regular) return fallback;
  // Read whole first: a picture cut short, by its file or by a read that broke off, is one that
  // cannot be loaded.
  QByteArray bytes;
  if (!fileaccess::readWhole(path, bytes)) {
    if (unread) *unread = true;
    return fallback;
  }
  if (cutShort(bytes)) return fallback;
  QBuffer buffer(&bytes);
  // The content decides the format, so a picture saved under the name by hand loads too.
  QImageReader reader(&buffer);
  reader.setDecideFormatFromContent(true);
  const QImage image = reader.read();
  return image.isNull() ? fallback : image;
}

QImage load(const QImage& fallback, bool* unread) { return read(programfolder::file(kFileName), fallback, unread); }

}  // namespace invoicelogo
