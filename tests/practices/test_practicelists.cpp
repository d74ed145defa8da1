// Around the practices editor: the practice search, the urgent list, the export, the card printout
// and preview, and the documents-list printout; what the user sees, what the files hold.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "../common/listfixture.h"
#include "../reports/pdftext.h"
#include "core/clock.h"
#include "core/layouts/practice.h"
#include "core/text.h"
#include "practices/exppratiche.h"
#include "practices/practicelists.h"
#include "practicefixture.h"

using namespace testing;
using practicetest::Fields;
using practicetest::missingRow;

namespace {

// The whole warning, line breaks included, that printFailureAndCancel expects as the single
// message after a failed card print; the text is compared exactly, so any change to the wording or
// to its "\n\r\n\r" break sequence must be made in both places.
const QString kPrintFailure = QStringLiteral(
    "Attenzione: la stampa della scheda non \u00e8 andata a buon fine.\n\r\n\r"
    "Si consiglia di controllare le impostazioni della stampante.");

// The subjects (first 42 characters, trimmed) of the list's lines, in list order.
QStringList subjects(const RecordListDialog& w) {
  // Takes the first 42 characters of each line because the search and urgent lists left-justify
  // the subject to 42 columns before the other columns; for example "Successione" padded to 42 and
  // then "  Prot. ..." trims back to "Successione".
  QStringList out;
  // A subject longer than 42 characters comes back cut: the long subject in searchAndLoad_data
  // yields "Ricorso tributario con un oggetto molto lu", exactly 42 characters.
  for (const QString& l : fixture::lines(w)) out << l.left(42).trimmed();
  return out;
}

// The table rows of an export file, each as its cell texts; the header row first.
QList<QStringList> fileRows(const QByteArray& bytes) {
  // The export file is read as Windows-1252 bytes, so accented letters compare as the QStrings the
  // tests write.
  const QString s = text::fromCp1252(bytes);
  // Both patterns are non-greedy and static, built once per run; without "?" one match would
  // swallow every row up to the last "</tr>". As "." does not cross line breaks here, a row is
  // found only when its tags sit on one line of the file.
  static const QRegularExpression tr(QStringLiteral("<tr>(.*?)</tr>"));
  static const QRegularExpression td(QStringLiteral("<td[^>]*>(.*?)</td>"));
  QList<QStringList> rows;
  for (auto r = tr.globalMatch(s); r.hasNext();) {
    const QString row = r.next().captured(1);
    QStringList cells;
    // Cells keep their raw markup: entities are not unescaped, which is why exportFile expects
    // "Bianchi &amp; Figli".
    for (auto c = td.globalMatch(row); c.hasNext();) cells << c.next().captured(1);
    rows << cells;
  }
  // Row 0 is the header; data rows follow in the order the file holds them.
  return rows;
}

}  // namespace

// Each test starts from init() with the editor shown on a fresh program folder. pdfDir lives as
// long as the test object, so every test names its own PDF file in it.
class TestPracticeLists : public practicetest::EditorTest {
  Q_OBJECT
  QTemporaryDir pdfDir;

  // Writes the practices archive into this session's program folder, replacing any earlier one.
  void writePractices(const QList<Fields>& practices) { practicetest::writePractices(*folder, practices); }
  template <typename T>
  std::unique_ptr<T> shown(const QString& tag = QString()) {
    // The returned pointer owns the window, so each test's list window is destroyed when the test
    // ends.
    return fixture::shown<T>(ed, tag);
  }
  // The editor's card with unsaved values in most fields.
  void typeCard() {
    e("txtOggetto")->setText(QStringLiteral("  Successione [Bianchi]  "));
    e("txtTipologia")->setText(QStringLiteral("Successione"));
    e("txtProtocollo")->setText(QStringLiteral("45/B"));
    e("txtApertura")->setText(QStringLiteral("03/02/2025"));
    child<QComboBox>(ed, "txtStato")->setEditText(QStringLiteral("In lavorazione"));
    e("txtConsulente")->setText(QStringLiteral("Dott. Consulente Riservato"));
    e("txtCliente")->setText(QStringLiteral("Bianchi Anna"));
    e("txtRecapito")->setText(QStringLiteral("06 5551234"));
    child<QComboBox>(ed, "txtProvRes")->setEditText(QStringLiteral("RM"));
    e("txtPartitaIva")->setText(QStringLiteral("01234567890"));
    child<QCheckBox>(ed, "chkUrgente")->setChecked(true);
    // Fills the hidden labels lblDoc01 to lblDoc06 (n = 6 gives "lblDoc06"); the card printout is
    // expected to show only the first five.
    for (int n = 1; n <= 6; ++n)
      child<QLabel>(ed, qPrintable(QStringLiteral("lblDoc%1").arg(n, 2, 10, QLatin1Char('0'))))
          ->setText(QStringLiteral("Allegato numero %1").arg(n));
  }
  QString pdfPath(const QString& name) { return pdfDir.filePath(name); }

 private slots:
  // The clock is fixed after start() so every printout footer reads 07/03/2025 09:30:05.
  void init() {
    start();
    appclock::fixForTesting(QDateTime(QDate(2025, 3, 7), QTime(9, 30, 5)));
  }
  // The clock and the print-dialog hook are process-wide, so they are reset before the session
  // stops; otherwise a fixed time or a test dialog would leak into the next test.
  void cleanup() {
    appclock::fixForTesting(QDateTime());
    report::setPrintDialogForTesting({});
    stop();
  }

  // The editor opens the search with its tag and the ten criteria with their highlight rectangles.
  void searchOpensTagged() {
    QString name, caption, tag, focus;
    QStringList edits, highlights;
    // The handler runs while the search dialog is modal; it reads everything it needs and must
    // close the dialog with "Annulla", or click() below would not return.
    const auto answer = onNextModal("frmTrovaPratica", [&](QWidget* m) {
      name = m->objectName();
      caption = m->windowTitle();
      tag = child<QLabel>(m, "lblMemory")->text();
      // The focus widget may be null, which then compares as an empty name.
      focus = m->focusWidget() ? m->focusWidget()->objectName() : QString();
      for (QLineEdit* c : static_cast<SearchForm*>(m)->criteria) edits << c->objectName();
      // Only the presence of effCampo01 to effCampo10 is checked, one highlight frame per
      // criterion.
      for (int i = 1; i <= 10; ++i)
        if (m->findChild<QWidget*>(QStringLiteral("effCampo%1").arg(i, 2, 10, QLatin1Char('0')))) highlights << QString::number(i);
      child<QPushButton>(m, "btnAnnulla")->click();
    });
    click("cmdTrova");
    QCOMPARE(name, QStringLiteral("frmTrovaPratica"));
    QCOMPARE(caption, QStringLiteral(" Trova pratiche in archivio"));
    QCOMPARE(tag, QStringLiteral("pratica"));
    QCOMPARE(focus, QStringLiteral("txtOggetto"));
    QCOMPARE(edits, (QStringList{"txtOggetto", "txtTipologia", "txtProtocollo", "txtApertura", "txtStato", "txtDocumenti",
                                 "txtCliente", "txtCodFisc", "txtConsulente", "txtNote"}));
    // All ten names were found; the frames' visibility is not part of this check.
    QCOMPARE(highlights.size(), 10);
  }

  // The opening date matches as text; a subject is cut in the line but searched whole; the count
  // label has no singular; the double click loads the practice and its position.
  void searchAndLoad_data() {
    QTest::addColumn<QString>("criterion");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("found");
    // "/03/" appears only in 15/03/2024: the date is matched as text, so 10/01/2024 and 01/12/2023
    // drop out.
    QTest::addRow("March") << "txtApertura" << "/03/" << QStringList{"Compravendita"};
    // Two matches, listed as Compravendita then Successione although the file holds Successione
    // first.
    QTest::addRow("year") << "txtApertura" << "2024" << QStringList{"Compravendita", "Successione"};
    // "finale" lies past the 42nd character, so the match comes from the whole stored subject
    // while the line shows the cut one.
    QTest::addRow("end of a long subject") << "txtOggetto" << "finale"
                                           << QStringList{QStringLiteral("Ricorso tributario con un oggetto molto lu")};
    // No match: the count label must still read "0 schede" and nothing is double-clicked.
    QTest::addRow("nothing") << "txtCliente" << "Nessuno" << QStringList();
  }
  void searchAndLoad() {
    QFETCH(QString, criterion);
    QFETCH(QString, typed);
    QFETCH(QStringList, found);
    writePractices({
        {{"Oggetto", "Successione"}, {"Apertura", "10/01/2024"}, {"Cliente", "Bianchi"}, {"Stato", "Aperta"}},
        {{"Oggetto", "Compravendita"}, {"Apertura", "15/03/2024"}, {"Protocollo", "7"}, {"Cliente", "Rossi"}},
        {{"Oggetto", "Ricorso tributario con un oggetto molto lungo e parola finale"}, {"Apertura", "01/12/2023"}},
    });
    auto w = shown<TfrmTrovaPratica>(QStringLiteral("pratica"));
    QTest::keyClicks(w->findChild<QLineEdit*>(criterion), typed);
    QTest::mouseClick(w->btnCerca, Qt::LeftButton);
    QCOMPARE(subjects(*w), found);
    // The plural "schede" is expected for every count, including the one-match "March" row.
    QCOMPARE(w->lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(found.size()));
    if (found.isEmpty()) return;
    fixture::doubleClick(*w, 0);
    QVERIFY(!w->isVisible());
    // Compravendita is record 2 and the long subject record 3; no row's first match is record 1.
    const int number = found[0].startsWith(QLatin1String("Compra")) ? 2 : 3;
    QCOMPARE(pos(), QString::number(number));
    // startsWith, because the line holds the cut subject and the editor the whole one.
    QVERIFY(e("txtOggetto")->text().startsWith(found[0]));
  }

  // The tag "Pratica" differs from the editor's "pratica" only in case, and that is enough for a
  // double click to hide the list without loading anything.
  void searchLineAndForeignTag() {
    writePractices({{{"Oggetto", "Successione"}, {"Protocollo", "12/A"}, {"Apertura", "10/01/2024"}, {"Cliente", "Bianchi Anna"},
                     {"Recapito", "06 5551234 int. 22"}, {"Stato", "In lavorazione"}}});
    auto w = shown<TfrmTrovaPratica>(QStringLiteral("Pratica"));
    QTest::mouseClick(w->btnCerca, Qt::LeftButton);
    // The line layout: subject padded to 42, protocol to 16, client to 28; the contact "06 5551234
    // int. 22" appears cut to its first 14 characters, "06 5551234 int", before the state.
    QCOMPARE(fixture::lines(*w), QStringList{QStringLiteral("Successione").leftJustified(42) + "  Prot. " +
                                             QStringLiteral("12/A").leftJustified(16) + "  Data: 10/01/2024  " +
                                             QStringLiteral("Bianchi Anna").leftJustified(28) + "  Tel. 06 5551234 int  " +
                                             "In lavorazione"});
    fixture::doubleClick(*w, 0);
    QVERIFY(!w->isVisible());
    // Position and subject stay empty: the record was not loaded into the editor.
    QCOMPARE(pos(), QString());
    QCOMPARE(e("txtOggetto")->text(), QString());
  }

  // Only the exact flag "Sì" lists a practice; a double click loads it, each of two equal lines
  // loading its own record.
  void urgentList() {
    // Only records 1, 6 and 7 carry the exact "Sì"; "sì", "SI", "No" and a missing flag stay off
    // the list. Records 1 and 6 give identical lines and differ only in their notes.
    writePractices({
        {{"Oggetto", "Uno"}, {"Urgente", QStringLiteral("S\u00ec")}, {"Cliente", "Primo"}},
        {{"Oggetto", "Due"}, {"Urgente", QStringLiteral("s\u00ec")}},
        {{"Oggetto", "Tre"}, {"Urgente", "SI"}},
        {{"Oggetto", "Quattro"}, {"Urgente", "No"}},
        {{"Oggetto", "Cinque"}},
        {{"Oggetto", "Uno"}, {"Urgente", QStringLiteral("S\u00ec")}, {"Cliente", "Primo"}, {"Note", "la seconda"}},
        {{"Oggetto", "Alfa"}, {"Urgente", QStringLiteral("S\u00ec")}},
    });
    QString name, caption;
    bool tagged = true;
    const auto answer = onNextModal("frmUrgenti", [&](QWidget* m) {
      name = m->objectName();
      caption = m->windowTitle();
      // True only if the urgent list has a tag label, which it must not.
      tagged = m->findChild<QWidget*>(QStringLiteral("lblMemory"));
      child<QPushButton>(m, "btnChiudi")->click();
    });
    click("cmdUrgente");
    QCOMPARE(name, QStringLiteral("frmUrgenti"));
    QCOMPARE(caption, QStringLiteral(" Riepilogo pratiche urgenti"));
    QVERIFY(!tagged);

    auto w = shown<TfrmUrgenti>();
    // Alfa comes first although it is record 7, so the order is not the file order.
    QCOMPARE(subjects(*w), (QStringList{"Alfa", "Uno", "Uno"}));
    fixture::doubleClick(*w, 2);  // the second of two equal lines: the later record
    QVERIFY(!w->isVisible());
    // Row 2 must load record 6, not the first record with the same line.
    QCOMPARE(pos(), QStringLiteral("6"));
    QCOMPARE(e("txtNote")->text(), QStringLiteral("la seconda"));
    QVERIFY(child<QCheckBox>(ed, "chkUrgente")->isChecked());
  }

  // The practice saved as urgent from the editor shows on the list.
  void urgentFromTheEditor() {
    // Protocol, opening date and client are set because Save refuses a card without them.
    e("txtOggetto")->setText(QStringLiteral("Pratica urgente"));
    e("txtProtocollo")->setText(QStringLiteral("1"));
    e("txtApertura")->setText(QStringLiteral("01/01/2025"));
    e("txtCliente")->setText(QStringLiteral("Verdi"));
    child<QCheckBox>(ed, "chkUrgente")->setChecked(true);
    click("cmdSalva");
    auto w = shown<TfrmUrgenti>();
    // The list re-reads the archive, so the record just saved appears without reloading anything.
    QCOMPARE(subjects(*w), QStringList{"Pratica urgente"});
  }

  // 20 columns after "N." in file order; the urgent mark, the documents and the attachments never
  // reach Pratiche.xls.
  void exportFile() {
    // Record 1 carries the urgent flag, a document and an attachment, whose values must not appear
    // anywhere in the export; record 2 checks that a second data row follows.
    writePractices({
        {{"Oggetto", "Successione"}, {"Stato", "Aperta"}, {"Cliente", "Bianchi & Figli"}, {"ProvRes", "RM"},
         {"Urgente", QStringLiteral("S\u00ec")}, {"Doc01", "Rogito"}, {"File01", "scan.pdf"}, {"Note", "fine"}},
        {{"Oggetto", "Ab"}, {"Urgente", "No"}},
    });
    ExportForm* seen = nullptr;
    // Exports and then closes the window from inside its modal loop so that click("cmdExcel")
    // returns.
    const auto answer = onNextModal("the export window", [&](QWidget* m) {
      seen = qobject_cast<ExportForm*>(m);
      child<QToolButton>(m, "cmdEsporta")->click();
      child<QToolButton>(m, "cmdEsci")->click();
    });
    click("cmdExcel");
    QVERIFY(seen);
    const QList<QStringList> rows = fileRows(folder->bytes(QStringLiteral("Pratiche.xls")));
    // A header plus one row per record.
    QCOMPARE(rows.size(), 3);
    // Twenty headers with no "N." column, even though the export grid shows 21 columns.
    QCOMPARE(rows[0], (QStringList{"Oggetto pratica", "Tipologia", "Protocollo n.", "Data apertura", "Data chiusura",
                                   "Stato avanzamento", "Documenti principali", "Uffici interessati",
                                   "Consulente o curatore", "Cliente", "Recapito preferenziale", "Via e numero civico",
                                   "Comune di residenza", "Prov.", "CAP", "Codice fiscale", "Partita IVA",
                                   "Pagamenti saldati", "Pagamenti da effettuare", "Note"}));
    QCOMPARE(rows[1].size(), 20);
    QCOMPARE(rows[1][0], QStringLiteral("Successione"));
    QCOMPARE(rows[1][5], QStringLiteral("Aperta"));
    // "&" stored in the record is written escaped.
    QCOMPARE(rows[1][9], QStringLiteral("Bianchi &amp; Figli"));
    QCOMPARE(rows[1][13], QStringLiteral("RM"));
    QCOMPARE(rows[1][19], QStringLiteral("fine"));
    QCOMPARE(rows[2][0], QStringLiteral("Ab"));
    const QString file = text::fromCp1252(folder->bytes(QStringLiteral("Pratiche.xls")));
    // Doc01 and File01 values are absent.
    for (const char* absent : {"Rogito", "scan.pdf"}) QVERIFY(!file.contains(QLatin1String(absent)));
    // And so is the urgent flag.
    QVERIFY(!file.contains(QStringLiteral("S\u00ec")));
    QVERIFY(file.contains(QStringLiteral("Riepilogo Pratiche")));
    QCOMPARE(shell->opened, QList<QUrl>{QUrl::fromLocalFile(folder->file(QStringLiteral("Pratiche.xls")))});
  }

  void exportWindowAndHelp() {
    writePractices({{{"Oggetto", "Uno"}}});
    TfrmExpPratiche w(ed);
    w.show();
    QCOMPARE(w.objectName(), QStringLiteral("frmExpPratiche"));
    QCOMPARE(w.windowTitle(), QStringLiteral(" Esporta archivio pratiche in Microsoft Excel"));
    // 21 columns: the record number plus the 20 exported fields; cell (0,0) shows "1", the first
    // record's number.
    QCOMPARE(w.model()->columnCount(), 21);
    QCOMPARE(w.model()->index(0, 0).data().toString(), QStringLiteral("1"));
    // Columns the user may edit in the grid.
    for (const char* col : {"colStato", "colConsulente", "colCapRes", "colPartitaIva", "colSaldati", "colSospesi", "colNote"})
      QVERIFY(w.model()->flags(w.model()->index(0, ExportGridModel::columnNamed(w.model(), QLatin1String(col)))) &
              Qt::ItemIsEditable);
    // Columns that stay read-only, the record number among them.
    for (const char* col : {"colNum", "colOggetto", "colCliente", "colProvRes", "colCodFisc"})
      QVERIFY(!(w.model()->flags(w.model()->index(0, ExportGridModel::columnNamed(w.model(), QLatin1String(col)))) &
                Qt::ItemIsEditable));
    QString title, text;
    const auto answer = onNextModal("frmGuida", [&](QWidget* m) {
      title = child<QLabel>(m, "lblTitolo")->text();
      text = child<QPlainTextEdit>(m, "txtGuida")->toPlainText();
      child<QPushButton>(m, "btnChiudi")->click();
    });
    w.cmdGuidaClick();
    QCOMPARE(title, QStringLiteral("Esportazione archivio pratiche in Microsoft Excel."));
    // The help text holds three paragraphs separated by blank lines.
    QCOMPARE(text.split(QStringLiteral("\n\n")).size(), 3);
    QVERIFY(text.contains(QStringLiteral("pratiche")));
  }

  // The card as it stands on screen, saved or not: 24 rows, five documents, no consultant, no
  // urgent mark, the VAT number after "N. ", the footer with the time of printing.
  void cardPrintout() {
    typeCard();
    const QString pdf = pdfPath(QStringLiteral("card.pdf"));
    // While this object lives, printing goes to the given PDF instead of a print dialog.
    fixture::PdfPrinter printer(pdf);
    click("cmdStampa");
    // A successful print shows no message.
    QVERIFY(messages->seen.isEmpty());
    const QString text = pdftext::all(pdf);
    // Patterns are regular expressions: brackets and dots are escaped, and "Via e numero civico:
    // *\n" shows an empty field ending its line. The subject appears trimmed, right before the
    // line break.
    const QString missing = missingRow(text, {"SCHEDA DETTAGLI PRATICA", "Oggetto pratica: +Successione \\[Bianchi\\]\\n",
                                              "Stato avanzamento: +In lavorazione", "Via e numero civico: *\\n",
                                              "Provincia: +RM", "Partita IVA: +N\\. 01234567890",
                                              "Documento associato 5: +Allegato numero 5"});
    QVERIFY2(missing.isEmpty(), qPrintable(missing + QStringLiteral(" in ") + text));
    QVERIFY(!text.contains(QStringLiteral("Allegato numero 6")));
    QVERIFY(!text.contains(QStringLiteral("Consulente")));
    // "rgente" catches "Urgente" and "urgente" alike.
    QVERIFY(!text.contains(QStringLiteral("rgente")));
    QVERIFY(text.contains(QStringLiteral("Stampa eseguita in data 07/03/2025 alle ore 09:30:05")));
    // Printing leaves the untrimmed field text as typed.
    QCOMPARE(e("txtOggetto")->text(), QStringLiteral("  Successione [Bianchi]  "));
    // The unsaved card printed without the archive being created.
    QVERIFY(!folder->exists(practice::kFileName));
  }

  void emptyCardPrintout() {
    const QString pdf = pdfPath(QStringLiteral("empty.pdf"));
    fixture::PdfPrinter printer(pdf);
    click("cmdStampa");
    const QString text = pdftext::all(pdf);
    // Five document rows even when all are empty, one for each of documents 1 to 5.
    QCOMPARE(text.count(QRegularExpression(QStringLiteral("Documento associato \\d:"))), 5);
    // "N." is printed even with no VAT number.
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("Partita IVA: +N\\.\\s*\\n"))));
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("Oggetto pratica:\\s*\\n"))));
    QVERIFY(text.contains(QStringLiteral("Stampa eseguita in data 07/03/2025")));
  }

  // A failed print is reported with the card printout's warning and changes nothing; closing the
  // print dialog is silent.
  void printFailureAndCancel() {
    typeCard();
    report::setPrintDialogForTesting([](QPrinter& p) {
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(QStringLiteral("/nonexistent-folder/x/card.pdf"));
      return true;
    });
    click("cmdStampa");
    QCOMPARE(messages->seen.size(), 1);
    QCOMPARE(messages->seen[0].kind, msg::Kind::Warning);
    QCOMPARE(messages->seen[0].text, kPrintFailure);
    // After the failure the editor stays open with its fields untouched.
    QVERIFY(ed->isVisible());
    QCOMPARE(e("txtProtocollo")->text(), QStringLiteral("45/B"));

    // Cleared so the cancel case below is checked on its own.
    messages->clear();
    // A dialog returning false stands for the user closing it: no warning is expected.
    report::setPrintDialogForTesting([](QPrinter&) { return false; });
    click("cmdStampa");
    QVERIFY(messages->seen.isEmpty());
  }

  // The preview holds the card on screen; printing from it gives the same page.
  void cardPreview() {
    typeCard();
    const QString pdf = pdfPath(QStringLiteral("preview.pdf"));
    fixture::PdfPrinter printer(pdf);
    QString name;
    const auto answer = onNextModal("frmPreview", [&](QWidget* m) {
      name = m->objectName();
      // Without that action nothing is printed, and the text checks below have no page to read.
      if (auto* print = m->findChild<QAction*>(QStringLiteral("actPrint"))) print->trigger();
      m->close();
    });
    click("cmdAnteprima");
    QCOMPARE(name, QStringLiteral("frmPreview"));
    QVERIFY(messages->seen.isEmpty());
    const QString text = pdftext::all(pdf);
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Cliente: +Bianchi Anna"))), qPrintable(text));
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("Recapito preferenziale: +06 5551234"))));
  }

  // The documents list prints the editor's main data and the window's 32 edits as typed, applied or
  // not; "Annulla" afterwards leaves the editor's labels as they were.
  void documentsListPrintoutAndPreview() {
    typeCard();
    const QString pdf = pdfPath(QStringLiteral("docs.pdf"));
    const QString previewPdf = pdfPath(QStringLiteral("docs-preview.pdf"));
    // Held in a unique_ptr so it can be swapped for a second printer inside the handler.
    auto printer = std::make_unique<fixture::PdfPrinter>(pdf);
    QString previewName;
    const auto answer = onNextModal("frmDettagli", [&](QWidget* dlg) {
      // Typed with blanks around; both printouts must show "Planimetria catastale" trimmed, right
      // before the line break.
      child<QLineEdit>(dlg, "txtDoc09")->setText(QStringLiteral("  Planimetria catastale "));
      child<QLineEdit>(dlg, "txtDoc32")->setText(QStringLiteral("Ultimo"));
      child<QPushButton>(dlg, "btnStampa")->click();
      printer.reset();  // before the next one: its destructor restores the real dialog
      printer = std::make_unique<fixture::PdfPrinter>(previewPdf);
      // Nested handler: the preview opens as a modal on top of the documents dialog.
      const auto inner = onNextModal("frmPreview", [&](QWidget* preview) {
        previewName = preview->objectName();
        if (auto* print = preview->findChild<QAction*>(QStringLiteral("actPrint"))) print->trigger();
        preview->close();
      });
      child<QPushButton>(dlg, "btnAnteprima")->click();
      // "Annulla" after printing: the printouts use the typed values, but none reach the editor's
      // labels.
      child<QPushButton>(dlg, "btnAnnulla")->click();
    });
    click("btnElenco");
    // Restores the real print dialog before the checks, as the comment in the handler describes.
    printer.reset();
    QVERIFY(messages->seen.isEmpty());
    QCOMPARE(previewName, QStringLiteral("frmPreview"));
    // Document 9 was typed only in the dialog and was cancelled.
    QCOMPARE(child<QLabel>(ed, "lblDoc09")->text(), QString());
    // Print and preview-print must give the same text.
    for (const QString& path : {pdf, previewPdf}) {
      const QString text = pdftext::all(path);
      const QString missing =
          missingRow(text, {"Elenco documenti associati a pratica", "Oggetto pratica: +Successione \\[Bianchi\\]",
                            "Consulente o curatore: +Dott\\. Consulente Riservato", "Documento 1: +Allegato numero 1",
                            "Documento 9: +Planimetria catastale\\n", "Documento 32: +Ultimo",
                            "Stampa eseguita in data 07/03/2025 alle ore 09:30:05"});
      QVERIFY2(missing.isEmpty(), qPrintable(missing + QStringLiteral(" in ") + text));
      // The documents list has no card-end marker.
      QVERIFY(!text.contains(QStringLiteral("Termine scheda")));
    }
  }
};

QTEST_MAIN(TestPracticeLists)
#include "test_practicelists.moc"
