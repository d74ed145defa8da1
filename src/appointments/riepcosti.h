#pragma once
// The appointment summary: the appointments of an interval of one year that match the contact and
// reason filters of the criteria window, with their amounts and total.
#include <QLabel>

#include "common/summarylistform.h"

class TfrmRiepCosti : public SummaryListForm {
  Q_OBJECT
 public:
  explicit TfrmRiepCosti(QWidget* owner);

  QLabel* lblTotCosti;
  QLabel* lblIntervallo;
  QLabel* lblConta;

  static const QString kAskPrint;
};
