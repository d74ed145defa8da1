#include "common/windowfactory.h"

#include <QDialog>
#include <QHash>
#include <QPushButton>
#include <memory>

#include "common/forms.h"
#include "common/ui.h"

namespace windows {
namespace {
QHash<QString, Factory>& factories() {
  static QHash<QString, Factory> f;
  return f;
}
}  // namespace

void registerFactory(const QString& name, Factory make) { factories().insert(name, std::move(make)); }

bool isRegistered(const QString& name) { return factories().contains(name); }

void registerStandIn(const QString& name, const QString& caption, const QList<std::pair<QString, QString>>& labels) {
  if (isRegistered(name)) return;
  registerFactory(name, [name, caption, labels](QWidget* owner) -> QDialog* {
    auto* d = new FormDialog(owner, qPrintable(name), caption, QSize(862, 560));
    for (const auto& [label, text] : labels) ui::hiddenLabel(d->container(), qPrintable(label), text);
    QObject::connect(ui::button(d->container(), "btnChiudi", QRect(732, 508, 114, 36), QStringLiteral("Chiudi")), &QPushButton::clicked, d,
                     &QDialog::reject);
    return d;
  });
}

QDialog* create(const QString& name, QWidget* owner) {
  const auto it = factories().constFind(name);
  return it == factories().constEnd() ? nullptr : (*it)(owner);
}

bool openModal(const QString& name, QWidget* owner, const std::function<void(QDialog*)>& prepare) {
  std::unique_ptr<QDialog> w(create(name, owner));
  if (!w) return false;
  if (prepare) prepare(w.get());
  w->exec();
  return true;
}

}  // namespace windows
