/*
 * Defines the Excel export of the documents archive: a fixed list of 22 columns, one per record
 * field. The export window hands ExportForm that list together with the archive's file name and
 * layout, the output file, the sheet name and the help page.
 */
#include "documents/expaltri.h"

#include "core/layouts/document.h"
#include "documents/documenthelp.h"

namespace documentexport {

const QList<xlsexport::ExportColumn>& columns() {
  using C = xlsexport::ExportColumn;
  // The list is built once, on the first call, and kept for the program's life, so the reference
  // ExportForm receives stays valid. Columns follow the editor card's order except DaCompletare:
  // the card puts the flag before the notes, while the export puts it last. Each header is
  // repeated in the trailing pair with a second width; Protocollo n., for example, has 160 and
  // 200.
  static const QList<C> cols = {
      {"colDocumento", "Documento", 300, false, {"Documento"}, {}, {"Documento", 300}},
      {"colProtocollo", "Protocollo n.", 160, false, {"Protocollo"}, {}, {"Protocollo n.", 200}},
      {"colProduttore", "Produttore", 250, false, {"Produttore"}, {}, {"Produttore", 250}},
      {"colIndirizzoPro", "Indirizzo produttore", 300, false, {"IndirizzoPro"}, {}, {"Indirizzo produttore", 250}},
      {"colDataPro", "Data produzione", 180, true, {"DataPro"}, {}, {"Data produzione", 200}},
      {"colDestinatario", "Destinatario", 250, true, {"Destinatario"}, {}, {"Destinatario", 250}},
      {"colIndirizzoDes", "Indirizzo destinatario", 300, false, {"IndirizzoDes"}, {}, {"Indirizzo destinatario", 250}},
      {"colDataDes", "Data ricezione", 180, false, {"DataDes"}, {}, {"Data ricezione", 200}},
      {"colOggetto", "Oggetto", 350, false, {"Oggetto"}, {}, {"Oggetto", 400}},
      {"colTipo", "Tipo documento", 250, false, {"Tipo"}, {}, {"Tipo documento", 250}},
      {"colClassificazione", "Classificazione", 250, true, {"Classificazione"}, {}, {"Classificazione", 250}},
      {"colFascicolo", "Fascicolo contenitore", 250, true, {"Fascicolo"}, {}, {"Fascicolo contenitore", 300}},
      {"colFormato", "Formato", 200, false, {"Formato"}, {}, {"Formato", 250}},
      {"colPagine", "N. pagine", 180, false, {"Pagine"}, {}, {"N. pagine", 200}},
      {"colAllegati", "Allegati", 300, true, {"Allegati"}, {}, {"Allegati", 300}},
      {"colRiferimenti", "Riferimenti", 300, false, {"Riferimenti"}, {}, {"Riferimenti", 300}},
      {"colLivello", "Livello di riservatezza", 250, false, {"Livello"}, {}, {"Livello di riservatezza", 250}},
      {"colSoftware", "Software di produzione", 250, false, {"Software"}, {}, {"Software di produzione", 250}},
      {"colLuogo", "Luogo conservazione", 250, true, {"Luogo"}, {}, {"Luogo conservazione", 250}},
      {"colSoggetti", "Soggetti citati nel documento", 300, true, {"Soggetti"}, {},
       {"Soggetti citati nel documento", 400}},
      {"colNote", "Note", 300, true, {"Note"}, {}, {"Note", 400}},
      {"colDaCompletare", "Da completare", 120, true, {"DaCompletare"}, {}, {"Da completare", 120}},
  };
  return cols;
}

}  // namespace documentexport

// Designated initializers must keep the order in which Params declares its members, or the code
// does not compile; the columns come from the list above.
TfrmExpAltri::TfrmExpAltri(QWidget* owner)
    : ExportForm(owner, Params{.name = "frmExpAltri",
                               .caption = QStringLiteral(" Esporta archivio documenti in Microsoft Excel"),
                               .archive = document::kFileName,
                               .layout = &document::layout(),
                               .exportFile = QStringLiteral("Altri_Documenti.xls"),
                               .sheetName = QStringLiteral("Altri Documenti"),
                               .columns = documentexport::columns(),
                               .help = documenthelp::exportWindow()}) {}
