#pragma once
// Windows that one app folder opens in another (the invoice editor opens its printouts, lists,
// summaries and export) by instance name, so that no app folder includes another. src/app registers
// a factory per name at start-up.
#include <QList>
#include <QString>
#include <functional>
#include <utility>

class QDialog;
class QWidget;

namespace windows {

using Factory = std::function<QDialog*(QWidget* owner)>;

void registerFactory(const QString& name, Factory make);
bool isRegistered(const QString& name);

// A fresh window `name` owned by `owner`, or nullptr when no factory is registered.
QDialog* create(const QString& name, QWidget* owner);

// Creates the window, lets `prepare` set its named controls (lblAnno, lblMemory, ...), shows it
// modally and destroys it. False when no factory is registered.
bool openModal(const QString& name, QWidget* owner, const std::function<void(QDialog*)>& prepare = {});

}  // namespace windows
