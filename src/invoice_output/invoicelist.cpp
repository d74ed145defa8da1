#include "invoice_output/invoicelist.h"

#include "common/forms.h"
#include "common/handback.h"
#include "core/layouts/invoice.h"

namespace invoicelist {

const Fields& fields() {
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
  return RecordList::atPath(&editorYearFile, invoice::layout(), &InvoiceListLine, printTitle)
      .inFileOrder()
      .handingTo(QStringLiteral("frmFatture"));
}

}  // namespace invoicelist

QString InvoiceListLine(const Record& rec) {
  const invoicelist::Fields& f = invoicelist::fields();
  QString line;
  line.reserve(160);
  line += QLatin1String("Fatt. n. ");
  // Number and date are joined first and only then cut: a long number pushes the date out.
  const qsizetype joined = line.size();
  rec.appendText(line, f.numFatt);
  line += QLatin1String(" del ");
  rec.appendText(line, f.data);
  line.resize(joined + 25, u' ');
  line += QLatin1String("  ");
  rec.appendPadded(line, f.cliente, 35);
  line += QLatin1String("  P.I. ");
  rec.appendPadded(line, f.ivaCliente, 11);
  line += QLatin1String("  Rif. ");
  rec.appendPadded(line, f.riferimenti, 35);
  line += QStringView(u"  Tot. \u20ac ");
  rec.appendText(line, f.totFattura);
  return line;
}
