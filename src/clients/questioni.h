#pragma once
#include "common/listform.h"

// The clients with pending issues, opened by the client registry editor.
class TfrmQuestioni : public FilteredListForm {
  Q_OBJECT
 public:
  explicit TfrmQuestioni(QWidget* owner);
};
