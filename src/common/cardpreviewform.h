#pragma once
// The preview twin of a card printout: the same dialog, template and fill, ending in the report
// layer's preview window (close, full screen, print, zoom; 100 %) instead of the printer.
#include "common/cardprintform.h"
#include "reports/previewdialog.h"

class CardPreviewForm : public CardPrintForm {
  Q_OBJECT
 public:
  // A print started from the preview window that fails is reported with texts.failure too.
  CardPreviewForm(QWidget* owner, const char* name, CardFill card, Texts texts = Texts::preview(),
                  const Geometry& geometry = Geometry());

 protected:
  Delivered deliver(const report::Report& filled) override;
};

// Without a window of its own (the practices editor's preview button): a fresh template, filled and
// shown in the preview window until the user closes it. onPrintFailure runs when a print started
// from the preview window fails.
report::Outcome previewCard(const CardFill& card, QWidget* parent, std::function<void()> onPrintFailure = {});
