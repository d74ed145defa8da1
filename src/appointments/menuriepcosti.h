#pragma once
// The appointment summaries' criteria window: a year, a contact and a reason filter and an
// interval of that year; "Visualizza riepilogo" checks them and opens the summary.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/forms.h"
#include "common/handback.h"
#include "common/ui.h"

class TfrmMenuRiepCosti : public AppWindow, public ClientBlockTarget {
  Q_OBJECT
 public:
  TfrmMenuRiepCosti();

  QLineEdit* txtAnno;
  QLineEdit* txtCliente;
  PictureButton* impCliente;
  QLineEdit* txtTarga;
  QComboBox* txtGiornoInizio;
  QComboBox* txtMeseInizio;
  QLabel* lblAnnoInizio;
  QLabel* lblDataInizio;
  QComboBox* txtGiornoFine;
  QComboBox* txtMeseFine;
  QLabel* lblAnnoFine;
  QLabel* lblDataFine;
  QPushButton* btnVisualizza;
  QPushButton* btnEsci;
  QLabel* lblAttendere;

  void btnVisualizzaClick();
  void impClienteClick();

  void setClientBlock(const QList<ControlText>& texts) override { writeControlTexts(this, texts); }

  static const QString kAccessFailed;
  // "dd/mm/yyyy" from a day, a month name of the pick-list (any case, blanks around) and a year;
  // empty when the month is none of the twelve.
  static QString intervalBound(const QString& day, const QString& month, const QString& year);

 protected:
  void formShow() override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void followYear();
};
