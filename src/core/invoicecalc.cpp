/*
 * Works out each invoice line's amount and the five totals from the texts typed into the invoice
 * fields. Run first copies every line's stored amount. lines() then reads quantity, price and
 * discount of each line that has a quantity or a price, and replaces that amount with one settled
 * to four decimals. totals() adds the amounts up as taxable or exempt, applies the VAT rate and
 * writes the totals with two decimals. The first text that cannot be read, or a value that reaches
 * 1e15, stops the run at a field.
 */
#include "core/invoicecalc.h"

#include <algorithm>
#include <cmath>

#include "core/amounts.h"
#include "core/text.h"

namespace invoicecalc {

// Every total reads "0,00" once a run stops, so a total from partial sums is never shown.
void Result::stop(int field) {
  stoppedAt = field;
  totals.fill(QStringLiteral("0,00"));
}

namespace {

using invoice::Column;
using invoice::lineField;

// Beyond fifteen integer digits the written text no longer holds the value.
constexpr double kLimit = 1e15;

std::optional<double> readInRange(const QString& s) {
  const auto v = amounts::read(s);
  // Written negated so that a NaN also fails the range check.
  if (!v || !(std::fabs(*v) < kLimit)) return std::nullopt;
  return v;
}

// Rounded, written with its decimals completed; none when the text shown would not hold the value
// (fifteen significant digits turn 999999999999999,5 into "1E15").
std::optional<QString> shown(double v, int decimals) {
  const QString written = amounts::write(amounts::roundDecimals(v, decimals));
  if (!readInRange(written)) return std::nullopt;
  return amounts::completeDecimals(written);
}

// Written, read back, then shown.
std::optional<QString> settle(double v, int decimals) {
  // The sum or amount is taken as the text amounts::write gives, so the figure shown is rounded
  // from the written value rather than from the raw double.
  const auto back = readInRange(amounts::write(v));
  if (!back) return std::nullopt;
  return shown(*back, decimals);
}

class Run {
 public:
  explicit Run(const Input& in) : in_(in) {
    // A line skipped below because both its quantity and its price are blank still counts its
    // stored amount in the totals.
    for (int n = 1; n <= invoice::kLines; ++n) amount_[std::size_t(n - 1)] = in.lines[std::size_t(n - 1)].importo;
  }

  Result go() {
    if (lines()) totals();
    return std::move(result_);
  }

 private:
  bool stop(int field) {
    result_.stop(field);
    return false;
  }

  bool lines() {
    for (int n = 1; n <= invoice::kLines; ++n) {
      const Line& l = in_.lines[std::size_t(n - 1)];
      LineResult& out = result_.lines[std::size_t(n - 1)];
      QString quant = l.quant, prezzo = l.prezzo;
      if (text::trim(quant).isEmpty() && text::trim(prezzo).isEmpty()) continue;
      // A filled-in default goes into the result as well, so that the caller can show it in the
      // field.
      if (text::trim(quant).isEmpty()) out.quant = quant = QStringLiteral("1");
      if (text::trim(prezzo).isEmpty()) out.prezzo = prezzo = QStringLiteral("0,00");
      double sconto = 0;
      if (!text::trim(l.sconto).isEmpty()) {
        const auto s = readInRange(l.sconto);
        if (!s) return stop(lineField(Column::PercSconto, n));
        sconto = *s;
      }
      const auto p = readInRange(prezzo);
      if (!p) return stop(lineField(Column::Prezzo, n));
      const auto q = readInRange(quant);
      if (!q) return stop(lineField(Column::Quant, n));
      // For example, quantity 2, price 10 and discount 5 give gross 20, discount 1 and amount 19
      // before settling.
      const double gross = *q * *p;
      const double discount = gross * sconto / 100;
      const double amount = gross - discount;
      // Every failure of the computed amount points at the line's quantity field.
      if (!(std::fabs(amount) < kLimit)) return stop(lineField(Column::Quant, n));
      const auto settled = settle(amount, 4);
      if (!settled) return stop(lineField(Column::Quant, n));
      out.importo = amount_[std::size_t(n - 1)] = *settled;
    }
    return true;
  }

  bool totals() {
    double taxable = 0, exempt = 0;
    int lastTaxable = 0, lastExempt = 0;
    for (int n = 1; n <= invoice::kLines; ++n) {
      const QString& a = amount_[std::size_t(n - 1)];
      if (text::trim(a).isEmpty()) continue;
      const auto v = readInRange(a);
      if (!v) return stop(lineField(Column::Quant, n));
      if (in_.lines[std::size_t(n - 1)].esente) {
        exempt += *v;
        lastExempt = n;
      } else {
        taxable += *v;
        lastTaxable = n;
      }
    }
    const auto tooLarge = [](double v) { return !(std::fabs(v) < kLimit); };
    const int atTaxable = lineField(Column::Quant, std::max(lastTaxable, 1));
    const int atExempt = lineField(Column::Quant, std::max(lastExempt, 1));
    const int atLast = lineField(Column::Quant, std::max({lastTaxable, lastExempt, 1}));
    std::array<QString, 5>& t = result_.totals;

    if (tooLarge(taxable)) return stop(atTaxable);
    const auto taxableText = settle(taxable, 2);
    if (!taxableText) return stop(atTaxable);
    t[0] = *taxableText;

    QString rateText = in_.percIva;
    if (text::trim(rateText).isEmpty()) result_.percIva = rateText = QStringLiteral("0");
    const auto rate = readInRange(rateText);
    if (!rate) return stop(kPercIva);
    // Computed from the raw taxable sum: rate 22 on taxable 100 gives VAT 22 and 122 with VAT.
    const double vat = *rate * taxable / 100;
    const double withVat = taxable + vat;
    if (tooLarge(vat) || tooLarge(withVat)) return stop(atTaxable);
    const auto vatText = shown(vat, 2), withVatText = shown(withVat, 2);
    if (!vatText || !withVatText) return stop(atTaxable);
    t[1] = *vatText;
    t[2] = *withVatText;

    if (tooLarge(exempt)) return stop(atExempt);
    const auto exemptText = settle(exempt, 2);
    if (!exemptText) return stop(atExempt);
    t[3] = *exemptText;

    // Adds the unrounded sums, not the texts shown, so the document total is rounded only once.
    const double document = withVat + exempt;
    if (tooLarge(document)) return stop(atLast);
    const auto documentText = shown(document, 2);
    if (!documentText) return stop(atLast);
    t[4] = *documentText;
    return true;
  }

  const Input& in_;
  std::array<QString, invoice::kLines> amount_;
  Result result_;
};

}  // namespace

Result calculate(const Input& in) { return Run(in).go(); }

}  // namespace invoicecalc
