#pragma once
#include <QLabel>
#include <QToolButton>

#include "common/forms.h"
#include "common/handback.h"

// The service price list editor: what the attach-files dialog writes into.
class TfrmListino_Prezzi : public AppWindow, public AttachmentTarget {
  Q_OBJECT
 public:
  TfrmListino_Prezzi();
  QToolButton* cmdFile;
  QLabel* lblFile01;
  QLabel* lblFile02;
  QLabel* lblFile03;
  QLabel* lblDesc01;
  QLabel* lblDesc02;
  QLabel* lblDesc03;

  AttachmentSet attachments() const override;
  void setAttachments(const AttachmentSet& set) override;
};
