#pragma once
// The revenue chart: one series of points shown as bars or as a pie, both with an orthogonal depth,
// painted by one routine for the screen and for the printer. No chart library: this is all of it.
#include <QColor>
#include <QList>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <utility>

class QPaintDevice;
class QPainter;

class ChartStats : public QWidget {
  Q_OBJECT
 public:
  enum class Kind { Bar, Pie };

  struct Point {
    double value = 0;
    QString label;   // under the bar and in the legend
    QColor colour;
    QString mark;    // the value as the mark shows it
  };

  // Where one painting puts things, in the painter's device pixels. Tests read it.
  struct Geometry {
    QRectF title, plot, legend, foot;
    double depth = 0;                  // the orthogonal offset of the back faces
    // Bars: the value axis, the zero line and one front face per point (a flat one for 0 or for a
    // value that is not a number); a negative value hangs below the zero line.
    double axisMin = 0, axisMax = 0, axisStep = 0;
    double zeroY = 0;
    QList<QRectF> bars;
    // Pie: the top ellipse and, per point, the start and span of its slice in degrees (0 at three
    // o'clock, counter-clockwise); a point that is not positive has no slice (span 0).
    QRectF pie;
    QList<std::pair<double, double>> slices;
  };

  explicit ChartStats(QWidget* parent);

  // Settings that shape what is shown.
  QString title = QStringLiteral("Statistiche incassi mensili");
  QString foot = QStringLiteral("Tutti gli importi sono arrotondati all'euro");
  QString legendTitle = QStringLiteral("Incassi:");

  Kind kind() const { return kind_; }
  void setKind(Kind kind);
  const QList<Point>& points() const { return points_; }
  void setPoints(QList<Point> points);
  void clearPoints() { setPoints({}); }

  Geometry geometry(const QRectF& area, const QPaintDevice* device) const;
  // Paints the whole chart into area on an active painter: screen, printer and pictures alike.
  void paint(QPainter& painter, const QRectF& area) const;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  Kind kind_ = Kind::Bar;
  QList<Point> points_;
};
