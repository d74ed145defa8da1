#pragma once
// The two dialogs of the printed declaration: the printout and its preview twin. Both read the
// self-certification editor's controls as they stand.
#include "common/cardpreviewform.h"
#include "common/cardprintform.h"

class TfrmStampaCert : public CardPrintForm {
  Q_OBJECT
 public:
  explicit TfrmStampaCert(QWidget* owner);
};

class TfrmAnteprimaCert : public CardPreviewForm {
  Q_OBJECT
 public:
  explicit TfrmAnteprimaCert(QWidget* owner);
};
