#pragma once
#include "common/searchform.h"

// The service search, opened by the price-list editor with the tag "listino_prezzi".
class TfrmTrovaListino : public SearchForm {
  Q_OBJECT
 public:
  explicit TfrmTrovaListino(QWidget* owner);
};
