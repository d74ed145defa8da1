#include "core/invoicecalc.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/amounts.h"
#include "core/text.h"

namespace invoicecalc {

QString lineControl(const char* prefix, int line) {
  return QLatin1String(prefix) + QString::number(line).rightJustified(2, QLatin1Char('0'));
}

QString Result::text(const QString& control) const {
  for (const auto& w : writes)
    if (w.first == control) return w.second;
  return {};
}

namespace {

// Beyond fifteen integer digits the written text no longer holds the value.
constexpr double kLimit = 1e15;

std::optional<double> readInRange(const QString& s) {
  const auto v = amounts::read(s);
  if (!v || !(std::fabs(*v) < kLimit)) return std::nullopt;
  return v;
}

class Run {
 public:
  explicit Run(const Input& in) : in_(in) {
    for (int n = 1; n <= invoice::kLines; ++n) amount_[std::size_t(n - 1)] = in.lines[std::size_t(n - 1)].importo;
  }

  Result go() {
    if (!lines() || !totals()) {
      for (const QString& t : kTotals) put(t, QStringLiteral("0,00"));
    }
    return std::move(result_);
  }

 private:
  void put(const QString& control, const QString& value) {
    for (auto& w : result_.writes)
      if (w.first == control) {
        w.second = value;
        return;
      }
    result_.writes.append({control, value});
  }
  bool stop(const QString& control) {
    result_.stoppedAt = control;
    return false;
  }
  // Written, read back, rounded, written again with its decimals completed.
  std::optional<QString> settle(double v, int decimals) {
    const auto back = readInRange(amounts::write(v));
    if (!back) return std::nullopt;
    return amounts::completeDecimals(amounts::write(amounts::roundDecimals(*back, decimals)));
  }

  bool lines() {
    for (int n = 1; n <= invoice::kLines; ++n) {
      const Line& l = in_.lines[std::size_t(n - 1)];
      QString quant = l.quant, prezzo = l.prezzo;
      if (text::trim(quant).isEmpty() && text::trim(prezzo).isEmpty()) continue;
      const QString quantName = lineControl("txtQuant", n), prezzoName = lineControl("txtPrezzo", n);
      if (text::trim(quant).isEmpty()) put(quantName, quant = QStringLiteral("1"));
      if (text::trim(prezzo).isEmpty()) put(prezzoName, prezzo = QStringLiteral("0,00"));
      double sconto = 0;
      if (!text::trim(l.sconto).isEmpty()) {
        const auto s = readInRange(l.sconto);
        if (!s) return stop(lineControl("txtPercSconto", n));
        sconto = *s;
      }
      const auto p = readInRange(prezzo);
      if (!p) return stop(prezzoName);
      const auto q = readInRange(quant);
      if (!q) return stop(quantName);
      const double gross = *q * *p;
      const double discount = gross * sconto / 100;
      const double amount = gross - discount;
      if (!(std::fabs(amount) < kLimit)) return stop(quantName);
      const auto settled = settle(amount, 4);
      if (!settled) return stop(quantName);
      put(lineControl("txtImporto", n), amount_[std::size_t(n - 1)] = *settled);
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
      if (!v) return stop(lineControl("txtQuant", n));
      if (in_.lines[std::size_t(n - 1)].esente) {
        exempt += *v;
        lastExempt = n;
      } else {
        taxable += *v;
        lastTaxable = n;
      }
    }
    const auto tooLarge = [](double v) { return !(std::fabs(v) < kLimit); };
    const QString atTaxable = lineControl("txtQuant", std::max(lastTaxable, 1));
    const QString atExempt = lineControl("txtQuant", std::max(lastExempt, 1));
    const QString atLast = lineControl("txtQuant", std::max({lastTaxable, lastExempt, 1}));

    if (tooLarge(taxable)) return stop(atTaxable);
    const auto taxableText = settle(taxable, 2);
    if (!taxableText) return stop(atTaxable);
    put(kTotals[0], *taxableText);

    QString rateText = in_.percIva;
    if (text::trim(rateText).isEmpty()) put(QStringLiteral("txtPercIva"), rateText = QStringLiteral("0"));
    const auto rate = readInRange(rateText);
    if (!rate) return stop(QStringLiteral("txtPercIva"));
    const double vat = *rate * taxable / 100;
    const double withVat = taxable + vat;
    if (tooLarge(vat) || tooLarge(withVat)) return stop(atTaxable);
    const QString vatText = amounts::write(amounts::roundDecimals(vat, 2));
    const QString withVatText = amounts::write(amounts::roundDecimals(withVat, 2));
    put(kTotals[1], amounts::completeDecimals(vatText));
    put(kTotals[2], amounts::completeDecimals(withVatText));

    if (tooLarge(exempt)) return stop(atExempt);
    const auto exemptText = settle(exempt, 2);
    if (!exemptText) return stop(atExempt);
    put(kTotals[3], *exemptText);

    const double document = withVat + exempt;
    if (tooLarge(document)) return stop(atLast);
    put(kTotals[4], amounts::completeDecimals(amounts::write(amounts::roundDecimals(document, 2))));
    return true;
  }

  const Input& in_;
  std::array<QString, invoice::kLines> amount_;
  Result result_;
};

}  // namespace

Result calculate(const Input& in) { return Run(in).go(); }

}  // namespace invoicecalc
