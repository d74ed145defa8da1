#pragma once
// The invoice calculation: line amounts and the five totals from the texts of the card. The texts
// are the data: each amount is written, read back and rounded, and the totals are summed from the
// amounts as their labels show them. The run returns every text it gives a field of the invoice,
// defaults included, and the field whose text stopped it.
#include <QString>

#include <array>
#include <optional>

#include "core/layouts/invoice.h"

namespace invoicecalc {

struct Line {
  QString quant, prezzo, sconto, importo;  // as on the card
  bool esente = false;
};

struct Input {
  std::array<Line, invoice::kLines> lines;
  QString percIva;
};

// The fields the run writes besides the lines, as indexes in the invoice record.
inline constexpr int kPercIva = invoice::closingField(1);
// TotImponibile, TotImposta, TotIva, TotEsente, TotFattura.
inline constexpr std::array<int, 5> kTotals{invoice::closingField(0), invoice::closingField(2), invoice::closingField(3),
                                            invoice::closingField(4), invoice::closingField(5)};

// What the run gave one line; empty where it wrote nothing.
struct LineResult {
  std::optional<QString> quant;   // "1" for an empty quantity of a line with a price
  std::optional<QString> prezzo;  // "0,00" for an empty price of a line with a quantity
  std::optional<QString> importo;
};

struct Result {
  std::array<LineResult, invoice::kLines> lines;
  std::optional<QString> percIva;  // "0" for an empty rate
  std::array<QString, 5> totals;   // in the order of kTotals; "0,00" each when the run stopped
  // The field (index in the invoice record) whose text stopped the run; empty when it finished.
  std::optional<int> stoppedAt;
  bool finished() const { return !stoppedAt; }
  // Stopped at `field` as a text there that cannot be read stops it: the five totals "0,00".
  void stop(int field);
};

Result calculate(const Input& in);

}  // namespace invoicecalc
