#include "documents/altri.h"

TfrmAltri::TfrmAltri() : AppWindow("frmAltri", QStringLiteral(" Corvalis - Archivio Documenti"), QSize(1000, 700)) {}

#include "core/archive.h"
#include "core/layouts/document.h"

void documentsAtStartup() {
  ArchiveFile f;
  f.open(document::kFileName, document::kLayout.size());
}
