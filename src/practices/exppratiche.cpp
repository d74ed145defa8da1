/*
 * Sets up the practices export window by giving the shared export form the practices archive, its
 * layout, the output file and sheet names, the column list and the help page. This class adds only
 * the column table and these parameters; the rest comes from ExportForm.
 */
#include "practices/exppratiche.h"

#include "core/layouts/practice.h"
#include "practices/practicehelp.h"

const QList<xlsexport::ExportColumn>& TfrmExpPratiche::columns() {
  using C = xlsexport::ExportColumn;
  // A function-local static, built on the first call and kept for the program's life, so a
  // reference to it never dangles. Each entry names its column object, its heading, and one name
  // in braces that matches the object name without its col prefix.
  static const QList<C> cols = {
      {"colOggetto", "Oggetto pratica", 300, false, {"Oggetto"}, {}, {"Oggetto pratica", 400}},
      {"colTipologia", "Tipologia", 200, false, {"Tipologia"}, {}, {"Tipologia", 250}},
      {"colProtocollo", "Protocollo n.", 150, false, {"Protocollo"}, {}, {"Protocollo n.", 200}},
      {"colApertura", "Data apertura", 100, false, {"Apertura"}, {}, {"Data apertura", 200}},
      {"colChiusura", "Data chiusura", 100, false, {"Chiusura"}, {}, {"Data chiusura", 200}},
      {"colStato", "Stato avanzamento", 200, true, {"Stato"}, {}, {"Stato avanzamento", 250}},
      {"colDocumenti", "Documenti principali", 300, false, {"Documenti"}, {}, {"Documenti principali", 400}},
      {"colUffici", "Uffici interessati", 300, false, {"Uffici"}, {}, {"Uffici interessati", 400}},
      {"colConsulente", "Consulente o curatore", 250, true, {"Consulente"}, {}, {"Consulente o curatore", 250}},
      {"colCliente", "Cliente", 250, false, {"Cliente"}, {}, {"Cliente", 250}},
      {"colRecapito", "Recapito preferenziale", 200, false, {"Recapito"}, {}, {"Recapito preferenziale", 250}},
      {"colIndirizzoRes", "Via e numero civico", 250, false, {"IndirizzoRes"}, {}, {"Via e numero civico", 250}},
      {"colComuneRes", "Comune di residenza", 250, false, {"ComuneRes"}, {}, {"Comune di residenza", 250}},
      {"colProvRes", "Prov.", 100, false, {"ProvRes"}, {}, {"Prov.", 120}},
      {"colCapRes", "CAP", 100, true, {"CapRes"}, {}, {"CAP", 120}},
      {"colCodFisc", "Codice fiscale", 150, false, {"CodFisc"}, {}, {"Codice fiscale", 250}},
      {"colPartitaIva", "Partita IVA", 150, true, {"PartitaIva"}, {}, {"Partita IVA", 200}},
      {"colSaldati", "Pagamenti saldati", 300, true, {"Saldati"}, {}, {"Pagamenti saldati", 400}},
      {"colSospesi", "Pagamenti da effettuare", 300, true, {"Sospesi"}, {}, {"Pagamenti da effettuare", 400}},
      {"colNote", "Note", 350, true, {"Note"}, {}, {"Note", 400}},
  };
  return cols;
}

// Designated initializers must follow the order in which Params declares its members, or this does
// not compile; a new parameter goes in at its place in that order.
TfrmExpPratiche::TfrmExpPratiche(QWidget* owner)
    : ExportForm(owner, Params{.name = "frmExpPratiche",
                               .caption = QStringLiteral(" Esporta archivio pratiche in Microsoft Excel"),
                               .archive = practice::kFileName,
                               .layout = &practice::layout(),
                               .exportFile = QStringLiteral("Pratiche.xls"),
                               .sheetName = QStringLiteral("Riepilogo Pratiche"),
                               .columns = columns(),
                               .help = practicehelp::exportWindow()}) {}
