/*
 * Declares the record layout of the Archivio_Autocertificazioni.pro archive: 22 own fields
 * followed by the six attachment fields, zero-terminated so that texts keep the blanks they were
 * typed with.
 */
#pragma once
// TSchedaCertificazione, the record of Archivio_Autocertificazioni.pro: texts stored as typed.
#include "core/record.h"

namespace certification {

inline constexpr Layout<28> kLayout{withAttachments<22>({{
    {"Nome", 250},
    {"DataNasc", 10},
    {"Sesso", 1},
    {"LuogoNasc", 120},
    {"CodFisc", 16},
    {"Cittadinanza", 50},
    {"Indirizzo", 250},
    {"Num", 10},
    {"Cap01", 1},
    {"Cap02", 1},
    {"Cap03", 1},
    {"Cap04", 1},
    {"Cap05", 1},
    {"Localita", 120},
    {"Prov01", 1},
    {"Prov02", 1},
    {"Tel", 50},
    {"Dichiarazione", 5000},
    {"Oggetto", 250},
    {"Luogo", 120},
    {"Data", 10},
    {"Consegnata", 2}
}}),
                                     FieldCoding::ZeroTerminated};
// Fails the build when a width change moves the summed width + 1 bytes of the 28 fields away from
// 7794.
static_assert(kLayout.size() == 7794);

inline const RecordLayout& layout() {
  static const RecordLayout l(kLayout);
  return l;
}

inline const QString kFileName = QStringLiteral("Archivio_Autocertificazioni.pro");

}  // namespace certification
