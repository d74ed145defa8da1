/*
 * Registers invoice windows by object name. Each factory takes the owner widget and returns a new
 * window built with it. Titles, and for some names a label pair, are given to registerStandIn.
 */
#include "app/factories.h"

#include "common/windowfactory.h"
#include "invoice_output/expfatture.h"
#include "invoice_output/stampafat.h"
#include "invoices/datifattura.h"
#include "invoices/importamagazzinofat.h"
#include "invoices/logo.h"

namespace startup {

// One line per window: windows::registerFactory("frmName", [](QWidget* o) { return new TfrmName(o); });
void registerWindowFactories() {
  // The name string is what other windows pass to open the window. It must match the window's own
  // object name.
  windows::registerFactory("frmStampaFat", [](QWidget* o) { return new TfrmStampaFat(o); });
  windows::registerFactory("frmAnteprimaFat", [](QWidget* o) { return new TfrmAnteprimaFat(o); });
  windows::registerFactory("frmCrea_PDF_Fat", [](QWidget* o) { return new TfrmCrea_PDF_Fat(o); });
  windows::registerFactory("frmExpFatture", [](QWidget* o) { return new TfrmExpFatture(o); });
  windows::registerFactory("frmImportaMagazzinoFat", [](QWidget* o) { return new TfrmImportaMagazzinoFat(o); });
  windows::registerFactory("frmLogo", [](QWidget* o) { return new TfrmLogo(o); });
  windows::registerFactory("frmDatiFattura", [](QWidget* o) { return new TfrmDatiFattura(o); });

  // Stand-ins for the invoice windows not built yet; each goes when its window registers above.
  const std::pair<QString, QString> anno{QStringLiteral("lblAnno"), QStringLiteral("ANNO")};
  // Each pair is a label name with its text: lblAnno carries ANNO, lblMemory carries empty text.
  // Each is passed as a one-element list.
  const std::pair<QString, QString> memory{QStringLiteral("lblMemory"), QString()};
  windows::registerStandIn("frmSospeseFat", QStringLiteral(" Riepilogo fatture non saldate"));
  // The search window gets lblMemory; the monthly and quarterly summaries get lblAnno; the others
  // get no label.
  windows::registerStandIn("frmTrovaFatture", QStringLiteral(" Trova fatture in archivio"), {memory});
  windows::registerStandIn("frmRiepAnnuale", QStringLiteral(" Corvalis - Riepilogo annuale fatture proforma emesse"));
  windows::registerStandIn("frmRiepMensile", QStringLiteral(" Corvalis - Riepilogo mensile fatture proforma emesse"), {anno});
  windows::registerStandIn("frmRiepTrimestrale", QStringLiteral(" Corvalis - Riepilogo trimestrale fatture proforma emesse"), {anno});
}

}  // namespace startup
