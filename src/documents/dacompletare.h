#pragma once
#include "common/listform.h"

// The documents still to complete, opened by the documents editor. Unlike the other lists it reads
// the archive when it is created.
class TfrmDaCompletare : public FilteredListForm {
  Q_OBJECT
 public:
  explicit TfrmDaCompletare(QWidget* owner);
};
