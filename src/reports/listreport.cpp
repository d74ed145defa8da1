/*
 * Builds the landscape template "Riepilogo dati" with title, master-data and footer bands, and
 * fills it: the title text is set, the list lines are joined into one line-flow text, and that
 * text and its band are sized from the line count. printListReport chains template, fill and
 * print. The template and the fill share the line-pitch and extra-height constants, so the height
 * the fill computes matches the pitch the text prints at.
 */
#include "reports/listreport.h"

#include "reports/render.h"

namespace report {

namespace {
const QColor kSlateGrey(112, 128, 144);
// In units multiplied by kUnitMm; the extra is the master band's height beyond its text.
constexpr double kLinePitchUnits = 12.822;  // one line of Courier New 8
constexpr double kBandExtraUnits = 10;
}  // namespace

Report listReport() {
  Report r(QStringLiteral("Riepilogo dati"));
  r.orientation = QPageLayout::Landscape;
  r.margins = QMarginsF(10, 10, 10, 10);

  const TextStyle banner = TextStyle{QStringLiteral("Verdana"), 9, true}
                               .withColour(Qt::white)
                               .withFill(kSlateGrey)
                               .withAlign(Qt::AlignCenter);

  r.addBand(QStringLiteral("ReportTitle"), BandKind::Title, 8)
      .objects.addText(QStringLiteral("txtTitolo"), QRectF(2, 1, 273, 5), banner, QStringLiteral("Riepilogo"));

  TextStyle fixed{QStringLiteral("Courier New"), 8};
  fixed.flow = TextFlow::Lines;
  // A fixed line pitch makes a printed line exactly one pitch high, which the fill's height count
  // depends on.
  fixed.linePitch = kLinePitchUnits * kUnitMm;
  // The 28 and the shorter text box are only starting heights; fillListReport replaces both.
  r.addBand(QStringLiteral("MasterData"), BandKind::MasterData, 28, true)
      .objects.addText(QStringLiteral("txtRiepilogo"), QRectF(3, 0, 273, 28 - kBandExtraUnits * kUnitMm), fixed);

  TextStyle footer = banner;
  footer.pointSize = 8;
  r.addBand(QStringLiteral("Footer"), BandKind::Footer, 8)
      .objects
      .addText(QStringLiteral("txtPagina"), QRectF(3, 2, 272, 5), footer,
               QStringLiteral("Stampa eseguita in data [DATE]"))
      .replacesDate = true;
  return r;
}

Outcome fillListReport(Report& r, const QString& title, const QStringList& lines) {
  TextObject* titolo = r.findText(QStringLiteral("txtTitolo"));
  TextObject* riepilogo = r.findText(QStringLiteral("txtRiepilogo"));
  Band* master = r.findBand(QStringLiteral("MasterData"));
  // All three are looked up before any change, so a missing one leaves the report untouched.
  if (!titolo || !riepilogo || !master) return Outcome::Failed;

  titolo->text = title;
  // One list entry is one printed line, so that the band's height holds every entry.
  QStringList printed;
  printed.reserve(lines.size());
  // Taken by value so the caller's lines stay unchanged; carriage returns and line feeds become
  // spaces, so "a\nb" prints as the single line "a b".
  for (QString line : lines) {
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    printed.append(line);
  }
  riepilogo->text = printed.join(QLatin1Char('\n'));
  // An empty list gives a text height of zero and a band of only the extra height.
  const double height = double(lines.size()) * kLinePitchUnits * kUnitMm;
  riepilogo->box.setHeight(height);
  master->height = height + kBandExtraUnits * kUnitMm;
  return Outcome::Done;
}

Outcome printListReport(const QString& title, const QStringList& lines, QWidget* parent) {
  Report r = listReport();
  if (fillListReport(r, title, lines) != Outcome::Done) return Outcome::Failed;
  return print(r, parent);
}

}  // namespace report
