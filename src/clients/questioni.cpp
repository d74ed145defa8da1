/*
 * Builds the list of clients with pending issues. Each record of the client archive list is shown
 * as the usual columns followed by the Questioni field, and the list keeps only records whose
 * Questioni text is not blank once trimmed.
 */
#include "clients/questioni.h"

#include "common/clientpicker.h"
#include "core/layouts/client.h"

namespace {

// The client line with the pending issues, whole, in place of the note.
constexpr auto kLine = clientlist::columnsThen("  ", client::kLayout.indexOf("Questioni"));
// kLine ends with the Questioni column, so its last entry gives the field index that the filter
// reads.
constexpr int kQuestioni = kLine.back().field;

void pendingIssuesLine(const Record& rec, text::CodePageLine& out) { appendColumns(rec, out, kLine); }

bool hasPendingIssues(const Record& rec) { return !rec.trimmedBytes(kQuestioni).isEmpty(); }

FilteredListForm::Params params() {
  RecordList list = clientlist::archive();
  list.withLine(&pendingIssuesLine, kLine)
      .printed(QStringLiteral("Riepilogo questioni in sospeso"))
      .handingTo(QStringLiteral("frmAnagrafica"));
  return {"frmQuestioni", QStringLiteral(" Riepilogo questioni in sospeso"), QStringLiteral("QUESTIONI IN SOSPESO"),
          std::move(list), &hasPendingIssues};
}
}  // namespace

TfrmQuestioni::TfrmQuestioni(QWidget* owner) : FilteredListForm(owner, params()) {}
