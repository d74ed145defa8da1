#pragma once
#include "common/listform.h"

// The unpaid invoices of the editor's year file, opened by the invoice editor.
class TfrmSospeseFat : public FilteredListForm {
  Q_OBJECT
 public:
  explicit TfrmSospeseFat(QWidget* owner);
};
