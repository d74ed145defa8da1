/*
 * Declares the Anagrafica.pro record layout: 33 own fields then the six attachment fields, in the
 * Counted coding, so writes are trimmed and a length byte precedes each text.
 */
#pragma once
// TSchedaCliente, the record of Anagrafica.pro.
#include "core/record.h"

namespace client {

inline constexpr Layout<39> kLayout{withAttachments<33>({{
    {"Nome", 250},         {"Indirizzo", 250},   {"Num", 10},          {"Cap01", 1},       {"Cap02", 1},
    {"Cap03", 1},          {"Cap04", 1},         {"Cap05", 1},         {"Localita", 120},  {"Prov01", 1},
    {"Prov02", 1},         {"Tel", 30},          {"Email", 120},       {"DataNasc", 10},   {"Sesso", 1},
    {"LuogoNasc", 120},    {"CodFisc", 16},      {"PartitaIva", 11},   {"Iban", 27},       {"Pec", 120},
    {"Carta", 50},         {"ScadeCarta", 10},   {"Cel", 50},          {"Cittadinanza", 50}, {"Occupazione", 120},
    {"Civile", 50},        {"TipoDoc", 50},      {"EnteRil", 50},      {"DataRil", 10},    {"DataSca", 10},
    {"Prodotti", 250},     {"Questioni", 250},   {"Note", 250}
}}),
                                     FieldCoding::Counted};
static_assert(kLayout.size() == 3831);

// Built once on first call; the RecordLayout keeps a span over kLayout's fields, which lives as
// long as the program.
inline const RecordLayout& layout() {
  static const RecordLayout l(kLayout);
  return l;
}

inline const QString kFileName = QStringLiteral("Anagrafica.pro");

}  // namespace client
