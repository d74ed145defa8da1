#pragma once
#include "common/listform.h"

// The services marked as not available, opened by the price-list editor.
class TfrmNonErogabili : public FilteredListForm {
  Q_OBJECT
 public:
  explicit TfrmNonErogabili(QWidget* owner);
};
