// The invoice's print, preview and PDF dialogs, opened by name as the editor opens them: their
// shape, the logo loaded on show, the printout as a reader sees it, Fattura.pdf and its question,
// and every failure reported with the invoice's own message.
#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <memory>
#include <optional>

#include <sys/stat.h>

#include "../reports/pdftext.h"
#include "../reports/pdftools.h"
#include "common/cardprintform.h"
#include "common/invoicelogo.h"
#include "common/windowfactory.h"
#include "core/programfolder.h"
#include "editorstandin.h"
#include "reports/previewdialog.h"
#include "reports/render.h"
#include "brokenreads.h"
#include "testsupport.h"

using namespace testing;

namespace {

const QString kAdvice = QStringLiteral("\n\r\n\rSi consiglia di controllare le impostazioni della stampante.");
const QString kPrintFailure = QStringLiteral("Attenzione: la stampa della fattura non \u00e8 andata a buon fine.") + kAdvice;
const QString kPreviewFailure =
    QStringLiteral("Attenzione: la visualizzazione dell'anteprima di stampa della fattura proforma non \u00e8 andata a "
                   "buon fine.") +
    kAdvice;
const QString kPdfFailure =
    QStringLiteral("Attenzione: l'esportazione della fattura in formato PDF non \u00e8 andata a buon fine.") + kAdvice;
const QString kExported = QStringLiteral(
    "L'esportazione della scheda in PDF \u00e8 terminata con successo.\r\n\r\nSi vuole aprire il file?");


}  // namespace

class TestInvoiceWindows : public QObject {
  Q_OBJECT
  std::unique_ptr<Session> session;
  ProgramFolder* folder = nullptr;
  Messages* messages = nullptr;
  Shell* shell = nullptr;
  std::unique_ptr<EditorStandIn> editor;
  std::unique_ptr<FakePrintDialog> printDialog;
  QTemporaryDir out;

  QString printed() const { return out.filePath(QStringLiteral("printed.pdf")); }
  QString fattura() const { return folder->file(QStringLiteral("Fattura.pdf")); }

  // Opens the window `name` as the editor does and runs `act` in it; tells whether the window was
  // gone when act returned (one still open is closed, so no test can hang).
  bool inDialog(const char* name, const std::function<void(QWidget*)>& act) {
    bool found = false, closedByItself = false;
    const auto answer = onNextModal(name, [&](QWidget* w) {
      found = w->objectName() == QLatin1String(name);
      act(w);
      closedByItself = !w->isVisible();
      if (!closedByItself) w->close();
    });
    if (!windows::openModal(QLatin1String(name), editor.get())) return false;
    return found && closedByItself;
  }

  static void click(QWidget* w, const char* button) { child<QPushButton>(w, button)->click(); }

 private slots:
  void initTestCase() { QVERIFY(out.isValid()); }
  void init() {
    session = std::make_unique<Session>();
    folder = &session->folder;
    messages = &session->messages;
    shell = &session->shell;
    editor = std::make_unique<EditorStandIn>();
    QFile::remove(printed());
    printDialog = std::make_unique<FakePrintDialog>(printed());
  }
  void cleanup() {
    printDialog.reset();
    session.reset();
    editor.reset();
  }

  // Captions, client areas, the white panel and the two buttons of each dialog.
  void dialogsHaveTheirShape_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QRect>("panel");
    QTest::addColumn<QRect>("annulla");
    QTest::addColumn<QRect>("action");
    QTest::addColumn<QString>("actionText");
    QTest::newRow("print") << "frmStampaFat" << " Stampa fattura proforma" << QSize(364, 287)
                           << QRect(18, 18, 326, 215) << QRect(18, 243, 145, 28) << QRect(200, 243, 145, 28)
                           << "Stampa";
    QTest::newRow("preview") << "frmAnteprimaFat" << " Anteprima di stampa" << QSize(364, 287)
                             << QRect(18, 18, 326, 215) << QRect(18, 243, 145, 28) << QRect(200, 243, 145, 28)
                             << "Mostra anteprima";
    QTest::newRow("pdf") << "frmCrea_PDF_Fat" << " Esporta in PDF" << QSize(363, 299) << QRect(18, 18, 326, 223)
                         << QRect(18, 254, 137, 28) << QRect(208, 254, 137, 28) << "Crea PDF";
  }
  void dialogsHaveTheirShape() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QSize, client);
    QFETCH(QRect, panel);
    QFETCH(QRect, annulla);
    QFETCH(QRect, action);
    QFETCH(QString, actionText);
    QVERIFY(inDialog(qPrintable(name), [&](QWidget* w) {
      QCOMPARE(w->windowTitle(), caption);
      QCOMPARE(w->size(), client);
      QCOMPARE(child<QWidget>(w, "shpSfondo")->geometry(), panel);
      QCOMPARE(child<QPushButton>(w, "btnAnnulla")->geometry(), annulla);
      QCOMPARE(child<QPushButton>(w, "btnAnnulla")->text(), QStringLiteral("Annulla"));
      QCOMPARE(child<QPushButton>(w, "btnStampa")->geometry(), action);
      QCOMPARE(child<QPushButton>(w, "btnStampa")->text(), actionText);
      for (const char* button : {"btnAnnulla", "btnStampa"}) {
        QCOMPARE(child<QPushButton>(w, button)->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(child<QPushButton>(w, button)->font().family(), QStringLiteral("Verdana"));
      }
      // Tab goes from "Annulla" to the action button.
      QCOMPARE(child<QPushButton>(w, "btnAnnulla")->nextInFocusChain(), child<QPushButton>(w, "btnStampa"));
      QVERIFY(child<QWidget>(w, "imgLogo")->isHidden());
      QVERIFY(child<QWidget>(w, "imgTemp")->isHidden());
      click(w, "btnAnnulla");
    }));
    QVERIFY(messages->seen.isEmpty());
    QVERIFY(!QFile::exists(fattura()));
  }

  // An empty invoice printed through the print dialog: the fixed texts read, no design text prints.
  void emptyInvoicePrints() {
        QVERIFY(inDialog("frmStampaFat", [](QWidget* w) { click(w, "btnStampa"); }));
    QCOMPARE(printDialog->shown, 1);
    QVERIFY(messages->seen.isEmpty());
    const QString text = pdftext::words(printed());
    for (const char* fixed :
         {"Spettabile", "Riferimenti:", "Quant.", "Codice art.", "Descrizione", "Prezzo", "% Sc.", "Imp. tot.",
          "TOT. DOCUMENTO", "Note:", "Scadenza pagamento:",
          "I dati personali del Cliente saranno trattati ai sensi della normativa vigente sulla privacy "
          "esclusivamente per l'erogazione del servizio e non saranno forniti a terzi.",
          "La presente fattura proforma non ha valore fiscale. La fattura fiscale sar\u00e0 emessa contestualmente "
          "al pagamento dei corrispettivi."})
      QVERIFY2(text.contains(QString::fromUtf8(fixed)), fixed);
    for (const char* design : {"Ditta", "Codice articolo", "Descrizione articolo", "23,00", "NumFatt"})
      QVERIFY2(!text.contains(QLatin1String(design)), design);
  }

  // The logo is loaded when the window is shown: Logo.bmp, or the built-in picture for a file that
  // is missing or not a picture.
  void logoIsLoadedOnShow_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("builtIn");
    QTest::addColumn<int>("arrives");  // of the file's bytes, when its read breaks off
    QImage red(1200, 800, QImage::Format_RGB32);
    red.fill(Qt::red);
    QByteArray bmp;
    {
      QBuffer buffer(&bmp);
      buffer.open(QIODevice::WriteOnly);
      red.save(&buffer, "BMP");
    }
    QTest::newRow("Logo.bmp") << bmp << false << -1;
    QTest::newRow("missing") << QByteArray() << true << -1;
    QTest::newRow("not a picture") << QByteArray("plain text") << true << -1;
    // Neither a file cut short nor a read that breaks off is a picture with its last rows missing.
    QTest::newRow("cut short") << bmp.left(bmp.size() / 2) << true << -1;
    // The bytes that came read as a whole picture; the file holds more.
    QTest::newRow("its read broken off") << bmp + QByteArray(64, '\0') << true << int(bmp.size());
  }
  void logoIsLoadedOnShow() {
    QFETCH(QByteArray, file);
    QFETCH(bool, builtIn);
    QFETCH(int, arrives);
    if (!file.isEmpty()) folder->write(invoicelogo::kFileName, file);
    std::optional<testing::BrokenReads> broken;
    if (arrives >= 0) broken.emplace(arrives);
    QImage logo;
    QVERIFY(inDialog("frmCrea_PDF_Fat", [&](QWidget* w) {
      auto* form = qobject_cast<CardPrintForm*>(w);
      QVERIFY(form);
      QCOMPARE(FillCardReport(form->reportTemplate(), form->card()), report::Outcome::Done);
      logo = form->reportTemplate().findPicture(QStringLiteral("imgLogo"))->image;
      click(w, "btnAnnulla");
    }));
    if (builtIn) {
      QCOMPARE(logo, invoicelogo::builtIn());
    } else {
      QCOMPARE(logo.size(), QSize(1200, 800));
      QCOMPARE(logo.pixel(600, 400), qRgb(255, 0, 0));
    }
  }

  // A pipe named Logo.bmp is never opened (it would block): the printout and the PDF copy finish
  // with the built-in picture.
  void pipeNamedLogoGivesTheBuiltInPicture_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("output");
    QTest::newRow("printout") << "frmStampaFat" << "printed";
    QTest::newRow("PDF copy") << "frmCrea_PDF_Fat" << "Fattura.pdf";
  }
  void pipeNamedLogoGivesTheBuiltInPicture() {
    QFETCH(QString, name);
    QFETCH(QString, output);
    QCOMPARE(mkfifo(QFile::encodeName(folder->file(invoicelogo::kFileName)).constData(), 0600), 0);
    messages->answer = false;
    QImage logo;
    inDialog(qPrintable(name), [&](QWidget* w) {
      auto* form = qobject_cast<CardPrintForm*>(w);
      QVERIFY(form);
      QCOMPARE(FillCardReport(form->reportTemplate(), form->card()), report::Outcome::Done);
      logo = form->reportTemplate().findPicture(QStringLiteral("imgLogo"))->image;
      click(w, "btnStampa");
    });
    QCOMPARE(logo, invoicelogo::builtIn());
    const QString written = output == QLatin1String("printed") ? printed() : fattura();
    QVERIFY(pdftext::words(written).contains(QStringLiteral("TOT. DOCUMENTO")));
    for (const Message& m : messages->seen) QVERIFY2(m.kind == msg::Kind::Confirm, qPrintable(m.text));
  }

  // Fattura.pdf: the document information, one A4 page, not encrypted, the two Helvetica fonts not
  // embedded, no compressed stream, the words in clear and the PDF's own due-date label. Yes opens
  // the file through the shell and closes.
  void pdfCopyIsWrittenAndOpened() {
    editor->set(QStringLiteral("txtNumFatt"), QStringLiteral("12/2024"));
    editor->set(QStringLiteral("txtCliente"), QStringLiteral("Citt\u00e0 \u20ac [1]"));
    editor->set(QStringLiteral("memColore"), QStringLiteral("30 gg"));
    messages->answer = true;
    QVERIFY(inDialog("frmCrea_PDF_Fat", [](QWidget* w) { click(w, "btnStampa"); }));
    QCOMPARE(messages->seen.size(), 1);
    QCOMPARE(messages->seen[0].kind, msg::Kind::Confirm);
    QCOMPARE(messages->seen[0].text, kExported);
    QCOMPARE(shell->opened, QList<QUrl>{QUrl::fromLocalFile(fattura())});

    QCOMPARE(pdftools::infoMismatch(fattura(), {"Fattura", "Fattura", "FastReport", "Brandolin Software"}),
             QString());
    QCOMPARE(pdftools::fonts(fattura()), (QStringList{"Helvetica", "Helvetica-Bold"}));

    const QByteArray bytes = folder->bytes(QStringLiteral("Fattura.pdf"));
    for (const char* absent : {"/Filter", "/FontFile", "/Encrypt"}) QVERIFY2(!bytes.contains(absent), absent);
    QVERIFY(bytes.contains("Fattura Proforma n. 12/2024"));
    QVERIFY(bytes.contains("Citt\xe0 \x80 [1]"));
    const QString text = pdftext::words(fattura());
    QVERIFY(text.contains(QStringLiteral("Scad. pagamento: 30 gg")));
    QVERIFY(text.contains(QStringLiteral("sar\u00e0 emessa")));

    // As a reader's renderer shows it, the heads' fills leave the separators visible.
    const QImage page = pdftools::page(fattura(), 300);
    QVERIFY(!page.isNull());
    auto dots = [](double mm) { return qRound((10 + mm) * 300 / 25.4); };
    const int y = dots(242.3);
    QVERIFY(qGray(page.pixel(dots(57.2), y)) < 100);
    QVERIFY(qGray(page.pixel(dots(155.0), y)) < 100);
    QVERIFY(qGray(page.pixel(dots(60), y)) > 200);
  }

  // In Fattura.pdf, too, a 400 x 100 Logo.bmp takes 77 x 19.25 mm from the logo box's top-left
  // corner and leaves the rest of the box white.
  void pdfLogoFromTheTopLeft() {
    QImage red(400, 100, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(folder->file(invoicelogo::kFileName), "BMP"));
    messages->answer = false;
    QVERIFY(inDialog("frmCrea_PDF_Fat", [](QWidget* w) {
      click(w, "btnStampa");
      click(w, "btnAnnulla");
    }));
    const QImage page = pdftools::page(fattura(), 100);
    QVERIFY(!page.isNull());
    // millimetres from the logo box's corner (3, 4) of the printable area
    auto grey = [&](double x, double y) { return qGray(page.pixel(qRound((13 + x) * 100 / 25.4), qRound((14 + y) * 100 / 25.4))); };
    QVERIFY(grey(1, 1) < 128);
    QVERIFY(grey(76, 18) < 128);
    QCOMPARE(grey(1, 21), 255);
    QCOMPARE(grey(76, 37), 255);
  }

  // No keeps the dialog open; a second "Crea PDF" writes the file anew and asks again; Annulla then
  // closes without writing.
  void noKeepsTheDialogOpen() {
    messages->answer = false;
    bool openAfterNo = false, openAfterSecond = false;
    QByteArray first;
    QVERIFY(inDialog("frmCrea_PDF_Fat", [&](QWidget* w) {
      click(w, "btnStampa");
      openAfterNo = w->isVisible();
      first = folder->bytes(QStringLiteral("Fattura.pdf"));
      QFile::remove(fattura());
      editor->set(QStringLiteral("txtNumFatt"), QStringLiteral("13/2024"));
      click(w, "btnStampa");
      openAfterSecond = w->isVisible();
      QFile::remove(fattura());
      click(w, "btnAnnulla");
    }));
    QVERIFY(openAfterNo && openAfterSecond);
    QVERIFY(first.contains("Fattura Proforma n. "));
    QCOMPARE(messages->seen.size(), 2);
    QCOMPARE(messages->seen[1].text, kExported);
    QVERIFY(shell->opened.isEmpty());
    QVERIFY(!QFile::exists(fattura()));
  }

  // A Fattura.pdf that cannot be replaced (here a folder of that name): the warning, then the
  // dialog closes; nothing is opened.
  void pdfFailureIsReported() {
    QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("Fattura.pdf")));
    QVERIFY(inDialog("frmCrea_PDF_Fat", [](QWidget* w) { click(w, "btnStampa"); }));
    QCOMPARE(messages->seen.size(), 1);
    QCOMPARE(messages->seen[0].kind, msg::Kind::Warning);
    QCOMPARE(messages->seen[0].text, kPdfFailure);
    QVERIFY(shell->opened.isEmpty());
    QVERIFY(QFileInfo(fattura()).isDir());
  }

  // A printer that cannot start: the invoice's print message, then the dialog closes; a cancelled
  // print dialog says nothing and closes too.
  void printFailuresAndCancel() {
    printDialog->answer(FakePrintDialog::BrokenPrinter);
    QVERIFY(inDialog("frmStampaFat", [](QWidget* w) { click(w, "btnStampa"); }));
    QCOMPARE(messages->seen.size(), 1);
    QCOMPARE(messages->seen[0].kind, msg::Kind::Warning);
    QCOMPARE(messages->seen[0].text, kPrintFailure);

    messages->clear();
    printDialog->answer(FakePrintDialog::Cancel);
    QVERIFY(inDialog("frmStampaFat", [](QWidget* w) { click(w, "btnStampa"); }));
    QCOMPARE(printDialog->shown, 2);
    QVERIFY(messages->seen.isEmpty());
    QVERIFY(!QFile::exists(printed()));
  }

  // The preview opens maximised at 100 % on the filled invoice, with only its four commands; its Print prints the same document,
  // and a print that fails there is reported with the preview's message.
  void previewOpensMaximised() {
    editor->set(QStringLiteral("txtCliente"), QStringLiteral("Bianchi"));
    bool maximised = false;
    qreal zoom = 0, halfZoom = 0;
    QStringList commands;
        QVERIFY(inDialog("frmAnteprimaFat", [&](QWidget* w) {
      const auto answer = onNextModal("frmPreview", [&](QWidget* preview) {
        auto* dialog = qobject_cast<report::PreviewDialog*>(preview);
        QVERIFY(dialog);
        maximised = dialog->windowState() & Qt::WindowMaximized;
        zoom = dialog->view()->zoomFactor();
        for (QAction* a : dialog->findChild<QToolBar*>(QStringLiteral("toolBar"))->actions())
          if (!a->isSeparator()) commands << a->text();
        if (QAction* a = dialog->findChild<QAction*>(QStringLiteral("actZoom50"))) a->trigger();
        halfZoom = dialog->view()->zoomFactor();
        dialog->findChild<QAction*>(QStringLiteral("actPrint"))->trigger();
        printDialog->answer(FakePrintDialog::BrokenPrinter);
        dialog->findChild<QAction*>(QStringLiteral("actPrint"))->trigger();
        dialog->findChild<QAction*>(QStringLiteral("actClose"))->trigger();
      });
      click(w, "btnStampa");
    }));
    QVERIFY(maximised);
    QCOMPARE(zoom, 1.0);
    // Only print, zoom (its factors on a menu), full screen and close.
    QCOMPARE(commands, QStringList({QStringLiteral("Stampa"), QStringLiteral("Zoom"), QStringLiteral("Schermo intero"),
                                    QStringLiteral("Chiudi")}));
    QCOMPARE(halfZoom, 0.5);
    QVERIFY(pdftext::words(printed()).contains(QStringLiteral("Bianchi")));
    QCOMPARE(messages->seen.size(), 1);
    QCOMPARE(messages->seen[0].text, kPreviewFailure);
  }
};

QTEST_MAIN(TestInvoiceWindows)
#include "test_invoicewindows.moc"
