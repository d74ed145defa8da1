#include "app/factories.h"

#include "common/windowfactory.h"
#include "invoice_output/expfatture.h"
#include "invoice_output/riepfatture.h"
#include "invoice_output/sospesefat.h"
#include "invoice_output/stampafat.h"
#include "invoice_output/trovafatture.h"
#include "invoices/datifattura.h"
#include "invoices/importamagazzinofat.h"
#include "invoices/logo.h"

namespace startup {

// One line per window: windows::registerFactory("frmName", [](QWidget* o) { return new TfrmName(o); });
void registerWindowFactories() {
  windows::registerFactory("frmStampaFat", [](QWidget* o) { return new TfrmStampaFat(o); });
  windows::registerFactory("frmAnteprimaFat", [](QWidget* o) { return new TfrmAnteprimaFat(o); });
  windows::registerFactory("frmCrea_PDF_Fat", [](QWidget* o) { return new TfrmCrea_PDF_Fat(o); });
  windows::registerFactory("frmExpFatture", [](QWidget* o) { return new TfrmExpFatture(o); });
  windows::registerFactory("frmImportaMagazzinoFat", [](QWidget* o) { return new TfrmImportaMagazzinoFat(o); });
  windows::registerFactory("frmLogo", [](QWidget* o) { return new TfrmLogo(o); });
  windows::registerFactory("frmDatiFattura", [](QWidget* o) { return new TfrmDatiFattura(o); });
  windows::registerFactory("frmSospeseFat", [](QWidget* o) { return new TfrmSospeseFat(o); });
  windows::registerFactory("frmTrovaFatture", [](QWidget* o) { return new TfrmTrovaFatture(o); });
  windows::registerFactory("frmRiepAnnuale", [](QWidget* o) { return new TfrmRiepAnnuale(o); });
  windows::registerFactory("frmRiepMensile", [](QWidget* o) { return new TfrmRiepMensile(o); });
  windows::registerFactory("frmRiepTrimestrale", [](QWidget* o) { return new TfrmRiepTrimestrale(o); });
}

}  // namespace startup
