#include "app/startup.h"

#include <QLocale>
#include <QTimer>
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
#include "common/ui.h"
#include "core/archive.h"
#include "core/clock.h"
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
QWidget* create() {
  auto w = std::make_unique<T>();
  QWidget* made = w.get();
  windows().push_back(std::move(w));
  return made;
}

// Created when first looked up (shown, or asked for by another window), then kept for the run.
template <typename T>
void onDemand(const char* name) {
  globals::addMaker(QLatin1String(name), &create<T>);
}

}  // namespace

void createWindows() {
  // Dates and amounts are written by our own routines; the locale only names months and days in
  // the calendars.
  QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
  registerWindowFactories();
  globals::add(create<TfrmPassword>());
  onDemand<TfrmCambiaPassword>("frmCambiaPassword");
  onDemand<TfrmAvvio>("frmAvvio");
  onDemand<TfrmAnagrafica>("frmAnagrafica");
  onDemand<TfrmCertificazioni>("frmCertificazioni");
  onDemand<TfrmPratica>("frmPratica");
  onDemand<TfrmAltri>("frmAltri");
  // The agenda's calendar opens on the day the program started, whenever the agenda is first shown.
  globals::addMaker(QStringLiteral("frmAgenda"), [started = appclock::today()] {
    auto* agenda = static_cast<TfrmAgenda*>(create<TfrmAgenda>());
    agenda->calAppuntamenti->setSelectedDate(started);
    return static_cast<QWidget*>(agenda);
  });
  onDemand<TfrmArchivio_Scadenze>("frmArchivio_Scadenze");
  onDemand<TfrmMenuRiepCosti>("frmMenuRiepCosti");
  onDemand<TfrmListino_Prezzi>("frmListino_Prezzi");
  onDemand<TfrmMenuFatture>("frmMenuFatture");
  onDemand<TfrmFatture>("frmFatture");
  onDemand<TfrmStatistiche>("frmStatistiche");
  documentsAtStartup();
}

void showPasswordWindow() {
  if (QWidget* w = globals::get(QStringLiteral("frmPassword"))) w->show();
  // Once the window is painted, while the user types the password.
  QTimer::singleShot(250, [] { ui::drawListPieces(); });
}

void destroyWindows() {
  globals::clear();
  // Reverse order of creation: later windows may hold pointers to earlier ones.
  while (!windows().empty()) windows().pop_back();
}

}  // namespace startup
