#include "pricelist/servicelist.h"

#include "core/layouts/service.h"

namespace servicelist {

RecordList archive(const QString& printTitle) {
  RecordList l;
  l.fileName = service::kFileName;
  l.layout = &service::layout();
  l.line = &ServiceListLine;
  l.printTitle = printTitle;
  l.target = QStringLiteral("frmListino_Prezzi");
  return l;
}

}  // namespace servicelist
