/*
 * Declares the Archivio_Documenti.pro record layout: 23 own fields plus the six attachment fields,
 * Counted, with a compile-time size check and one shared run-time view.
 */
#pragma once
// TSchedaDocumento, the record of Archivio_Documenti.pro.
#include "core/record.h"

namespace document {

inline constexpr Layout<29> kLayout{withAttachments<23>({{
    {"Documento", 120},
    {"Protocollo", 30},
    {"Produttore", 50},
    {"IndirizzoPro", 120},
    {"DataPro", 10},
    {"Destinatario", 50},
    {"IndirizzoDes", 120},
    {"DataDes", 10},
    {"Oggetto", 250},
    {"Tipo", 50},
    {"Classificazione", 50},
    {"Fascicolo", 120},
    {"Formato", 50},
    {"Pagine", 30},
    {"Allegati", 250},
    {"Riferimenti", 250},
    {"Livello", 50},
    {"Software", 50},
    {"Luogo", 50},
    {"Soggetti", 250},
    {"Note", 250},
    {"Copia", 250},
    {"DaCompletare", 2}
}}),
                                     FieldCoding::Counted};
// Any width change that alters the 29 fields' total of width + 1 bytes each stops the build here.
static_assert(kLayout.size() == 3991);

inline const RecordLayout& layout() {
  static const RecordLayout l(kLayout);
  return l;
}

inline const QString kFileName = QStringLiteral("Archivio_Documenti.pro");

}  // namespace document
