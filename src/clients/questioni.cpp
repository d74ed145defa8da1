#include "clients/questioni.h"

#include "common/clientpicker.h"
#include "core/layouts/client.h"

namespace {

int questioni() {
  static const int field = client::layout().indexOf(u"Questioni");
  return field;
}

// The client line with the pending issues, whole, in place of the note.
void pendingIssuesLine(const Record& rec, text::CodePageLine& out) {
  clientlist::appendColumns(out, rec);
  out.append("  ");
  rec.appendText(out, questioni());
}

bool hasPendingIssues(const Record& rec) { return !rec.trimmedBytes(questioni()).isEmpty(); }

FilteredListForm::Params params() {
  RecordList list = clientlist::archive();
  list.withLine(&pendingIssuesLine, clientlist::columnFields() << questioni())
      .printed(QStringLiteral("Riepilogo questioni in sospeso"))
      .handingTo(QStringLiteral("frmAnagrafica"));
  return {"frmQuestioni", QStringLiteral(" Riepilogo questioni in sospeso"), QStringLiteral("QUESTIONI IN SOSPESO"),
          std::move(list), &hasPendingIssues};
}
}  // namespace

TfrmQuestioni::TfrmQuestioni(QWidget* owner) : FilteredListForm(owner, params()) {}
