#pragma once
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

#include "common/forms.h"
#include "common/ui.h"
#include "invoice_output/chartstats.h"

// The revenue chart: a year typed on the year panel, its invoices' totals added up month by month
// and shown on the chart panel as bars or a pie, which can be printed.
class TfrmStatistiche : public AppWindow {
  Q_OBJECT
 public:
  TfrmStatistiche();

  // Year panel.
  QFrame* panAvvio;
  QLabel* lblApri;
  QLineEdit* txtAnno;
  QPushButton* btnApri;
  PictureButton* imgGuida;
  PictureButton* imgEsci;
  QLabel* lblFile;
  std::array<QLabel*, 12> memMesi{};  // memGennaio ... memDicembre

  // Chart panel (the window's panContainer).
  QLabel* lblTitolo;
  QLabel* lblRigo04;
  QLabel* lblRigo05;
  PictureButton* cmdGuida;
  ChartStats* chartStats;
  QPushButton* btnTorta;
  QPushButton* btnBarre;
  QPushButton* btnStampa;
  QPushButton* btnEsci;
  QLabel* panInfo;
  QLabel* imgFattura;

  void btnApriClick();
  void btnTortaClick() { chartStats->setKind(ChartStats::Kind::Pie); }
  void btnBarreClick() { chartStats->setKind(ChartStats::Kind::Bar); }
  void btnStampaClick();
  void imgGuidaClick();

  // The copy count typed into the query, as the print dialog is preset with it.
  static int copyCount(const QString& typed);

  static const QString kYearWarning;
  static const QString kAskPrint;
  static const QString kCopiesCaption;
  static const QString kCopiesPrompt;
  static const QString kPrintFailed;

 protected:
  void formShow() override;
};
