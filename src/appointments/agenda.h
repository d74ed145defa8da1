#pragma once
// The agenda: the door of the appointments app. Each time it is shown it lists the imminent
// appointments, switches its pictures between "none" and "present" and sounds the alarm; its
// calendar chooses the day and month of the grid windows.
#include <QCalendarWidget>
#include <QLabel>
#include <QPushButton>

#include <memory>

#include "common/forms.h"
#include "common/linesview.h"
#include "common/ui.h"
#include "platform/sound.h"

class TfrmAgenda : public AppWindow {
  Q_OBJECT
 public:
  TfrmAgenda();
  ~TfrmAgenda() override;

  QCalendarWidget* calAppuntamenti;
  LinesView* lstRecords;
  QLabel* imgAssenti;
  QLabel* imgPresenti;
  QLabel* imgAppuntamentiNO;
  QLabel* imgAppuntamentiSI;
  PictureButton* btnGiorno;
  PictureButton* btnMese;
  PictureButton* btnArchivio;
  PictureButton* appApriArchivio;
  QPushButton* btnExcel;
  QPushButton* btnStampa;
  PictureButton* imgGuida;
  PictureButton* imgEsci;
  QPushButton* btnCaricaLista;  // hidden

  ListLinesModel* model() const { return model_; }
  // The calendar's date as the grids compare it, "dd/mm/yyyy".
  QString calendarDate() const;

  void btnCaricaListaClick();
  void btnGiornoClick();
  void btnMeseClick();
  void btnExcelClick();
  void appApriArchivioClick();
  void btnStampaClick();
  void imgGuidaClick();

  static const QString kAlarmFile;

 protected:
  void formShow() override;
  void formClose() override;

 private:
  ListRead loadList();
  void showState(bool present);

  ListLinesModel* model_;
  std::unique_ptr<sound::Player> MediaPlayer;  // made when the alarm first sounds
};
