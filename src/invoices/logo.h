#pragma once
// The logo dialog: shows Logo.bmp, lets the user choose a JPEG or bitmap picture, go back to the
// built-in picture or blank the logo, and saves the picture it holds as Logo.bmp at its own size.
#include <QImage>

#include "common/forms.h"

class QLabel;
class QPushButton;
class PictureButton;

class TfrmLogo : public FormDialog {
  Q_OBJECT
 public:
  explicit TfrmLogo(QWidget* owner);

  QLabel* imgLogo;
  QLabel* imgTemp;
  QLabel* imgBianco;
  PictureButton* imgEuro;
  PictureButton* btnCancLogo;
  QPushButton* btnAnnulla;
  QPushButton* btnSfoglia;
  QPushButton* btnApplica;

  // The picture that "Applica e chiudi" saves, at its own size.
  QImage picture() const { return logo_; }

  void btnSfogliaClick();
  void imgEuroClick();
  void btnCancLogoClick();
  void btnApplicaClick();

 protected:
  void formShow() override;

 private:
  // Puts a picture in the box, to be saved: the user's choice, or what the show read.
  void hold(const QImage& image);
  QImage logo_;
  // False while the box shows the built-in picture in place of a Logo.bmp whose read broke off:
  // Apply then keeps the file, which may well be whole.
  bool chosen_ = true;
};

inline const QString kLogoNotSaved = QStringLiteral(
    "Attenzione: il sistema non permette di salvare il logo.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
