#pragma once
// The appointment card, printed or previewed from the appointments editor's card as it stands.
#include "common/cardpreviewform.h"
#include "common/cardprintform.h"

class TfrmStampaScadenza : public CardPrintForm {
  Q_OBJECT
 public:
  explicit TfrmStampaScadenza(QWidget* owner);
};

class TfrmStartup : public CardPreviewForm {
  Q_OBJECT
 public:
  explicit TfrmStartup(QWidget* owner);
};

namespace appointmentcard {
// The 13 rows of "Scheda Appuntamento": the time from the two pick-lists, the flag from its box;
// the notice days are not printed.
const QList<report::CardField>& fields();
report::Report makeTemplate();
CardFill fill();
}  // namespace appointmentcard
