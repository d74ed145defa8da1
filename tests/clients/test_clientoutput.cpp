// The client registry's outputs: the export to Anagrafica.xls and the card printout, opened from the
// editor as the user opens them; and the card preview pattern on the same card.
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "clients/clientcard.h"
#include "../common/exportfile.h"
#include "../reports/pdftext.h"
#include "common/cardpreviewform.h"
#include "common/exportform.h"
#include "core/clock.h"
#include "core/layouts/client.h"
#include "core/programfolder.h"
#include "reports/previewdialog.h"
#include "reports/render.h"
#include "testsupport.h"

using namespace testing;

namespace {

const QString kFooter = QStringLiteral("Stampa eseguita in data 05/03/2024 alle ore 14:07:09");

using testing::Fields;

QByteArray clientRecord(const Fields& fields) { return testing::recordBytes(client::layout(), fields); }

// The cells of each data row of an export file (the header row left out).
QList<QStringList> dataRows(const QByteArray& bytes) { return exportfile::rows(bytes).mid(1); }

// What the print dialog does in a test: print into a PDF file, print nowhere, or be cancelled.
enum class PrintDialog { ToPdf, BrokenPrinter, Cancel };

}  // namespace

class TestClientOutput : public QObject, EditorSession<> {
  Q_OBJECT
  QTemporaryDir out;
  int printDialogs = 0;

  QLineEdit* e(const char* n) { return child<QLineEdit>(ed, n); }
  QString pdf() const { return out.filePath(QStringLiteral("card.pdf")); }

  void printDialog(PrintDialog kind) {
    report::setPrintDialogForTesting([this, kind](QPrinter& p) {
      ++printDialogs;
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(kind == PrintDialog::BrokenPrinter ? out.filePath(QStringLiteral("missing/card.pdf"))
                                                             : pdf());
      return kind != PrintDialog::Cancel;
    });
  }

  // Runs `act` in the editor's next modal window opened by `command`; tells whether the window was
  // gone when act returned (a window still open is closed so the test cannot hang).
  bool inDialog(const char* command, const char* dialogName, const std::function<void(QWidget*)>& act) {
    bool closedByItself = false;
    bool found = false;
    const auto answer = onNextModal(dialogName, [&](QWidget* w) {
      found = w->objectName() == QLatin1String(dialogName);
      act(w);
      closedByItself = !w->isVisible();
      if (!closedByItself) w->close();
    });
    child<QToolButton>(ed, command)->click();
    ed->activateWindow();
    return found && closedByItself;
  }

  void typeCard(const Fields& fields) {
    for (const auto& [name, value] : fields) e(qPrintable(name))->setText(value);
  }

 private slots:
  void initTestCase() {
    QVERIFY(out.isValid());
    appclock::fixForTesting(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
  }
  void cleanupTestCase() { appclock::fixForTesting(QDateTime()); }
  void init() {
    startSession(QStringLiteral("frmAnagrafica"));
    showAppForm(ed, App::window(QStringLiteral("frmAvvio")));
    ed->activateWindow();
    QFile::remove(pdf());
    printDialogs = 0;
  }
  void cleanup() {
    report::setPrintDialogForTesting({});
    stopSession();
  }

  // An empty archive: ten empty rows, exported after the 25 header cells as ten rows of 25 empty
  // cells, one line without CR or LF; then opened through the shell.
  void exportEmptyArchive() {
    int rows = -1;
    QString caption;
    QVERIFY(inDialog("cmdEsporta", "frmExpAnagrafica", [&](QWidget* w) {
      caption = w->windowTitle();
      rows = child<QTableView>(w, "grdRecords")->model()->rowCount();
      child<QToolButton>(w, "cmdEsporta")->click();
      child<QToolButton>(w, "cmdEsci")->click();
    }));
    QCOMPARE(caption, QStringLiteral(" Esporta archivio anagrafico in Microsoft Excel"));
    QCOMPARE(rows, 10);

    const QByteArray bytes = folder->bytes(QStringLiteral("Anagrafica.xls"));
    QVERIFY(!bytes.contains('\r') && !bytes.contains('\n'));
    QVERIFY(bytes.startsWith("<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "));
    QVERIFY(bytes.contains("<x:Name>Archivio Anagrafico</x:Name>"));
    QVERIFY(
        bytes.contains("<table x:str><tr><td style=\"text-align: left; font-weight: bold;\" width=350>"
                       "Nome, cognome o Ragione sociale</td><td style=\"text-align: left; font-weight: bold;\" "
                       "width=350>Indirizzo</td><td style=\"text-align: left; font-weight: bold;\" width=180>CAP</td>"
                       "<td style=\"text-align: left; font-weight: bold;\" width=250>Localit\xe0</td>"));
    QVERIFY(bytes.contains("width=300>Ente rilascio</td>"));
    const QByteArray emptyRow = "<tr>" + QByteArray(R"(<td style="text-align: left;"></td>)").repeated(25) + "</tr>";
    QVERIFY(bytes.endsWith("width=400>Note</td></tr>" + emptyRow.repeated(10) + "</table></body></html>"));
    QCOMPARE(messages->seen.size(), 2);
    QCOMPARE(shell->opened, QList<QUrl>{QUrl::fromLocalFile(programfolder::file(QStringLiteral("Anagrafica.xls")))});
  }

  // Two clients: one row each, numbered, in file order; joined and trimmed fields as the columns
  // say; the sex, the issue date and the attachments are never exported.
  void exportTwoClients() {
    const Fields first = {
        {"Nome", "Rossi & Figli <srl>"}, {"Indirizzo", "Via Roma"},   {"Num", "12"},          {"Cap01", "0"},
        {"Cap02", "0"},                  {"Cap03", "1"},             {"Cap04", "8"},          {"Cap05", "4"},
        {"Localita", "Roma"},            {"Prov01", "R"},            {"Prov02", "M"},         {"Tel", "06 123"},
        {"Email", "a@b.it"},             {"DataNasc", "01/02/1970"}, {"Sesso", "M"},          {"LuogoNasc", "Napoli"},
        {"CodFisc", "RSSMRA70B01F839X"}, {"PartitaIva", "12345678901"}, {"Iban", "IT60X0542811101000000123456"},
        {"Pec", "p@pec.it"},             {"Carta", "4111"},          {"ScadeCarta", "12/2026"}, {"Cel", "333"},
        {"Cittadinanza", "italiana"},    {"Occupazione", "artigiano"}, {"Civile", "coniugato"}, {"TipoDoc", "CI 1"},
        {"EnteRil", "Comune"},           {"DataRil", "03/03/2020"},  {"DataSca", "03/03/2030"}, {"Prodotti", "mutui"},
        {"Questioni", "firma"},          {"Note", "cliente \"storico\""}, {"File01", "a.pdf"}, {"Desc01", "allegato"}};
    folder->write(client::kFileName,
                  clientRecord(first) + clientRecord({{"Nome", "Bianchi"}, {"Indirizzo", "Via Po"}}));

    QStringList numbers, street;
    QVERIFY(inDialog("cmdEsporta", "frmExpAnagrafica", [&](QWidget* w) {
      const QAbstractItemModel* m = child<QTableView>(w, "grdRecords")->model();
      const int col = ExportGridModel::columnNamed(m, QStringLiteral("colIndirizzo"));
      for (int r = 0; r < m->rowCount(); ++r) {
        numbers << m->index(r, 0).data().toString();
        street << m->index(r, col).data().toString();
      }
      child<QToolButton>(w, "cmdEsporta")->click();
      w->close();
    }));
    QCOMPARE(numbers, (QStringList{"1", "2"}));
    QCOMPARE(street, (QStringList{"Via Roma 12", "Via Po "}));

    const QList<QStringList> rows = dataRows(folder->bytes(QStringLiteral("Anagrafica.xls")));
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0], (QStringList{"Rossi &amp; Figli &lt;srl&gt;", "Via Roma 12", "00184", "Roma", "RM", "06 123",
                                   "a@b.it", "01/02/1970", "Napoli", "RSSMRA70B01F839X", "12345678901",
                                   "IT60X0542811101000000123456", "p@pec.it", "4111", "12/2026", "333", "italiana",
                                   "artigiano", "coniugato", "CI 1", "Comune", "03/03/2030", "mutui", "firma",
                                   "cliente \"storico\""}));
    QCOMPARE(rows[1], (QStringList{"Bianchi", "Via Po"} + QStringList(23)));
  }

  // The card as it stands on screen, never saved, printed through the print dialog: title,
  // labels, values (joined ones as the rows say, brackets literal) and the footer with the time.
  void printUnsavedCard() {
    printDialog(PrintDialog::ToPdf);
    typeCard({{"txtNome", "  Rossi [Mario] "}, {"txtIndirizzo", "Via Roma "}, {"txtNum", " 12"}, {"txtCap01", "0"},
              {"txtCap02", "0"}, {"txtCap03", "1"}, {"txtCap04", "8"}, {"txtCap05", "4"}, {"txtLocalita", "Roma"},
              {"txtProv01", "R"}, {"txtProv02", "M"}, {"txtSesso", "M"}, {"txtDataRil", "03/03/2020"},
              {"txtNote", "da richiamare"}});
    QString caption;
    QVERIFY(inDialog("cmdStampa", "frmStampaAnagrafica", [&](QWidget* w) {
      caption = w->windowTitle();
      QCOMPARE(child<QPushButton>(w, "btnStampa")->text(), QStringLiteral("Stampa"));
      QCOMPARE(child<QPushButton>(w, "btnAnnulla")->text(), QStringLiteral("Annulla"));
      child<QPushButton>(w, "btnStampa")->click();
    }));
    QCOMPARE(caption, QStringLiteral(" Stampa scheda"));
    QVERIFY(messages->seen.isEmpty());
    QCOMPARE(printDialogs, 1);

    const QStringList pages = pdftext::pages(pdf());
    QCOMPARE(pages.size(), 1);
    QStringList lines;
    for (const QString& l : pages.first().split(QLatin1Char('\n'))) lines << l.simplified();
    const QString page = lines.join(QLatin1Char('\n'));
    for (const QString& expected :
         {QStringLiteral("SCHEDA ANAGRAFICA"), QStringLiteral("Cognome, nome o Rag. soc. Rossi [Mario]"),
          QStringLiteral("Via e numero civico: Via Roma 12"), QStringLiteral("CAP: 00184"),
          QStringLiteral("Localit\u00e0: Roma RM"), QStringLiteral("Sesso: M"),
          QStringLiteral("Data di rilascio: 03/03/2020"), QStringLiteral("Note: da richiamare"), kFooter})
      QVERIFY2(lines.contains(expected), qPrintable(expected + QStringLiteral("\n---\n") + page));
    for (const QString& label : {QStringLiteral("Codice fiscale:"), QStringLiteral("Questioni in sospeso:"),
                                 QStringLiteral("Documento (tipo e numero):")})
      QVERIFY2(lines.contains(label), qPrintable(label));
    // The card is untouched and nothing was saved.
    QCOMPARE(e("txtNome")->text(), QStringLiteral("  Rossi [Mario] "));
    QVERIFY(folder->bytes(client::kFileName).isEmpty());
  }

  // Every way out of the dialog closes it: a cancelled print dialog and Annulla silently, a printer
  // that fails with the warning.
  void printEndings_data() {
    QTest::addColumn<int>("dialog");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("printDialogsShown");
    QTest::addColumn<QString>("warning");
    QTest::newRow("print dialog cancelled") << int(PrintDialog::Cancel) << "btnStampa" << 1 << QString();
    QTest::newRow("printer failure") << int(PrintDialog::BrokenPrinter) << "btnStampa" << 1 << cardtexts::kPrintFailure;
    QTest::newRow("Annulla") << int(PrintDialog::ToPdf) << "btnAnnulla" << 0 << QString();
  }
  void printEndings() {
    QFETCH(int, dialog);
    QFETCH(QString, button);
    QFETCH(int, printDialogsShown);
    QFETCH(QString, warning);
    printDialog(PrintDialog(dialog));
    QVERIFY(inDialog("cmdStampa", "frmStampaAnagrafica",
                     [&](QWidget* w) { child<QPushButton>(w, qPrintable(button))->click(); }));
    QCOMPARE(printDialogs, printDialogsShown);
    QVERIFY(!QFile::exists(pdf()));
    QCOMPARE(messages->seen.size(), warning.isEmpty() ? 0 : 1);
    if (!warning.isEmpty()) {
      QCOMPARE(messages->seen.first().kind, msg::Kind::Warning);
      QCOMPARE(messages->seen.first().text, warning);
      QVERIFY(warning.contains(QStringLiteral("buon fine.\n\r\n\rSi consiglia")));
    }
  }

  // The preview twin: the same fill, shown in the preview window, then the dialog closes itself.
  void previewShowsTheFilledCard() {
    typeCard({{"txtNome", "Verdi"}});
    CardPreviewForm w(ed, "frmAnteprimaProva",
                      CardFill{.editor = QStringLiteral("frmAnagrafica"),
                               .makeTemplate = &clientcard::report,
                               .fields = clientcard::fields()});
    QCOMPARE(w.windowTitle(), QStringLiteral(" Anteprima di stampa"));
    QCOMPARE(child<QPushButton>(&w, "btnStampa")->text(), QStringLiteral("Mostra anteprima"));
    w.show();
    QString previewName;
    const auto answer = onNextModal("frmPreview", [&](QWidget* preview) {
      previewName = preview->objectName();
      preview->close();
    });
    child<QPushButton>(&w, "btnStampa")->click();
    QCOMPARE(previewName, QStringLiteral("frmPreview"));
    QVERIFY(!w.isVisible());
    QVERIFY(messages->seen.isEmpty());
    QCOMPARE(w.reportTemplate().findText(QStringLiteral("txtNome"))->text, QStringLiteral("Verdi"));
    QCOMPARE(w.reportTemplate().findText(QStringLiteral("txtCalce"))->text, kFooter);
  }

  // A fill that cannot complete (an object missing from the template, a control missing from the
  // editor) opens no preview, warns with the window's text and closes the window.
  void previewFailures_data() {
    QTest::addColumn<QString>("valueObject");
    QTest::addColumn<QString>("source");
    QTest::newRow("object missing from the template") << "txtNessuno" << "{txtNome}";
    QTest::newRow("control missing from the editor") << "txtNome" << "{txtNessuno}";
  }
  void previewFailures() {
    QFETCH(QString, valueObject);
    QFETCH(QString, source);
    CardPreviewForm w(ed, "frmAnteprimaProva",
                      CardFill{.editor = QStringLiteral("frmAnagrafica"),
                               .makeTemplate = &clientcard::report,
                               .fields = {{QStringLiteral("Nome"), valueObject, source, {}}}});
    w.show();
    const testing::NoModal none;
    w.btnStampaClick();
    QCOMPARE(none.opened(), QStringList());
    QVERIFY(!w.isVisible());
    QCOMPARE(messages->seen.size(), 1);
    QCOMPARE(messages->seen.first().kind, msg::Kind::Warning);
    QCOMPARE(messages->seen.first().text, cardtexts::kPreviewFailure);
  }

  // A member's own steps (the declaration's words chosen by the sex) get trimmed control texts; a
  // card without footer leaves txtCalce as designed.
  void extraStepsAndNoFooter() {
    printDialog(PrintDialog::ToPdf);
    typeCard({{"txtSesso", " F "}, {"txtNome", "Neri Anna"}});
    CardFill fill{.editor = QStringLiteral("frmAnagrafica"),
                  .makeTemplate = &clientcard::report,
                  .fields = {{QStringLiteral("Nome"), QStringLiteral("txtNome"), {}, {}}},
                  .footer = false,
                  .extra = [](report::Report& r, QWidget*, const report::ControlText& text) {
                    return r.setText(QStringLiteral("txtSesso"), text(QStringLiteral("txtSesso")) == QLatin1String("F")
                                                                     ? QStringLiteral("La sottoscritta")
                                                                     : QStringLiteral("Il sottoscritto"));
                  }};
    CardPrintForm w(ed, "frmStampaProva", fill);
    w.show();
    w.btnStampaClick();
    QVERIFY(messages->seen.isEmpty());
    const QString page = pdftext::all(pdf()).simplified();
    QVERIFY2(page.contains(QStringLiteral("Neri Anna")), qPrintable(page));
    QVERIFY2(page.contains(QStringLiteral("La sottoscritta")), qPrintable(page));
    QVERIFY2(page.contains(QStringLiteral("Data e ora stampa")), qPrintable(page));
    QVERIFY(!page.contains(QStringLiteral("Stampa eseguita")));
  }
};

QTEST_MAIN(TestClientOutput)
#include "test_clientoutput.moc"
