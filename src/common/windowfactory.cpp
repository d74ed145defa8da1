/*
 * Keeps one run-wide table from window names to factories, where a later registration under the
 * same name replaces the earlier one. create builds a fresh window on demand; openModal builds it,
 * lets the caller prepare it, runs it modally and then deletes it.
 */
#include "common/windowfactory.h"

#include <QDialog>
#include <QHash>
#include <memory>

namespace windows {
namespace {
QHash<QString, Factory>& factories() {
  static QHash<QString, Factory> f;
  return f;
}
}  // namespace

void registerFactory(const QString& name, Factory make) { factories().insert(name, std::move(make)); }

bool isRegistered(const QString& name) { return factories().contains(name); }

QDialog* create(const QString& name, QWidget* owner) {
  const auto it = factories().constFind(name);
  return it == factories().constEnd() ? nullptr : (*it)(owner);
}

bool openModal(const QString& name, QWidget* owner, const std::function<void(QDialog*)>& prepare) {
  // Held here so the window is deleted once exec returns, and each call starts from a new window.
  std::unique_ptr<QDialog> w(create(name, owner));
  if (!w) return false;
  if (prepare) prepare(w.get());
  w->exec();
  return true;
}

}  // namespace windows
