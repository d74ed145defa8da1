#pragma once
#include "common/searchform.h"

// The invoice search over the editor's year file, opened by the invoice editor with the tag "fatture".
class TfrmTrovaFatture : public SearchForm {
  Q_OBJECT
 public:
  explicit TfrmTrovaFatture(QWidget* owner);
};
