// The printed declaration: its fixed wording, the values filled from the editor as they stand, and
// the print and preview dialogs.
#include <QApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "../reports/pdftext.h"
#include "common/forms.h"
#include "core/clock.h"
#include "declarations/declarationreport.h"
#include "reports/previewdialog.h"
#include "reports/render.h"
#include "editorfixture.h"

using namespace testing;

namespace {

// The fixed texts of the sheet, as a reader sees them.
const QStringList kFixedTexts = {
    QStringLiteral("DICHIARAZIONE SOSTITUTIVA DI CERTIFICAZIONE"),
    QStringLiteral("Art. 46, D.P.R. 445 del 28 dicembre 2000 - Testo Unico delle disposizioni legislative e "
                   "regolamentari in materia di documentazione amministrativa"),
    QStringLiteral("Gazzetta Ufficiale n. 42 del 20 febbraio 2001"),
    QStringLiteral("luogo di nascita:"),
    QStringLiteral("codice fiscale:"),
    QStringLiteral("cittadinanza:"),
    QStringLiteral("recapito telefonico:"),
    QStringLiteral("indirizzo di residenza:"),
    QStringLiteral("citt\u00e0 di residenza:"),
    QStringLiteral("prov."),
    QStringLiteral("CAP:"),
    QStringLiteral("a conoscenza delle sanzioni previste dall'art. 76 del D.P.R. 445 del 28 dicembre 2000 nel caso"),
    QStringLiteral("di dichiarazioni mendaci e di formazione o uso di atti falsi\u00b9,"),
    QStringLiteral("DICHIARA"),
    QStringLiteral("Il dichiarante presta il suo consenso al trattamento dei dati personali esclusivamente per le finalit\u00e0"),
    QStringLiteral("e nell'ambito dello svolgimento delle operazioni per le quali la presente dichiarazione viene resa."),
    QStringLiteral("IL DICHIARANTE"),
    QStringLiteral("(firma per esteso e leggibile)"),
    QStringLiteral("Esente da imposta di bollo ai sensi dell'art. 37 del D.P.R. 28 dicembre 2000, n. 445."),
    QStringLiteral("\u00b9 1\u00b0 comma, art. 76, D.P.R. 445/2000: \"Chiunque rilascia dichiarazioni mendaci, forma atti falsi "
                   "o ne fa uso nei casi previsti dal presente Testo"),
    QStringLiteral("Unico \u00e8 punito ai sensi del codice penale e delle leggi speciali in materia\"."),
    QStringLiteral("2\u00b0 comma, art. 76, D.P.R. 445/2000: \"L'esibizione di un atto contenente dati non pi\u00f9 rispondenti "
                   "a verit\u00e0 equivale ad uso di atto falso\"."),
    QStringLiteral("3\u00b0 comma, art. 76, D.P.R. 445/2000: \"Le dichiarazioni sostitutive rese ai sensi degli articoli 46 e "
                   "47 e le dichiarazioni rese per conto delle"),
    QStringLiteral("persone indicate nell'articolo 4, comma 2, sono considerate come fatte a pubblico ufficiale\"."),
    QStringLiteral("4\u00b0 comma, art. 76, D.P.R. 445/2000: \"Se i reati indicati nei commi 1, 2 e 3 sono commessi per "
                   "ottenere la nomina ad un pubblico ufficio o"),
    QStringLiteral("l'autorizzazione all'esercizio di una professione o arte, il giudice, nei casi pi\u00f9 gravi, pu\u00f2 "
                   "applicare l'interdizione temporanea dai pubblici uffici"),
    QStringLiteral("o dalla professione e arte\"."),
};

const QStringList kDesignTexts = {QStringLiteral("Nome e cognome"),      QStringLiteral("GG/MM/AAAA"),
                                  QStringLiteral("Luogo di nascita"),    QStringLiteral("Codice fiscale"),
                                  QStringLiteral("Cittadinanza"),        QStringLiteral("Recapito telefonico"),
                                  QStringLiteral("Indirizzo e numero civico"), QStringLiteral("Citt\u00e0 di residenza"),
                                  QStringLiteral("WW"),                  QStringLiteral("Luogo e data.")};

// Runs of blanks as one, so that a line reads the same whatever the layout put between words.
QString words(QString s) { return s.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")); }

using Controls = QMap<QString, QString>;
// Names missing from the map give an empty QString, so fill sees them as empty controls. The map
// is captured by value, so the lookup outlives the caller's map.
report::ControlText textsOf(const Controls& c) {
  return [c](const QString& name) { return c.value(name); };
}
// Reads an object's text after fill.
QString valueOf(const report::Report& r, const char* object) { return r.findText(QLatin1String(object))->text; }

}  // namespace

class TestDeclaration : public QObject, EditorFixture {
  Q_OBJECT
  QString pdf;

  // The named control may be either a one-line edit or a memo. Only the matching cast succeeds, so
  // exactly one setter runs.
  void set(const char* name, const QString& text) {
    QWidget* w = child<QWidget>(ed, name);
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(text);
    if (auto* m = qobject_cast<QPlainTextEdit*>(w)) m->setPlainText(text);
  }
  void fillCard() {
    set("txtNome", QStringLiteral("  Maria Rossi "));
    set("txtSesso", QStringLiteral("F"));
    set("txtDataNasc", QStringLiteral("01/02/1980"));
    set("txtLuogoNasc", QStringLiteral("Alba"));
    set("txtCodFisc", QStringLiteral("RSSMRA80B41A124X"));
    set("txtCittadinanza", QStringLiteral("italiana"));
    set("txtTel", QStringLiteral("011 123456"));
    set("txtIndirizzo", QStringLiteral("Via Roma"));
    set("txtNum", QStringLiteral("5"));
    set("txtLocalita", QStringLiteral("Torino"));
    set("txtProv01", QStringLiteral("T"));
    set("txtProv02", QStringLiteral("O"));
    // Character i of "10121" goes into CAP box i, so the five boxes hold 1, 0, 1, 2, 1 and print
    // as "10121".
    const char* cap[] = {"txtCap01", "txtCap02", "txtCap03", "txtCap04", "txtCap05"};
    for (int i = 0; i < 5; ++i) set(cap[i], QString(QLatin1Char("10121"[i])));
    set("txtDichiarazione", QStringLiteral("\n  di essere residente [dal 2010]\nnel comune di Torino\n\n"));
    set("txtLuogo", QStringLiteral(" Torino "));
    set("txtData", QStringLiteral("05/03/2024"));
  }
  // Replaces the print dialog with one that sends the printer to the test's PDF file. Returning
  // true accepts the dialog, while false, as in cancellingPrintsNothing, cancels it.
  void printToPdf() {
    report::setPrintDialogForTesting([this](QPrinter& p) {
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(pdf);
      return true;
    });
  }
  // Opens the editor's command's dialog and presses its button.
  QString runDialog(const char* command, const char* button) {
    QString name;
    const auto answer = onNextModal((QByteArray("the dialog of ") + command).constData(), [&](QWidget* d) {
      name = d->objectName();
      child<QPushButton>(d, button)->click();
    });
    child<QToolButton>(ed, command)->click();
    return name;
  }

 private slots:
  void init() {
    start();
    // The PDF path lies inside the fixture's folder, so nothing is written outside it.
    pdf = folder->file(QStringLiteral("dichiarazione.pdf"));
  }
  void cleanup() {
    // Clears the print-dialog override so one test's printer settings cannot reach the next.
    report::setPrintDialogForTesting({});
    stop();
  }

  // A4 in millimetres (210 × 297), portrait, no margins, one page. The declaration box is the only
  // one checked to wrap words.
  void templateIsOneA4SheetWithoutMargins() {
    const report::Report r = declaration::reportTemplate();
    QCOMPARE(r.name, QStringLiteral("Autocertificazione"));
    QCOMPARE(r.margins, QMarginsF(0, 0, 0, 0));
    QCOMPARE(r.paperSize().toSize(), QSize(210, 297));
    QCOMPARE(r.orientation, QPageLayout::Portrait);
    QCOMPARE(report::pageCount(r), 1);
    QCOMPARE(r.findText(QStringLiteral("txtDichiarazione"))->box, QRectF(10.0, 95.0, 190.0, 88.0));
    QCOMPARE(r.findText(QStringLiteral("txtDichiarazione"))->style.flow, report::TextFlow::WordWrap);
    QCOMPARE(r.findText(QStringLiteral("Memo25"))->box, QRectF(12.0, 282.0, 191.0, 4.4));
  }

  // Every fixed text fits its box on one line, so no word of the legal wording is cut off.
  void fixedTextsFitTheirBoxes() {
    // The image serves only as a paint device reporting 600 dpi (23622 dots per metre). Texts are
    // therefore measured as a printer would lay them out.
    QImage sheet(1, 1, QImage::Format_RGB32);
    sheet.setDotsPerMeterX(23622);  // 600 dpi
    sheet.setDotsPerMeterY(23622);
    const report::Report r = declaration::reportTemplate();
    int checked = 0;
    for (const report::Object& o : r.objects.items) {
      const auto* t = std::get_if<report::TextObject>(&o);
      // Wrapped and empty texts are skipped. Only single-line texts can lose words past their
      // box's right edge.
      if (!t || t->style.flow != report::TextFlow::SingleLine || t->text.isEmpty()) continue;
      QFont f(t->style.family);
      f.setPointSizeF(t->style.pointSize);
      f.setBold(t->style.bold);
      // Pixels at 600 dpi are divided by 600/25.4 ≈ 23.62 per mm. For example, 2362 px measure 100
      // mm.
      const double mm = QFontMetricsF(f, &sheet).horizontalAdvance(t->text) / (600 / 25.4);
      QVERIFY2(mm <= t->box.width(), qPrintable(QStringLiteral("%1: %2 mm").arg(t->name).arg(mm)));
      ++checked;
    }
    // Guards against the loop passing because it checked nothing.
    QVERIFY(checked > 30);
  }

  // Lowercase "f" is not taken as female, so the template's own masculine wording stays.
  void fillTakesTheCardAsItStands_data() {
    QTest::addColumn<QString>("sex");
    QTest::addColumn<QString>("undersigned");
    QTest::addColumn<QString>("born");
    QTest::addRow("F") << QStringLiteral("F") << QStringLiteral("La sottoscritta") << QStringLiteral("nata il");
    QTest::addRow("M") << QStringLiteral(" M ") << QStringLiteral("Il sottoscritto") << QStringLiteral("nato il");
    QTest::addRow("other keeps the design texts") << QStringLiteral("f") << QStringLiteral("Il sottoscritto")
                                                  << QStringLiteral("nato il");
  }
  void fillTakesTheCardAsItStands() {
    QFETCH(QString, sex);
    QFETCH(QString, undersigned);
    QFETCH(QString, born);
    report::Report r = declaration::reportTemplate();
    r.orientation = QPageLayout::Landscape;
    // Expected results: " Anna " gives "Anna". Province " A" and "T " give "AT". CAP boxes "1", "
    // ", absent, absent, "9" give "19". Place and date become "Asti, 01/01/2024.". The memo keeps
    // its inner line break but loses the outer ones. "[tel]" passes unchanged.
    const Controls c = {{"txtSesso", sex},         {"txtNome", " Anna "},     {"txtIndirizzo", "Via Po "},
                        {"txtNum", ""},            {"txtProv01", " A"},       {"txtProv02", "T "},
                        {"txtCap01", "1"},         {"txtCap02", " "},          {"txtCap05", "9"},
                        {"txtLuogo", " Asti "},    {"txtData", "01/01/2024"}, {"txtDichiarazione", "\r\n a\nb \r\n"},
                        {"txtTel", "[tel]"}};
    QCOMPARE(declaration::fill(r, textsOf(c)), report::Outcome::Done);
    QCOMPARE(r.orientation, QPageLayout::Portrait);
    QCOMPARE(valueOf(r, "txtSottoscritto"), undersigned);
    QCOMPARE(valueOf(r, "txtNato"), born);
    QCOMPARE(valueOf(r, "txtNome"), QStringLiteral("Anna"));
    QCOMPARE(valueOf(r, "txtIndirizzo"), QStringLiteral("Via Po "));  // the blank stays without a house number
    QCOMPARE(valueOf(r, "txtProv"), QStringLiteral("AT"));
    QCOMPARE(valueOf(r, "txtCap"), QStringLiteral("19"));
    QCOMPARE(valueOf(r, "txtData"), QStringLiteral("Asti, 01/01/2024."));
    QCOMPARE(valueOf(r, "txtDichiarazione"), QStringLiteral("a\nb"));
    QCOMPARE(valueOf(r, "txtTel"), QStringLiteral("[tel]"));
    // Empty optional fields print empty boxes, never the design texts.
    for (const char* o : {"txtDataNasc", "txtLuogoNasc", "txtCodFisc", "txtCittadinanza", "txtLocalita"})
      QCOMPARE(valueOf(r, o), QString());
  }

  void streetMissingKeepsTheBlank() {
    report::Report r = declaration::reportTemplate();
    QCOMPARE(declaration::fill(r, textsOf({{"txtNum", " 12 "}})), report::Outcome::Done);
    QCOMPARE(valueOf(r, "txtIndirizzo"), QStringLiteral(" 12"));
    QCOMPARE(valueOf(r, "txtData"), QStringLiteral(", ."));
  }

  // Renaming one object the fill looks up is enough to make the whole fill report failure.
  void aMissingObjectFailsTheFill() {
    report::Report r = declaration::reportTemplate();
    r.findText(QStringLiteral("txtCap"))->name = QStringLiteral("other");
    QCOMPARE(declaration::fill(r, textsOf({})), report::Outcome::Failed);
  }

  // A long declaration wraps and is cut at the box's bottom: the sheet stays one.
  void longDeclarationStaysOnOnePage() {
    report::Report r = declaration::reportTemplate();
    QString longText;
    for (int i = 0; i < 60; ++i) longText += QStringLiteral("Riga numero %1 della dichiarazione molto lunga.\n").arg(i);
    QCOMPARE(declaration::fill(r, textsOf({{"txtDichiarazione", longText}})), report::Outcome::Done);
    QCOMPARE(report::pageCount(r), 1);
    QVERIFY(report::printToPdf(r, pdf) == report::Outcome::Done);
    const QString text = words(pdftext::all(pdf));
    QVERIFY(text.contains(QStringLiteral("Riga numero 0 della")));
    QVERIFY(!text.contains(QStringLiteral("Riga numero 59 ")));
    QVERIFY(text.contains(QStringLiteral("IL DICHIARANTE")));
  }

  // Output goes through the real print dialog, its button and the PDF printer, then the page's
  // text is read back.
  void printedDeclarationHoldsItsTextsAndValues() {
    fillCard();
    printToPdf();
    QCOMPARE(runDialog("cmdStampa", "btnStampa"), QStringLiteral("frmStampaCert"));
    QVERIFY(messages->seen.isEmpty());
    QVERIFY(!QApplication::activeModalWidget());
    const QStringList pages = pdftext::pages(pdf);
    QCOMPARE(pages.size(), 1);
    const QString text = words(pages[0]);
    for (const QString& fixed : kFixedTexts)
      QVERIFY2(text.contains(words(fixed.normalized(QString::NormalizationForm_KC))), qPrintable(fixed));
    for (const QString& value :
         {QStringLiteral("La sottoscritta Maria Rossi nata il 01/02/1980"), QStringLiteral("Alba"),
          QStringLiteral("RSSMRA80B41A124X"), QStringLiteral("italiana"), QStringLiteral("011 123456"),
          QStringLiteral("Via Roma 5"), QStringLiteral("TO"), QStringLiteral("10121"),
          QStringLiteral("di essere residente [dal 2010]"), QStringLiteral("nel comune di Torino"),
          QStringLiteral("Torino, 05/03/2024.")})
      QVERIFY2(text.contains(value), qPrintable(value));
    for (const QString& design : kDesignTexts) QVERIFY2(!text.contains(design), qPrintable(design));
    // The card is left as it was.
    QCOMPARE(child<QLineEdit>(ed, "txtNome")->text(), QStringLiteral("  Maria Rossi "));
  }

  // The first run cancels at the print dialog; the second closes the command's dialog with
  // Annulla, which never reaches the print dialog. Neither writes the PDF.
  void cancellingPrintsNothing() {
    fillCard();
    bool asked = false;
    report::setPrintDialogForTesting([&](QPrinter&) {
      asked = true;
      return false;
    });
    runDialog("cmdStampa", "btnStampa");
    QVERIFY(asked);
    QVERIFY(messages->seen.isEmpty());
    QVERIFY(!QApplication::activeModalWidget());
    asked = false;
    runDialog("cmdStampa", "btnAnnulla");
    QVERIFY(!asked);
    QVERIFY(!QFile::exists(pdf));
  }

  void printerFailureIsReported() {
    fillCard();
    // A directory with the PDF's name makes writing the file fail. This triggers the single
    // warning checked below.
    QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("dichiarazione.pdf")));
    printToPdf();
    runDialog("cmdStampa", "btnStampa");
    QCOMPARE(messages->seen.size(), 1);
    QCOMPARE(messages->seen[0].kind, msg::Kind::Warning);
    // The expected message holds the line breaks exactly as "\n\r\n\r".
    QCOMPARE(messages->seen[0].text,
             QStringLiteral("Attenzione: la stampa della scheda non \u00e8 andata a buon fine.\n\r\n\r"
                            "Si consiglia di controllare le impostazioni della stampante."));
    QVERIFY(!QApplication::activeModalWidget());
  }

  void previewShowsTheFilledSheet() {
    fillCard();
    QString caption, button, previewName;
    int pages = 0;
    // The preview opens from the command's dialog, whose button reads "Mostra anteprima". Its
    // handler is therefore registered inside the outer one, before that button is clicked.
    const auto answer = onNextModal("the preview's print dialog", [&](QWidget* d) {
      caption = d->windowTitle();
      button = child<QPushButton>(d, "btnStampa")->text();
      const auto inner = onNextModal("frmPreview", [&](QWidget* preview) {
        previewName = preview->metaObject()->className();
        if (auto* p = qobject_cast<report::PreviewDialog*>(preview)) pages = p->view()->pageCount();
        preview->close();
      });
      child<QPushButton>(d, "btnStampa")->click();
    });
    child<QToolButton>(ed, "cmdAnteprima")->click();
    QCOMPARE(caption, QStringLiteral(" Anteprima di stampa"));
    QCOMPARE(button, QStringLiteral("Mostra anteprima"));
    QCOMPARE(previewName, QStringLiteral("report::PreviewDialog"));
    QCOMPARE(pages, 1);
    QVERIFY(messages->seen.isEmpty());
    QVERIFY(!QApplication::activeModalWidget());
  }

  // The print checks stop both commands before any dialog opens.
  void printChecksComeFirst() {
    fillCard();
    set("txtLuogo", QStringLiteral("  "));
    child<QToolButton>(ed, "cmdAnteprima")->click();
    child<QToolButton>(ed, "cmdStampa")->click();
    QCOMPARE(messages->seen.size(), 2);
    QCOMPARE(messages->seen[1].text, QStringLiteral("Attenzione: per stampare la scheda \u00e8 necessario indicare il "
                                                    "luogo di emissione della dichiarazione."));
  }
};

// QTEST_MAIN supplies main. The moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(TestDeclaration)
#include "test_declaration.moc"
