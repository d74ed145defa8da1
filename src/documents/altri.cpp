#include "documents/altri.h"

TfrmAltri::TfrmAltri() : AppWindow("frmAltri", QStringLiteral(" Corvalis - Archivio Documenti"), QSize(1000, 700)) {}

#include "core/archive.h"

void documentsAtStartup() {
  ArchiveFile f;
  f.open(QStringLiteral("Archivio_Documenti.pro"), 3991);
}
