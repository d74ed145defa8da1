#pragma once
#include "common/cardprintform.h"

// The service card printout, filled from the price-list editor's card as it stands.
class TfrmStampaListino : public CardPrintForm {
  Q_OBJECT
 public:
  explicit TfrmStampaListino(QWidget* owner);
};

namespace servicecard {
// The ten rows of "Scheda Servizio": label Memo1..Memo10 and the editor control of the same name.
// The flag and the attachments are not printed.
const QList<report::CardField>& fields();
report::Report makeTemplate();
}  // namespace servicecard
