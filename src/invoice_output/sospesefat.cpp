#include "invoice_output/sospesefat.h"

#include "invoice_output/invoicelist.h"

namespace {
FilteredListForm::Params params() {
  return {"frmSospeseFat", QStringLiteral(" Riepilogo fatture non saldate"), QStringLiteral("FATTURE NON SALDATE"),
          invoicelist::archive(QStringLiteral("Riepilogo fatture non saldate")),
          // Only the exact stored "No": "Sì", "no" or an empty flag keep an invoice off.
          [](const Record& rec) { return rec.text(invoicelist::fields().saldata) == flag::No; }};
}
}  // namespace

TfrmSospeseFat::TfrmSospeseFat(QWidget* owner) : FilteredListForm(owner, params()) {}
