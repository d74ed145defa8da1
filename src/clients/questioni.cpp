#include "clients/questioni.h"

#include "common/clientpicker.h"
#include "core/text.h"

namespace {
// The client line with the pending issues, whole, in place of the note.
QString pendingIssuesLine(const Record& rec) { return clientlist::lineStart(rec) + QStringLiteral("  ") + rec.text(u"Questioni"); }

FilteredListForm::Params params() {
  RecordList list = clientlist::archive();
  list.withLine(&pendingIssuesLine)
      .printed(QStringLiteral("Riepilogo questioni in sospeso"))
      .handingTo(QStringLiteral("frmAnagrafica"));
  return {"frmQuestioni", QStringLiteral(" Riepilogo questioni in sospeso"), QStringLiteral("QUESTIONI IN SOSPESO"),
          std::move(list), [](const Record& rec) { return !rec.text(u"Questioni").isEmpty(); }};
}
}  // namespace

TfrmQuestioni::TfrmQuestioni(QWidget* owner) : FilteredListForm(owner, params()) {}
