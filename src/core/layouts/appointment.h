#pragma once
// TSchedaAppuntamento, the record of Archivio_Appuntamenti.pro. Date, time, notice days and amount
// are texts like every other field.
#include "core/record.h"

namespace appointment {

inline constexpr Layout<16> kLayout{{{
                                        {"Data", 10},
                                        {"OreApp", 2},
                                        {"MinutiApp", 2},
                                        {"Ora", 5},
                                        {"Avviso", 3},
                                        {"Tipologia", 50},
                                        {"Causale", 250},
                                        {"Dettagli", 250},
                                        {"Contatto", 50},
                                        {"Tel", 30},
                                        {"Cel", 30},
                                        {"Email", 50},
                                        {"Luogo", 250},
                                        {"Importo", 15},
                                        {"Note", 250},
                                        {"Ottemperata", 2},
                                    }},
                                    FieldCoding::Counted};
static_assert(kLayout.size() == 1265);

inline const RecordLayout& layout() {
  static const RecordLayout l(kLayout);
  return l;
}

inline const QString kFileName = QStringLiteral("Archivio_Appuntamenti.pro");

// The fields by position, for readers that go through every record of the archive.
enum Field : int {
  Data, OreApp, MinutiApp, Ora, Avviso, Tipologia, Causale, Dettagli, Contatto, Tel, Cel, Email, Luogo, Importo, Note,
  Ottemperata
};

}  // namespace appointment
