// A client search over a generated archive of 100,000 records, as a user would run it.
// Usage: QT_QPA_PLATFORM=offscreen bench_search [records]
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <cstdio>

#include "clients/trovaanagrafica.h"
#include "core/layouts/client.h"
#include "core/programfolder.h"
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

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int n = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100000;
  QTemporaryDir dir;
  programfolder::setPathForTesting(dir.path());
  msg::setHandler([](msg::Kind, const QString&) { return true; });
  writeArchive(programfolder::file(client::kFileName), n);
  std::printf("archive: %d records, %lld bytes\n", n, QFile(programfolder::file(client::kFileName)).size());
  int listed = 0;
  double ms = searchOnce({}, &listed);
  std::printf("no criterion: %d lines listed in %.0f ms\n", listed, ms);
  ms = searchOnce({{0, QStringLiteral("rossi ")}}, &listed);
  std::printf("name \"rossi \": %d lines listed in %.0f ms\n", listed, ms);
  ms = searchOnce({{0, QStringLiteral("cliente 9")}, {1, QStringLiteral("roma")}}, &listed);
  std::printf("name \"cliente 9\" and town \"roma\": %d lines listed in %.0f ms\n", listed, ms);
  return 0;
}
