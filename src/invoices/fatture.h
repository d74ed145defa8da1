#pragma once
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "common/forms.h"
#include "common/handback.h"
#include "common/ui.h"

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
  QLabel* lblFile;
  QLabel* lblAnno;

  // The invoice menu's hand-over: the year file's full path, its year, the caption.
  void openYear(const QString& path, const QString& year);

  void setClientBlock(const QList<ControlText>& texts) override { writeControlTexts(this, texts); }
};
