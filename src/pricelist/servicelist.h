#pragma once
// How the price-list windows read Tariffario_Servizi.pro as a list.
#include "common/listmodel.h"

namespace servicelist {
// The archive with its line (ServiceListLine), its hand-back into frmListino_Prezzi and a printout
// title.
RecordList archive(const QString& printTitle);

// The find box's instruction picture of the search results and of the unavailable list.
inline const QString kFindInstructions = QStringLiteral(
    "Immettere una o pi\u00f9 parole consecutive presenti nella scheda in elenco da cercare e premere il pulsante "
    "Trova. Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, fare di nuovo clic su Trova.");
}  // namespace servicelist
