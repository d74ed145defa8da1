#pragma once
#include "common/cardprintform.h"

// The document card printout, filled from the documents editor's card as it stands.
class TfrmStampaAltri : public CardPrintForm {
  Q_OBJECT
 public:
  explicit TfrmStampaAltri(QWidget* owner);
};

namespace documentcard {
// The 21 rows of "Scheda Documento": label and the editor control of the same name.
const QList<report::CardField>& fields();
report::Report makeTemplate();
}  // namespace documentcard
