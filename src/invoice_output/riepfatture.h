#pragma once
// The annual, monthly and quarterly summaries of the invoices of the editor's year file: one build
// (BuildInvoiceSummary) over the whole year, a chosen month or a chosen quarter.
#include <QLabel>

#include "common/summarylistform.h"

class InvoiceSummaryForm : public SummaryListForm {
  Q_OBJECT
 public:
  enum class Period { Year, Month, Quarter };

  QLabel* lblTotImponibile;
  QLabel* lblTotImposta;
  QLabel* lblTotEsente;
  QLabel* lblTotale;

  Build BuildInvoiceSummary() { return BuildSummary(); }

 protected:
  InvoiceSummaryForm(QWidget* owner, Period period);

 private:
  static Params params(InvoiceSummaryForm* self, Period period);
};

class TfrmRiepAnnuale : public InvoiceSummaryForm {
  Q_OBJECT
 public:
  explicit TfrmRiepAnnuale(QWidget* owner) : InvoiceSummaryForm(owner, Period::Year) {}
};

class TfrmRiepMensile : public InvoiceSummaryForm {
  Q_OBJECT
 public:
  explicit TfrmRiepMensile(QWidget* owner) : InvoiceSummaryForm(owner, Period::Month) {}
};

class TfrmRiepTrimestrale : public InvoiceSummaryForm {
  Q_OBJECT
 public:
  explicit TfrmRiepTrimestrale(QWidget* owner) : InvoiceSummaryForm(owner, Period::Quarter) {}
};
