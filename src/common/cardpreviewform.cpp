/*
 * Ends a card printout in the report layer's preview window instead of the printer. The dialog and
 * the window-less previewCard both fill a template through FillCardReport and hand it to
 * report::showPreview, together with a callback for a print from the preview window that fails.
 */
#include "common/cardpreviewform.h"

#include <QPointer>

#include "platform/messages.h"
#include "reports/previewdialog.h"

CardPreviewForm::CardPreviewForm(QWidget* owner, const char* name, CardFill card, Texts texts,
                                 const Geometry& geometry)
    : CardPrintForm(owner, name, std::move(card), std::move(texts), geometry) {}

CardPrintForm::Delivered CardPreviewForm::deliver(const report::Report& filled) {
  // The failure callback holds a guarded pointer, which reads null if the dialog is destroyed
  // before the callback runs.
  QPointer<CardPreviewForm> self(this);
  const QString failure = texts().failure;
  return report::showPreview(filled, this, [self, failure] {
    if (!failure.isEmpty()) msg::warning(self, failure);
  });
}

report::Outcome previewCard(const CardFill& card, QWidget* parent, std::function<void()> onPrintFailure) {
  if (!card.makeTemplate) return report::Outcome::Failed;
  report::Report r = card.makeTemplate();
  const report::Outcome filled = FillCardReport(r, card);
  return filled == report::Outcome::Done ? report::showPreview(r, parent, std::move(onPrintFailure)) : filled;
}
