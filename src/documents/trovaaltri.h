#pragma once
#include "common/searchform.h"

// The document search, opened by the documents editor with the tag "altri".
class TfrmTrovaAltri : public SearchForm {
  Q_OBJECT
 public:
  explicit TfrmTrovaAltri(QWidget* owner);
};
