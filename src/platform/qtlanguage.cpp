/*
 * Installs Qt's Italian base translation once per process; a failed load or install frees the
 * translator and keeps the slot empty, so a later call tries again.
 */
#include "platform/qtlanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace qtlanguage {

bool install() {
  static QTranslator* installed = nullptr;
  if (installed) return true;
  auto* t = new QTranslator(QCoreApplication::instance());
  if (!t->load(QStringLiteral("qtbase_it"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(t)) {
    delete t;
    return false;
  }
  installed = t;
  return true;
}

}  // namespace qtlanguage
