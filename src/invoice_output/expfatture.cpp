/*
 * Defines the invoice export window. columns describes the twenty-five columns of the grid and of
 * the Excel file. The constructor passes those columns to ExportForm, together with the editor's
 * year file, the invoice layout and the file and sheet names. The grid and file headers start out
 * equal, and two entries are patched afterwards.
 */
#include "invoice_output/expfatture.h"

#include "core/layouts/invoice.h"
#include "invoice_output/invoicelist.h"
#include "invoice_output/invoiceoutputhelp.h"

namespace {

using xlsexport::Align;

// One field per column; the grid and the file differ only where the two headers or widths do.
xlsexport::ExportColumn column(const char* name, const QString& header, int width, const char* field,
                               Align align = Align::Left, bool editable = false) {
  // The braces follow ExportColumn's member order: object name, grid header, grid width, editable
  // flag, the source fields (one here), a member left empty, then the file's header, width and
  // alignment. The alignment is given only in the file part.
  return {QLatin1String(name), header, width, editable, {QLatin1String(field)}, {}, {header, width, align}};
}

}  // namespace

QList<xlsexport::ExportColumn> TfrmExpFatture::columns() {
  // Both city columns share this header, so the firm's city and the client's city are told apart
  // only by their position.
  const QString citta = QStringLiteral("Citt\u00e0");
  // The last six columns, from TotImposta to Saldata, are the editable ones.
  QList<xlsexport::ExportColumn> c{
      column("colNumFatt", QStringLiteral("Fattura n."), 160, "NumFatt"),
      column("colData", QStringLiteral("Data emissione"), 120, "Data"),
      column("colDitta", QStringLiteral("Ditta emittente"), 250, "Ditta"),
      column("colCittaDitta", citta, 250, "CittaDitta"),
      column("colIvaDitta", QStringLiteral("Partita IVA"), 150, "IvaDitta"),
      column("colCodFiscDitta", QStringLiteral("Codice fiscale"), 150, "CodFiscDitta"),
      column("colCliente", QStringLiteral("Cognome e nome o ragione sociale Cliente"), 250, "Cliente"),
      column("colViaCliente", QStringLiteral("Via e numero civico"), 250, "ViaCliente"),
      column("colCapCliente", QStringLiteral("CAP"), 100, "CapCliente"),
      column("colCittaCliente", citta, 250, "CittaCliente"),
      column("colProvCliente", QStringLiteral("Prov."), 50, "ProvCliente"),
      column("colIvaCliente", QStringLiteral("Partita IVA Cliente"), 150, "IvaCliente"),
      column("colCodFiscCliente", QStringLiteral("Codice fiscale Cliente"), 150, "CodFiscCliente"),
      column("colRiferimenti", QStringLiteral("Riferimenti"), 250, "Riferimenti"),
      column("colPagamento", QStringLiteral("Pagamento"), 250, "Pagamento"),
      column("colBanca", QStringLiteral("Banca d'appoggio"), 250, "Banca"),
      column("colIban", QStringLiteral("IBAN"), 250, "Iban"),
      column("colTotImponibile", QStringLiteral("Totale imponibile"), 150, "TotImponibile", Align::Right),
      column("colPercIva", QStringLiteral("% IVA"), 100, "PercIva", Align::Right),
      column("colTotImposta", QStringLiteral("Totale imposta"), 150, "TotImposta", Align::Right, true),
      column("colTotIva", QStringLiteral("Totale IVA inclusa"), 150, "TotIva", Align::Right, true),
      column("colTotEsente", QStringLiteral("Totale esente"), 150, "TotEsente", Align::Right, true),
      column("colTotFattura", QStringLiteral("TOTALE FATTURA"), 150, "TotFattura", Align::Right, true),
      column("colNote", QStringLiteral("Note"), 350, "Note", Align::Left, true),
      column("colSaldata", QStringLiteral("Saldata"), 100, "Saldata", Align::Left, true),
  };
  // The file names the client column and sizes the postcode differently from the grid.
  c[6].file.header = QStringLiteral("Cognome e nome Cliente");
  // Indexes count from 0: c[6] is colCliente and c[8] is colCapCliente. Inserting a column above
  // them changes which columns these lines patch.
  c[8].file.width = 70;
  return c;
}

// The designated initializers must follow the order in which Params declares its members.
TfrmExpFatture::TfrmExpFatture(QWidget* owner)
    : ExportForm(owner, Params{.name = "frmExpFatture",
                               .caption = QStringLiteral(" Esporta archivio fatture proforma in Microsoft Excel"),
                               .archivePath = invoicelist::editorYearFile,
                               .layout = &invoice::layout(),
                               .exportFile = QStringLiteral("Fatture.xls"),
                               .sheetName = QStringLiteral("Riepilogo annuale fatture"),
                               .columns = columns(),
                               .help = invoiceoutputhelp::exportWindow()}) {}
