/*
 * Lays out and paints the revenue chart as bars or a pie drawn with depth. geometry works out
 * every rectangle from the area and the device's dots per inch. paint calls geometry first, then
 * draws the title, foot, legend and the chosen kind, and paintEvent only hands paint the widget's
 * rect, so screen and printer take the same path. layoutLegend runs twice per paint: inside
 * geometry for the legend's height, and in paint for the entries' positions. Both calls get the
 * same width, so the entries land where geometry reserved room. setKind and setPoints only store
 * their value and schedule a repaint.
 */
#include "invoice_output/chartstats.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

#include "common/ui.h"

namespace {

// Fixed colours for the chart's frame and text; each point brings its own colour for its bar,
// slice and legend square.
const QColor kTitleColour(0xD0, 0x44, 0x98);
const QColor kFootColour(0x72, 0x94, 0xF9);
const QColor kGridColour(0xC0, 0xC0, 0xC0);   // silver
const QColor kTickColour(0xA9, 0xA9, 0xA9);   // dark grey
const QColor kWallColour(0xF4, 0xF4, 0xF4);
const QColor kMarkFill(0xFF, 0xFF, 0xE1);
const QColor kOutline(0x40, 0x40, 0x40);

using ui::verdana;
QFont titleFont() { return verdana(20.08, true); }
QFont footFont() { return verdana(10.93, true); }
QFont legendFont() { return verdana(8, false); }
QFont legendTitleFont() { return verdana(8, true); }
QFont axisFont() { return verdana(8, false); }
QFont markFont() { return verdana(7, false); }

// The pie's rim and how far its marks stand out, as parts of its height.
constexpr double kRim = 0.15;
// Example: a pie 100 px high has a 15 px rim, and its marks sit 16 px beyond the ellipse on every
// side.
constexpr double kMarkReach = 0.16;

// Turns NaN and infinities into 0, so a bad value draws as a flat bar on the zero line and does
// not stretch the axis.
double finiteOr0(double v) { return std::isfinite(v) ? v : 0.0; }

// A step of 1, 2 or 5 times a power of ten that cuts the range into about five parts.
double niceStep(double range) {
  // Example: range 730 gives raw 146 and magnitude 100, and 200 is the first candidate that
  // reaches 146. geometry makes hi greater than lo first, so the range passed in is positive.
  const double raw = range / 5;
  const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 5.0, 10.0})
    if (m * magnitude >= raw) return m * magnitude;
  // Reached only when every comparison fails, which happens for a NaN range.
  return 10 * magnitude;
}

// Axis numbers with as many decimals as the step needs, decimal comma, no thousands separator.
QString axisText(double v, double step) {
  // Snaps the tiny leftovers of axisMin + s * step near zero to exactly 0, so the zero tick prints
  // without a stray sign or digits.
  if (std::abs(v) < step / 1e6) v = 0;
  // Decimals follow the step. Step 0.5 gives floor(log10 0.5) = -1, so one decimal. Step 200 gives
  // a negative count, clamped to 0. From 1e15 up, 15 significant digits replace fixed notation.
  QString s = std::abs(v) >= 1e15 ? QString::number(v, 'g', 15)
                                  : QString::number(v, 'f', std::max(0, int(-std::floor(std::log10(step)))));
  return s.replace(QLatin1Char('.'), QLatin1Char(','));
}

// Pixels at 96 dots per inch, as the screen draws them, on any device.
double unitOf(const QPaintDevice* device) { return device ? device->logicalDpiX() / 96.0 : 1.0; }

// Point on the ellipse inscribed in e, measured counter-clockwise from three o'clock. y is
// subtracted because screen y grows downward, so 90 degrees is the top.
QPointF onEllipse(const QRectF& e, double degrees) {
  const double r = degrees * M_PI / 180;
  return {e.center().x() + e.width() / 2 * std::cos(r), e.center().y() - e.height() / 2 * std::sin(r)};
}

// Positions are relative to the legend's top-left corner; paint translates them by
// g.legend.topLeft().
struct LegendEntry {
  QRectF box;   // the colour square
  QPointF text;  // baseline start of the label
};

// The legend's title and entries laid out in rows centred in width; returns its height.
double layoutLegend(const QList<ChartStats::Point>& points, const QString& title, double width, double u,
                    const QPaintDevice* device, QPointF* titleAt, QList<LegendEntry>* entries) {
  const QFontMetricsF fm(legendFont(), device);
  const QFontMetricsF tfm(legendTitleFont(), device);
  const double box = fm.height() * 0.8;
  const double gap = 4 * u, spacing = 14 * u, rowHeight = fm.height() + 4 * u;
  QList<QList<std::pair<int, double>>> rows(1);  // (point, entry width)
  // The first row starts out holding the title and its spacing, so it fits fewer entries than the
  // rows after it.
  double rowWidth = tfm.horizontalAdvance(title) + spacing;
  for (qsizetype i = 0; i < points.size(); ++i) {
    const double w = box + gap + fm.horizontalAdvance(points[i].label);
    // Greedy wrapping: an entry opens a new row when it would pass width, unless the row is still
    // empty. An entry wider than the legend therefore gets a row of its own and may overflow.
    if (!rows.last().isEmpty() && rowWidth + w > width) {
      rows.append(QList<std::pair<int, double>>());
      rowWidth = 0;
    }
    rows.last().append({int(i), w});
    rowWidth += w + spacing;
  }
  entries->resize(points.size());
  for (qsizetype r = 0; r < rows.size(); ++r) {
    double total = r == 0 ? tfm.horizontalAdvance(title) + spacing : 0;
    for (const auto& [i, w] : rows[r]) total += w + spacing;
    // Every entry added spacing after itself; the last one's is taken back, so the row centres on
    // its visible width.
    total -= spacing;
    // A row wider than the legend starts at 0 rather than at a negative x.
    double x = std::max(0.0, (width - total) / 2);
    const double y = double(r) * rowHeight;
    // The baseline sits (ascent - descent) / 2 below the row's middle, which centres the text's
    // ascent-to-descent box in the row.
    const double baseline = y + (rowHeight + fm.ascent() - fm.descent()) / 2;
    if (r == 0) {
      *titleAt = QPointF(x, baseline);
      x += tfm.horizontalAdvance(title) + spacing;
    }
    for (const auto& [i, w] : rows[r]) {
      (*entries)[i].box = QRectF(x, y + (rowHeight - box) / 2, box, box);
      (*entries)[i].text = QPointF(x + box + gap, baseline);
      x += w + spacing;
    }
  }
  // Zero points still give one row, the one holding the title.
  return double(rows.size()) * rowHeight;
}

// An empty mark draws nothing. With above, the box's bottom edge rests on the anchor; otherwise
// its top edge does. Horizontally the box is centred on the anchor.
void drawMark(QPainter& p, const QString& text, QPointF anchor, bool above, double u) {
  if (text.isEmpty()) return;
  p.setFont(markFont());
  const QFontMetricsF fm(markFont(), p.device());
  const QSizeF size(fm.horizontalAdvance(text) + 6 * u, fm.height() + 2 * u);
  const QRectF r(anchor.x() - size.width() / 2, above ? anchor.y() - size.height() : anchor.y(), size.width(),
                 size.height());
  p.setPen(QPen(kOutline, u));
  p.setBrush(kMarkFill);
  p.drawRect(r);
  p.setPen(Qt::black);
  p.drawText(r, Qt::AlignCenter, text);
}

}  // namespace

ChartStats::ChartStats(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ChartStats"));
  setAutoFillBackground(false);
}

void ChartStats::setKind(Kind kind) {
  // Setting the same kind again causes no repaint.
  if (kind_ == kind) return;
  kind_ = kind;
  update();
}

void ChartStats::setPoints(QList<Point> points) {
  // Only stores the list; the geometry is computed again at the next paint.
  points_ = std::move(points);
  update();
}

// Stacks from the edges inward: title at the top, foot at the bottom, legend just above the foot,
// and the plot in the space between.
ChartStats::Geometry ChartStats::geometry(const QRectF& area, const QPaintDevice* device) const {
  Geometry g;
  const double u = unitOf(device);
  const double pad = 6 * u;
  const QFontMetricsF tfm(titleFont(), device), ffm(footFont(), device), afm(axisFont(), device);

  g.title = QRectF(area.left(), area.top() + pad, area.width(), tfm.height());
  g.foot = QRectF(area.left(), area.bottom() - pad - ffm.height(), area.width(), ffm.height());
  QPointF legendTitleAt;
  QList<LegendEntry> entries;
  // The legend's height depends on how many rows the labels wrap into at this width.
  const double legendHeight = layoutLegend(points_, legendTitle, area.width() - 2 * pad, u, device, &legendTitleAt, &entries);
  g.legend = QRectF(area.left() + pad, g.foot.top() - pad - legendHeight, area.width() - 2 * pad, legendHeight);
  g.plot = QRectF(QPointF(area.left() + pad, g.title.bottom() + 2 * pad), QPointF(area.right() - pad, g.legend.top() - pad));
  // With no room left for the plot, the bar and pie fields keep their defaults.
  if (g.plot.width() <= 0 || g.plot.height() <= 0) return g;
  const int n = int(points_.size());

  if (kind_ == Kind::Bar) {
    // lo and hi start at 0, so the axis always includes zero; values that are all positive give lo
    // = 0.
    double lo = 0, hi = 0;
    for (const Point& pt : points_) {
      lo = std::min(lo, finiteOr0(pt.value));
      hi = std::max(hi, finiteOr0(pt.value));
    }
    // Twelve zeros still get an axis; a range too wide for a double is halved on both sides.
    if (!(hi > lo)) hi = lo + 1;
    // Example: values -1e308 and 1e308 differ by infinity; halved, they span 1e308, which is
    // finite.
    if (!std::isfinite(hi - lo)) {
      lo /= 2;
      hi /= 2;
    }
    g.axisStep = niceStep(hi - lo);
    // Example: values from 0 to 730 give step 200, axisMin 0 and axisMax ceil(3.65) * 200 = 800,
    // which is four steps.
    g.axisMin = std::floor(lo / g.axisStep) * g.axisStep;
    g.axisMax = std::ceil(hi / g.axisStep) * g.axisStep;
    // Keeps at least one step between the two ends of the axis.
    if (!(g.axisMax > g.axisMin)) g.axisMax = g.axisMin + g.axisStep;

    // The wider of the two end labels sets the left margin for the axis numbers; the labels in
    // between are not measured.
    const double labelWidth = std::max(afm.horizontalAdvance(axisText(g.axisMin, g.axisStep)),
                                       afm.horizontalAdvance(axisText(g.axisMax, g.axisStep)));
    // The depth is 12 device-independent pixels, or a tenth of the plot's height if that is less.
    g.depth = std::min(12 * u, g.plot.height() / 10);
    // front leaves room for the axis numbers on the left, for the depth and one text line above,
    // for the depth on the right, and for the slot labels below.
    const QRectF front(QPointF(g.plot.left() + labelWidth + 10 * u, g.plot.top() + g.depth + afm.height()),
                       QPointF(g.plot.right() - g.depth, g.plot.bottom() - afm.height() - 4 * u));
    // Maps axisMin to front.bottom() and axisMax to front.top() linearly.
    auto y = [&](double v) {
      return front.bottom() - (finiteOr0(v) - g.axisMin) / (g.axisMax - g.axisMin) * front.height();
    };
    g.zeroY = y(0);
    // With no points the slot is the whole width, and no bars are made.
    const double slot = n > 0 ? front.width() / n : front.width();
    for (int i = 0; i < n; ++i) {
      // Each bar takes the middle 60% of its slot, leaving 20% free on each side. Example: front
      // 600 px wide with 12 points gives slot 50, and each bar runs from 10 to 40 within its slot.
      const double left = front.left() + slot * (i + 0.2);
      // Taking the min and max against zeroY makes a negative value hang below the zero line.
      const double top = std::min(y(points_[i].value), g.zeroY);
      const double bottom = std::max(y(points_[i].value), g.zeroY);
      g.bars.append(QRectF(left, top, slot * 0.6, bottom - top));
    }
    // The plot is the front of the box that the walls stand in.
    g.plot = front;
  } else {
    // Only positive finite values count toward the total.
    double total = 0;
    for (const Point& pt : points_)
      if (std::isfinite(pt.value) && pt.value > 0) total += pt.value;
    // Room around the pie for the marks: they stand a sixth of its height away, beyond the rim.
    const double markHeight = QFontMetricsF(markFont(), device).height() + 4 * u;
    // Keeps 100 device-independent pixels free on each side, and one mark's height above and
    // below.
    const QRectF room = g.plot.adjusted(100 * u, markHeight, -100 * u, -markHeight);
    // The drawn height is 0.5 * (1 + 0.32 + 0.15) = 0.735 of the width. Example: a room 600 by 294
    // gives width 400, pie height 200 and rim 30. The max with 0 stops a room too small from
    // giving a negative width.
    const double width = std::max(0.0, std::min(room.width(), room.height() / (0.5 * (1 + 2 * kMarkReach + kRim))));
    const double height = width / 2;
    g.depth = height * kRim;
    // The ellipse and its rim are centred together: the ellipse's top lies (height + depth) / 2
    // above the room's centre.
    g.pie = QRectF(room.center().x() - width / 2, room.center().y() - (height + g.depth) / 2, width, height);
    double start = 0;
    for (const Point& pt : points_) {
      const bool counts = total > 0 && std::isfinite(pt.value) && pt.value > 0;
      // Example: values 30, 10, -5 and 60 give a total of 100. Their spans are 108, 36, 0 and 216,
      // starting at 0, 108, 144 and 144.
      const double span = counts ? pt.value / total * 360 : 0;
      g.slices.append({start, span});
      start += span;
    }
  }
  return g;
}

// Each layer is drawn over the previous one: background, title, foot and legend, then walls, grid,
// bars and labels, or rim, top and marks. The later shapes covering the earlier ones is what makes
// the depth show.
void ChartStats::paint(QPainter& p, const QRectF& area) const {
  const Geometry g = geometry(area, p.device());
  const double u = unitOf(p.device());
  // save and restore bracket every state change, so the caller's painter is left as it was; the
  // early return below restores too.
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.fillRect(area, Qt::white);

  p.setFont(titleFont());
  p.setPen(kTitleColour);
  p.drawText(g.title, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, title);
  p.setFont(footFont());
  p.setPen(kFootColour);
  p.drawText(g.foot, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, foot);

  // Legend: its title, then a colour square and the label of each point.
  {
    QPointF titleAt;
    QList<LegendEntry> entries;
    // Laid out again at the width geometry used, so the entries match the legend rectangle it
    // reserved.
    layoutLegend(points_, legendTitle, g.legend.width(), u, p.device(), &titleAt, &entries);
    p.setFont(legendTitleFont());
    p.setPen(Qt::black);
    p.drawText(g.legend.topLeft() + titleAt, legendTitle);
    p.setFont(legendFont());
    for (qsizetype i = 0; i < points_.size(); ++i) {
      p.setPen(QPen(kOutline, u));
      p.setBrush(points_[i].colour);
      p.drawRect(entries[i].box.translated(g.legend.topLeft()));
      p.setPen(Qt::black);
      p.drawText(entries[i].text + g.legend.topLeft(), points_[i].label);
    }
  }
  // When the area is too small, the title, foot and legend are still drawn and only the plot is
  // skipped.
  if (g.plot.width() <= 0 || g.plot.height() <= 0) {
    p.restore();
    return;
  }

  // Back faces are offset by depth to the right and upward, since screen y grows downward.
  const QPointF back(g.depth, -g.depth);
  const QPen outline(kOutline, u);
  if (kind_ == Kind::Bar) {
    const QRectF& front = g.plot;
    const QRectF wall = front.translated(back);
    // The back wall and the left wall and floor, seen in depth.
    p.setPen(QPen(kGridColour, u));
    p.setBrush(kWallColour);
    p.drawRect(wall);
    // The left wall and then the floor, each joining the front's corners to the back wall's.
    p.drawPolygon(QPolygonF({front.topLeft(), wall.topLeft(), wall.bottomLeft(), front.bottomLeft()}));
    p.drawPolygon(QPolygonF({front.bottomLeft(), wall.bottomLeft(), wall.bottomRight(), front.bottomRight()}));

    // Grid lines on the walls, ticks and their numbers on the value axis.
    p.setFont(axisFont());
    const QFontMetricsF afm(axisFont(), p.device());
    // Rounded, because the division of the axis bounds may be slightly off a whole number, and
    // clamped to 1..100. Example: 0 to 800 with step 200 gives 4 steps and 5 lines.
    const int steps = std::clamp(int(std::lround((g.axisMax - g.axisMin) / g.axisStep)), 1, 100);
    for (int s = 0; s <= steps; ++s) {
      const double v = g.axisMin + s * g.axisStep;
      // Lines are placed by their fraction of the steps, not by value, so the first and last fall
      // exactly on the front's bottom and top.
      const double yy = front.bottom() - double(s) / steps * front.height();
      p.setPen(QPen(kGridColour, u));
      p.drawLine(QPointF(front.left(), yy), QPointF(wall.left(), yy - g.depth));
      p.drawLine(QPointF(wall.left(), yy - g.depth), QPointF(wall.right(), yy - g.depth));
      p.setPen(QPen(kTickColour, u));
      p.drawLine(QPointF(front.left() - 5 * u, yy), QPointF(front.left(), yy));
      p.setPen(Qt::black);
      const QString t = axisText(v, g.axisStep);
      // Right-aligned in a wide box that ends 8 px left of the front, so numbers of any width end
      // at the same x beside the tick.
      p.drawText(QRectF(g.plot.left() - 400 * u, yy - afm.height() / 2, 400 * u - 8 * u, afm.height()),
                 Qt::AlignRight | Qt::AlignVCenter, t);
    }
    // With negative values, the zero level gets its own line on the back wall.
    if (g.axisMin < 0) {
      p.setPen(QPen(kTickColour, u));
      p.drawLine(QPointF(wall.left(), g.zeroY - g.depth), QPointF(wall.right(), g.zeroY - g.depth));
    }

    // Bars: front in the point's colour, a lighter top and a darker side.
    for (qsizetype i = 0; i < g.bars.size(); ++i) {
      const QRectF& b = g.bars[i];
      const QColor c = points_[i].colour;
      p.setPen(outline);
      p.setBrush(c.darker(140));
      // Side first, top second, front last, so the front covers the edges it shares with the other
      // two.
      p.drawPolygon(QPolygonF({b.topRight(), b.topRight() + back, b.bottomRight() + back, b.bottomRight()}));
      p.setBrush(c.lighter(130));
      p.drawPolygon(QPolygonF({b.topLeft(), b.topLeft() + back, b.topRight() + back, b.topRight()}));
      p.setBrush(c);
      p.drawRect(b);
    }
    // Labels under the slots, centred; marks above a bar, below one that hangs.
    const double slot = g.bars.isEmpty() ? 0 : front.width() / g.bars.size();
    p.setFont(axisFont());
    p.setPen(Qt::black);
    for (qsizetype i = 0; i < g.bars.size(); ++i) {
      const QRectF cell(front.left() + slot * i, front.bottom() + 4 * u, slot, afm.height());
      p.setPen(QPen(kTickColour, u));
      p.drawLine(QPointF(cell.center().x(), front.bottom()), QPointF(cell.center().x(), front.bottom() + 3 * u));
      p.setPen(Qt::black);
      p.drawText(cell, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, points_[i].label);
    }
    for (qsizetype i = 0; i < g.bars.size(); ++i) {
      const QRectF& b = g.bars[i];
      // A value that is not a number counts as 0, so its mark stands above.
      const bool hangs = finiteOr0(points_[i].value) < 0;
      // Marks are shifted half the depth to the right, over the middle of the bar's top face. A
      // standing bar's mark is also raised by the depth to clear that face.
      const QPointF anchor = hangs ? QPointF(b.center().x() + g.depth / 2, b.bottom() + 3 * u)
                                   : QPointF(b.center().x() + g.depth / 2, b.top() - g.depth - 3 * u);
      drawMark(p, points_[i].mark, anchor, !hangs, u);
    }
  } else {
    const QRectF& e = g.pie;
    const QRectF bottom = e.translated(0, g.depth);
    // When no slice has a span, only an empty outline is drawn.
    bool any = false;
    for (const auto& [start, span] : g.slices) any = any || span > 0;
    if (!any) {
      p.setPen(QPen(kGridColour, u));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(e);
    }
    // The extruded rim: only the front half (180 to 360 degrees) faces the viewer.
    for (qsizetype i = 0; i < g.slices.size(); ++i) {
      const auto [start, span] = g.slices[i];
      // Only the part of a slice between 180 and 360 degrees, the lower half on screen, gets a rim
      // face. Example: a slice starting at 120 with span 90 is cut to 180..210.
      const double a = std::max(start, 180.0), b = std::min(start + span, 360.0);
      if (span <= 0 || b <= a) continue;
      QPainterPath side;
      // The path runs along the top arc from a to b, down to the bottom ellipse, back along the
      // bottom arc from b to a, and closes.
      side.arcMoveTo(e, a);
      side.arcTo(e, a, b - a);
      side.lineTo(onEllipse(bottom, b));
      side.arcTo(bottom, b, a - b);
      side.closeSubpath();
      p.setPen(outline);
      p.setBrush(points_[i].colour.darker(140));
      p.drawPath(side);
    }
    for (qsizetype i = 0; i < g.slices.size(); ++i) {
      const auto [start, span] = g.slices[i];
      if (span <= 0) continue;
      p.setPen(outline);
      p.setBrush(points_[i].colour);
      // drawPie takes angles in sixteenths of a degree. A span that rounds to 0 is kept at 1.
      if (span >= 360) p.drawEllipse(e);
      else p.drawPie(e, int(std::lround(start * 16)), std::max(1, int(std::lround(span * 16))));
    }
    // Marks outside the rim, joined to their slice.
    for (qsizetype i = 0; i < g.slices.size(); ++i) {
      const auto [start, span] = g.slices[i];
      if (span <= 0) continue;
      const double mid = start + span / 2;
      // A slice whose middle lies in the lower half (negative sine) faces the viewer. Its line
      // starts on the rim's lower edge, shifted down by depth, and its mark hangs below the outer
      // point.
      const bool front = std::sin(mid * M_PI / 180) < 0;
      const QPointF from = onEllipse(e, mid) + QPointF(0, front ? g.depth : 0);
      // The outer ellipse is the pie grown by kMarkReach of its height on every side.
      const QRectF outer = e.adjusted(-e.height() * kMarkReach, -e.height() * kMarkReach, e.height() * kMarkReach,
                                      e.height() * kMarkReach)
                               .translated(0, front ? g.depth : 0);
      const QPointF to = onEllipse(outer, mid);
      p.setPen(QPen(Qt::black, u));
      p.drawLine(from, to);
      drawMark(p, points_[i].mark, to, !front, u);
    }
  }
  p.restore();
}

void ChartStats::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Paints the whole widget rect; because the constructor turned off auto-fill, paint's white fill
  // is the only background.
  paint(p, QRectF(rect()));
}
