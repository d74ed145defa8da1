// The client search, the pending-issues list and the client export over a generated archive of
// 100,000 clients, and the hand-back of the last line of the whole list into the editor.
// Usage: QT_QPA_PLATFORM=offscreen bench_search [records] [runs]
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

#include "benchsupport.h"
#include "clients/anagrafica.h"
#include "clients/expanagrafica.h"
#include "clients/questioni.h"
#include "clients/trovaanagrafica.h"
#include "common/forms.h"
#include "core/clock.h"
#include "core/layouts/client.h"
#include "core/record.h"

namespace {

// Clients entered over the years in no order, one in three with a pending issue.
void writeArchive(const QString& path, int n) {
  // Same pattern as the other generated archives: n client records are written back to back, and
  // nothing is written if the file cannot be opened. The Record is cleared on each pass, so an
  // optional Note or Questioni value left undrawn does not leak from the previous client.
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return;
  bench::Office office;
  Record r(client::layout());
  for (int i = 0; i < n; ++i) {
    r.clear();
    const bool odd = office.odd();
    const QString name = office.client();
    // Only half of the odd records get an altered name, with 250 passed to office.oddly; the other
    // odd records keep the drawn name.
    r.setText(QStringLiteral("Nome"), odd && office.chance(0.5) ? office.oddly(name, 250) : name);
    r.setText(QStringLiteral("Indirizzo"), office.pick({"Via Roma", "Piazza Garibaldi", "Corso Vittorio Emanuele II", "Via dei Mille"}));
    r.setText(QStringLiteral("Num"), QString::number(office.below(200) + 1));
    // Half of the odd records get an altered "Roma" as their town, so searches on "roma" meet
    // irregular spellings as well as plain ones.
    r.setText(QStringLiteral("Localita"), odd && office.chance(0.5) ? office.oddly(QStringLiteral("Roma"), 120) : office.town());
    // The year runs from 1930 to 2009, and 0 to 364 days are then added to 1 January. Example:
    // below(80) = 45 and below(365) = 100 give 1 January 1975 plus 100 days, which is 11 April
    // 1975.
    r.setText(QStringLiteral("DataNasc"), datetext::date(QDate(1930 + office.below(80), 1, 1).addDays(office.below(365))));
    r.setText(QStringLiteral("Sesso"), office.chance(0.5) ? QStringLiteral("M") : QStringLiteral("F"));
    if (office.chance(0.6)) r.setText(QStringLiteral("Note"), odd ? office.oddly(QStringLiteral("Cliente dal"), 250) : QStringLiteral("Cliente dal %1").arg(2021 + office.below(7)));
    // About one client in three gets a pending issue. These are the records that the
    // pending-issues step lists.
    if (office.chance(1.0 / 3))
      r.setText(QStringLiteral("Questioni"), odd ? office.oddly(QStringLiteral("Documenti da sollecitare"), 250)
                                                 : office.pick({"Documenti da sollecitare", "Saldo in sospeso", "Richiamare per il 730",
                                                                "Manca la firma del modulo di delega all'intermediario"}));
    f.write(r.bytes());
  }
}

}  // namespace

int main(int argc, char** argv) {
  bench::Plan plan{client::kFileName, &writeArchive, {}};
  plan.steps = {
      {"search, no criterion", bench::timesRead(3), {},
       [](bench::Probe& p) {
         auto* w = new TfrmTrovaAnagrafica(nullptr);
         bench::click(p, w, w->btnCerca);
       }},
      {"search, name \"rossi \"", bench::timesRead(3), {},
       [](bench::Probe& p) {
         auto* w = new TfrmTrovaAnagrafica(nullptr);
         // The trailing blank in "rossi " is kept exactly as a user might type it, so the search
         // is measured on that exact text.
         bench::click(p, w, w->btnCerca, {{0, QStringLiteral("rossi ")}});
       }},
      {"search, name \"maria\" and town \"roma\"", bench::timesRead(3), {},
       [](bench::Probe& p) {
         auto* w = new TfrmTrovaAnagrafica(nullptr);
         // Criterion 0 takes the name and criterion 1 takes the town, and both are set in the same
         // search.
         bench::click(p, w, w->btnCerca, {{0, QStringLiteral("maria")}, {1, QStringLiteral("roma")}});
       }},
      {"pending issues list", bench::timesRead(3), {},
       [](bench::Probe& p) { bench::open(p, [] { return new TfrmQuestioni(nullptr); }); }},
      {"export grid", bench::timesRead(3), {},
       [](bench::Probe& p) { bench::open(p, [] { return new TfrmExpAnagrafica(nullptr); }); }},
      // The whole list on screen, its last line chosen; the command is the double click.
      {"hand-back of the last line into the editor", bench::under(100), {},
       [](bench::Probe& p) {
         // The editor is registered with globals::add and put on screen before the search window
         // is created as its child. lblMemory is set to "anagrafica" before the search runs, so
         // the hand-back has an open editor to load into.
         auto* editor = new TfrmAnagrafica;
         globals::add(editor);
         bench::onScreen(editor);
         auto* w = new TfrmTrovaAnagrafica(editor);
         w->lblMemory->setText(QStringLiteral("anagrafica"));
         w->show();
         w->btnCerca->click();
         // Selects the last row, at rowCount() - 1. If the search found nothing, that index is -1
         // and the model returns an invalid index.
         w->lstRecords->setCurrentIndex(w->model()->index(w->model()->rowCount() - 1, 0));
         // The window is settled before p.command(), so drawing the full list is not part of the
         // measured hand-back.
         bench::settle(w);
         p.command();
         w->HandBackSelection();
         // The count reported is the editor's position label read as a number. Text that is not
         // numeric gives 0, because toLongLong returns 0 on failure.
         p.painted(editor, editor->lblPosizione->text().toLongLong());  // the record loaded
       }},
  };
  // bench::main reads the record count and the number of runs from the arguments, as the usage
  // line shows.
  return bench::main(argc, argv, plan);
}
