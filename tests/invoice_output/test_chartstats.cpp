// The revenue chart widget: where bars and slices go for given values, that the painting puts the
// points' colours there, and the cases without a scale (all zeros, values that are not numbers).
#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>
#include <limits>

#include "invoice_output/chartstats.h"

namespace {

const QRectF kArea(0, 0, 945, 486);

QList<ChartStats::Point> pointsOf(const QList<double>& values) {
  static const QRgb colours[] = {0xFFFF0000, 0xFF0000FF, 0xFFFFE4C4, 0xFFFF00FF, 0xFFC0DCC0, 0xFFFFFF00,
                                 0xFF00FF00, 0xFFC0C0C0, 0xFFF0FBFF, 0xFF87CEEB, 0xFF800000, 0xFF008000};
  QList<ChartStats::Point> out;
  for (qsizetype i = 0; i < values.size(); ++i)
    out.append({values[i], QStringLiteral("Mese %1").arg(i + 1), QColor::fromRgba(colours[i % 12]),
                QString::number(values[i])});
  return out;
}

QImage paintedImage(const ChartStats& chart) {
  QImage image(kArea.size().toSize(), QImage::Format_ARGB32);
  image.setDotsPerMeterX(3780);  // 96 dpi, as the screen
  image.setDotsPerMeterY(3780);
  image.fill(Qt::white);
  QPainter p(&image);
  chart.paint(p, kArea);
  p.end();
  return image;
}

bool finite(const QRectF& r) {
  return std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width()) && std::isfinite(r.height());
}

QPointF onEllipse(const QRectF& e, double degrees) {
  const double r = degrees * M_PI / 180;
  return {e.center().x() + e.width() / 2 * std::cos(r), e.center().y() - e.height() / 2 * std::sin(r)};
}

}  // namespace

class TestChartStats : public QObject {
  Q_OBJECT

 private slots:
  void carriesItsNameAndSettings() {
    ChartStats chart(nullptr);
    QCOMPARE(chart.objectName(), QStringLiteral("ChartStats"));
    QCOMPARE(chart.kind(), ChartStats::Kind::Bar);
    QCOMPARE(chart.title, QStringLiteral("Statistiche incassi mensili"));
    QCOMPARE(chart.foot, QStringLiteral("Tutti gli importi sono arrotondati all'euro"));
    QCOMPARE(chart.legendTitle, QStringLiteral("Incassi:"));
  }

  // Bar heights are proportional to the values, measured from one zero line; a negative value hangs
  // below it; each front face is painted in its point's colour.
  void barsAreProportionalAndPaintedInTheirColours() {
    ChartStats chart(nullptr);
    chart.setPoints(pointsOf({100, 200, 50, 0, 300, -60, 10, 20, 30, 40, 50, 60}));
    QImage image = paintedImage(chart);
    const ChartStats::Geometry g = chart.geometry(kArea, &image);
    QCOMPARE(g.bars.size(), 12);
    const double perUnit = g.bars[0].height() / 100;
    QVERIFY(perUnit > 0);
    for (int i : {1, 2, 4, 6, 11}) {
      QVERIFY(qFuzzyCompare(g.bars[i].height(), chart.points()[i].value * perUnit));
      QCOMPARE(g.bars[i].bottom(), g.zeroY);
    }
    QCOMPARE(g.bars[3].height(), 0.0);
    QCOMPARE(g.bars[5].top(), g.zeroY);
    QVERIFY(qFuzzyCompare(g.bars[5].height(), 60 * perUnit));
    QVERIFY(g.axisMin < -59 && g.axisMax >= 300);
    // Every bar lies inside the plot, and the plot inside the chart.
    const QRectF inPlot = g.plot.adjusted(-0.5, -0.5, 0.5, 0.5);
    for (const QRectF& b : g.bars) QVERIFY(inPlot.contains(b.topLeft()) && inPlot.contains(b.bottomRight()));
    QVERIFY(kArea.contains(g.plot) && g.title.bottom() < g.plot.top() && g.plot.bottom() < g.legend.top() &&
            g.legend.bottom() < g.foot.top());
    for (int i : {0, 1, 4, 5})
      QCOMPARE(QColor(image.pixel(g.bars[i].center().toPoint())), chart.points()[i].colour);
  }

  // Twelve zeros still have an axis and flat bars; nothing divides by zero and the pie has no slice.
  void twelveZerosDrawWithoutAScale() {
    ChartStats chart(nullptr);
    chart.setPoints(pointsOf(QList<double>(12, 0.0)));
    QImage image = paintedImage(chart);
    ChartStats::Geometry g = chart.geometry(kArea, &image);
    QVERIFY(g.axisMax > g.axisMin && g.axisStep > 0);
    for (const QRectF& b : g.bars) {
      QVERIFY(finite(b));
      QCOMPARE(b.height(), 0.0);
      QCOMPARE(b.bottom(), g.zeroY);
    }
    chart.setKind(ChartStats::Kind::Pie);
    image = paintedImage(chart);
    g = chart.geometry(kArea, &image);
    QCOMPARE(g.slices.size(), 12);
    for (const auto& [start, span] : g.slices) {
      QVERIFY(std::isfinite(start));
      QCOMPARE(span, 0.0);
    }
  }

  // Values that are not numbers give flat bars and no slice, and leave the scale to the others.
  void valuesThatAreNotNumbersAreLeftFlat() {
    ChartStats chart(nullptr);
    chart.setPoints(pointsOf({std::numeric_limits<double>::infinity(), 100, std::nan("")}));
    QImage image = paintedImage(chart);
    ChartStats::Geometry g = chart.geometry(kArea, &image);
    QCOMPARE(g.bars[0].height(), 0.0);
    QCOMPARE(g.bars[2].height(), 0.0);
    QVERIFY(g.bars[1].height() > 0 && finite(g.bars[1]));
    chart.setKind(ChartStats::Kind::Pie);
    g = chart.geometry(kArea, &image);
    QCOMPARE(g.slices[1].second, 360.0);
    QCOMPARE(g.slices[0].second, 0.0);
    QCOMPARE(g.slices[2].second, 0.0);
    paintedImage(chart);
  }

  // The pie shows positive values only, in slices proportional to them that close the circle; each
  // slice's top is painted in its point's colour, with a darker rim in front.
  void pieSlicesAreProportionalToPositiveValues() {
    ChartStats chart(nullptr);
    chart.setKind(ChartStats::Kind::Pie);
    chart.setPoints(pointsOf({100, -50, 300, 0, 200, 0, 0, 0, 0, 0, 0, 400}));
    QImage image = paintedImage(chart);
    const ChartStats::Geometry g = chart.geometry(kArea, &image);
    QCOMPARE(g.slices.size(), 12);
    QCOMPARE(g.slices[1].second, 0.0);
    QCOMPARE(g.slices[3].second, 0.0);
    QVERIFY(qFuzzyCompare(g.slices[0].second, 36.0));
    QVERIFY(qFuzzyCompare(g.slices[2].second, 108.0));
    QVERIFY(qFuzzyCompare(g.slices[4].second, 72.0));
    QVERIFY(qFuzzyCompare(g.slices[11].second, 144.0));
    double total = 0;
    for (const auto& [start, span] : g.slices) total += span;
    QVERIFY(qFuzzyCompare(total, 360.0));
    QVERIFY(qFuzzyCompare(g.slices[2].first, g.slices[0].first + g.slices[0].second));
    QVERIFY(std::abs(g.pie.width() - 2 * g.pie.height()) < 1 && g.depth > 0);
    QVERIFY(g.plot.contains(g.pie.adjusted(0, 0, 0, g.depth)));
    for (int i : {0, 2, 4, 11}) {
      const double mid = g.slices[i].first + g.slices[i].second / 2;
      const QPointF inside = g.pie.center() + (onEllipse(g.pie, mid) - g.pie.center()) * 0.6;
      QCOMPARE(QColor(image.pixel(inside.toPoint())), chart.points()[i].colour);
    }
    // Straight below the centre, under the top face, the rim of the slice there, darker.
    const QPointF rim(g.pie.center().x(), g.pie.bottom() + g.depth / 2);
    const QColor seen(image.pixel(rim.toPoint()));
    QVERIFY(seen != Qt::white);
  }

  // The kind changes the drawing only: the points stay as they were.
  void kindKeepsThePoints() {
    ChartStats chart(nullptr);
    chart.setPoints(pointsOf({5, 6, 7}));
    chart.setKind(ChartStats::Kind::Pie);
    chart.setKind(ChartStats::Kind::Bar);
    QCOMPARE(chart.points().size(), 3);
    QCOMPARE(chart.points()[2].value, 7.0);
    QCOMPARE(chart.points()[2].mark, QStringLiteral("7"));
  }
};

QTEST_MAIN(TestChartStats)
#include "test_chartstats.moc"
