/*
 * Builds the service archive list from service::kFileName with its layout and ServiceListLine,
 * handing records back to frmListino_Prezzi.
 */
#include "pricelist/servicelist.h"

#include "core/layouts/service.h"

namespace servicelist {

RecordList archive(const QString& printTitle) {
  return RecordList::inFolder(service::kFileName, service::layout(), &ServiceListLine, kServiceLine,
                             printTitle)
      .handingTo(QStringLiteral("frmListino_Prezzi"));
}

}  // namespace servicelist
