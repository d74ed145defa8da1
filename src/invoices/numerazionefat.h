#pragma once
// The numbering dialog: the first invoice number and whether the year follows it, kept in
// Numerazione.ini, which it touches only when its caller tag is "fatture".
#include "common/forms.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmNumerazioneFat : public FormDialog {
  Q_OBJECT
 public:
  explicit TfrmNumerazioneFat(QWidget* owner);

  QLineEdit* txtInizio;
  QCheckBox* chkTipo;
  QPushButton* btnAnnulla;
  QPushButton* btnApplica;
  QLabel* lblMemory;

  void btnApplicaClick();

 protected:
  void formShow() override;

 private:
  // Whether the settings shown came from Numerazione.ini (or there was none): only then does Apply
  // write over it.
  bool read_ = true;
  bool tagged() const;
  void txtInizioExit();
};

inline const QString kNumberingNotSaved = QStringLiteral(
    "Attenzione: il sistema non permette di salvare le impostazioni della numerazione.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
