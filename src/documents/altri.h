#pragma once
#include "common/forms.h"

class TfrmAltri : public AppWindow {
  Q_OBJECT
 public:
  TfrmAltri();
};

// The list of documents to complete reads its archive when the program starts, so the archive
// exists from the first start on.
void documentsAtStartup();
