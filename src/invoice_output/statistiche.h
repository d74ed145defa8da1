#pragma once
#include "common/forms.h"

class TfrmStatistiche : public AppWindow {
  Q_OBJECT
 public:
  TfrmStatistiche();
};
