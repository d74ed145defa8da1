#pragma once
#include "common/cardprintform.h"

// The printout of the client card on screen in the client registry editor.
class TfrmStampaAnagrafica : public CardPrintForm {
  Q_OBJECT
 public:
  explicit TfrmStampaAnagrafica(QWidget* owner);
};
