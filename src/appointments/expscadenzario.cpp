/*
 * Builds the appointments export window from a fixed list of 13 columns, one per exported field
 * from the date to the notes. The list goes to ExportForm together with the archive's name, its
 * layout, the file and sheet names and the help. The window has no filter or sort key of its own.
 */
#include "appointments/expscadenzario.h"

#include "appointments/appointmenthelp.h"
#include "core/layouts/appointment.h"

namespace appointmentexport {

const QList<xlsexport::ExportColumn>& columns() {
  using C = xlsexport::ExportColumn;
  // A function-local static, so it is built once, on the first call, and every caller gets a
  // reference to the same list. Each entry gives the grid column's name, caption, width, whether
  // it takes typing, the fields it shows, then the file's heading and width. Only Dettagli,
  // Contatto and Tel take typing here.
  static const QList<C> cols = {
      {"colData", "Data appuntamento", 130, false, {"Data"}, {}, {"Data appuntamento", 180}},
      {"colOra", "Ora", 100, false, {"Ora"}, {}, {"Ora", 150}},
      {"colTipologia", "Tipologia", 250, false, {"Tipologia"}, {}, {"Tipologia", 250}},
      {"colCausale", "Causale", 300, false, {"Causale"}, {}, {"Causale", 400}},
      {"colDettagli", "Dettagli", 300, true, {"Dettagli"}, {}, {"Dettagli", 400}},
      {"colContatto", "Persona o Ditta", 250, true, {"Contatto"}, {}, {"Persona o Ditta", 300}},
      {"colTel", "Telefono", 150, true, {"Tel"}, {}, {"Telefono", 200}},
      {"colCel", "Cellulare", 150, false, {"Cel"}, {}, {"Cellulare", 200}},
      {"colEmail", "E-mail", 200, false, {"Email"}, {}, {"E-mail", 250}},
      {"colLuogo", "Luogo", 250, false, {"Luogo"}, {}, {"Luogo", 300}},
      {"colImporto", "Importo", 180, false, {"Importo"}, {}, {"Importo", 200}},
      {"colOttemperata", "Impegno assolto", 150, false, {"Ottemperata"}, {}, {"Impegno assolto", 200}},
      {"colNote", "Note", 300, false, {"Note"}, {}, {"Note", 400}},
  };
  return cols;
}

}  // namespace appointmentexport

// The Params members left out keep whatever defaults Params gives them, unlike the agenda's grids,
// which also set a banner, a sort column and a chooser.
TfrmExpScadenzario::TfrmExpScadenzario(QWidget* owner)
    : ExportForm(owner, Params{.name = "frmExpScadenzario",
                               .caption = QStringLiteral(" Esportazione archivio appuntamenti"),
                               .archive = appointment::kFileName,
                               .layout = &appointment::layout(),
                               .exportFile = QStringLiteral("Riepilogo_Appuntamenti.xls"),
                               .sheetName = QStringLiteral("Riepilogo Appuntamenti"),
                               .columns = appointmentexport::columns(),
                               .help = appointmenthelp::exportWindow()}) {}
