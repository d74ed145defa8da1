#pragma once
// The invoice menu: the year whose file the invoice editor works on, the revenue chart, the logo.
// Its lblMemory says where closing leads ("avvio", "fatture", "statistiche_fat").
#include "common/forms.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TfrmMenuFatture : public AppWindow {
  Q_OBJECT
 public:
  TfrmMenuFatture();
  QLineEdit* txtAnnoFatture;
  QPushButton* btnApriFatture;
  QPushButton* btnApriRiepStats;
  QLabel* lnkWeb;
  QLabel* lblMemory;

  void btnApriFattureClick();
  void btnApriRiepStatsClick();
  void lnkWebClick();
  void imgGuidaClick();

 protected:
  void formShow() override;
  void formClose() override;
};

inline const QString kYearOfFourDigits = QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");
