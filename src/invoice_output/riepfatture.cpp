#include "invoice_output/riepfatture.h"

#include <memory>

#include "core/layouts/invoice.h"
#include "core/text.h"
#include "invoice_output/invoicelist.h"
#include "invoice_output/invoiceoutputhelp.h"

namespace {

const QStringList kMonths{QStringLiteral("gennaio"),   QStringLiteral("febbraio"), QStringLiteral("marzo"),
                          QStringLiteral("aprile"),    QStringLiteral("maggio"),   QStringLiteral("giugno"),
                          QStringLiteral("luglio"),    QStringLiteral("agosto"),   QStringLiteral("settembre"),
                          QStringLiteral("ottobre"),   QStringLiteral("novembre"), QStringLiteral("dicembre")};

QStringList quarters() {
  QStringList out;
  for (int q = 0; q < 4; ++q) out << kMonths.mid(q * 3, 3).join(QStringLiteral(", "));
  return out;
}

QStringList upper(const QStringList& names) {
  QStringList out;
  for (const QString& n : names) out << text::upperAscii(n);
  return out;
}

// The period a month code "01" … "12" belongs to; any other code stays as it is and matches none.
QString periodOf(const QString& code, InvoiceSummaryForm::Period period) {
  static const QStringList kQuarters = quarters();
  if (code.size() != 2 || !text::isAllDigits(code)) return code;
  const int m = code.toInt();
  if (m < 1 || m > 12) return code;
  return period == InvoiceSummaryForm::Period::Month ? kMonths.at(m - 1) : kQuarters.at((m - 1) / 3);
}

struct PeriodTexts {
  const char* name;
  QString caption;
  QString initialTitle;
  QString builtTitle;  // followed by the year, or by the chosen period, a blank and the year
  QString instruction;
};

PeriodTexts textsOf(InvoiceSummaryForm::Period period) {
  switch (period) {
    case InvoiceSummaryForm::Period::Year:
      return {"frmRiepAnnuale", QStringLiteral(" Corvalis - Riepilogo annuale fatture proforma emesse"),
              QStringLiteral("Fatture proforma emesse nell'anno solare."),
              QStringLiteral("Fatture proforma emesse nell'anno "), {}};
    case InvoiceSummaryForm::Period::Month:
      return {"frmRiepMensile", QStringLiteral(" Corvalis - Riepilogo mensile fatture proforma emesse"),
              QStringLiteral("Fatture emesse nel mese."), QStringLiteral("Fatture proforma emesse nel mese di "),
              QStringLiteral("Selezionare un mese dell'anno e premere Visualizza.")};
    case InvoiceSummaryForm::Period::Quarter:
      break;
  }
  return {"frmRiepTrimestrale", QStringLiteral(" Corvalis - Riepilogo trimestrale fatture proforma emesse"),
          QStringLiteral("Fatture emesse nel trimestre."), QStringLiteral("Fatture proforma emesse nel trimestre di "),
          QStringLiteral("Selezionare un trimestre dell'anno e premere Visualizza.")};
}

// What one build reads from the window and the editor, once.
struct Scan {
  InvoiceSummaryForm::Period period;
  QString year;
  QString chosen;  // the chosen period, trimmed and lower-cased
};

SummaryListForm::Step pickInvoice(const Record& rec, const Scan& scan, SummaryListForm::Entry& entry) {
  using Step = SummaryListForm::Step;
  const invoicelist::Fields& f = invoicelist::fields();
  const QString date = rec.text(f.data);
  if (date.isEmpty()) return Step::Skip;
  entry.marked = true;  // the title is set at every dated record
  // Month and year by position: a date without leading zeros has neither where they are looked for.
  // A piece past the end of a short date would be blanks, which its trimming takes away.
  if (scan.period != InvoiceSummaryForm::Period::Year &&
      text::trim(periodOf(text::midCopy(date, 4, 2), scan.period)) != scan.chosen)
    return Step::Skip;
  if (text::trim(text::midCopy(date, 7, 4)) != scan.year) return Step::Skip;
  entry.amounts = {rec.trimmedBytes(f.totImponibile), rec.trimmedBytes(f.totImposta), rec.trimmedBytes(f.totEsente),
                   rec.trimmedBytes(f.totFattura)};
  return Step::Keep;
}

}  // namespace

InvoiceSummaryForm::InvoiceSummaryForm(QWidget* owner, Period period)
    : SummaryListForm(owner, params(this, period)) {
  lblTotImponibile = totalLabels.at(0);
  lblTotImposta = totalLabels.at(1);
  lblTotEsente = totalLabels.at(2);
  lblTotale = totalLabels.at(3);
}

// Runs before the window is built: the lambdas keep `self` for when it builds.
SummaryListForm::Params InvoiceSummaryForm::params(InvoiceSummaryForm* self, Period period) {
  const PeriodTexts t = textsOf(period);
  Params p;
  p.name = t.name;
  p.caption = t.caption;
  p.archivePath = &invoicelist::editorYearFile;
  p.layout = &invoice::layout();
  if (period != Period::Year) {
    p.buildOnCommand = true;
    p.selectionInstruction = t.instruction;
    p.selectionItems = upper(period == Period::Month ? kMonths : quarters());
  }
  p.titleCaption = QStringLiteral("Tipologia riepilogo:");
  p.titleText = t.initialTitle;
  // The title the build sets when it meets a dated record.
  auto title = std::make_shared<QString>();
  p.prepare = [self, title, period, built = t.builtTitle] {
    Scan scan{period, {}, {}};
    if (period == Period::Year) {
      scan.year = invoicelist::editorYear();
      *title = built + scan.year;
    } else {
      scan.year = text::trim(self->lblAnno->text());
      scan.chosen = text::lowerAscii(text::trim(self->cboSelezione->currentText()));
      *title = built + text::lowerAscii(self->cboSelezione->currentText()) + QLatin1Char(' ') + scan.year;
    }
    return Pick(&pickInvoice, std::move(scan));
  };
  p.afterScan = [self, title](bool dated) {
    if (dated) self->titTipologia->setText(*title);
  };
  p.line = &InvoiceListLine;
  p.lineFields = InvoiceListFields();
  p.sorted = false;
  p.itemWidth = 1400;
  p.totals = {{"lblTotImponibile", QStringLiteral("Imponibile:")},
              {"lblTotImposta", QStringLiteral("Imposta:")},
              {"lblTotEsente", QStringLiteral("Esente:")},
              {"lblTotale", QStringLiteral("TOTALE:")}};
  p.decimals = 4;
  p.totalPrefix = QStringLiteral("\u20ac ");
  p.stoppedKeepsSums = true;
  p.countDesign = QStringLiteral("Il presente riepilogo contiene 0 fatture.");
  p.countLine = [](int n) {
    return QStringLiteral("Il presente riepilogo contiene ") + QString::number(n) + QStringLiteral(" fatture proforma.");
  };
  p.emptyFindKind = msg::Kind::Information;
  p.buildClearsFind = true;
  p.printTitle = [self] { return QStringLiteral("Tipologia riepilogo: ") + text::trim(self->titTipologia->text()); };
  p.printExtraLines = [self] {
    return QStringList{QString(26, u'-'), QStringLiteral("Imponibile:   ") + text::trim(self->lblTotImponibile->text()),
                       QStringLiteral("Imposta:      ") + text::trim(self->lblTotImposta->text()),
                       QStringLiteral("Esente:       ") + text::trim(self->lblTotEsente->text()),
                       QStringLiteral("TOTALE:       ") + text::trim(self->lblTotale->text())};
  };
  p.help = invoiceoutputhelp::summaries();
  // A year file that exists but cannot be opened is no empty year: say so and show no summary.
  p.noAccess = [self](SummaryListForm&) { self->closeWithPlainBox(msg::kAccessError); };
  return p;
}
