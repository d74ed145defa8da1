#pragma once
// The practices export: every practice in a grid and in Pratiche.xls.
#include "common/exportform.h"

class TfrmExpPratiche : public ExportForm {
  Q_OBJECT
 public:
  explicit TfrmExpPratiche(QWidget* owner);

  // The 20 columns after "N."; the urgent mark, the documents and the attachments stay out.
  static const QList<xlsexport::ExportColumn>& columns();
};
