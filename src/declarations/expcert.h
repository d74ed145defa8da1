#pragma once
// The export of the self-certification archive to Archivio_Autocertificazioni.xls.
#include "common/exportform.h"

class TfrmExpCert : public ExportForm {
  Q_OBJECT
 public:
  explicit TfrmExpCert(QWidget* owner);
};

namespace certification {
// The 15 exported columns, after the grid's "N.".
const QList<xlsexport::ExportColumn>& exportColumns();
}  // namespace certification
