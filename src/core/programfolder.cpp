/*
 * Resolves data file paths against the executable's folder unless a non-empty override was set;
 * setting an empty folder returns to the executable's folder.
 */
#include "core/programfolder.h"

#include <QCoreApplication>

namespace {
QString& overridePath() {
  static QString p;
  return p;
}
}  // namespace

namespace programfolder {

QString path() {
  if (!overridePath().isEmpty()) return overridePath();
  return QCoreApplication::applicationDirPath();
}

QString file(const QString& name) { return path() + QLatin1Char('/') + name; }

void setPathForTesting(const QString& folder) { overridePath() = folder; }

}  // namespace programfolder
