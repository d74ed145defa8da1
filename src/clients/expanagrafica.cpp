/*
 * Sets up the window that exports the client archive to a spreadsheet. The constructor hands
 * ExportForm one Params set: the archive file, its record layout, the export file and sheet names,
 * the column list and the help page.
 */
#include "clients/expanagrafica.h"

#include "clients/clientexport.h"
#include "clients/clienthelp.h"
#include "core/layouts/client.h"

TfrmExpAnagrafica::TfrmExpAnagrafica(QWidget* owner)
    : ExportForm(owner, Params{.name = "frmExpAnagrafica",
                               .caption = QStringLiteral(" Esporta archivio anagrafico in Microsoft Excel"),
                               .archive = client::kFileName,
                               .layout = &client::layout(),
                               .exportFile = clientexport::fileName(),
                               .sheetName = clientexport::sheetName(),
                               .columns = clientexport::columns(),
                               .help = clienthelp::exportWindow()}) {}
