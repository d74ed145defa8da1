#pragma once
// The other-information dialog of an invoice: six further texts (accessory expenses, discounts,
// payment due date, unpaid payments, operator, recommendations) that the opener puts in its edits
// and "Applica e chiudi" writes back into the invoice editor's hidden labels, under the tag "fatture".
#include <array>

#include "common/forms.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TfrmDatiFattura : public FormDialog {
  Q_OBJECT
 public:
  explicit TfrmDatiFattura(QWidget* owner);

  static constexpr int kWidth = 250;

  // txtVeicolo, txtMarca, txtColore, txtImmatricolazione, txtAlimentazione, txtTarga.
  std::array<QLineEdit*, 6> fields{};
  QPushButton* btnAnnulla;
  QPushButton* btnApplica;
  QLabel* lblMemory;

  void btnApplicaClick();

 protected:
  void formShow() override;
};
