/*
 * Sets up the Excel export of the self-certification archive. exportColumns holds the fixed column
 * list, each entry naming the record fields it draws on. TfrmExpCert hands ExportForm that list
 * together with the archive's file name and layout, the output file and sheet names, and the help
 * page.
 */
#include "declarations/expcert.h"

#include "core/layouts/certification.h"
#include "declarations/declarationhelp.h"

namespace certification {

const QList<xlsexport::ExportColumn>& exportColumns() {
  using C = xlsexport::ExportColumn;
  // The list is built once, on the first call, and kept for the program's life, so the reference
  // ExportForm receives stays valid. Most columns name one field. The address names Indirizzo and
  // Num and is the only column with a separator, a single space. CAP names Cap01 to Cap05, and
  // Prov names Prov01 and Prov02.
  static const QList<C> cols = {
      {"colNome", "Nome e cognome", 250, false, {"Nome"}, {}, {"Nome e cognome", 300}},
      {"colDataNasc", "Data di nascita", 150, false, {"DataNasc"}, {}, {"Data di nascita", 200}},
      {"colSesso", "Sesso", 80, false, {"Sesso"}, {}, {"Sesso", 120}},
      {"colLuogoNasc", "Luogo di nascita", 250, false, {"LuogoNasc"}, {}, {"Luogo di nascita", 300}},
      {"colCodFisc", "Codice fiscale", 200, false, {"CodFisc"}, {}, {"Codice fiscale", 250}},
      {"colCittadinanza", "Cittadinanza", 200, false, {"Cittadinanza"}, {}, {"Cittadinanza", 250}},
      {"colIndirizzo", "Indirizzo", 300, false, {"Indirizzo", "Num"}, " ", {"Indirizzo", 350}},
      {"colCap", "CAP", 150, true, {"Cap01", "Cap02", "Cap03", "Cap04", "Cap05"}, {}, {"CAP", 180}},
      {"colLocalita", QStringLiteral("Citt\u00e0 di residenza"), 250, false, {"Localita"}, {},
       {QStringLiteral("Citt\u00e0 di residenza"), 300}},
      {"colProv", "Prov.", 120, false, {"Prov01", "Prov02"}, {}, {"Prov.", 180}},
      {"colTel", "Recapito telefonico", 200, true, {"Tel"}, {}, {"Recapito telefonico", 250}},
      {"colOggetto", "Oggetto dichiarazione", 350, false, {"Oggetto"}, {}, {"Oggetto dichiarazione", 450}},
      {"colLuogo", "Luogo emissione", 250, true, {"Luogo"}, {}, {"Luogo emissione", 300}},
      {"colData", "Data emissione", 150, false, {"Data"}, {}, {"Data emissione", 200}},
      {"colConsegnata", "Consegnata", 100, false, {"Consegnata"}, {}, {"Consegnata", 120}},
  };
  return cols;
}

}  // namespace certification

// Params is filled with designated initializers, which must keep the order in which Params
// declares its members or the code does not compile.
TfrmExpCert::TfrmExpCert(QWidget* owner)
    : ExportForm(owner,
                 Params{.name = "frmExpCert",
                        .caption = QStringLiteral(" Esporta archivio autocertificazioni in Microsoft Excel"),
                        .archive = certification::kFileName,
                        .layout = &certification::layout(),
                        .exportFile = QStringLiteral("Archivio_Autocertificazioni.xls"),
                        .sheetName = QStringLiteral("Archivio Autocertificazioni"),
                        .columns = certification::exportColumns(),
                        .help = declarationhelp::exportWindow()}) {}
