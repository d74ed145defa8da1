#pragma once
// Where the invoice editor keeps the fields that are not in an edit of their own name: the six
// other-information fields wait in hidden labels, filled by the other-information dialog.
#include <array>

namespace invoicecard {

// {record field, hidden label}, in the dialog's reading order.
inline constexpr std::array<std::array<const char*, 2>, 6> kOtherInformation{{
    {"SpeseAccessorie", "memVeicolo"},
    {"ScontiApplicati", "memMarca"},
    {"ScadenzaPagamento", "memColore"},
    {"PagamentiInsoluti", "memImmatricolazione"},
    {"Operatore", "memAlimentazione"},
    {"Raccomandazioni", "memTarga"},
}};

}  // namespace invoicecard
