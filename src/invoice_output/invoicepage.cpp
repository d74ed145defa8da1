/*
 * Builds the proforma invoice report template from tables of positioned objects. Each Item
 * describes a rectangle, picture, line or Arial text in millimetres, and small factory helpers
 * fill one in. The add function turns an Item into an object of the Report and chooses the text it
 * shows at design time. invoiceReport adds the heading items first, then 30 generated rows of six
 * cells each, then the totals and footer items.
 */
#include "invoice_output/invoicepage.h"

namespace report {

namespace {

// Used as the fill of the number, bank and totals-heading boxes; kOrange marks only the
// document-total heading.
const QColor kLavender(0xE6, 0xE6, 0xFA);
const QColor kOrange(0xFF, 0xA5, 0x00);

// A Picture is built only by brace-initialising an Item directly, since no helper exists for it.
enum class Kind { Rect, Picture, Text, HLine, VLine };

// One object of the page, in millimetres from the printable area's corner; a line has its length in
// width (horizontal) or height (vertical). A text without `text` is filled: its design text is its
// name without the prefix.
struct Item {
  const char* name;
  Kind kind;
  // All values are in millimetres; a horizontal line keeps height 0 and a vertical one keeps width
  // 0.
  double left, top, width, height;
  // The font size in points, read only for Text items.
  double points = 0;
  bool bold = false;
  Qt::Alignment align = Qt::AlignLeft;
  // Defaults to an invalid QColor when no fill is given.
  QColor fill = QColor();
  // Stays null unless a text is given, and add treats a null text as a request to derive the
  // design text from the name.
  QString text = QString();
};

Item rect(const char* n, double l, double t, double w, double h, QColor fill = QColor()) {
  // Uses positional initialisation, so the order must follow Item's members; reordering the struct
  // would silently mix up values.
  return {n, Kind::Rect, l, t, w, h, 0, false, Qt::AlignLeft, fill};
}
Item hline(const char* n, double l, double t, double w) { return {n, Kind::HLine, l, t, w, 0}; }
Item vline(const char* n, double l, double t, double h) { return {n, Kind::VLine, l, t, 0, h}; }
// Leaving s out keeps it null, so the object's design text becomes its name without txt.
Item text(const char* n, double l, double t, double w, double h, double pt, bool bold,
          Qt::Alignment a = Qt::AlignLeft, const QString& s = QString(), QColor fill = QColor()) {
  return {n, Kind::Text, l, t, w, h, pt, bold, a, fill, s};
}
// Works the same as text, but alignment and text are mandatory; it serves captions whose wording
// is fixed.
Item fixed(const char* n, double l, double t, double w, double h, double pt, bool bold, Qt::Alignment a,
           const QString& s, QColor fill = QColor()) {
  return text(n, l, t, w, h, pt, bold, a, s, fill);
}

QString designText(const QString& name) {
  // For example, txtNumFatt gives NumFatt, and a name without the prefix is returned whole.
  return name.startsWith(QLatin1String("txt")) ? name.mid(3) : name;
}

// Adds one object under an explicit name and design text. The row loop uses this overload because
// its names carry a row number that the Item does not.
void add(Report& r, const Item& i, const QString& name, const QString& design) {
  Objects& o = r.objects;
  switch (i.kind) {
    case Kind::Rect:
      o.addRect(name, QRectF(i.left, i.top, i.width, i.height), i.fill);
      break;
    case Kind::Picture: {
      PictureObject& p = o.addPicture(name, QRectF(i.left, i.top, i.width, i.height), QImage());
      p.anchor = PictureAnchor::TopLeft;
      p.opaque = true;
      break;
    }
    case Kind::HLine:
      o.addLine(name, QPointF(i.left, i.top), QPointF(i.left + i.width, i.top));
      break;
    case Kind::VLine:
      o.addLine(name, QPointF(i.left, i.top), QPointF(i.left, i.top + i.height));
      break;
    case Kind::Text: {
      TextStyle s(QStringLiteral("Arial"), i.points, i.bold);
      // A text with no vertical flag is pinned to the top, so right becomes right|top. The
      // left|VCenter alignment of txtNote is kept as it is.
      s.align = i.align & Qt::AlignVertical_Mask ? i.align : i.align | Qt::AlignTop;
      s.fill = i.fill;
      o.addText(name, QRectF(i.left, i.top, i.width, i.height), s, design);
      break;
    }
  }
}

void add(Report& r, const Item& i) {
  const QString name = QLatin1String(i.name);
  // Items given an explicit text, such as every fixed item and the samples, show that text. The
  // rest show their name without the prefix.
  add(r, i, name, i.text.isNull() ? designText(name) : i.text);
}

}  // namespace

Report invoiceReport() {
  Report r(QStringLiteral("Fattura Proforma"));
  const Qt::Alignment left = Qt::AlignLeft, centre = Qt::AlignHCenter, right = Qt::AlignRight;

  // Objects are added in the order of this array. The article box spans 81.5 to 238.5 mm, and each
  // vertical separator sits 1 mm left of the cell that follows it.
  const Item head[] = {
      rect("shpGabbia", 1.0, 1.0, 188.0, 275.0),
      {"imgLogo", Kind::Picture, 3.0, 4.0, 77.0, 38.0},
      rect("shpNumFatt", 84.0, 3.0, 103.0, 12.0, kLavender),
      text("txtNumFatt", 87.0, 4.5, 97.0, 4.0, 9, true),
      text("txtData", 87.0, 9.5, 97.0, 4.0, 9, false),
      text("txtDitta", 3.0, 46.0, 77.0, 5.0, 9, true),
      text("txtViaDitta", 3.0, 50.5, 77.0, 5.0, 9, true),
      text("txtCittaDitta", 3.0, 55.0, 77.0, 5.0, 9, true),
      text("txtIvaDitta", 3.0, 59.5, 77.0, 5.0, 8, false),
      text("txtLibero01", 3.0, 65.0, 77.0, 4.0, 8, false),
      text("txtLibero02", 3.0, 69.5, 77.0, 4.0, 8, false),
      fixed("titSpettabile", 84.0, 17.0, 77.0, 5.0, 8, false, left, QStringLiteral("Spettabile")),
      text("txtCliente", 84.0, 23.0, 103.0, 5.0, 9, true),
      text("txtViaCliente", 84.0, 27.5, 103.0, 5.0, 9, true),
      text("txtCittaCliente", 84.0, 32.0, 103.0, 5.0, 9, true),
      text("txtIvaCliente", 84.0, 38.0, 103.0, 5.0, 8, false),
      text("txtCodFiscCliente", 84.0, 42.5, 103.0, 5.0, 8, false),
      fixed("titRiferimenti", 84.0, 48.0, 100.0, 5.0, 8, false, left, QStringLiteral("Riferimenti:")),
      text("txtRiferimenti", 84.0, 52.5, 103.0, 5.0, 8, false),
      rect("shpBanca", 84.0, 58.0, 103.0, 17.0, kLavender),
      text("txtPagamento", 86.0, 60.0, 98.0, 5.0, 8, false),
      text("txtBanca", 86.0, 65.0, 98.0, 5.0, 8, false),
      text("txtIban", 86.0, 70.0, 98.0, 5.0, 8, false),
      hline("linNote", 3.0, 75.0, 81.0),
      text("txtNote", 3.0, 76.0, 184.0, 4.0, 8, false, left | Qt::AlignVCenter),
      rect("shpArticoli", 3.0, 81.5, 184.0, 157.0),
      fixed("titQuant", 4.0, 82.5, 13.0, 4.0, 8, true, centre, QStringLiteral("Quant.")),
      fixed("titCodice", 19.0, 82.5, 39.0, 4.0, 8, true, centre, QStringLiteral("Codice art.")),
      fixed("titDesc", 60.0, 82.5, 75.0, 4.0, 8, true, centre, QStringLiteral("Descrizione")),
      fixed("titPrezzo", 137.0, 82.5, 17.0, 4.0, 8, true, centre, QStringLiteral("Prezzo")),
      fixed("titPercSconto", 156.0, 82.5, 11.0, 4.0, 8, true, centre, QStringLiteral("% Sc.")),
      fixed("titImporto", 169.0, 82.5, 17.2, 4.0, 8, true, centre, QStringLiteral("Imp. tot.")),
      hline("linSepara01", 3.0, 87.0, 184.0),
      vline("linSepara06", 18.0, 81.5, 157.0),
      vline("linSepara05", 59.0, 81.5, 157.0),
      vline("linSepara07", 136.0, 81.5, 157.0),
      vline("linSepara09", 155.0, 81.5, 157.0),
      vline("linSepara08", 168.0, 81.5, 157.0),
  };
  for (const Item& i : head) add(r, i);

  // The line rows: six cells per row, 5 mm apart; the design texts are samples of a line.
  struct Column {
    const char* prefix;
    double left, width;
    Qt::Alignment align;
    QString sample;
  };
  // The lefts and widths repeat those of the column headings above, so the cells line up under
  // their titles.
  const Column columns[] = {
      {"txtQuant", 4.0, 13.0, centre, QStringLiteral("1")},
      {"txtCodice", 19.0, 39.0, left, QStringLiteral("Codice articolo")},
      {"txtDesc", 60.0, 75.0, left, QStringLiteral("Descrizione articolo")},
      {"txtPrezzo", 137.0, 17.0, right, QStringLiteral("1,00")},
      {"txtPercSconto", 156.0, 11.0, centre, QStringLiteral("0")},
      {"txtImporto", 169.0, 17.2, right, QStringLiteral("1,00")},
  };
  // Row n sits at 88 + 5(n-1) mm. Row 1 is at 88, just under the heading rule at 87, and row 30 is
  // at 233, ending at 237.5 inside the article box, which closes at 238.5.
  for (int n = 1; n <= 30; ++n) {
    // Pads the number to two digits, so row 3 gives txtQuant03, in line with names like
    // txtLibero01.
    const QString nn = QString::number(n).rightJustified(2, QLatin1Char('0'));
    // Each cell is named prefix plus row number and takes the column's sample as its design text
    // instead of its name.
    for (const Column& c : columns)
      add(r, text(c.prefix, c.left, 88.0 + 5.0 * (n - 1), c.width, 4.5, 8, false, c.align),
          QLatin1String(c.prefix) + nn, c.sample);
  }

  // The totals strip runs from 240 to 249.5 mm, with its headings above a rule at 244.5. The box
  // below holds six labelled texts in three rows, followed by two fixed notes at 6 points that end
  // inside the outer frame.
  const Item foot[] = {
      rect("shpRiepilogo", 3.0, 240.0, 184.0, 9.5),
      fixed("titTotImponibile", 3.0, 240.1, 31.8, 4.4, 8, true, centre, QStringLiteral("TOT. IMPONIBILE"), kLavender),
      fixed("titPercIva", 35.0, 240.1, 22.0, 4.4, 8, true, centre, QStringLiteral("% IVA"), kLavender),
      fixed("titTotImposta", 57.2, 240.1, 32.4, 4.4, 8, true, centre, QStringLiteral("TOT. IMPOSTA"), kLavender),
      fixed("titTotIva", 89.6, 240.1, 32.8, 4.4, 8, true, centre, QStringLiteral("TOT. IVA INCLUSA"), kLavender),
      fixed("titTotEsente", 122.6, 240.1, 32.2, 4.4, 8, true, centre, QStringLiteral("TOT. ESENTE"), kLavender),
      fixed("titTotFattura", 155.0, 240.1, 32.0, 4.4, 8, true, centre, QStringLiteral("TOT. DOCUMENTO"), kOrange),
      hline("linSepara02", 3.0, 244.5, 184.0),
      vline("linSepara10", 35.0, 240.0, 9.6),
      vline("linSepara11", 57.2, 240.0, 9.6),
      vline("linSepara12", 89.6, 240.0, 9.6),
      vline("linSepara13", 122.6, 240.0, 9.6),
      vline("linSepara14", 155.0, 240.0, 9.6),
      text("txtTotImponibile", 4.0, 245.4, 29.6, 3.8, 8, false, right, QStringLiteral("0,00")),
      text("txtPercIva", 35.8, 245.0, 20.5, 3.8, 8, false, centre, QStringLiteral("20")),
      text("txtTotImposta", 58.2, 245.4, 29.6, 3.8, 8, false, right, QStringLiteral("0,00")),
      text("txtTotIva", 91.0, 245.4, 29.6, 3.8, 8, false, right, QStringLiteral("0,00")),
      text("txtTotEsente", 123.8, 245.4, 29.6, 3.8, 8, false, right, QStringLiteral("0,00")),
      text("txtTotFattura", 156.0, 245.4, 29.6, 3.8, 8, true, right, QStringLiteral("23,00")),
      rect("shpDatiVeicolo", 3.0, 251.0, 184.0, 17.0),
      text("txtVeicolo", 4.0, 252.0, 117.4, 4.0, 8, false, left, QStringLiteral("Spese accessorie:")),
      vline("Line1", 122.6, 251.0, 6.0),
      text("txtMarca", 123.8, 252.0, 62.4, 4.0, 8, false, left, QStringLiteral("Sconti applicati:")),
      hline("linSepara03", 3.0, 257.0, 184.0),
      text("txtColore", 4.0, 258.0, 52.0, 4.0, 8, false, left, QStringLiteral("Scadenza pagamento:")),
      vline("Line2", 57.2, 257.0, 5.0),
      text("txtImmatricolazione", 58.2, 258.0, 128.0, 4.0, 8, false, left, QStringLiteral("Pagamenti insoluti:")),
      hline("linSepara04", 3.0, 262.5, 184.0),
      text("txtAlimentazione", 4.0, 263.4, 65.0, 4.0, 8, false, left, QStringLiteral("Operatore:")),
      vline("Line3", 70.0, 263.0, 5.0),
      text("txtTarga", 71.0, 263.4, 115.0, 4.0, 8, false, left, QStringLiteral("Raccomandazioni:")),
      fixed("titPrivacy", 3.0, 269.0, 184.0, 3.5, 6, false, left,
            QStringLiteral("I dati personali del Cliente saranno trattati ai sensi della normativa vigente sulla "
                           "privacy esclusivamente per l'erogazione del servizio e non saranno forniti a terzi.")),
      fixed("titConai", 3.0, 272.5, 184.0, 3.2, 6, false, left,
            QStringLiteral("La presente fattura proforma non ha valore fiscale. La fattura fiscale sar\u00e0 emessa "
                           "contestualmente al pagamento dei corrispettivi.")),
  };
  for (const Item& i : foot) add(r, i);
  return r;
}

}  // namespace report
