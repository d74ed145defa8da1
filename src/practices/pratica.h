#pragma once
#include "common/forms.h"

class TfrmPratica : public AppWindow {
  Q_OBJECT
 public:
  TfrmPratica();
};
