/*
 * Supplies the invoice lists with field indexes looked up once in the invoice layout, the year
 * file and year of the open invoice editor, and a RecordList over that file. It also builds the
 * fixed-width list line of one invoice and names the fields that line reads.
 */
#include "invoice_output/invoicelist.h"

#include "common/forms.h"
#include "common/handback.h"
#include "core/layouts/invoice.h"

namespace invoicelist {

const Fields& fields() {
  // This is a function-local static, so the ten names are looked up only on the first call. The
  // braced order must follow the member order of Fields.
  static const Fields f = [] {
    const RecordLayout& l = invoice::layout();
    return Fields{l.indexOf(u"NumFatt"),       l.indexOf(u"Data"),       l.indexOf(u"Cliente"),
                  l.indexOf(u"IvaCliente"),    l.indexOf(u"Riferimenti"), l.indexOf(u"TotImponibile"),
                  l.indexOf(u"TotImposta"),    l.indexOf(u"TotEsente"),  l.indexOf(u"TotFattura"),
                  l.indexOf(u"Saldata")};
  }();
  return f;
}

namespace {
// Returns null when no form is registered under this name, and the two functions below then return
// an empty string.
const InvoiceSource* editor() { return globals::get<InvoiceSource>(QStringLiteral("frmFatture")); }
}  // namespace

QString editorYearFile() {
  const InvoiceSource* e = editor();
  return e ? e->yearFile() : QString();
}

QString editorYear() {
  const InvoiceSource* e = editor();
  return e ? e->year() : QString();
}

RecordList archive(const QString& printTitle) {
  // Passes the function itself, not its current result, as the source of the path.
  return RecordList::atPath(&editorYearFile, invoice::layout(), &InvoiceListLine, InvoiceListFields(), printTitle)
      .inFileOrder()
      .handingTo(QStringLiteral("frmFatture"));
}

}  // namespace invoicelist

void InvoiceListLine(const Record& rec, text::CodePageLine& line) {
  const invoicelist::Fields& f = invoicelist::fields();
  line.append("Fatt. n. ");
  // Number and date are joined first and only then cut: a long number pushes the date out.
  const qsizetype joined = line.size();
  rec.appendText(line, f.numFatt);
  line.append(" del ");
  rec.appendText(line, f.data);
  // The 9-character prefix, this 25-character piece and the padded fields and labels add up to
  // 9+25+2+35+7+11+7+35+9 = 140 characters before the total.
  line.fitFrom(joined, 25);
  line.append("  ");
  rec.appendPadded(line, f.cliente, 35);
  line.append("  P.I. ");
  rec.appendPadded(line, f.ivaCliente, 11);
  line.append("  Rif. ");
  rec.appendPadded(line, f.riferimenti, 35);
  line.append("  Tot. \x80 ");  // the euro sign in the code page
  rec.appendText(line, f.totFattura);
}

QString InvoiceListLine(const Record& rec) { return lineText(&InvoiceListLine, rec); }

QList<int> InvoiceListFields() {
  const invoicelist::Fields& f = invoicelist::fields();
  return {f.numFatt, f.data, f.cliente, f.ivaCliente, f.riferimenti, f.totFattura};
}
