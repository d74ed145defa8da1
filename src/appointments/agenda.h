#pragma once
#include <QLabel>
#include <QLineEdit>

#include "common/forms.h"
#include "common/handback.h"
#include "common/ui.h"

class TfrmAgenda : public AppWindow {
  Q_OBJECT
 public:
  TfrmAgenda();
};

class TfrmMenuRiepCosti : public AppWindow, public ClientBlockTarget {
  Q_OBJECT
 public:
  TfrmMenuRiepCosti();
  QLineEdit* txtCliente;
  PictureButton* impCliente;
  void setClientBlock(const QList<ControlText>& texts) override { writeControlTexts(this, texts); }
};
