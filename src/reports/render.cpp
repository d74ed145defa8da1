/*
 * Turns a report into painted sheets for every output. The layouter copies the page objects onto
 * each new sheet, stacks the bands below the top margin in kind order, and splits them at safe
 * points when a sheet fills. paintPage scales the millimetre objects to the device's logical
 * resolution. paintPages, print, printOn, printToPdf, renderPage and pageCount each run a fresh
 * layout before painting or counting. printPainted skips the layout, and every print dialog goes
 * through one static hook that a test can replace.
 */
#include "reports/render.h"

#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <map>

#include "core/clock.h"

namespace report {

namespace {

constexpr double kEps = 1e-6;

PrintDialogHook& dialogHook() {
  static PrintDialogHook hook;
  return hook;
}

QStringList linesOf(const QString& s) {
  // CRLF is tried before a lone CR or LF, so a Windows break gives one line, not an empty one in
  // between; a trailing break yields a final empty line.
  static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
  return s.split(breaks);
}

// Vertical extent (top, bottom) of an object, for splitting bands.
std::pair<double, double> extentOf(const Object& o) {
  if (const auto* l = std::get_if<LineObject>(&o))
    return {std::min(l->from.y(), l->to.y()), std::max(l->from.y(), l->to.y())};
  return std::visit([](const auto& x) -> std::pair<double, double> {
    if constexpr (requires { x.box; }) return {x.box.top(), x.box.bottom()};
    else return {0, 0};
  }, o);
}

const TextObject* asLines(const Object& o) {
  const auto* t = std::get_if<TextObject>(&o);
  return t && t->style.flow == TextFlow::Lines ? t : nullptr;
}

Object shifted(Object o, QPointF by) {
  if (auto* l = std::get_if<LineObject>(&o)) {
    l->from += by;
    l->to += by;
  } else {
    std::visit([&](auto& x) {
      if constexpr (requires { x.box; }) x.box.translate(by);
    }, o);
  }
  return o;
}

// Lays out the sheets: page objects on every sheet, bands stacked from the top margin.
class Layouter {
 public:
  explicit Layouter(const Report& r) : report_(r), area_(r.printableArea()), today_(datetext::today()) {}

  QList<PreparedPage> run() {
    startPage();
    // The sort works on a copy; stable_sort keeps bands of one kind in the order they were added,
    // and kinds go in enum order: Title, MasterData, Footer.
    QList<Band> bands = report_.bands;
    std::stable_sort(bands.begin(), bands.end(),
                     [](const Band& a, const Band& b) { return a.kind < b.kind; });
    for (const Band& b : bands) placeBand(b);
    return pages_;
  }

 private:
  Object resolved(Object o) const {
    if (auto* t = std::get_if<TextObject>(&o); t && t->replacesDate)
      t->text.replace(QLatin1String("[DATE]"), today_);
    return o;
  }

  void startPage() {
    PreparedPage p;
    // Page objects are positioned from the margins' corner, so each is shifted by the printable
    // area's top left, (10, 10) with the default margins.
    for (const Object& o : report_.objects.items) p.objects.append(shifted(resolved(o), area_.topLeft()));
    pages_.append(p);
    cursor_ = area_.top();
  }

  bool atPageTop() const { return cursor_ <= area_.top() + kEps; }

  // A text's lines, split once for all the sheets it is placed on.
  const QStringList& linesOfText(const TextObject& t) {
    // Keyed by the object's address: the first lookup inserts an empty entry and fills it, and
    // lookups for later sheets reuse it.
    const auto [at, added] = split_.try_emplace(&t);
    if (added) at->second = linesOf(t.text);
    return at->second;
  }

  // The lowest point at or above limit where no object is cut: Lines texts yield to their line
  // boundaries, other objects move whole to the next part when they can.
  static double splitPoint(const QList<Object>& objects, double from, double limit) {
    // The cut only moves up from the limit; each move can make another object straddle the new
    // cut, so the scan repeats until a pass changes nothing.
    double cut = limit;
    for (bool changed = true; changed;) {
      changed = false;
      for (const Object& o : objects) {
        const auto [top, bottom] = extentOf(o);
        // Objects that end at or above the cut, or start at or below it, are not cut and are
        // skipped.
        if (!(top < cut - kEps && bottom > cut + kEps)) continue;
        double to = cut;
        if (const TextObject* t = asLines(o)) {
          const double pitch = t->style.pitch();
          // Rounds down to a line boundary: a Lines text at top 0 with pitch 5 and a cut at 23
          // gives 20, so its fifth line moves to the next part.
          to = top + std::floor((cut - top) / pitch + kEps) * pitch;
        } else if (top > from + kEps) {
          to = top;
        }
        if (to < cut - kEps) {
          cut = to;
          changed = true;
        }
      }
    }
    // The result equals from when nothing can be cut before the limit; placeBand takes that as no
    // split.
    return cut;
  }

  // Places the part of a band between from and to (band coordinates) at the cursor.
  void placePart(const Band& b, double from, double to, bool first) {
    const QPointF by(area_.left(), cursor_ - from);
    // The first part has no upper limit, so objects placed above the band's top still print with
    // it.
    const double partTop = first ? -1e9 : from;
    for (const Object& o : b.objects.items) {
      if (const TextObject* t = asLines(o)) {
        const double pitch = t->style.pitch();
        const QStringList& lines = linesOfText(*t);
        const double low = std::max(partTop, t->box.top()), high = std::min(to, t->box.bottom());
        // Only the lines that can fall within the part are looked at: a list of many thousand lines
        // is placed a sheet at a time, and all of them for each sheet took seconds.
        qsizetype begin = 0, end = lines.size();
        if (pitch > 0) {
          const auto at = [&](double y) { return std::clamp((y - t->box.top()) / pitch, -1.0, double(lines.size())); };
          begin = std::max<qsizetype>(0, qsizetype(std::floor(at(low))) - 1);
          end = std::min(lines.size(), qsizetype(std::ceil(at(high))) + 1);
        }
        QStringList part;
        double firstLineTop = -1;
        for (qsizetype i = begin; i < end; ++i) {
          const double lineTop = t->box.top() + double(i) * pitch;
          // A line goes to the part whose range holds its top, so it lands on one sheet only.
          if (lineTop >= low - kEps && lineTop < high - kEps) {
            if (part.isEmpty()) firstLineTop = lineTop;
            part.append(lines[i]);
          }
        }
        const double boxTop = std::max(t->box.top(), partTop);
        const double boxBottom = std::min(t->box.bottom(), to);
        // Nothing of this text falls in the part: its box ends before the part or starts after it,
        // and no line is in range.
        if (boxBottom <= boxTop + kEps && part.isEmpty()) continue;
        TextObject piece = *t;
        piece.text = part.join(QLatin1Char('\n'));
        const double top = part.isEmpty() ? boxTop : firstLineTop;
        piece.box = QRectF(t->box.left(), top, t->box.width(), std::max(0.0, boxBottom - top));
        pages_.last().objects.append(shifted(resolved(piece), by));
      } else {
        const double top = extentOf(o).first;
        // Other objects go whole with the part that holds their top, even when they reach below
        // its cut.
        if (top >= partTop - kEps && top < to - kEps) pages_.last().objects.append(shifted(resolved(o), by));
      }
    }
  }

  void placeBand(const Band& b) {
    double consumed = 0;
    bool first = true;
    for (;;) {
      const double rest = b.height - consumed;
      const double avail = area_.bottom() - cursor_;
      if (rest <= avail + kEps) break;
      // A band that cannot split gives a cut at consumed, so it moves whole to a new sheet.
      const double cut = b.canSplit ? splitPoint(b.objects.items, consumed, consumed + avail) : consumed;
      if (cut <= consumed + kEps) {
        if (atPageTop()) break;  // taller than a sheet and cannot be cut: it goes on as it is
        startPage();
        continue;
      }
      placePart(b, consumed, cut, first);
      consumed = cut;
      first = false;
      startPage();
    }
    // The remainder runs to the band's end; a band of height 300 cut at 250 then moves the cursor
    // down 50 on the new sheet.
    placePart(b, consumed, 1e9, first);
    cursor_ += b.height - consumed;
  }

  const Report& report_;
  const QRectF area_;
  const QString today_;
  QList<PreparedPage> pages_;
  double cursor_ = 0;
  std::map<const TextObject*, QStringList> split_;  // the bands' texts live as long as the layout
};

QFont fontOf(const TextStyle& s) {
  QFont f(s.family);
  f.setPointSizeF(s.pointSize);
  f.setBold(s.bold);
  return f;
}

void paintText(QPainter& p, const TextObject& t, const QRectF& box, double dotsPerMm) {
  // The background is filled even for an empty text, so a filled box prints as a plain block.
  if (t.style.fill.isValid()) p.fillRect(box, t.style.fill);
  if (t.text.isEmpty()) return;
  p.save();
  p.setClipRect(box, Qt::IntersectClip);
  const QFont font = fontOf(t.style);
  p.setFont(font);
  p.setPen(t.style.colour);
  const Qt::Alignment h = t.style.align & Qt::AlignHorizontal_Mask;
  const Qt::Alignment v = t.style.align & Qt::AlignVertical_Mask;
  switch (t.style.flow) {
    case TextFlow::SingleLine:
      p.drawText(box, int(Qt::TextSingleLine | h | (v ? v : Qt::AlignTop)), t.text);
      break;
    case TextFlow::Lines: {
      // The pitch is in millimetres and is converted with the vertical dots per millimetre; each
      // row is centred in its pitch, and rows starting below the box are not drawn.
      const double pitch = t.style.pitch() * dotsPerMm;
      const QStringList lines = linesOf(t.text);
      for (qsizetype i = 0; i < lines.size(); ++i) {
        const QRectF row(box.left(), box.top() + double(i) * pitch, box.width(), pitch);
        if (row.top() >= box.bottom()) break;
        p.drawText(row, int(Qt::TextSingleLine | h | Qt::AlignVCenter), lines[i]);
      }
      break;
    }
    case TextFlow::WordWrap: {
      QString text = t.text;
      // Every kind of line break becomes the Unicode line separator, which QTextLayout breaks on
      // inside one paragraph.
      text.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
      text.replace(QLatin1Char('\r'), QChar::LineSeparator);
      text.replace(QLatin1Char('\n'), QChar::LineSeparator);
      QTextLayout layout(text, font, p.device());
      QTextOption option(h ? h : Qt::AlignLeft);
      option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
      layout.setTextOption(option);
      layout.beginLayout();
      double height = 0;
      for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(box.width());
        line.setPosition(QPointF(0, height));
        height += line.height();
        // Layout stops after the first line that overflows; that line is still counted in height.
        if (height > box.height()) break;  // the rest is cut off anyway
      }
      layout.endLayout();
      double dy = 0;
      if (v & Qt::AlignVCenter) dy = (box.height() - height) / 2;
      else if (v & Qt::AlignBottom) dy = box.height() - height;
      // A text taller than its box gets a negative offset, clamped to 0, so it starts at the top
      // and the clip cuts its bottom.
      layout.draw(&p, box.topLeft() + QPointF(0, std::max(0.0, dy)));
      break;
    }
  }
  p.restore();
}

// A4 painted from the sheet's corner.
QPageLayout fullA4(QPageLayout::Orientation orientation) {
  // Zero margins and full-page mode put the device's origin at the sheet's corner, where
  // PreparedPage coordinates start.
  QPageLayout layout(QPageSize(QPageSize::A4), orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
  layout.setMode(QPageLayout::FullPageMode);
  return layout;
}

// The print dialog, or its test double: true when printing is confirmed.
bool runPrintDialog(QPrinter& printer, QWidget* parent) {
  if (dialogHook()) return dialogHook()(printer);
  QPrintDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace

Prepared prepare(const Report& r) { return Prepared{pageLayout(r), Layouter(r).run()}; }

QPageLayout pageLayout(const Report& r) { return fullA4(r.orientation); }

void paintPage(QPainter& p, const PreparedPage& page) {
  // Logical dots per inch over 25.4 give dots per millimetre: about 47.2 at 1200 dpi.
  const double dpmX = p.device()->logicalDpiX() / 25.4;
  const double dpmY = p.device()->logicalDpiY() / 25.4;
  auto rect = [&](const QRectF& mm) {
    return QRectF(mm.left() * dpmX, mm.top() * dpmY, mm.width() * dpmX, mm.height() * dpmY);
  };
  auto pen = [&](QColor c, double widthMm) {
    // Widths are scaled horizontally and never fall below one device pixel, so thin rules stay
    // visible at any resolution.
    QPen pen(c, std::max(1.0, widthMm * dpmX));
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
  };
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  for (const Object& o : page.objects) {
    if (const auto* t = std::get_if<TextObject>(&o)) {
      paintText(p, *t, rect(t->box), dpmY);
    } else if (const auto* r = std::get_if<RectObject>(&o)) {
      const QRectF box = rect(r->box);
      if (r->fill.isValid()) p.fillRect(box, r->fill);
      if (r->outline.isValid() && r->outlineWidth > 0) {
        p.setPen(pen(r->outline, r->outlineWidth));
        p.setBrush(Qt::NoBrush);
        p.drawRect(box);
      }
    } else if (const auto* l = std::get_if<LineObject>(&o)) {
      p.setPen(pen(l->colour, l->width));
      p.drawLine(QPointF(l->from.x() * dpmX, l->from.y() * dpmY), QPointF(l->to.x() * dpmX, l->to.y() * dpmY));
    } else if (const auto* pic = std::get_if<PictureObject>(&o)) {
      if (pic->image.isNull()) continue;
      p.drawImage(rect(pic->fittedBox()), pic->printedImage());
    }
  }
  p.restore();
}

Outcome paintPages(QPagedPaintDevice& device, const Prepared& prepared) {
  try {
    QPainter p;
    if (!p.begin(&device)) return Outcome::Failed;
    for (qsizetype i = 0; i < prepared.pages.size(); ++i) {
      if (i > 0 && !device.newPage()) {
        p.end();
        return Outcome::Failed;
      }
      paintPage(p, prepared.pages[i]);
    }
    return p.end() ? Outcome::Done : Outcome::Failed;
  } catch (...) {
    return Outcome::Failed;
  }
}

Outcome printOn(QPrinter& printer, const Report& r) {
  try {
    Prepared prepared = prepare(r);
    // The pages chosen in the print dialog (numbered from 1): the printer leaves them to us.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
      const qsizetype from = printer.fromPage() - 1;
      // A to before from counts as from, and the range is clipped to the sheets laid out: from 2
      // to 5 on three sheets prints the second and third.
      const qsizetype to = std::min<qsizetype>(std::max(printer.toPage(), printer.fromPage()), prepared.pages.size());
      if (from >= to) return Outcome::Cancelled;  // past the last page: nothing to print
      prepared.pages = prepared.pages.mid(from, to - from);
    }
    return paintPages(printer, prepared);
  } catch (...) {
    return Outcome::Failed;
  }
}

Outcome print(const Report& r, QWidget* parent) {
  try {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(r.name);
    printer.setFullPage(true);
    printer.setPageLayout(pageLayout(r));
    if (!runPrintDialog(printer, parent)) return Outcome::Cancelled;
    // The page is laid out for the report's orientation, whatever was chosen in the dialog: a
    // landscape list on an upright sheet would lose its right side.
    printer.setPageOrientation(r.orientation);
    return printOn(printer, r);
  } catch (...) {
    return Outcome::Failed;
  }
}

Outcome printPainted(const PaintedPrint& job, const PagePainter& paint, QWidget* parent) {
  try {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(job.name);
    printer.setFullPage(true);
    printer.setPageLayout(fullA4(QPageLayout::Portrait));
    printer.setCopyCount(job.copies);
    if (!runPrintDialog(printer, parent)) return Outcome::Cancelled;
    const int copies = printer.copyCount();
    if (copies < 1) return Outcome::Cancelled;
    printer.setPageOrientation(job.orientation);
    printer.setCopyCount(1);
    QPainter p;
    if (!p.begin(&printer)) return Outcome::Failed;
    // The paper in device pixels less the margin on each side, moved to the paper's origin; 10 mm
    // at 1200 dpi is about 472 pixels.
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    const double margin = job.marginMm * printer.resolution() / 25.4;
    const QRectF area = paper.adjusted(margin, margin, -margin, -margin).translated(-paper.topLeft());
    for (int i = 0; i < copies; ++i) {
      if (i > 0 && !printer.newPage()) {
        p.end();
        return Outcome::Failed;
      }
      p.save();
      paint(p, area);
      p.restore();
    }
    return p.end() ? Outcome::Done : Outcome::Failed;
  } catch (...) {
    return Outcome::Failed;
  }
}

Outcome printToPdf(const Report& r, const QString& path) {
  try {
    QPdfWriter writer(path);
    writer.setTitle(r.name);
    writer.setCreator(QStringLiteral("Corvalis"));
    writer.setPageLayout(pageLayout(r));
    // The writer gets the same full-page A4 layout, so the sheets paint from its corner as on a
    // printer.
    return paintPages(writer, prepare(r));
  } catch (...) {
    return Outcome::Failed;
  }
}

QImage renderPage(const Report& r, int n, double dpi) {
  const Prepared prepared = prepare(r);
  if (n < 0 || n >= prepared.pages.size()) return QImage();
  const QSizeF mm = r.paperSize();
  // Size in pixels from the paper in millimetres: A4 portrait at 96 dpi gives 794 by 1123.
  QImage image(qRound(mm.width() * dpi / 25.4), qRound(mm.height() * dpi / 25.4), QImage::Format_RGB32);
  // Dots per metre matching dpi give the image that logical dpi, which paintPage reads to scale
  // millimetres.
  image.setDotsPerMeterX(qRound(dpi / 0.0254));
  image.setDotsPerMeterY(qRound(dpi / 0.0254));
  image.fill(Qt::white);
  QPainter p(&image);
  paintPage(p, prepared.pages[n]);
  p.end();
  return image;
}

int pageCount(const Report& r) { return int(prepare(r).pages.size()); }

void setPrintDialogForTesting(PrintDialogHook hook) { dialogHook() = std::move(hook); }

}  // namespace report
