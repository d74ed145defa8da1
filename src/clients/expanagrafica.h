#pragma once
#include "common/exportform.h"

// The client archive's export to Anagrafica.xls.
class TfrmExpAnagrafica : public ExportForm {
  Q_OBJECT
 public:
  explicit TfrmExpAnagrafica(QWidget* owner);
};
