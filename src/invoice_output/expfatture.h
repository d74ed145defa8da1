#pragma once
#include "common/exportform.h"

// The year's invoices, from the file open in the invoice editor, exported to Fatture.xls.
class TfrmExpFatture : public ExportForm {
  Q_OBJECT
 public:
  explicit TfrmExpFatture(QWidget* owner);

  static QList<xlsexport::ExportColumn> columns();
};
