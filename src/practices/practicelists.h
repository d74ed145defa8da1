#pragma once
// The windows that list practices from Pratiche.pro and load the chosen one into the practices
// editor: the practice search and the urgent list.
#include "common/listform.h"
#include "common/searchform.h"

namespace practicelist {
// PracticeListLine: subject, protocol, opening date, client, contact and state in their columns.
// The list fill and the hand-back build it alike.
void line(const Record& rec, text::CodePageLine& out);
// Pratiche.pro with that line, sorted, handed back into frmPratica.
RecordList archive(const QString& printTitle);
}  // namespace practicelist

class TfrmTrovaPratica : public SearchForm {
  Q_OBJECT
 public:
  explicit TfrmTrovaPratica(QWidget* owner);
};

class TfrmUrgenti : public FilteredListForm {
  Q_OBJECT
 public:
  explicit TfrmUrgenti(QWidget* owner);
};
