/*
 * Builds the card templates and fills them from an editor's controls. fieldValue expands one
 * field's pattern into text, cardValues pairs each field's value object with that text, and
 * fillCard writes the pairs into a Report by object name. The templates from rowCardReport and
 * titledCardReport create the objects fillCard targets, so a field list must give the same value
 * object names to the layout and to the fill. clientCardFields keeps its table in a static built
 * on the first call.
 */
#include "reports/cardreport.h"

#include "core/clock.h"
#include "core/text.h"

namespace report {

namespace {
// The footer text object that both templates create and that fillCard writes when asked for a
// footer.
const QString kCalce = QStringLiteral("txtCalce");
// Zero-pads to at least two digits for object names: 3 gives "03", 12 gives "12", 100 stays "100".
QString two(qsizetype n) { return QString::number(n).rightJustified(2, QLatin1Char('0')); }
}  // namespace

QString fieldValue(const CardField& field, const ControlText& controlText) {
  // An empty source becomes "{valueObject}", so a field with value object txtNome reads the
  // control txtNome.
  const QString pattern = field.source.isEmpty() ? QLatin1Char('{') + field.valueObject + QLatin1Char('}')
                                                 : field.source;
  QString out;
  for (qsizetype i = 0; i < pattern.size(); ++i) {
    // Only a '{' looks for a closing brace, the first one after it. A '{' with no later '}' and a
    // lone '}' are copied as they are. In "{a{b}" the control name is "a{b".
    const qsizetype close = pattern.at(i) == QLatin1Char('{') ? pattern.indexOf(QLatin1Char('}'), i) : -1;
    if (close < 0) {
      out += pattern.at(i);
      continue;
    }
    // Each control's text is trimmed on its own, so "{txtIndirizzo} {txtNum}" with " Via Roma "
    // and "5" gives "Via Roma 5". Setting i to close lets the loop's increment resume after the
    // brace.
    out += text::trim(controlText(pattern.mid(i + 1, close - i - 1)));
    i = close;
  }
  return out;
}

CardValues cardValues(const QList<CardField>& fields, const ControlText& controlText) {
  CardValues values;
  values.reserve(fields.size());
  // Values follow the order of the fields; duplicate value objects give duplicate pairs.
  for (const CardField& f : fields) values.append({f.valueObject, fieldValue(f, controlText)});
  return values;
}

QString cardFooterText() {
  const QDateTime at = appclock::now();
  return QStringLiteral("Stampa eseguita in data ") + datetext::date(at.date()) + QStringLiteral(" alle ore ") +
         datetext::time(at.time());
}

Outcome fillCard(Report& r, const CardValues& values, bool footer) {
  r.orientation = QPageLayout::Portrait;
  for (const auto& [object, value] : values)
    if (r.setText(object, value) != Outcome::Done) return Outcome::Failed;
  // The footer's own outcome is the result.
  if (footer) return r.setText(kCalce, cardFooterText());
  return Outcome::Done;
}

Report rowCardReport(const QString& reportName, const QString& title, const QList<CardField>& fields,
                     double footerTop) {
  Report r(reportName);
  const TextStyle cell{QStringLiteral("Arial"), 7};
  const double rows = double(fields.size());

  r.objects.addRect(QStringLiteral("shpTitolo"), QRectF(1, 1, 188, 5.8), QColor(176, 196, 222));
  r.objects.addText(QStringLiteral("titArcataSup"), QRectF(2, 2, 185.8, 4.2),
                    TextStyle{QStringLiteral("Arial"), 9}.withAlign(Qt::AlignHCenter | Qt::AlignTop), title);
  for (qsizetype k = 0; k < fields.size(); ++k) {
    const CardField& f = fields[k];
    // Rows sit 5 mm apart from 7 mm, just below the title bar (1 to 6.8 mm), each frame 4.6 mm
    // tall; row k = 2 has its top at 17 mm.
    const double top = 7 + 5 * double(k);
    const QString nn = two(k + 1);
    r.objects.addRect(QStringLiteral("shpRiga") + nn, QRectF(1, top, 188, 4.6));
    // Without a labelObject the label is named titRiga01, titRiga02 and so on, by row.
    r.objects.addText(f.labelObject.isEmpty() ? QStringLiteral("titRiga") + nn : f.labelObject,
                      QRectF(2, top + 0.5, 37.8, 3.5), cell, f.label);
    r.objects.addText(f.valueObject, QRectF(44, top + 0.5, 144, 3.5), cell);
  }
  // The divider runs to the bottom of the last frame: with 3 rows, 7 + 15 - 0.4 = 21.6, which is
  // row 2's top (17) plus 4.6.
  r.objects.addLine(QStringLiteral("linDivisore"), QPointF(42, 7), QPointF(42, 7 + 5 * rows - 0.4));
  // Zero or less places the footer 1 mm past the last row's pitch: 26 rows give 7 + 130 + 1 = 138
  // mm.
  if (footerTop <= 0) footerTop = 7 + 5 * rows + 1;
  r.objects.addRect(QStringLiteral("shpCalce"), QRectF(1, footerTop, 188, 5.8), QColor(255, 215, 0));
  // The placeholder stays until fillCard writes the time of printing.
  r.objects.addText(kCalce, QRectF(2, footerTop + 1, 185.8, 4.2),
                    TextStyle{QStringLiteral("Arial"), 8}.withAlign(Qt::AlignHCenter | Qt::AlignTop),
                    QStringLiteral("Data e ora stampa"));
  return r;
}

Report titledCardReport(const QString& reportName, const QString& title, const QList<CardField>& fields,
                        const TitledCardLayout& layout, const QImage& logo, const QString& footerText) {
  const QColor orange(255, 140, 0), teal(0, 128, 128);
  const Qt::Alignment leftMiddle = Qt::AlignLeft | Qt::AlignVCenter;
  Report r(reportName);
  r.objects.addPicture(QStringLiteral("imgLogo"), QRectF(3, 3, 17, 13), logo);
  r.objects.addText(QStringLiteral("txtTitolo"), QRectF(23, 3, 165, 9),
                    TextStyle{QStringLiteral("Arial"), 16}.withColour(Qt::white).withFill(orange).withAlign(Qt::AlignCenter),
                    title);
  // Unlike the row card, the separators at 16 and 265 mm and the footer at 269 mm are fixed,
  // whatever the number of rows.
  r.objects.addLine(QStringLiteral("linSepara01"), QPointF(23, 16), QPointF(188, 16));
  const TextStyle titleStyle =
      TextStyle{QStringLiteral("Arial"), layout.titlePoints}.withColour(Qt::white).withFill(teal).withAlign(leftMiddle);
  const TextStyle valueStyle = TextStyle{QStringLiteral("Arial"), layout.valuePoints}.withAlign(leftMiddle);
  for (qsizetype k = 0; k < fields.size(); ++k) {
    const CardField& f = fields[k];
    // Rows are placed only by the caller's layout: firstTop plus pitch times the row index.
    const double top = layout.firstTop + layout.pitch * double(k);
    r.objects.addText(f.labelObject.isEmpty() ? QStringLiteral("titCampo") + two(k + 1) : f.labelObject,
                      QRectF(3, top, 52, layout.rowHeight), titleStyle, f.label);
    r.objects.addText(f.valueObject, QRectF(60, top, 128, layout.rowHeight), valueStyle);
  }
  r.objects.addLine(QStringLiteral("linSepara02"), QPointF(3, 265), QPointF(188, 265));
  // The footer text is set here, so a fill with footer false keeps it.
  r.objects.addText(kCalce, QRectF(3, 269, 185, 6),
                    TextStyle{QStringLiteral("Arial"), 10}.withColour(Qt::white).withFill(orange).withAlign(Qt::AlignCenter),
                    footerText);
  return r;
}

const QList<CardField>& clientCardFields() {
  // Row order is print order; patterns join several controls into one value, the CAP from five
  // controls with no spaces between them.
  static const QList<CardField> fields = {
      {QStringLiteral("Cognome, nome o Rag. soc."), QStringLiteral("txtNome"), {}, {}},
      {QStringLiteral("Codice fiscale:"), QStringLiteral("txtCodFisc"), {}, {}},
      {QStringLiteral("Sesso:"), QStringLiteral("txtSesso"), {}, {}},
      {QStringLiteral("Data di nascita:"), QStringLiteral("txtDataNasc"), {}, {}},
      {QStringLiteral("Luogo di nascita:"), QStringLiteral("txtLuogoNasc"), {}, {}},
      {QStringLiteral("Partita IVA:"), QStringLiteral("txtPartitaIva"), {}, {}},
      {QStringLiteral("Via e numero civico:"), QStringLiteral("txtIndirizzo"), QStringLiteral("{txtIndirizzo} {txtNum}"), {}},
      {QStringLiteral("CAP:"), QStringLiteral("txtCap"),
       QStringLiteral("{txtCap01}{txtCap02}{txtCap03}{txtCap04}{txtCap05}"), {}},
      {QStringLiteral("Localit\u00e0:"), QStringLiteral("txtLocalita"),
       QStringLiteral("{txtLocalita} {txtProv01}{txtProv02}"), {}},
      {QStringLiteral("Stato civile:"), QStringLiteral("txtCivile"), {}, {}},
      {QStringLiteral("Tel."), QStringLiteral("txtTel"), {}, {}},
      {QStringLiteral("E-mail:"), QStringLiteral("txtEmail"), {}, {}},
      {QStringLiteral("IBAN:"), QStringLiteral("txtIban"), {}, {}},
      {QStringLiteral("PEC:"), QStringLiteral("txtPec"), {}, {}},
      {QStringLiteral("Carta di credito n."), QStringLiteral("txtCarta"), {}, {}},
      {QStringLiteral("Scadenza carta di credito:"), QStringLiteral("txtScadeCarta"), {}, {}},
      {QStringLiteral("Tel. cellulare:"), QStringLiteral("txtCel"), {}, {}},
      {QStringLiteral("Cittadinanza:"), QStringLiteral("txtCittadinanza"), {}, {}},
      {QStringLiteral("Occupazione:"), QStringLiteral("txtOccupazione"), {}, {}},
      {QStringLiteral("Documento (tipo e numero):"), QStringLiteral("txtTipoDoc"), {}, {}},
      {QStringLiteral("Ente di rilascio:"), QStringLiteral("txtEnteRil"), {}, {}},
      {QStringLiteral("Data di rilascio:"), QStringLiteral("txtDataRil"), {}, {}},
      {QStringLiteral("Data di scadenza:"), QStringLiteral("txtDataSca"), {}, {}},
      {QStringLiteral("Prodotti di interesse:"), QStringLiteral("txtProdotti"), {}, {}},
      {QStringLiteral("Questioni in sospeso:"), QStringLiteral("txtQuestioni"), {}, {}},
      {QStringLiteral("Note:"), QStringLiteral("txtNote"), {}, {}},
  };
  return fields;
}

Report clientCardReport() {
  // The default footerTop lets the footer follow the last of the 26 rows.
  return rowCardReport(QStringLiteral("Scheda Anagrafica"), QStringLiteral("SCHEDA ANAGRAFICA"), clientCardFields());
}

}  // namespace report
