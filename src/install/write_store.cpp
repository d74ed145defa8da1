// Writes a new installation's password store holding the scrambled first-access password.
#include <cstdio>

#include "core/inifile.h"
#include "core/passwordstore.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <path of unins000.dll>\n", argv[0]);
    return 2;
  }
  const QString path = QString::fromLocal8Bit(argv[1]);
  const QString first = QStringLiteral("permessolibero");
  return IniFile::write(path, QStringLiteral("Accesso"), QStringLiteral("Valore"), passwordstore::scrambledValue(first)) ? 0 : 1;
}
