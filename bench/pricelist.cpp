// The price-list windows over a generated archive of 100,000 services (one in ten not available).
// Usage: QT_QPA_PLATFORM=offscreen bench_pricelist [records] [runs]
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include "benchsupport.h"
#include "core/layouts/service.h"
#include "core/record.h"
#include "pricelist/explistino.h"
#include "pricelist/nonerogabili.h"
#include "pricelist/trovalistino.h"

namespace {

// Services added over the years in no order: codes of a few shapes and lengths ("SRV00412",
// "F24-7", "730/2025", "CAF12"), now and then one typed otherwise (lower case, blanks, a dash).
QString code(bench::Office& office) {
  // k is drawn before the shape, so each call makes the same number of draws for k whichever shape
  // is used. k lies between 0 and 99999. Example with k = 412: shape 0 pads it to five digits,
  // giving "SRV00412"; shape 1 gives "F24-412"; shape 3 keeps k % 1000, giving "CAF412". Shape 2
  // ignores k and draws a year from 2021 to 2027, giving for example "730/2024".
  const int k = office.below(100000);
  switch (office.below(4)) {
    case 0: return QStringLiteral("SRV%1").arg(k, 5, 10, QLatin1Char('0'));
    case 1: return QStringLiteral("F24-%1").arg(k);
    case 2: return QStringLiteral("730/%1").arg(2021 + office.below(7));
    default: return QStringLiteral("CAF%1").arg(k % 1000);
  }
}

// Writes n records of the service layout back to back, as returned by Record::bytes(). If the file
// cannot be opened, it returns without writing anything. The single Record is cleared on each
// pass, so the optional fields Supplementi and Note, when not drawn, do not carry over from the
// previous service.
void writeArchive(const QString& path, int n) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return;
  bench::Office office;
  Record r(service::layout());
  for (int i = 0; i < n; ++i) {
    r.clear();
    // odd is drawn once per record, and the same value steers the code, the description, the type
    // and the note of that service.
    const bool odd = office.odd();
    QString c = code(office);
    // An odd code is a prefix, then the code in lower case, then a suffix: for example "ZZ " +
    // "srv00412" + " bis". Because both pick lists contain an empty string, some odd codes differ
    // only by their case.
    if (odd) c = office.pick({"  ", "a-", "ZZ ", "Ä", "", "\u20ac"}) + c.toLower() + office.pick({"", " bis", "-", "\u00e8"});
    const QString type = office.pick({"Assistenza fiscale", "Consulenza del lavoro", "Pratiche CAF", "Successioni",
                                      "Contabilit\u00e0 semplificata", "Paghe", "Contenzioso tributario", "Patronato",
                                      "ISEE", "Visure"});
    const QString description = office.pick({"Dichiarazione", "Modello 730 congiunto con familiari a carico", "Visura",
                                             "Busta paga colf e badanti", "Ricorso"});
    r.setText(service::Codice, c);
    // The description of an odd record goes through office.oddly with 55, and the type of half the
    // odd records with 50, so those fields differ from the plain list values.
    r.setText(service::Descrizione, odd ? office.oddly(description, 55) : description);
    r.setText(service::Prezzo, office.amount());
    r.setText(service::Tipologia, odd && office.chance(0.5) ? office.oddly(type, 50) : type);
    // About three services in ten get a surcharge line, with an amount from 0 to 49.
    if (office.chance(0.3)) r.setText(service::Supplementi, QStringLiteral("Supplemento urgenza %1 euro").arg(office.below(50)));
    r.setText(service::TempiRichiesti, office.pick({"un mese", "una settimana", "subito", ""}));
    r.setText(service::PeriodoErogazione, office.pick({"tutto l'anno", "aprile - luglio", "entro il 16 del mese"}));
    r.setText(service::Documentazione, QStringLiteral("Documento d'identit\u00e0, codice fiscale"));
    r.setText(service::Responsabile, office.surname());
    if (office.chance(0.3)) r.setText(service::Note, odd ? office.oddly(QStringLiteral("Nota"), 250) : QStringLiteral("Listino %1").arg(2021 + office.below(7)));
    // About one service in ten is flagged Si, which gives the share of unavailable services named
    // in the header.
    r.setText(service::NonErogabile, office.chance(0.1) ? flag::Si : flag::No);
    f.write(r.bytes());
  }
}

}  // namespace

int main(int argc, char** argv) {
  // The archive is written by writeArchive under service::kFileName, and bench::main runs the
  // steps below against it.
  bench::Plan plan{service::kFileName, &writeArchive, {}};
  plan.steps = {
      {"search, type \"fiscale\"", bench::timesRead(3), {},
       [](bench::Probe& p) {
         auto* w = new TfrmTrovaListino(nullptr);
         // The pair puts "fiscale" into the search criterion at index 3, which is the type named
         // in the step's title; the other criteria stay blank.
         bench::click(p, w, w->btnCerca, {{3, QStringLiteral("fiscale")}});
       }},
      {"search, no criterion (all lines, sorted)", bench::timesRead(3), {}, [](bench::Probe& p) {
         auto* w = new TfrmTrovaListino(nullptr);
         // With no criterion pairs the search covers every line, which the step's title describes
         // as sorted.
         bench::click(p, w, w->btnCerca);
       }},
      {"unavailable services", bench::timesRead(3), {},
       [](bench::Probe& p) { bench::open(p, [] { return new TfrmNonErogabili(nullptr); }); }},
      {"export grid", bench::timesRead(3), {},
       [](bench::Probe& p) { bench::open(p, [] { return new TfrmExpListino(nullptr); }); }},
      {"export file written from the grid", bench::under(1000), {},
       [](bench::Probe& p) { bench::exportFile(p, new TfrmExpListino(nullptr)); }},
  };
  return bench::main(argc, argv, plan);
}
