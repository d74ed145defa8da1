#pragma once
// The invoice on screen on paper, in the preview window and as the PDF copy Fattura.pdf: the card
// printout pattern on the invoice document, each window loading the logo when it is shown.
#include "common/cardpreviewform.h"
#include "common/cardprintform.h"
#include "invoice_output/invoicedocument.h"
#include "reports/pdfexport.h"

class TfrmStampaFat : public CardPrintForm {
  Q_OBJECT
 public:
  explicit TfrmStampaFat(QWidget* owner);

 protected:
  void formShow() override { logo_.load(); }

 private:
  InvoiceLogoHolders logo_;
};

class TfrmAnteprimaFat : public CardPreviewForm {
  Q_OBJECT
 public:
  explicit TfrmAnteprimaFat(QWidget* owner);

 protected:
  void formShow() override { logo_.load(); }

 private:
  InvoiceLogoHolders logo_;
};

class TfrmCrea_PDF_Fat : public CardPrintForm {
  Q_OBJECT
 public:
  explicit TfrmCrea_PDF_Fat(QWidget* owner);

  static const QString kFileName;  // "Fattura.pdf" in the program folder
  static const report::PdfInfo kInfo;

 protected:
  void formShow() override { logo_.load(); }
  // Writes Fattura.pdf and offers to open it; the window stays open when the user says no.
  Delivered deliver(const report::Report& filled) override;

 private:
  InvoiceLogoHolders logo_;
};
