#include "core/fileaccess.h"

#include <QFileInfo>

namespace fileaccess {

Kind kindOf(const QString& path) {
  const QFileInfo info(path);
  if (info.isFile()) return Kind::Regular;  // follows links
  if (!info.exists() && !info.isSymLink()) return Kind::Missing;
  return Kind::Other;
}

}  // namespace fileaccess
