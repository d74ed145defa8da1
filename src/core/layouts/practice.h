/*
 * Declares the Pratiche.pro record layout: 21 descriptive fields, the document slots Doc01 to
 * Doc32 of 50 characters each, then the six attachment fields, all Counted, with a compile-time
 * size check and one shared run-time view.
 */
#pragma once
// TSchedaPratica, the record of Pratiche.pro.
#include "core/record.h"

namespace practice {

inline constexpr Layout<59> kLayout{withAttachments<53>({{
    {"Oggetto", 250},
    {"Tipologia", 50},
    {"Protocollo", 30},
    {"Apertura", 10},
    {"Chiusura", 10},
    {"Stato", 30},
    {"Documenti", 250},
    {"Uffici", 250},
    {"Consulente", 50},
    {"Cliente", 50},
    {"Recapito", 50},
    {"IndirizzoRes", 50},
    {"ComuneRes", 50},
    {"ProvRes", 2},
    {"CapRes", 5},
    {"CodFisc", 16},
    {"PartitaIva", 11},
    {"Saldati", 250},
    {"Sospesi", 250},
    {"Note", 250},
    {"Urgente", 2},
    {"Doc01", 50},
    {"Doc02", 50},
    {"Doc03", 50},
    {"Doc04", 50},
    {"Doc05", 50},
    {"Doc06", 50},
    {"Doc07", 50},
    {"Doc08", 50},
    {"Doc09", 50},
    {"Doc10", 50},
    {"Doc11", 50},
    {"Doc12", 50},
    {"Doc13", 50},
    {"Doc14", 50},
    {"Doc15", 50},
    {"Doc16", 50},
    {"Doc17", 50},
    {"Doc18", 50},
    {"Doc19", 50},
    {"Doc20", 50},
    {"Doc21", 50},
    {"Doc22", 50},
    {"Doc23", 50},
    {"Doc24", 50},
    {"Doc25", 50},
    {"Doc26", 50},
    {"Doc27", 50},
    {"Doc28", 50},
    {"Doc29", 50},
    {"Doc30", 50},
    {"Doc31", 50},
    {"Doc32", 50}
}}),
                                     FieldCoding::Counted};
// 5075 is the sum of width + 1 over all 59 fields; adding or widening a field must change it here
// too.
static_assert(kLayout.size() == 5075);

// Built on the first call only and shared by every caller afterwards.
inline const RecordLayout& layout() {
  static const RecordLayout l(kLayout);
  return l;
}

inline const QString kFileName = QStringLiteral("Pratiche.pro");

}  // namespace practice
