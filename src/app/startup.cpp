#include "app/startup.h"

#include <QLocale>
#include <QWidget>
#include <memory>
#include <vector>

#include "app/avvio.h"
#include "app/factories.h"
#include "app/password.h"
#include "appointments/agenda.h"
#include "appointments/menuriepcosti.h"
#include "appointments/scadenze.h"
#include "clients/anagrafica.h"
#include "common/forms.h"
#include "core/archive.h"
#include "declarations/certificazioni.h"
#include "documents/altri.h"
#include "invoice_output/statistiche.h"
#include "invoices/fatture.h"
#include "invoices/menufatture.h"
#include "practices/pratica.h"
#include "pricelist/listino.h"

namespace startup {
namespace {

std::vector<std::unique_ptr<QWidget>>& windows() {
  static std::vector<std::unique_ptr<QWidget>> w;
  return w;
}

template <typename T>
void create() {
  auto w = std::make_unique<T>();
  globals::add(w.get());
  windows().push_back(std::move(w));
}

}  // namespace

void createWindows() {
  // Dates and amounts are written by our own routines; the locale only names months and days in
  // the calendars.
  QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
  registerWindowFactories();
  create<TfrmPassword>();
  create<TfrmCambiaPassword>();
  create<TfrmAvvio>();
  create<TfrmAnagrafica>();
  create<TfrmCertificazioni>();
  create<TfrmPratica>();
  create<TfrmAltri>();
  create<TfrmAgenda>();
  create<TfrmArchivio_Scadenze>();
  create<TfrmMenuRiepCosti>();
  create<TfrmListino_Prezzi>();
  create<TfrmMenuFatture>();
  create<TfrmFatture>();
  create<TfrmStatistiche>();
  documentsAtStartup();
}

void showPasswordWindow() {
  if (QWidget* w = globals::get(QStringLiteral("frmPassword"))) w->show();
}

void destroyWindows() {
  globals::clear();
  // Reverse order: later windows may hold pointers to earlier ones.
  while (!windows().empty()) windows().pop_back();
}

}  // namespace startup
