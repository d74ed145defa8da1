#pragma once
#include "common/exportform.h"

// The appointments export to Riepilogo_Appuntamenti.xls, opened by the appointments editor.
class TfrmExpScadenzario : public ExportForm {
  Q_OBJECT
 public:
  explicit TfrmExpScadenzario(QWidget* owner);
};

namespace appointmentexport {
// The 13 columns after the grid's "N."; the notice days and the separate hour and minute are not
// exported.
const QList<xlsexport::ExportColumn>& columns();
}  // namespace appointmentexport
