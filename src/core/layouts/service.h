#pragma once
// TSchedaServizio, the record of Tariffario_Servizi.pro, and the line every list of services shows.
// The price list writes it; the invoice's price-list picker reads it too, so both live here.
#include <QList>

#include "core/record.h"
#include "core/text.h"

namespace service {

// Field names follow the labels on screen; three controls keep other names (txtLuogo, txtDurata,
// txtVincoli) and are bound by name in the editor.
inline constexpr Layout<17> kLayout{withAttachments<11>({{
    {"Codice", 20},
    {"Descrizione", 55},
    {"Prezzo", 10},
    {"Tipologia", 50},
    {"Supplementi", 250},
    {"TempiRichiesti", 50},
    {"PeriodoErogazione", 50},
    {"Documentazione", 250},
    {"Responsabile", 250},
    {"Note", 250},
    {"NonErogabile", 2}
}}),
                                     FieldCoding::Counted};
static_assert(kLayout.size() == 2754);

// Field numbers, for the scans that decode only what they need.
enum Field : int {
  Codice, Descrizione, Prezzo, Tipologia, Supplementi, TempiRichiesti, PeriodoErogazione, Documentazione,
  Responsabile, Note, NonErogabile
};

inline const RecordLayout& layout() {
  static const RecordLayout l(kLayout);
  return l;
}

inline const QString kFileName = QStringLiteral("Tariffario_Servizi.pro");

// The price starts at character 144 whatever the other fields hold.
inline constexpr int kLineBeforePrice = 143;

}  // namespace service

// The line of one service in the search, the unavailable list and the invoice's picker: code (20),
// description (42), type (25), time needed (20), each padded or cut, then the whole price, written
// in the code page: the lists write one line per record of the archive.
inline constexpr LineColumn kServiceLine[] = {
    {"Cod. ", service::Codice, 20},          {"  ", service::Descrizione, 42},
    {"  Tipo: ", service::Tipologia, 25},    {"  Tempi: ", service::TempiRichiesti, 20},
    {"  Prezzo: \x80 ", service::Prezzo, 0}};  // the euro sign in the code page
inline void ServiceListLine(const Record& rec, text::CodePageLine& line) { appendColumns(rec, line, kServiceLine); }

inline QString ServiceListLine(const Record& rec) {
  text::CodePageLine line;
  ServiceListLine(rec, line);
  return text::fromCp1252(line.data(), line.size());
}
