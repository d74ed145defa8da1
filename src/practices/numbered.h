#pragma once
#include <QString>

// Control and report object names that carry a number in two digits ("lblDoc05", "titCampo12").
inline QString numbered(const QString& prefix, int n) {
  return prefix + QString::number(n).rightJustified(2, QLatin1Char('0'));
}
