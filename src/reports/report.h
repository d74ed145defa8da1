#pragma once
// The page model of a printout: one page layout in millimetres with named objects on it, and the
// bands of a list printout. Templates are built in code; windows find objects by name and set their
// texts before printing. Every text prints literally: nothing in brackets is ever evaluated, and the
// one placeholder, "[DATE]", is replaced only in a text that asks for it.
#include <QColor>
#include <QImage>
#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <variant>

namespace report {

// What every fill, print, preview and export returns: a failure is a status for the caller to
// report, never an exception or an end of the program. Cancelled means the user said no: nothing
// printed and nothing to report.
enum class Outcome { Done, Cancelled, Failed };

// One unit of the list printout's stored sizes (1/96 inch), in millimetres.
inline constexpr double kUnitMm = 25.4 / 96.0;
// The "thin" outline of frames and rules.
inline constexpr double kThinLineMm = kUnitMm;

enum class TextFlow {
  SingleLine,  // one line, no wrap, cut at the box's edges
  Lines,       // one printed line per text line, no wrap, fixed pitch; a band may split it between pages
  WordWrap,    // wrapped at the box's width, line breaks kept, cut at the box's bottom
};

struct TextStyle {
  TextStyle() = default;
  TextStyle(const QString& fontFamily, double points, bool isBold = false)
      : family(fontFamily), pointSize(points), bold(isBold) {}

  QString family = QStringLiteral("Arial");
  double pointSize = 10;
  bool bold = false;
  QColor colour = Qt::black;
  QColor fill;  // invalid: no background
  Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
  TextFlow flow = TextFlow::SingleLine;
  double linePitch = 0;  // millimetres between lines of a Lines text; 0: from the font size

  TextStyle& withFill(QColor c) { fill = c; return *this; }
  TextStyle& withColour(QColor c) { colour = c; return *this; }
  TextStyle& withAlign(Qt::Alignment a) { align = a; return *this; }
  TextStyle& withFlow(TextFlow f) { flow = f; return *this; }
  TextStyle& withBold(bool b = true) { bold = b; return *this; }
  double pitch() const;  // linePitch, or the font's own
};

struct TextObject {
  QString name;
  QRectF box;  // millimetres
  TextStyle style;
  QString text;
  bool replacesDate = false;  // "[DATE]" becomes the printing date (dd/mm/yyyy)
};

struct RectObject {
  QString name;
  QRectF box;
  QColor outline = Qt::black;  // invalid: no outline
  double outlineWidth = kThinLineMm;
  QColor fill;  // invalid: no fill
};

struct LineObject {
  QString name;
  QPointF from;
  QPointF to;
  QColor colour = Qt::black;
  double width = kThinLineMm;
};

// Where a picture that keeps its proportions sits in its box.
enum class PictureAnchor { Centre, TopLeft };

struct PictureObject {
  QString name;
  QRectF box;
  QImage image;
  bool keepAspect = true;
  PictureAnchor anchor = PictureAnchor::Centre;
  bool opaque = false;  // transparent pixels print white instead of letting the page show through

  // The part of the box the picture covers, in the box's units.
  QRectF fittedBox() const;
  // The picture as it prints: flattened onto white when opaque.
  QImage printedImage() const;
};

using Object = std::variant<TextObject, RectObject, LineObject, PictureObject>;
const QString& nameOf(const Object& o);

enum class BandKind {
  Title,       // once, at the top of the first page
  MasterData,  // once, its height set before printing; splits between pages when allowed
  Footer,      // once, after the bands before it
};

// Objects in drawing order (later ones over earlier ones). The add functions return the new object,
// valid until the next add.
class Objects {
 public:
  QList<Object> items;

  TextObject& addText(const QString& name, const QRectF& box, const TextStyle& style,
                      const QString& text = QString());
  RectObject& addRect(const QString& name, const QRectF& box, QColor fill = QColor());
  LineObject& addLine(const QString& name, QPointF from, QPointF to);
  PictureObject& addPicture(const QString& name, const QRectF& box, const QImage& image);

 private:
  template <typename T>
  T& add(T object);
};

struct Band {
  QString name;
  BandKind kind = BandKind::MasterData;
  double height = 0;  // millimetres
  bool canSplit = false;
  Objects objects;  // positions relative to the band's top left corner
};

class Report {
 public:
  explicit Report(const QString& name = QString());

  QString name;
  QPageLayout::Orientation orientation = QPageLayout::Portrait;
  QMarginsF margins{10, 10, 10, 10};  // millimetres
  Objects objects;    // straight on the page, on every page, from the margins' corner
  QList<Band> bands;  // laid out one after the other from the top margin

  QSizeF paperSize() const;      // A4 in millimetres, turned by the orientation
  QRectF printableArea() const;  // inside the margins, in millimetres from the sheet's corner

  Band& addBand(const QString& name, BandKind kind, double height, bool canSplit = false);

  // Finding: nullptr when the report has no object of that name and kind.
  TextObject* findText(const QString& name);
  RectObject* findRect(const QString& name);
  LineObject* findLine(const QString& name);
  PictureObject* findPicture(const QString& name);
  Band* findBand(const QString& name);
  const TextObject* findText(const QString& name) const;

  // The fill's one step: Failed when no text object has that name.
  Outcome setText(const QString& name, const QString& text);

 private:
  template <typename T>
  T* find(const QString& name);
};

}  // namespace report
