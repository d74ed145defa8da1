// Writes the manual Guida.pdf into the program folder at build time.
#include <QGuiApplication>
#include <QTextStream>

#include "app/manualbook.h"
#include "common/helpmanual.h"

int main(int argc, char** argv) {
  // No display is needed to lay out text.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 2) {
    QTextStream(stderr) << "usage: corvalis_make_manual <Guida.pdf>\n";
    return 2;
  }
  if (!helpmanual::writePdf(args.at(1), manualbook::pages())) {
    QTextStream(stderr) << "cannot write " << args.at(1) << "\n";
    return 1;
  }
  return 0;
}
