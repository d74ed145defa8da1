#pragma once
// The descriptors this process holds open on a file: a window that keeps what it read holds none
// on its archive. Header only, for the records tests too.
#include <QDir>
#include <QFileInfo>
#include <QString>

namespace descriptors {

inline int openOn(const QString& path) {
  int n = 0;
  const QString target = QFileInfo(path).canonicalFilePath();
  for (const QFileInfo& fd : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::System | QDir::Files))
    if (fd.symLinkTarget() == target) ++n;
  return n;
}

}  // namespace descriptors
