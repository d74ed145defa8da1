#pragma once
// TSchedaFattura, the record of the invoice year files <year>.fat. The 30 invoice lines lie column
// by column: 30 quantities, then 30 codes, and so on; line n of a column is the field
// <Column><nn> ("Quant12").
#include <QString>

#include <array>

#include "core/record.h"

namespace invoice {

inline constexpr int kLines = 30;

// The line columns in file order, with their widths.
enum class Column { Quant, Codice, Desc, Prezzo, PercSconto, Importo, Esente };
inline constexpr int kColumns = 7;
inline constexpr std::array<FieldSpec, kColumns> kColumnSpecs{
    {{"Quant", 6}, {"Codice", 20}, {"Desc", 55}, {"Prezzo", 10}, {"PercSconto", 6}, {"Importo", 10}, {"Esente", 2}}};

inline constexpr std::array<FieldSpec, 28> kHeader{{
    {"NumFatt", 30},         {"Data", 20},          {"Ditta", 50},           {"ViaDitta", 50},
    {"CapDitta", 12},        {"CittaDitta", 50},    {"ProvDitta", 2},        {"IvaDitta", 30},
    {"CodFiscDitta", 30},    {"Libero01", 50},      {"Libero02", 50},        {"Cliente", 50},
    {"ViaCliente", 50},      {"CapCliente", 12},    {"CittaCliente", 50},    {"ProvCliente", 2},
    {"IvaCliente", 30},      {"CodFiscCliente", 30}, {"Riferimenti", 50},    {"Pagamento", 50},
    {"Banca", 50},           {"Iban", 50},          {"SpeseAccessorie", 250}, {"ScontiApplicati", 250},
    {"ScadenzaPagamento", 250}, {"PagamentiInsoluti", 250}, {"Operatore", 250}, {"Raccomandazioni", 250},
}};

inline constexpr std::array<FieldSpec, 8> kClosing{{
    {"TotImponibile", 10}, {"PercIva", 10}, {"TotImposta", 10}, {"TotIva", 10},
    {"TotEsente", 10},     {"TotFattura", 10}, {"Note", 250}, {"Saldata", 2},
}};

namespace detail {
struct Name {
  char s[16];
};
// "Quant01" … "Esente30", in file order.
constexpr std::array<Name, kColumns * kLines> lineNames() {
  std::array<Name, kColumns * kLines> out{};
  for (int c = 0; c < kColumns; ++c)
    for (int n = 1; n <= kLines; ++n) {
      Name& nm = out[std::size_t(c * kLines + n - 1)];
      int i = 0;
      for (const char* p = kColumnSpecs[std::size_t(c)].name; *p; ++p) nm.s[i++] = *p;
      nm.s[i++] = char('0' + n / 10);
      nm.s[i++] = char('0' + n % 10);
      nm.s[i] = '\0';
    }
  return out;
}
inline constexpr auto kLineNames = lineNames();

constexpr std::array<FieldSpec, 246> fields() {
  std::array<FieldSpec, 246> out{};
  std::size_t i = 0;
  for (const auto& f : kHeader) out[i++] = f;
  for (int c = 0; c < kColumns; ++c)
    for (int n = 0; n < kLines; ++n)
      out[i++] = {kLineNames[std::size_t(c * kLines + n)].s, kColumnSpecs[std::size_t(c)].width};
  for (const auto& f : kClosing) out[i++] = f;
  return out;
}
}  // namespace detail

inline constexpr Layout<246> kLayout{detail::fields(), FieldCoding::Counted};
static_assert(kLayout.size() == 6126);

// Field indexes: the header in table order, then the line columns, then the closing fields.
inline constexpr int lineField(Column c, int line) { return int(kHeader.size()) + int(c) * kLines + line - 1; }
inline constexpr int closingField(int i) { return int(kHeader.size()) + kColumns * kLines + i; }
static_assert(lineField(Column::Esente, 30) == closingField(0) - 1);

inline const RecordLayout& layout() {
  static const RecordLayout l(kLayout);
  return l;
}

// The year file: program folder + year + ".fat".
inline QString yearFileName(const QString& year) { return year + QStringLiteral(".fat"); }

}  // namespace invoice
