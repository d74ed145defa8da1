#pragma once
#include "common/searchform.h"

// The client search, opened by the client registry editor with the tag "anagrafica".
class TfrmTrovaAnagrafica : public SearchForm {
  Q_OBJECT
 public:
  explicit TfrmTrovaAnagrafica(QWidget* owner);
};
