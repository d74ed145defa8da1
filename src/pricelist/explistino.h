#pragma once
#include "common/exportform.h"

// The price-list export to Tariffario_Servizi.xls, opened by the price-list editor.
class TfrmExpListino : public ExportForm {
  Q_OBJECT
 public:
  explicit TfrmExpListino(QWidget* owner);
};

namespace serviceexport {
// The 11 columns after the grid's "N.", one record field each; the flag as stored.
const QList<xlsexport::ExportColumn>& columns();
}  // namespace serviceexport
