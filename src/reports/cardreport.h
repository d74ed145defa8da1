#pragma once
// Card printouts: one page filled from the controls of an editor as they stand. A card template is
// a table of fields; the fill sets each value object by name and the footer to the time of printing.
#include <QImage>
#include <QList>
#include <QString>

#include <functional>
#include <utility>

#include "reports/report.h"

namespace report {

// One row of a card: its fixed label, the value object, where the value comes from, and the name
// of the label object where the template gives it one. The source is a pattern in which
// "{control}" stands for the trimmed text of that control ("{txtIndirizzo} {txtNum}",
// "N. {txtPartitaIva}"); an empty source is the control named like the value object.
struct CardField {
  QString label;
  QString valueObject;
  QString source;
  QString labelObject;
};

using CardValues = QList<std::pair<QString, QString>>;  // value object, its text
using ControlText = std::function<QString(const QString& control)>;

// The value of one field; control texts are trimmed before they are joined, the result is not.
QString fieldValue(const CardField& field, const ControlText& controlText);
CardValues cardValues(const QList<CardField>& fields, const ControlText& controlText);

// "Stampa eseguita in data dd/mm/yyyy alle ore HH:mm:ss", now.
QString cardFooterText();

// The card fill: the page set to portrait, each value object given its text, and, with a footer,
// txtCalce given cardFooterText(). Failed when an object is missing.
Outcome fillCard(Report& r, const CardValues& values, bool footer = true);

// The card of framed rows (client, document and similar cards): a title bar with titArcataSup, one
// framed row of label and value per field, a divider between the two columns, and the gold footer
// bar with txtCalce; the page grows with the number of rows. The footer bar follows the last row
// unless `footerTop` (millimetres) places it.
Report rowCardReport(const QString& reportName, const QString& title, const QList<CardField>& fields,
                     double footerTop = 0);

// The card of titled rows (practice cards): logo imgLogo, orange title txtTitolo, one teal title and
// one value per field, lines linSepara01/02 and the orange footer txtCalce.
struct TitledCardLayout {
  double firstTop;     // millimetres from the printable area's top to the first row
  double pitch;        // from one row to the next
  double rowHeight;
  double titlePoints;  // font sizes of the row titles and values
  double valuePoints;
};
Report titledCardReport(const QString& reportName, const QString& title, const QList<CardField>& fields,
                        const TitledCardLayout& layout, const QImage& logo, const QString& footerText);

// The client card "Scheda Anagrafica".
const QList<CardField>& clientCardFields();
Report clientCardReport();

}  // namespace report
