#pragma once
// The invoice document: the page "Fattura Proforma" filled from the card the invoice editor
// frmFatture hands over as it stands on screen (nothing recalculated, nothing read from the year
// file), with the logo its window holds. The printout, the preview and the PDF copy differ only in the due-date label.
#include <QImage>
#include <QLabel>
#include <QString>

#include <functional>

#include "common/cardprintform.h"
#include "reports/report.h"

namespace invoicedoc {

inline const QString kPrintDueLabel = QStringLiteral("Scadenza pagamento:  ");
inline const QString kPdfDueLabel = QStringLiteral("Scad. pagamento: ");

// FillInvoiceReport as a card fill: page portrait, the logo into imgLogo, every filled object set
// from the trimmed texts of the editor's card (InvoiceSource). `logo` is asked at each fill.
CardFill invoiceFill(const QString& dueDateLabel, std::function<QImage()> logo);

}  // namespace invoicedoc

report::Outcome FillInvoiceReport(report::Report& r, const QImage& logo, const QString& dueDateLabel);

// The two hidden picture holders of an invoice output window: imgTemp with the built-in picture,
// imgLogo with what prints.
class InvoiceLogoHolders {
 public:
  explicit InvoiceLogoHolders(QWidget* parent);
  // LoadInvoiceLogo, run when the window is shown: Logo.bmp, else imgTemp's picture.
  void load();
  QImage logo() const { return logo_; }

 private:
  QLabel* imgLogo_;
  QLabel* imgTemp_;
  QImage builtIn_;
  QImage logo_;
};
