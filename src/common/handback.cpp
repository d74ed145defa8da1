/*
 * Writes texts handed back by a dialog into a window's controls, skipping names no child has.
 */
#include "common/handback.h"

#include <QWidget>

#include "common/ui.h"

void writeControlTexts(QWidget* window, const QList<ControlText>& texts) {
  if (!window) return;
  for (const ControlText& t : texts)
    if (QWidget* w = window->findChild<QWidget*>(t.control)) ui::setTextOf(w, t.text);
}
