/*
 * Describes the service archive's Excel export: one static table of eleven columns and the window
 * that receives it. Each column names one record field of the service layout together with its
 * grid and sheet settings.
 */
#include "pricelist/explistino.h"

#include "core/layouts/service.h"
#include "pricelist/pricelisthelp.h"

namespace serviceexport {

// Built once on first call; every caller shares the same list. Each entry gives a control name, a
// grid header, a number, an editable flag, the record fields, an empty set, and a sheet header
// with its own number. The fields are record names, so TempiRichiesti is the field the editor
// shows in txtLuogo.
const QList<xlsexport::ExportColumn>& columns() {
  using C = xlsexport::ExportColumn;
  // Only the period, the notes and the flag may be changed in the grid before the export.
  static const QList<C> cols = {
      {"colCodice", "Codice", 170, false, {"Codice"}, {}, {"Codice", 250}},
      {"colDescrizione", "Descrizione", 250, false, {"Descrizione"}, {}, {"Descrizione", 300}},
      {"colPrezzo", "Prezzo in euro", 140, false, {"Prezzo"}, {}, {"Prezzo in euro", 250}},
      {"colTipologia", "Tipologia", 200, false, {"Tipologia"}, {}, {"Tipologia", 250}},
      {"colSupplementi", "Supplementi", 250, false, {"Supplementi"}, {}, {"Supplementi", 350}},
      {"colTempiRichiesti", "Tempi richiesti", 200, false, {"TempiRichiesti"}, {}, {"Tempi richiesti", 250}},
      {"colPeriodoErogazione", "Periodo erogazione", 200, true, {"PeriodoErogazione"}, {}, {"Periodo erogazione", 250}},
      {"colDocumentazione", "Documentazione", 300, false, {"Documentazione"}, {}, {"Documentazione", 350}},
      {"colResponsabile", "Responsabile", 300, false, {"Responsabile"}, {}, {"Responsabile", 350}},
      {"colNote", "Note", 300, true, {"Note"}, {}, {"Note", 350}},
      {"colNonErogabile", "Non erogabile", 120, true, {"NonErogabile"}, {}, {"Non erogabile", 150}},
  };
  return cols;
}

}  // namespace serviceexport

// The designated initializers must follow the declaration order of Params, or the code does not
// compile. The help page is the export page from pricelisthelp.
TfrmExpListino::TfrmExpListino(QWidget* owner)
    : ExportForm(owner, Params{.name = "frmExpListino",
                               .caption = QStringLiteral(" Esporta tariffario servizi in Microsoft Excel"),
                               .archive = service::kFileName,
                               .layout = &service::layout(),
                               .exportFile = QStringLiteral("Tariffario_Servizi.xls"),
                               .sheetName = QStringLiteral("Listino Prezzi"),
                               .columns = serviceexport::columns(),
                               .help = pricelisthelp::exportWindow()}) {}
