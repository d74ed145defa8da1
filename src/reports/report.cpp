/*
 * Builds and queries the page model. The add functions append an object of one kind and return it
 * from the list. Lookups scan the page objects before each band's, and the picture and paper
 * helpers derive sizes in millimetres.
 */
#include "reports/report.h"

#include <QPageSize>
#include <QPainter>

namespace report {

// With no stored pitch a 10 point font gives 10 × 25.4 / 72 × 1.15, about 4.06 mm.
double TextStyle::pitch() const {
  // Without a stored pitch a line takes the font's height with a little leading.
  return linePitch > 0 ? linePitch : pointSize * 25.4 / 72.0 * 1.15;
}

const QString& nameOf(const Object& o) {
  return std::visit([](const auto& x) -> const QString& { return x.name; }, o);
}

template <typename T>
T& Objects::add(T object) {
  items.append(std::move(object));
  // std::get on the last item cannot throw: it holds the T just appended.
  return std::get<T>(items.last());
}

TextObject& Objects::addText(const QString& name, const QRectF& box, const TextStyle& style,
                             const QString& text) {
  return add(TextObject{name, box, style, text});
}

RectObject& Objects::addRect(const QString& name, const QRectF& box, QColor fill) {
  RectObject r;
  r.name = name;
  r.box = box;
  r.fill = fill;
  return add(std::move(r));
}

LineObject& Objects::addLine(const QString& name, QPointF from, QPointF to) {
  LineObject l;
  l.name = name;
  l.from = from;
  l.to = to;
  return add(std::move(l));
}

PictureObject& Objects::addPicture(const QString& name, const QRectF& box, const QImage& image) {
  PictureObject p;
  p.name = name;
  p.box = box;
  p.image = image;
  return add(std::move(p));
}

QRectF PictureObject::fittedBox() const {
  if (!keepAspect || image.isNull()) return box;
  // Scaled to fit inside the box with the picture's proportions: a 400 × 200 image in a 50 × 50
  // box gets 50 × 25, centred 12.5 below the box's top.
  const QSizeF fitted = QSizeF(image.size()).scaled(box.size(), Qt::KeepAspectRatio);
  if (anchor == PictureAnchor::TopLeft) return QRectF(box.topLeft(), fitted);
  return QRectF(box.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
}

QImage PictureObject::printedImage() const {
  // Only an opaque picture with an alpha channel is flattened; any other is returned unchanged.
  if (!opaque || !image.hasAlphaChannel()) return image;
  QImage flat(image.size(), QImage::Format_RGB32);
  flat.fill(Qt::white);
  QPainter p(&flat);
  p.drawImage(0, 0, image);
  p.end();
  return flat;
}

Report::Report(const QString& reportName) : name(reportName) {}

QSizeF Report::paperSize() const {
  const QSizeF a4 = QPageSize::size(QPageSize::A4, QPageSize::Millimeter);
  // A4 is 210 × 297 mm; landscape swaps it to 297 × 210.
  return orientation == QPageLayout::Landscape ? a4.transposed() : a4;
}

QRectF Report::printableArea() const {
  // With the default 10 mm margins a portrait sheet gives the area from (10, 10), 190 × 277 mm.
  return QRectF(QPointF(0, 0), paperSize()).marginsRemoved(margins);
}

Band& Report::addBand(const QString& bandName, BandKind kind, double height, bool canSplit) {
  Band b;
  b.name = bandName;
  b.kind = kind;
  b.height = height;
  b.canSplit = canSplit;
  bands.append(std::move(b));
  return bands.last();
}

// The first match wins, page objects before bands and bands in list order, so a repeated name
// always finds its first holder.
template <typename T>
T* Report::find(const QString& objectName) {
  auto scan = [&](QList<Object>& list) -> T* {
    for (Object& o : list)
      if (T* x = std::get_if<T>(&o); x && x->name == objectName) return x;
    return nullptr;
  };
  if (T* x = scan(objects.items)) return x;
  for (Band& b : bands)
    if (T* x = scan(b.objects.items)) return x;
  return nullptr;
}

TextObject* Report::findText(const QString& n) { return find<TextObject>(n); }
RectObject* Report::findRect(const QString& n) { return find<RectObject>(n); }
LineObject* Report::findLine(const QString& n) { return find<LineObject>(n); }
PictureObject* Report::findPicture(const QString& n) { return find<PictureObject>(n); }
const TextObject* Report::findText(const QString& n) const {
  // The non-const search only reads, so the const version reuses it through const_cast.
  return const_cast<Report*>(this)->find<TextObject>(n);
}

Band* Report::findBand(const QString& bandName) {
  for (Band& b : bands)
    if (b.name == bandName) return &b;
  return nullptr;
}

Outcome Report::setText(const QString& objectName, const QString& text) {
  TextObject* t = findText(objectName);
  if (!t) return Outcome::Failed;
  t->text = text;
  return Outcome::Done;
}

}  // namespace report
