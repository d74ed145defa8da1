#pragma once
#include "common/forms.h"

class TfrmCertificazioni : public AppWindow {
  Q_OBJECT
 public:
  TfrmCertificazioni();
};
