#include "invoice_output/invoicelist.h"

#include <QLabel>
#include <QWidget>

#include "common/forms.h"
#include "core/layouts/invoice.h"
#include "core/text.h"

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

QString editorLabel(const QString& name) {
  const QWidget* editor = globals::get(QStringLiteral("frmFatture"));
  const QLabel* label = editor ? editor->findChild<QLabel*>(name) : nullptr;
  return label ? text::trim(label->text()) : QString();
}

RecordList archive(const QString& printTitle) {
  return RecordList::atPath([] { return editorLabel(QStringLiteral("lblFile")); }, invoice::layout(),
                              &InvoiceListLine, printTitle)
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
