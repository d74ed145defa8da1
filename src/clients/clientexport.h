/*
 * Fixes the client export's file and worksheet names and its column list. Each column ties a grid
 * column to one or more record fields and to an export header and width. The list is built once
 * and returned by reference.
 */
#pragma once
// The client archive's export: its file, worksheet and the 25 columns after the grid's "N.".
#include "core/xlsexport.h"

namespace clientexport {

inline QString fileName() { return QStringLiteral("Anagrafica.xls"); }
inline QString sheetName() { return QStringLiteral("Archivio Anagrafico"); }

// Each entry holds the key, the grid header and width, a flag, the source field names, the text
// put between those fields, and the export header and width. Only the address joins its fields
// with a space; the CAP and province boxes are concatenated. Source names match the card controls
// without the "txt" prefix. The 25 entries leave out Sesso and DataRil. colEnteRil is the only
// column whose export header differs from its grid header.
inline const QList<xlsexport::ExportColumn>& columns() {
  using C = xlsexport::ExportColumn;
  static const QList<C> cols = {
      {"colNome", "Nome, cognome o Ragione sociale", 300, false, {"Nome"}, {}, {"Nome, cognome o Ragione sociale", 350}},
      {"colIndirizzo", "Indirizzo", 300, false, {"Indirizzo", "Num"}, " ", {"Indirizzo", 350}},
      {"colCap", "CAP", 150, true, {"Cap01", "Cap02", "Cap03", "Cap04", "Cap05"}, {}, {"CAP", 180}},
      {"colLocalita", QStringLiteral("Località"), 250, false, {"Localita"}, {}, {QStringLiteral("Località"), 250}},
      {"colProv", "Prov.", 120, false, {"Prov01", "Prov02"}, {}, {"Prov.", 180}},
      {"colTel", "Tel.", 200, true, {"Tel"}, {}, {"Tel.", 250}},
      {"colEmail", "E-mail", 250, false, {"Email"}, {}, {"E-mail", 300}},
      {"colDataNasc", "Data di nascita", 150, false, {"DataNasc"}, {}, {"Data di nascita", 200}},
      {"colLuogoNasc", "Luogo di nascita", 200, false, {"LuogoNasc"}, {}, {"Luogo di nascita", 250}},
      {"colCodFisc", "Codice fiscale", 200, false, {"CodFisc"}, {}, {"Codice fiscale", 250}},
      {"colPartitaIva", "Partita IVA", 200, true, {"PartitaIva"}, {}, {"Partita IVA", 250}},
      {"colIban", "IBAN", 250, false, {"Iban"}, {}, {"IBAN", 300}},
      {"colPec", "PEC", 250, false, {"Pec"}, {}, {"PEC", 300}},
      {"colCarta", "Carta di credito n.", 200, false, {"Carta"}, {}, {"Carta di credito n.", 250}},
      {"colScadeCarta", "Scadenza", 150, false, {"ScadeCarta"}, {}, {"Scadenza", 200}},
      {"colCel", "Tel. cellulare", 200, true, {"Cel"}, {}, {"Tel. cellulare", 250}},
      {"colCittadinanza", "Cittadinanza", 200, false, {"Cittadinanza"}, {}, {"Cittadinanza", 250}},
      {"colOccupazione", "Occupazione", 250, true, {"Occupazione"}, {}, {"Occupazione", 300}},
      {"colCivile", "Stato civile", 200, true, {"Civile"}, {}, {"Stato civile", 250}},
      {"colTipoDoc", "Documento", 250, true, {"TipoDoc"}, {}, {"Documento", 300}},
      {"colEnteRil", "Ente di rilascio", 250, false, {"EnteRil"}, {}, {"Ente rilascio", 300}},
      {"colDataSca", "Data scadenza", 150, true, {"DataSca"}, {}, {"Data scadenza", 200}},
      {"colProdotti", "Servizi di interesse", 300, true, {"Prodotti"}, {}, {"Servizi di interesse", 400}},
      {"colQuestioni", "Questioni in sospeso", 300, true, {"Questioni"}, {}, {"Questioni in sospeso", 400}},
      {"colNote", "Note", 300, true, {"Note"}, {}, {"Note", 400}},
  };
  return cols;
}

}  // namespace clientexport
