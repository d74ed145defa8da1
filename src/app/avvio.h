#pragma once
#include "common/forms.h"

class PictureButton;

// The main menu: one tile per app, and the about, help, web-site and exit icons.
class TfrmAvvio : public AppWindow {
  Q_OBJECT
 public:
  TfrmAvvio();

  void imgClientiClick();
  void imgPraticheClick();
  void imgDocumentiClick();
  void imgAutocertificazioniClick();
  void imgAgendaClick();
  void imgRiepiloghiClick();
  void imgTariffarioClick();
  void imgFattureClick();
  void imgInfoClick();
  void imgGuidaClick();
  void imgCopyrightClick();
  void icoSitoClick();
  void imgEsciClick();

 protected:
  void formClose() override;

 private:
  void openApp(const char* window);
};
