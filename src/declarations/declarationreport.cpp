/*
 * Defines the printed declaration and fills it from the editor's controls. reportTemplate lays out
 * the fixed texts, the beige value boxes (which carry placeholder design texts), the word-wrapped
 * declaration box and three rules. fill reads each control trimmed, picks the wording for the
 * declarant's sex, joins the split postcode, province and address fields, and writes each value
 * into the object of the same name, stopping at the first failure. cardFill bundles the template
 * and fill for the print and preview dialogs, naming frmCertificazioni as the form to read.
 */
#include "declarations/declarationreport.h"

#include "core/text.h"

namespace declaration {

namespace {

const QColor kBeige(245, 245, 220);

}  // namespace

report::Report reportTemplate() {
  report::Report r(QStringLiteral("Autocertificazione"));
  // With no margins, the boxes' own coordinates fix where everything sits on the page.
  r.margins = QMarginsF(0, 0, 0, 0);
  report::Objects& o = r.objects;

  // Centred centres the text horizontally; the two other looks align it left. Every look centres
  // vertically.
  enum Look { Plain, Centred, Value };  // value boxes are beige; the filled ones carry design texts
  // Each entry's name is the object name that fill targets with setText.
  struct Text {
    const char* name;
    QRectF box;
    double points;
    bool bold;
    Look look;
    QString text;
  };
  // The quotation mark spliced around the quoted legal text in the footnote lines.
  const QString q = QStringLiteral("\"");
  // txtSottoscritto and txtNato hold the masculine wording, which fill swaps for the feminine one
  // when the sex is F. The design text of txtData is replaced by the place and date.
  const Text texts[] = {
      {"titDirettore", {11.0, 10.8, 188.0, 7.8}, 14, true, Centred, QStringLiteral("DICHIARAZIONE SOSTITUTIVA DI CERTIFICAZIONE")},
      {"txtDirettore", {10.0, 20.0, 190.0, 3.8}, 8, false, Centred,
       QStringLiteral("Art. 46, D.P.R. 445 del 28 dicembre 2000 - Testo Unico delle disposizioni legislative e "
                      "regolamentari in materia di documentazione amministrativa")},
      {"Memo3", {10.0, 24.4, 190.0, 3.8}, 8, false, Centred, QStringLiteral("Gazzetta Ufficiale n. 42 del 20 febbraio 2001")},
      {"txtSottoscritto", {10.0, 35.0, 29.0, 6.0}, 12, false, Plain, QStringLiteral("Il sottoscritto")},
      {"txtNome", {40.0, 35.0, 101.0, 6.0}, 12, false, Value, QStringLiteral("Nome e cognome")},
      {"txtNato", {143.0, 35.0, 15.0, 6.0}, 12, false, Plain, QStringLiteral("nato il")},
      {"txtDataNasc", {159.0, 35.0, 41.0, 6.0}, 12, false, Value, QStringLiteral("GG/MM/AAAA")},
      {"Memo11", {10.0, 42.0, 34.0, 6.0}, 12, false, Plain, QStringLiteral("luogo di nascita:")},
      {"txtLuogoNasc", {45.0, 42.0, 73.0, 6.0}, 12, false, Value, QStringLiteral("Luogo di nascita")},
      {"Memo15", {119.0, 42.0, 30.0, 6.0}, 12, false, Plain, QStringLiteral("codice fiscale:")},
      {"txtCodFisc", {150.0, 42.0, 50.0, 6.0}, 12, false, Value, QStringLiteral("Codice fiscale")},
      {"Memo6", {10.0, 49.0, 29.0, 6.0}, 12, false, Plain, QStringLiteral("cittadinanza:")},
      {"txtCittadinanza", {40.0, 49.0, 70.0, 6.0}, 12, false, Value, QStringLiteral("Cittadinanza")},
      {"Memo9", {112.0, 49.0, 39.0, 6.0}, 12, false, Plain, QStringLiteral("recapito telefonico:")},
      {"txtTel", {152.0, 49.0, 48.0, 6.0}, 12, false, Value, QStringLiteral("Recapito telefonico")},
      {"Memo7", {10.0, 56.0, 45.0, 6.0}, 12, false, Plain, QStringLiteral("indirizzo di residenza:")},
      {"txtIndirizzo", {56.0, 56.0, 144.0, 6.0}, 12, false, Value, QStringLiteral("Indirizzo e numero civico")},
      {"Memo10", {10.0, 63.0, 36.0, 6.0}, 12, false, Plain, QStringLiteral("citt\u00e0 di residenza:")},
      {"txtLocalita", {47.0, 63.0, 86.0, 6.0}, 12, false, Value, QStringLiteral("Citt\u00e0 di residenza")},
      {"Memo12", {135.0, 63.0, 12.0, 6.0}, 12, false, Plain, QStringLiteral("prov.")},
      {"txtProv", {148.0, 63.0, 12.0, 6.0}, 12, false, Value, QStringLiteral("WW")},
      {"Memo13", {162.0, 63.0, 13.0, 6.0}, 12, false, Plain, QStringLiteral("CAP:")},
      {"txtCap", {176.0, 63.0, 24.0, 6.0}, 12, false, Value, QStringLiteral("CAP")},
      {"Memo14", {10.0, 70.0, 190.0, 6.0}, 12, false, Plain,
       QStringLiteral("a conoscenza delle sanzioni previste dall'art. 76 del D.P.R. 445 del 28 dicembre 2000 nel caso")},
      {"Memo16", {10.0, 77.0, 190.0, 6.0}, 12, false, Plain,
       QStringLiteral("di dichiarazioni mendaci e di formazione o uso di atti falsi\u00b9,")},
      {"Memo17", {10.0, 85.8, 190.0, 6.8}, 14, true, Centred, QStringLiteral("DICHIARA")},
      {"Memo4", {10.0, 185.8, 194.0, 6.0}, 12, false, Plain,
       QStringLiteral("Il dichiarante presta il suo consenso al trattamento dei dati personali esclusivamente per le "
                      "finalit\u00e0")},
      {"Memo5", {10.0, 192.8, 194.0, 6.0}, 12, false, Plain,
       QStringLiteral("e nell'ambito dello svolgimento delle operazioni per le quali la presente dichiarazione viene "
                      "resa.")},
      {"txtData", {10.0, 202.8, 190.0, 6.0}, 12, false, Plain, QStringLiteral("Luogo e data.")},
      {"Memo8", {144.0, 213.0, 56.0, 6.0}, 12, true, Centred, QStringLiteral("IL DICHIARANTE")},
      {"Memo2", {144.0, 229.0, 56.0, 4.4}, 8, false, Centred, QStringLiteral("(firma per esteso e leggibile)")},
      {"Memo1", {10.0, 238.0, 190.0, 4.4}, 8, false, Plain,
       QStringLiteral("Esente da imposta di bollo ai sensi dell'art. 37 del D.P.R. 28 dicembre 2000, n. 445.")},
      {"Memo18", {10.0, 247.0, 193.0, 4.4}, 8, false, Plain,
       QStringLiteral("\u00b9 1\u00b0 comma, art. 76, D.P.R. 445/2000: ") + q +
           QStringLiteral("Chiunque rilascia dichiarazioni mendaci, forma atti falsi o ne fa uso nei casi previsti dal "
                          "presente Testo")},
      {"Memo19", {12.0, 252.0, 191.0, 4.4}, 8, false, Plain,
       QStringLiteral("Unico \u00e8 punito ai sensi del codice penale e delle leggi speciali in materia") + q + QStringLiteral(".")},
      {"Memo20", {12.0, 257.0, 191.0, 4.4}, 8, false, Plain,
       QStringLiteral("2\u00b0 comma, art. 76, D.P.R. 445/2000: ") + q +
           QStringLiteral("L'esibizione di un atto contenente dati non pi\u00f9 rispondenti a verit\u00e0 equivale ad uso "
                          "di atto falso") +
           q + QStringLiteral(".")},
      {"Memo21", {12.0, 262.0, 191.0, 4.4}, 8, false, Plain,
       QStringLiteral("3\u00b0 comma, art. 76, D.P.R. 445/2000: ") + q +
           QStringLiteral("Le dichiarazioni sostitutive rese ai sensi degli articoli 46 e 47 e le dichiarazioni rese "
                          "per conto delle")},
      {"Memo22", {12.0, 267.0, 191.0, 4.4}, 8, false, Plain,
       QStringLiteral("persone indicate nell'articolo 4, comma 2, sono considerate come fatte a pubblico ufficiale") + q +
           QStringLiteral(".")},
      {"Memo23", {12.0, 272.0, 191.0, 4.4}, 8, false, Plain,
       QStringLiteral("4\u00b0 comma, art. 76, D.P.R. 445/2000: ") + q +
           QStringLiteral("Se i reati indicati nei commi 1, 2 e 3 sono commessi per ottenere la nomina ad un pubblico "
                          "ufficio o")},
      {"Memo24", {12.0, 277.0, 191.0, 4.4}, 8, false, Plain,
       QStringLiteral("l'autorizzazione all'esercizio di una professione o arte, il giudice, nei casi pi\u00f9 gravi, "
                      "pu\u00f2 applicare l'interdizione temporanea dai pubblici uffici")},
      {"Memo25", {12.0, 282.0, 191.0, 4.4}, 8, false, Plain, QStringLiteral("o dalla professione e arte") + q + QStringLiteral(".")},
  };

  // The beige band behind the title, with its outline set to a default-constructed colour.
  o.addRect(QStringLiteral("Shape2"), QRectF(10.0, 10.0, 190.0, 9.0), kBeige).outline = QColor();
  for (const Text& t : texts) {
    report::TextStyle s(QStringLiteral("Arial"), t.points, t.bold);
    s.align = (t.look == Centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
    // Only Value boxes get the beige fill that marks text taken from the card.
    if (t.look == Value) s.fill = kBeige;
    o.addText(QLatin1String(t.name), t.box, s, t.text);
  }
  // The declaration itself: from the box's top-left corner, wrapped, cut at its bottom edge.
  report::TextStyle wrapped(QStringLiteral("Arial"), 12);
  wrapped.fill = kBeige;
  wrapped.flow = report::TextFlow::WordWrap;
  // The box runs from 95 to 183, between the DICHIARA heading, which ends at 92.6, and the consent
  // lines, which start at 185.8.
  o.addText(QStringLiteral("txtDichiarazione"), QRectF(10.0, 95.0, 190.0, 88.0), wrapped);
  // The three rules sit under the heading, under the signature space at 229 (the top of the
  // signature caption), and above the footnotes at 245.2.
  o.addLine(QStringLiteral("Line6"), {10.0, 28.8}, {200.0, 28.8});
  o.addLine(QStringLiteral("Line11"), {144.0, 229.0}, {200.0, 229.0});
  o.addLine(QStringLiteral("Line2"), {10.0, 245.2}, {200.0, 245.2});
  return r;
}

report::Outcome fill(report::Report& r, const report::ControlText& controlText) {
  // Every control text is trimmed before use, so surrounding spaces never reach the page.
  auto t = [&](const char* control) { return text::trim(controlText(QLatin1String(control))); };
  QList<std::pair<const char*, QString>> values;
  // Neither branch runs for an empty or other sex, and the template's masculine design texts stay.
  const QString sex = t("txtSesso");
  // Any other sex keeps the design texts; the editor lets only M and F through.
  if (sex == QLatin1String("M"))
    values << std::pair{"txtSottoscritto", QStringLiteral("Il sottoscritto")} << std::pair{"txtNato", QStringLiteral("nato il")};
  if (sex == QLatin1String("F"))
    values << std::pair{"txtSottoscritto", QStringLiteral("La sottoscritta")} << std::pair{"txtNato", QStringLiteral("nata il")};
  // These fields have the same object name in the report and in the editor, so they are copied
  // straight across.
  for (const char* same : {"txtNome", "txtDataNasc", "txtLuogoNasc", "txtCodFisc", "txtCittadinanza", "txtTel"})
    values << std::pair{same, t(same)};
  // A street and the number "12" become the street followed by " 12". An empty number leaves a
  // trailing space.
  values << std::pair{"txtIndirizzo", t("txtIndirizzo") + QLatin1Char(' ') + t("txtNum")};
  values << std::pair{"txtLocalita", t("txtLocalita")};
  // The province letters are joined with no separator: "A" and "B" give "AB". The postcode is
  // joined the same way from its five boxes: "0", "0", "1", "8" and "4" give "00184".
  values << std::pair{"txtProv", t("txtProv01") + t("txtProv02")};
  values << std::pair{"txtCap", t("txtCap01") + t("txtCap02") + t("txtCap03") + t("txtCap04") + t("txtCap05")};
  values << std::pair{"txtDichiarazione", t("txtDichiarazione")};
  // A place P and a date D give "P, D.". With both empty the result is ", .".
  values << std::pair{"txtData", t("txtLuogo") + QStringLiteral(", ") + t("txtData") + QLatin1Char('.')};

  r.orientation = QPageLayout::Portrait;
  // Values are written in the order they were added. The first Failed ends the fill, leaving the
  // later objects with their design texts.
  for (const auto& [object, v] : values)
    if (r.setText(QLatin1String(object), v) == report::Outcome::Failed) return report::Outcome::Failed;
  return report::Outcome::Done;
}

// No per-field mapping is given and the footer is off, so every value comes from fill; the widget
// argument is ignored.
CardFill cardFill() {
  return CardFill{.editor = QStringLiteral("frmCertificazioni"),
                  .makeTemplate = &reportTemplate,
                  .fields = {},
                  .footer = false,
                  .extra = [](report::Report& r, QWidget*, const report::ControlText& t) { return fill(r, t); }};
}

}  // namespace declaration
