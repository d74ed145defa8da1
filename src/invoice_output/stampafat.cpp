/*
 * Defines three invoice output windows: print, preview and PDF export. Each passes its base a fill
 * from invoicedoc::invoiceFill, built from a due-date label and a callback that returns the logo,
 * together with its texts and a geometry. The preview reuses the print geometry. Only the PDF
 * window overrides deliver, writing the filled report to a file in the program folder and offering
 * to open it.
 */
#include "invoice_output/stampafat.h"

#include <QPushButton>

#include "common/outputpictures.h"
#include "core/programfolder.h"
#include "core/text.h"
#include "platform/messages.h"
#include "platform/shell.h"

namespace {

// Appended to every failure message after a line break sequence, so all three windows give the
// same printer advice.
const QString kAdvice = text::LFCRLFCR + QStringLiteral("Si consiglia di controllare le impostazioni della stampante.");

// The panel always starts at 18,18 and is 326 wide; only its height, the client size and the two
// button rectangles differ.
CardFormGeometry geometry(QSize client, int panelHeight, QRect annulla, QRect action) {
  CardFormGeometry g;
  g.client = client;
  g.panelName = "shpSfondo";
  g.panel = QRect(18, 18, 326, panelHeight);
  g.annulla = annulla;
  g.action = action;
  return g;
}

const CardFormGeometry kPrintGeometry =
    geometry(QSize(364, 287), 215, QRect(18, 243, 145, 28), QRect(200, 243, 145, 28));
// This layout is taller than the print one, with a panel of 223 instead of 215 and buttons at 254
// instead of 243.
const CardFormGeometry kPdfGeometry =
    geometry(QSize(363, 299), 223, QRect(18, 254, 137, 28), QRect(208, 254, 137, 28));

// Caption, action, failure, heading, instruction, the description beside the figure, the figure.
CardPrintForm::Texts printTexts() {
  return {QStringLiteral(" Stampa fattura proforma"), QStringLiteral("Stampa"),
          QStringLiteral("Attenzione: la stampa della fattura non \u00e8 andata a buon fine.") + kAdvice,
          QStringLiteral("Stampa documento"),
          QStringLiteral("Premere il pulsante Stampa per dare avvio alla stampa su carta oppure premere Annulla per "
                         "annullare l'operazione."),
          QStringLiteral("Questa operazione provveder\u00e0 a stampare su carta il documento con i dati immessi nei "
                         "campi di testo."),
          outputpictures::printerPicture};
}

CardPrintForm::Texts previewTexts() {
  return {QStringLiteral(" Anteprima di stampa"), QStringLiteral("Mostra anteprima"),
          QStringLiteral("Attenzione: la visualizzazione dell'anteprima di stampa della fattura proforma non \u00e8 "
                         "andata a buon fine.") +
              kAdvice,
          QStringLiteral("Anteprima di stampa"),
          QStringLiteral("Fare clic su Mostra anteprima per visualizzare il documento sullo schermo prima di eseguire "
                         "la stampa su carta."),
          QStringLiteral("Questa operazione consente di visualizzare in anteprima i dati che appariranno in stampa."),
          outputpictures::previewPicture};
}

CardPrintForm::Texts pdfTexts() {
  return {QStringLiteral(" Esporta in PDF"), QStringLiteral("Crea PDF"),
          QStringLiteral("Attenzione: l'esportazione della fattura in formato PDF non \u00e8 andata a buon fine.") +
              kAdvice,
          QStringLiteral("Esporta in PDF"),
          QStringLiteral("Premere il pulsante Crea PDF per esportare il documento in un file PDF oppure fare clic su "
                         "Annulla se si desidera annullare l'operazione."),
          QStringLiteral("Questa operazione provveder\u00e0 a esportare in formato PDF il documento con i dati immessi "
                         "nei campi di testo."),
          outputpictures::pdfPicture};
}

// Asked only after exportPdf reports Done.
const QString kExported = QStringLiteral("L'esportazione della scheda in PDF \u00e8 terminata con successo.") +
                          text::CRLFCRLF + QStringLiteral("Si vuole aprire il file?");

// The invoice's output buttons show the hand cursor over them.
void handCursors(QWidget* window) {
  // Matches buttons by object name, so only those named btnAnnulla or btnStampa get the hand
  // cursor.
  for (QPushButton* b : window->findChildren<QPushButton*>())
    if (b->objectName() == QLatin1String("btnAnnulla") || b->objectName() == QLatin1String("btnStampa"))
      b->setCursor(Qt::PointingHandCursor);
}

}  // namespace

// The fill's callback reads logo_, which is constructed after the base class, so the base must not
// invoke the fill while it is being constructed. logo_ is built over the base's container.
TfrmStampaFat::TfrmStampaFat(QWidget* owner)
    : CardPrintForm(owner, "frmStampaFat", invoicedoc::invoiceFill(invoicedoc::kPrintDueLabel, [this] { return logo_.logo(); }),
                    printTexts(), kPrintGeometry),
      logo_(container()) {
  handCursors(this);
}

TfrmAnteprimaFat::TfrmAnteprimaFat(QWidget* owner)
    : CardPreviewForm(owner, "frmAnteprimaFat",
                      invoicedoc::invoiceFill(invoicedoc::kPrintDueLabel, [this] { return logo_.logo(); }), previewTexts(),
                      kPrintGeometry),
      logo_(container()) {
  handCursors(this);
}

// A fixed name, resolved inside the program folder by programfolder::file.
const QString TfrmCrea_PDF_Fat::kFileName = QStringLiteral("Fattura.pdf");
// The document properties passed to exportPdf with every export.
const report::PdfInfo TfrmCrea_PDF_Fat::kInfo = {QStringLiteral("Fattura"), QStringLiteral("Fattura"),
                                                 QStringLiteral("FastReport"), QStringLiteral("Brandolin Software")};

TfrmCrea_PDF_Fat::TfrmCrea_PDF_Fat(QWidget* owner)
    : CardPrintForm(owner, "frmCrea_PDF_Fat",
                    invoicedoc::invoiceFill(invoicedoc::kPdfDueLabel, [this] { return logo_.logo(); }), pdfTexts(),
                    kPdfGeometry),
      logo_(container()) {
  handCursors(this);
}

// Returns Failed without asking when the export does not come back Done. After a successful
// export, declining the question yields Done with false, while accepting it opens the file and
// returns plain Done.
CardPrintForm::Delivered TfrmCrea_PDF_Fat::deliver(const report::Report& filled) {
  const QString path = programfolder::file(kFileName);
  if (report::exportPdf(filled, kInfo, path) != report::Outcome::Done) return report::Outcome::Failed;
  if (!msg::ask(this, kExported)) return {report::Outcome::Done, false};
  TMisc::openFile(path);
  return report::Outcome::Done;
}
