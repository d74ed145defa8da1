#pragma once
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "common/forms.h"
#include "common/handback.h"
#include "common/ui.h"

// The invoice menu: its lblMemory says where closing leads ("avvio", "fatture", "statistiche_fat").
class TfrmMenuFatture : public AppWindow {
  Q_OBJECT
 public:
  TfrmMenuFatture();
  QLabel* lblMemory;

 protected:
  void formShow() override;
  void formClose() override;
};

// The proforma invoice editor: what the client picker writes into.
class TfrmFatture : public AppWindow, public ClientBlockTarget {
  Q_OBJECT
 public:
  TfrmFatture();
  QLineEdit* txtCliente;
  QLineEdit* txtViaCliente;
  QLineEdit* txtCapCliente;
  QLineEdit* txtCittaCliente;
  QComboBox* txtProvCliente;
  QLineEdit* txtCodFiscCliente;
  QLineEdit* txtIvaCliente;
  PictureButton* impCliente;
  QLabel* lblPosizione;

  void setClientBlock(const QList<ControlText>& texts) override { writeControlTexts(this, texts); }
};
