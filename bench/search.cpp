// A client search over a generated archive of 100,000 records, as a user would run it, beside a
// raw read of the same file, and the hand-back of the last line of the whole list.
// Usage: QT_QPA_PLATFORM=offscreen bench_search [records]
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <cstdio>

#include "clients/anagrafica.h"
#include "clients/trovaanagrafica.h"
#include "core/archive.h"
#include "core/layouts/client.h"
#include "core/programfolder.h"
#include "common/forms.h"
#include "common/ui.h"
#include "core/record.h"
#include "platform/messages.h"

namespace {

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
    f.write(r.bytes());
  }
}

double searchOnce(const QList<QPair<int, QString>>& typed, int* listed) {
  TfrmTrovaAnagrafica w(nullptr);
  for (const auto& [i, t] : typed) w.criteria.at(i)->setText(t);
  QElapsedTimer t;
  t.start();
  w.MultiFilterSearch();
  const double ms = double(t.nsecsElapsed()) / 1e6;
  *listed = w.model()->rowCount();
  return ms;
}

// Every record of the archive read as the lists read it, and nothing else done with it.
double rawRead(int* records) {
  QElapsedTimer t;
  t.start();
  ArchiveFile f;
  QByteArray bytes;
  *records = 0;
  if (f.open(client::kFileName, client::layout().size()))
    for (int i = 1, n = f.count(); i <= n && f.read(i, bytes); ++i) ++*records;
  return double(t.nsecsElapsed()) / 1e6;
}

// The whole archive listed, then the last line handed back into the editor.
double handBackLast(int* position) {
  TfrmTrovaAnagrafica w(nullptr);
  w.lblMemory->setText(QStringLiteral("anagrafica"));
  w.MultiFilterSearch();
  w.lstRecords->setCurrentIndex(w.model()->index(w.model()->rowCount() - 1));
  QElapsedTimer t;
  t.start();
  w.HandBackSelection();
  const double ms = double(t.nsecsElapsed()) / 1e6;
  *position = ui::textOf(globals::get(QStringLiteral("frmAnagrafica"))->findChild<QWidget*>(QStringLiteral("lblPosizione"))).toInt();
  return ms;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int n = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100000;
  QTemporaryDir dir;
  programfolder::setPathForTesting(dir.path());
  msg::setHandler([](msg::Kind, const QString&) { return true; });
  writeArchive(programfolder::file(client::kFileName), n);
  std::printf("archive: %d records, %lld bytes\n", n, QFile(programfolder::file(client::kFileName)).size());
  TfrmAnagrafica editor;  // the hand-back's target
  globals::add(&editor);
  int records = 0;
  rawRead(&records);  // once to settle the file in the cache, as the searches below find it
  const double raw = rawRead(&records);
  std::printf("raw read: %d records in %.0f ms\n", records, raw);
  int listed = 0;
  double ms = searchOnce({}, &listed);
  std::printf("no criterion: %d lines listed in %.0f ms (%.2f x the raw read)\n", listed, ms, ms / raw);
  ms = searchOnce({{0, QStringLiteral("rossi ")}}, &listed);
  std::printf("name \"rossi \": %d lines listed in %.0f ms (%.2f x the raw read)\n", listed, ms, ms / raw);
  ms = searchOnce({{0, QStringLiteral("cliente 9")}, {1, QStringLiteral("roma")}}, &listed);
  std::printf("name \"cliente 9\" and town \"roma\": %d lines listed in %.0f ms (%.2f x the raw read)\n", listed, ms,
              ms / raw);
  int position = 0;
  ms = handBackLast(&position);
  std::printf("hand-back of the last of %d lines: record %d loaded in %.1f ms\n", n, position, ms);
  globals::clear();
  return 0;
}
