#pragma once
#include <QLabel>
#include <QLineEdit>

#include "common/forms.h"
#include "common/handback.h"
#include "common/ui.h"

// The appointments editor: what the shared dialogs write into.
class TfrmArchivio_Scadenze : public AppWindow, public ClientBlockTarget, public DateFieldTarget {
  Q_OBJECT
 public:
  TfrmArchivio_Scadenze();
  QLineEdit* txtData;
  QLineEdit* txtContatto;
  QLineEdit* txtTel;
  QLineEdit* txtCel;
  QLineEdit* txtEmail;
  PictureButton* impContatto;
  PictureButton* impData;
  QLabel* lblPosizione;

  void setClientBlock(const QList<ControlText>& texts) override { writeControlTexts(this, texts); }
  void setDateField(const QString& tag, const QString& date) override;
};
