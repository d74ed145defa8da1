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
#include "core/layouts/client.h"
#include "core/record.h"

namespace {

// One client in three with a pending issue.
void writeArchive(const QString& path, int n) {
  static const char* surnames[] = {"Rossi", "Bianchi", "Verdi", "Esposito", "Romano", "Colombo", "Ricci", "Marino"};
  static const char* towns[] = {"Roma", "Milano", "Napoli", "Torino", "Bologna", "Firenze", "Bari", "Citt\u00e0 di Castello"};
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return;
  Record r(client::layout());
  for (int i = 0; i < n; ++i) {
    r.clear();
    r.setText(QStringLiteral("Nome"), QStringLiteral("%1 Cliente %2").arg(QLatin1String(surnames[i % 8])).arg(i));
    r.setText(QStringLiteral("Localita"), QString::fromUtf8(towns[(i / 8) % 8]));
    r.setText(QStringLiteral("Sesso"), i % 2 ? QStringLiteral("M") : QStringLiteral("F"));
    r.setText(QStringLiteral("Note"), QStringLiteral("Nota numero %1 con qualche parola in pi\u00f9").arg(i));
    if (i % 3 == 0) r.setText(QStringLiteral("Questioni"), QStringLiteral("Documenti da sollecitare, pratica %1").arg(i));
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
         bench::click(p, w, w->btnCerca, {{0, QStringLiteral("rossi ")}});
       }},
      {"search, name \"cliente 9\" and town \"roma\"", bench::timesRead(3), {},
       [](bench::Probe& p) {
         auto* w = new TfrmTrovaAnagrafica(nullptr);
         bench::click(p, w, w->btnCerca, {{0, QStringLiteral("cliente 9")}, {1, QStringLiteral("roma")}});
       }},
      {"pending issues list", bench::timesRead(3), {},
       [](bench::Probe& p) { bench::open(p, [] { return new TfrmQuestioni(nullptr); }); }},
      {"export grid", bench::timesRead(3), {},
       [](bench::Probe& p) { bench::open(p, [] { return new TfrmExpAnagrafica(nullptr); }); }},
      // The whole list on screen, its last line chosen; the command is the double click.
      {"hand-back of the last line into the editor", bench::under(100), {},
       [](bench::Probe& p) {
         auto* editor = new TfrmAnagrafica;
         globals::add(editor);
         editor->show();
         editor->grab();
         auto* w = new TfrmTrovaAnagrafica(editor);
         w->lblMemory->setText(QStringLiteral("anagrafica"));
         w->show();
         w->btnCerca->click();
         w->lstRecords->setCurrentIndex(w->model()->index(w->model()->rowCount() - 1, 0));
         w->grab();
         p.command();
         w->HandBackSelection();
         p.painted(editor, editor->lblPosizione->text().toLongLong());  // the record loaded
       }},
  };
  return bench::main(argc, argv, plan);
}
