// The windows around the documents editor: search, list of documents to complete, export and card
// printout, opened from the editor's commands; and the archive read at start-up.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "../common/listfixture.h"
#include "../reports/pdftext.h"
#include "app/startup.h"
#include "common/exportform.h"
#include "common/searchform.h"
#include "core/text.h"
#include "documentfixture.h"
#include "documents/documentlist.h"

using docfixture::kFile;
using docfixture::kSize;
using testing::child;

namespace {

// The flag value exactly as stored. The tests set "sì", "SI", "No" and empty beside it to show
// that only this exact text counts as set.
const QString kSi = QStringLiteral("S\u00ec");

// The cells of each table row of an export file, as text between the cell tags.
QList<QStringList> fileRows(const QByteArray& bytes) {
  // Each entry holds one table row's cells as raw HTML text, so entities stay escaped ("A&amp;B").
  // The header row is the first entry.
  QList<QStringList> rows;
  // The export is written in Cp1252, so it is decoded before matching. Read as UTF-8, the stored
  // flag's byte would not come back as "Sì".
  const QString html = text::fromCp1252(bytes);
  // Non-greedy, so each match stops at its own closing tag. Without DotMatchesEverything, a row
  // broken across lines is not matched at all.
  static const QRegularExpression row(QStringLiteral("<tr>(.*?)</tr>"));
  // The attribute part allows header cells such as "<td width=400>".
  static const QRegularExpression cell(QStringLiteral("<td[^>]*>(.*?)</td>"));
  for (auto r = row.globalMatch(html); r.hasNext();) {
    QStringList cells;
    const QString inner = r.next().captured(1);
    for (auto c = cell.globalMatch(inner); c.hasNext();) cells << c.next().captured(1);
    rows << cells;
  }
  return rows;
}

}  // namespace

// Each slot gets a freshly shown editor from init() and drops it in cleanup(), so archive contents
// written in one test never reach the next.
class TestDocumentDialogs : public QObject {
  Q_OBJECT

  std::unique_ptr<docfixture::Editor> ed_;

  // Opens the dialog behind the editor's command; `act` runs on it and must close it.
  void openFrom(const char* command, std::function<void(QWidget*)> act) {
    // Proves the dialog really appeared. A command that opened nothing would otherwise pass,
    // because the QVERIFYs inside `act` would never run.
    bool ran = false;
    // The handler is armed before the click because the dialog is modal: the click does not return
    // until `act` has closed it. `answer` keeps the handler alive for the length of that click.
    const auto answer = testing::onNextModal((QByteArray("the dialog of ") + command).constData(), [&](QWidget* m) {
      ran = true;
      act(m);
    });
    ed_->click(command);
    QVERIFY(ran);
    // Fails if `act` left the dialog, or any other modal window, open.
    QVERIFY(!QApplication::activeModalWidget());
  }
  // Opens the list afresh on every call, so the lines reflect the archive as it stands at that
  // moment.
  QStringList toCompleteLines() {
    QStringList lines;
    openFrom("cmdDaCompletare", [&](QWidget* m) {
      auto* list = qobject_cast<RecordListDialog*>(m);
      QVERIFY(list);
      lines = fixture::lines(*list);
      list->close();
    });
    return lines;
  }

 private slots:
  void init() {
    ed_ = std::make_unique<docfixture::Editor>();
    QVERIFY(ed_->show());
  }
  void cleanup() { ed_.reset(); }

  // The list line: name (40), production date (10), producer (30), recipient (30), each padded or
  // cut, and the whole protocol number.
  void listLine() {
    // Worked example. The 48-character name is cut to its first 40 characters, which end in a
    // space; the producer is trimmed to "Studio Bianchi" (14) and padded with 16 spaces; the
    // recipient, 34 characters, is cut to 30 ("…Maria Giov"); the protocol stays whole.
    Record r(document::layout());
    r.setText(u"Documento", QStringLiteral("Contratto di locazione dell'immobile di via Roma"));
    r.setText(u"DataPro", QStringLiteral("05/03/2021"));
    r.setText(u"Produttore", QStringLiteral("  Studio Bianchi  "));
    r.setText(u"Destinatario", QStringLiteral("Rossi Mario e Rossi Maria Giovanna"));
    r.setText(u"Protocollo", QStringLiteral("2021/000123/AB"));
    QCOMPARE(DocumentListLine(r),
             QStringLiteral("Contratto di locazione dell'immobile di   Data: 05/03/2021  Da: Studio Bianchi"
                            "                  A: Rossi Mario e Rossi Maria Giov  Prot. n. 2021/000123/AB"));
    // An empty record still gives every padded column and separator, and ends with "Prot. n. " and
    // nothing after it.
    QCOMPARE(DocumentListLine(Record(document::layout())),
             QString(40, u' ') + QStringLiteral("  Data: ") + QString(10, u' ') + QStringLiteral("  Da: ") +
                 QString(30, u' ') + QStringLiteral("  A: ") + QString(30, u' ') + QStringLiteral("  Prot. n. "));
  }

  // Start-up reads the archive through the list of documents to complete: a missing archive is
  // created empty, an existing one is left byte for byte, a trailing part record included.
  void startupReadsTheArchive() {
    // The editor shown in init() found no archive, so start-up created an empty one.
    QVERIFY(ed_->folder.exists(kFile));
    QCOMPARE(ed_->folder.bytes(kFile).size(), 0);
    // Two complete records followed by half a record of filler, which start-up must neither trim
    // nor complete.
    const QByteArray existing = docfixture::record(QStringLiteral("A"), {{"DaCompletare", kSi}}) +
                                docfixture::record(QStringLiteral("B")) + QByteArray(kSize / 2, 'x');
    ed_->folder.write(kFile, existing);
    // Rebuilding the windows runs the start-up read again against the file just written.
    startup::destroyWindows();
    startup::createWindows();
    QCOMPARE(ed_->folder.bytes(kFile), existing);
  }

  // Only the exact stored "Sì" lists a document; the list is in name order.
  void toCompleteListsExactFlag() {
    QByteArray file;
    // Only "Zeta" and "beta" carry the exact flag. The others differ by case, spelling or
    // emptiness.
    const QList<QPair<QString, QString>> docs = {
        {"Zeta", kSi}, {"Alfa", "No"}, {"beta", kSi}, {"Gamma", QStringLiteral("s\u00ec")}, {"Delta", "SI"}, {"Epsilon", ""}};
    for (const auto& [name, f] : docs) file += docfixture::record(name, {{"Documento", name}, {"DaCompletare", f}});
    ed_->folder.write(kFile, file);
    QStringList names;
    // The name is the first 40 characters of the line, padding trimmed.
    for (const QString& l : toCompleteLines()) names << text::trim(l.left(40));
    // "Zeta" comes first in the file, and in raw code-unit order it would also sort first ('Z' is
    // 0x5A, 'b' is 0x62). This expected order shows the list sorts differently.
    QCOMPARE(names, (QStringList{"beta", "Zeta"}));
  }

  // A card saved with the flag is on the list the next time the list opens; saved without it, off.
  void savedFlagShowsInTheListNextTime() {
    ed_->edit("Documento")->setText(QStringLiteral("Delibera"));
    ed_->edit("Produttore")->setText(QStringLiteral("Consiglio"));
    ed_->edit("DataPro")->setText(QStringLiteral("12/12/2012"));
    child<QCheckBox>(ed_->w, "chkDaCompletare")->setChecked(true);
    ed_->click("cmdSalva");
    // Checks the raw stored bytes of record 1. The save must write the flag into the record, not
    // only leave the checkbox ticked.
    QCOMPARE(ed_->stored(1).mid(2482, 3), QByteArray("\x02\x53\xEC"));
    // Each call reopens the list, which rereads the file just saved.
    QCOMPARE(toCompleteLines().size(), 1);
    QVERIFY(toCompleteLines().constFirst().startsWith(QStringLiteral("Delibera ")));
    child<QCheckBox>(ed_->w, "chkDaCompletare")->setChecked(false);
    ed_->click("cmdSalva");
    // An empty list shows the second save replaced the flagged record rather than adding a new one
    // beside it.
    QCOMPARE(toCompleteLines(), QStringList());
  }

  // Records 2 and 5 give the same line (names agree in their first 40 characters): a double click
  // on the second of the two lines, in the search and in the list, loads record 5 whole into the
  // editor; the first line loads record 2.
  void sameLineLoadsItsOwnRecord_data() {
    QTest::addColumn<QByteArray>("command");
    QTest::newRow("search") << QByteArray("cmdTrova");
    QTest::newRow("to complete") << QByteArray("cmdDaCompletare");
  }
  void sameLineLoadsItsOwnRecord() {
    QFETCH(QByteArray, command);
    // Cut to 40 characters, both this name and the 44-character name of record 5 give the same
    // text. Only line order then tells the two records apart.
    const QString name = QStringLiteral("Circolare ministeriale sulla conservazione");  // 42 characters
    const docfixture::Fields same = {{"Documento", name}, {"Produttore", "Ministero"}, {"Destinatario", "Studio"},
                                     {"Protocollo", "77"}, {"DaCompletare", kSi}};
    QByteArray file = docfixture::record(QStringLiteral("uno"));
    file += docfixture::record(QStringLiteral("due"), same);
    file += docfixture::record(QStringLiteral("tre"));
    file += docfixture::record(QStringLiteral("quattro"));
    // Record 5 differs from record 2 only beyond character 40 of the name and in the copy, which
    // the line does not show.
    file += docfixture::record(QStringLiteral("cinque"), same + docfixture::Fields{{"Documento", name + "XY"},
                                                                                   {"Copia", "cinque.pdf"}});
    ed_->folder.write(kFile, file);
    // Unsaved text on screen. It must be replaced by record 5's own Oggetto when the line is
    // loaded.
    ed_->edit("Oggetto")->setText(QStringLiteral("non salvato"));
    openFrom(command.constData(), [&](QWidget* m) {
      auto* list = qobject_cast<RecordListDialog*>(m);
      QVERIFY(list);
      // The search window is also a RecordListDialog. Only it needs criteria and a search before
      // it lists anything.
      if (auto* search = qobject_cast<SearchForm*>(m)) {
        QCOMPARE(list->lblMemory->text(), QStringLiteral("altri"));
        // The lower-case part "minister" matches "Ministero" in records 2 and 5 only.
        child<QLineEdit>(m, "txtProduttore")->setText(QStringLiteral("minister"));
        search->btnCerca->click();
        QCOMPARE(child<QLabel>(m, "lblTrovate")->text(), QStringLiteral("Il presente riepilogo contiene 2 schede."));
      }
      const QStringList lines = fixture::lines(*list);
      QCOMPARE(lines.size(), 2);
      QCOMPARE(lines[0], lines[1]);
      // Index 1 is the second, identical line, which must map to record 5 and not to the first
      // record with that text.
      fixture::doubleClick(*list, 1);
    });
    // The position is 1-based: the fifth record in the file shows "5".
    QCOMPARE(ed_->label("lblPosizione"), QStringLiteral("5"));
    QCOMPARE(ed_->edit("Oggetto")->text(), QStringLiteral("Oggetto di cinque"));
    QCOMPARE(ed_->edit("Documento")->text(), name + "XY");
    // These fields are not on the list line, so they prove the whole record was loaded and not
    // rebuilt from the line.
    QCOMPARE(ed_->edit("Copia")->text(), QStringLiteral("cinque.pdf"));
    QVERIFY(child<QPushButton>(ed_->w, "btnApri")->isEnabled());
    QVERIFY(child<QCheckBox>(ed_->w, "chkDaCompletare")->isChecked());
    QCOMPARE(ed_->label("lblFile01"), QStringLiteral("allegato_cinque.pdf"));
    QCOMPARE(ed_->label("lblDesc03"), QStringLiteral("descrizione cinque"));
  }

  // The search compares the production date as text, and has no singular in its count.
  void searchByDateText_data() {
    QTest::addColumn<QString>("criterion");
    QTest::addColumn<QStringList>("found");
    // "/03/" matches 02/03/2021 and 31/03/2020 as substrings. Results come in name order, not file
    // order.
    QTest::newRow("a month") << "/03/" << QStringList{"Marzo 2020", "Marzo 2021"};
    QTest::newRow("a year") << "2021" << QStringList{"Gennaio 2021", "Marzo 2021"};
    QTest::newRow("one day") << "15/01/2021" << QStringList{"Gennaio 2021"};
  }
  void searchByDateText() {
    QFETCH(QString, criterion);
    QFETCH(QStringList, found);
    QByteArray file;
    for (const auto& [name, date] : QList<QPair<QString, QString>>{{"Marzo 2021", "02/03/2021"},
                                                                 {"Gennaio 2021", "15/01/2021"},
                                                                 {"Marzo 2020", "31/03/2020"},
                                                                 {"Luglio 2019", "03/07/2019"}})
      file += docfixture::record(name, {{"Documento", name}, {"DataPro", date}});
    ed_->folder.write(kFile, file);
    openFrom("cmdTrova", [&](QWidget* m) {
      auto* search = qobject_cast<SearchForm*>(m);
      QVERIFY(search);
      // The title starts with a space.
      QCOMPARE(m->windowTitle(), QStringLiteral(" Trova documenti in archivio"));
      // The search opens with focus on the name field.
      QCOMPARE(m->focusWidget(), child<QWidget>(m, "txtDocumento"));
      child<QLineEdit>(m, "txtDataPro")->setText(criterion);
      search->btnCerca->click();
      QStringList names;
      for (const QString& l : fixture::lines(*search)) names << text::trim(l.left(40));
      QCOMPARE(names, found);
      // Even a single result reads "1 schede".
      QCOMPARE(child<QLabel>(m, "lblTrovate")->text(),
               QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(found.size()));
      m->close();
    });
  }

  // The export: 22 columns in the file, every field trimmed, the flag as stored, no digital copy
  // and no attachments.
  void exportFile() {
    // The "A&B" record has a digital copy, which must stay out of the export. Record C's note
    // carries spaces that the export must trim.
    ed_->folder.write(kFile, docfixture::record(QStringLiteral("A&B"), {{"DaCompletare", kSi}, {"Copia", "segreto.pdf"}}) +
                                 docfixture::record(QStringLiteral("C"), {{"Note", "  con spazi  "}}));
    openFrom("cmdEsporta", [&](QWidget* m) {
      auto* exp = qobject_cast<ExportForm*>(m);
      QVERIFY(exp);
      QCOMPARE(m->windowTitle(), QStringLiteral(" Esporta archivio documenti in Microsoft Excel"));
      // The grid has one more column than the file: column 0 holds the row number, 1 and 2.
      QCOMPARE(exp->model()->columnCount(), 23);
      QCOMPARE(exp->model()->rows().size(), 2);
      QCOMPARE(exp->model()->rows()[0][0], QStringLiteral("1"));
      QCOMPARE(exp->model()->rows()[1][0], QStringLiteral("2"));
      // The flag is the grid's last column, 22, which is index 21 in the file, where the number
      // column is absent.
      QCOMPARE(ExportGridModel::columnNamed(exp->grid()->model(), QStringLiteral("colDaCompletare")), 22);
      // Calls the export directly rather than clicking a button.
      exp->cmdEsportaClick();
      m->close();
    });
    const QByteArray bytes = ed_->folder.bytes(QStringLiteral("Altri_Documenti.xls"));
    QVERIFY(bytes.contains("Altri Documenti"));
    QVERIFY(!bytes.contains("segreto.pdf"));
    QVERIFY(!bytes.contains("allegato_"));
    // The flag's Cp1252 byte closes the first data row, showing the flag is written as stored.
    QVERIFY(bytes.contains("S\xEC</td></tr>"));
    const QList<QStringList> rows = fileRows(bytes);
    // The header row plus one row for each of the two records.
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows[0], (QStringList{"Documento",       "Protocollo n.",   "Produttore",     "Indirizzo produttore",
                                   "Data produzione", "Destinatario",    "Indirizzo destinatario",
                                   "Data ricezione",  "Oggetto",         "Tipo documento", "Classificazione",
                                   "Fascicolo contenitore", "Formato",   "N. pagine",      "Allegati",
                                   "Riferimenti",     "Livello di riservatezza", "Software di produzione",
                                   "Luogo conservazione", "Soggetti citati nel documento", "Note",
                                   "Da completare"}));
    QCOMPARE(rows[1].size(), 22);
    // The fixture names the document "Documento di A&B", and the file escapes the ampersand.
    QCOMPARE(rows[1][0], QStringLiteral("Documento di A&amp;B"));
    QCOMPARE(rows[1][4], QStringLiteral("01/02/2021"));
    QCOMPARE(rows[1][21], kSi);
    QCOMPARE(rows[2][20], QStringLiteral("con spazi"));
    // Record C was given no flag and exports "No".
    QCOMPARE(rows[2][21], QStringLiteral("No"));
    // Column widths are carried in the header cells.
    QVERIFY(bytes.contains(R"(width=400>Soggetti citati nel documento</td>)"));
    QVERIFY(bytes.contains(R"(width=200>Protocollo n.</td>)"));
  }

  // The printout shows the card as it stands on screen, unsaved changes included: 21 rows, no
  // digital copy, the footer with the time of printing.
  void cardPrintout() {
    ed_->edit("Documento")->setText(QStringLiteral("Verbale di assemblea"));
    // Surrounding spaces must be trimmed in the printout: the check at 282 expects a line break
    // straight after "Condomini".
    ed_->edit("Soggetti")->setText(QStringLiteral("  Condomini  "));
    ed_->edit("DataPro")->setText(QStringLiteral("04/05/2023"));
    // Typed but never saved. The digital copy must not appear in the printout.
    ed_->edit("Copia")->setText(QStringLiteral("copia_non_stampata.pdf"));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("scheda.pdf"));
    // Sends the print job to the PDF file instead of a printer for as long as `printer` lives.
    fixture::PdfPrinter printer(pdf);
    openFrom("cmdStampa", [](QWidget* m) {
      QCOMPARE(m->objectName(), QStringLiteral("frmStampaAltri"));
      QCOMPARE(m->windowTitle(), QStringLiteral(" Stampa scheda"));
      // Printing closes the window itself, as openFrom requires.
      child<QPushButton>(m, "btnStampa")->click();
    });
    const QString page = pdftext::all(pdf);
    QVERIFY2(page.contains(QStringLiteral("SCHEDA RIASSUNTIVA DEL DOCUMENTO")), qPrintable(page));
    for (const char* label : {"Documento:", "Protocollo n.", "Indirizzo destinatario:", "Fascicolo contenitore:",
                              "Software di produzione:", "Luogo conservazione:", "Soggetti citati:", "Note:"})
      QVERIFY2(page.contains(QLatin1String(label)), label);
    QVERIFY(page.contains(QRegularExpression(QStringLiteral("Documento:\\s+Verbale di assemblea"))));
    QVERIFY(page.contains(QRegularExpression(QStringLiteral("Soggetti citati:\\s+Condomini\\n"))));
    QVERIFY(page.contains(QRegularExpression(QStringLiteral("Data produzione:\\s+04/05/2023"))));
    QVERIFY(!page.contains(QStringLiteral("copia_non_stampata")));
    QVERIFY(!page.contains(QStringLiteral("Da completare")));
    QVERIFY(page.contains(QStringLiteral("Stampa eseguita in data ")));
    // Printing raises no message box.
    QCOMPARE(ed_->messages.seen.size(), 0);
  }
};

QTEST_MAIN(TestDocumentDialogs)
#include "test_documentdialogs.moc"
