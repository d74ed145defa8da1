/*
 * Builds the list of documents to complete: the documents archive with its shared list line and
 * hand-back into frmAltri, keeping only records whose DaCompletare is exactly flag::Si, and
 * reading the archive as soon as the window is created.
 */
#include "documents/dacompletare.h"

#include "documents/documentlist.h"

namespace {
FilteredListForm::Params params() {
  FilteredListForm::Params p{"frmDaCompletare", QStringLiteral(" Riepilogo documenti da completare"),
                             QStringLiteral("DOCUMENTI DA COMPLETARE"),
                             documentlist::archive(QStringLiteral("Riepilogo documenti da completare")),
                             // Only the exact stored "Sì"; any other text keeps a document off.
                             [](const Record& rec) { return rec.text(u"DaCompletare") == flag::Si; }};
  p.fillWhenCreated = true;
  return p;
}
}  // namespace

TfrmDaCompletare::TfrmDaCompletare(QWidget* owner) : FilteredListForm(owner, params()) {}
