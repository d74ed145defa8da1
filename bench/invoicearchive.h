#pragma once
// The invoice year file both invoice benches read: this year's file, as the editor opens it, with
// invoices of an office (numbers mostly in the order they were issued, a tenth out of it, dates of
// the year in no order and some of other years from 2021 to 2027, one to ten lines each), every
// header field filled, one in three unpaid, and a few percent of invoices unlike the rest.
#include <QFile>

#include "benchsupport.h"
#include "core/clock.h"
#include "core/layouts/invoice.h"
#include "core/record.h"

namespace bench {

// The year comes from the real date, so the file name and its contents move together from run to
// run. For example, a `today` in 2025 gives "2025.fat".
inline QString invoiceYear() { return QString::number(Office::today().year()); }
inline QString invoiceYearFile() { return invoiceYear() + QStringLiteral(".fat"); }
// The invoice editor with the year file open.
inline QWidget* invoiceEditor() { return new InvoiceEditorStandIn(programfolder::file(invoiceYearFile()), invoiceYear()); }

// If the file cannot be opened, this returns without writing anything and without reporting the
// failure.
inline void writeInvoices(const QString& path, int n) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return;
  // The default seed fixes the sequence of draws. Every `office` call below consumes it in order,
  // so adding, removing or reordering a draw changes every later invoice.
  Office office;
  Record r(invoice::layout());
  const int year = Office::today().year();
  for (int i = 0; i < n; ++i) {
    // Clearing first matters because optional fields such as `Note` and the unused invoice lines
    // would otherwise keep the previous invoice's text.
    r.clear();
    const bool odd = office.odd();
    const QString client = office.client(), town = office.town();
    // Nine in ten invoices take their position, so the 5th gets 5. One in ten takes a random
    // number from 1 to `n`, so numbers can repeat.
    const int number = office.chance(0.1) ? office.below(n) + 1 : i + 1;
    // Some odd invoices get a number of another shape, such as "5/B" in place of "5/2025".
    r.setText(u"NumFatt", odd && office.chance(0.3) ? QStringLiteral("%1/B").arg(number) : QStringLiteral("%1/%2").arg(number).arg(year));
    r.setText(u"Data", datetext::date(office.dateIn(year)));
    r.setText(u"Ditta", QStringLiteral("Studio Associato Bianchi"));
    r.setText(u"ViaDitta", QStringLiteral("Via Roma 12"));
    r.setText(u"CapDitta", QStringLiteral("06012"));
    r.setText(u"CittaDitta", QStringLiteral("Citt\u00e0 di Castello"));
    r.setText(u"ProvDitta", QStringLiteral("PG"));
    r.setText(u"IvaDitta", QStringLiteral("01234567890"));
    r.setText(u"CodFiscDitta", QStringLiteral("BNCMRA70A01C745X"));
    r.setText(u"Libero01", QStringLiteral("Tel. 075 1234567"));
    r.setText(u"Libero02", QStringLiteral("studio@esempio.it"));
    r.setText(u"Cliente", odd && office.chance(0.5) ? office.oddly(client, 50) : client);
    r.setText(u"ViaCliente", QStringLiteral("Via dei Mille %1").arg(office.below(200) + 1));
    // The result is zero-padded to five digits, so a draw of 612 becomes "00612".
    r.setText(u"CapCliente", QStringLiteral("%1").arg(office.below(99999), 5, 10, QLatin1Char('0')));
    r.setText(u"CittaCliente", odd && office.chance(0.5) ? office.oddly(town, 50) : town);
    r.setText(u"ProvCliente", office.pick({"RM", "MI", "NA", "TO", "BO", "FI", "BA", "PG"}));
    r.setText(u"IvaCliente", QStringLiteral("%1").arg(office.below(100000000), 11, 10, QLatin1Char('0')));
    // The two digits inserted here range from 50 to 99.
    r.setText(u"CodFiscCliente", QStringLiteral("RSSMRA%1A01H501Z").arg(50 + office.below(50)));
    r.setText(u"Riferimenti", QStringLiteral("Vs. ordine del %1").arg(datetext::date(office.dateIn(year))));
    r.setText(u"Pagamento", office.pick({"Bonifico bancario a 30 giorni", "Contanti", "Ri.Ba. 60 gg d.f.f.m.", "Assegno"}));
    r.setText(u"Banca", QStringLiteral("Banca di Roma"));
    r.setText(u"Iban", QStringLiteral("IT60X0542811101000000123456"));
    r.setText(u"SpeseAccessorie", QStringLiteral("Spese di bollo \u20ac 2,00"));
    r.setText(u"ScontiApplicati", QStringLiteral("Nessuno"));
    r.setText(u"ScadenzaPagamento", datetext::date(office.dateIn(year)));
    r.setText(u"PagamentiInsoluti", QStringLiteral("Nessuno"));
    r.setText(u"Operatore", office.forename());
    r.setText(u"Raccomandazioni", QStringLiteral("Conservare la presente fattura per dieci anni"));
    // Odd invoices fill every one of `invoice::kLines` lines, while the others fill 1 to 10.
    const int lines = odd ? invoice::kLines : 1 + office.below(10);
    for (int l = 1; l <= lines; ++l) {
      // The line's two-digit suffix, such as "01", selects that line's fields.
      const QString nn = QString::number(l).rightJustified(2, QLatin1Char('0'));
      const QString what = office.pick({"Dichiarazione dei redditi", "Busta paga", "Visura catastale", "Consulenza"});
      r.setText(QStringLiteral("Quant") + nn, QString::number(1 + office.below(5)));
      r.setText(QStringLiteral("Codice") + nn, QStringLiteral("SRV%1").arg(office.below(100000), 5, 10, QLatin1Char('0')));
      r.setText(QStringLiteral("Desc") + nn, odd ? office.oddly(what, 55) : what);
      r.setText(QStringLiteral("Prezzo") + nn, office.amount());
      r.setText(QStringLiteral("PercSconto") + nn, office.chance(0.2) ? QStringLiteral("10") : QString());
      r.setText(QStringLiteral("Importo") + nn, office.amount());
      r.setText(QStringLiteral("Esente") + nn, flag::No);
    }
    // Each total is a separate random amount and is not the sum of the lines.
    for (const char* total : {"TotImponibile", "TotImposta", "TotIva", "TotEsente", "TotFattura"})
      r.setText(QString::fromLatin1(total), office.amount());
    r.setText(u"PercIva", QStringLiteral("22"));
    if (office.chance(0.3)) r.setText(u"Note", odd ? office.oddly(QStringLiteral("Nota"), 250) : QStringLiteral("Pagata in due rate"));
    // About one invoice in three is left unpaid.
    r.setText(u"Saldata", office.chance(2.0 / 3) ? flag::Si : flag::No);
    f.write(r.bytes());
  }
}

}  // namespace bench
