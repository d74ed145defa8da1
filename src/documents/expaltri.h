#pragma once
#include "common/exportform.h"

// The documents export to Altri_Documenti.xls, opened by the documents editor.
class TfrmExpAltri : public ExportForm {
  Q_OBJECT
 public:
  explicit TfrmExpAltri(QWidget* owner);
};

namespace documentexport {
// The 22 columns after the grid's "N.", one record field each; the flag as stored.
const QList<xlsexport::ExportColumn>& columns();
}  // namespace documentexport
