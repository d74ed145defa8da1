// The invoice export: the year file named by the invoice editor in a grid, and Fatture.xls as a user
// or a spreadsheet program would find it.
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "../common/exportfile.h"
#include "common/windowfactory.h"
#include "core/layouts/invoice.h"
#include "core/record.h"
#include "core/text.h"
#include "invoice_output/expfatture.h"
#include "invoice_output/invoiceoutputhelp.h"
#include "testsupport.h"

using namespace testing;

namespace {

// Name of the export's output file in the session folder; the tests read it back and check for it
// through folder.
const QString kXls = QStringLiteral("Fatture.xls");
// Year file that init names in the editor's lblFile; the export reads its invoices from that file.
const QString kYear = QStringLiteral("2024.fat");

// Builds one invoice record in the invoice layout and returns its bytes. Only the number, client
// and note vary, so rows differ only in those. Amounts are stored as comma-decimal text, e.g.
// "122,00". Joining several results gives a year file whose records follow in that order.
QByteArray invoiceRecord(const QString& num, const QString& cliente, const QString& note = {}) {
  Record r(invoice::layout());
  r.setText(u"NumFatt", num);
  r.setText(u"Data", QStringLiteral("05/03/2024"));
  r.setText(u"Ditta", QStringLiteral("Studio Bianchi"));
  // A non-ASCII town, so the test can check that the grid shows it decoded (column 4 reads "Città
  // di Castello").
  r.setText(u"CittaDitta", QStringLiteral("Citt\u00e0 di Castello"));
  r.setText(u"Cliente", cliente);
  r.setText(u"CapCliente", QStringLiteral("00100"));
  r.setText(u"TotImponibile", QStringLiteral("100,00"));
  r.setText(u"PercIva", QStringLiteral("22"));
  r.setText(u"TotImposta", QStringLiteral("22,00"));
  r.setText(u"TotIva", QStringLiteral("122,00"));
  r.setText(u"TotEsente", QStringLiteral("0,00"));
  r.setText(u"TotFattura", QStringLiteral("122,00"));
  r.setText(u"Note", note);
  // Stored as flag::No, so the grid's Saldata column (25) reads "No" for every invoice built here.
  r.setText(u"Saldata", flag::No);
  r.setText(u"Quant01", QStringLiteral("1"));  // lines are neither shown nor exported
  return r.bytes();
}

// The cells of one file row, each with its opening tag.
QStringList cellTags(const QByteArray& bytes, int row) {
  // The lazy match takes each <tr>…</tr> pair in order. '.' does not cross line breaks, which
  // holds because the export is written as a single line (checked for ten empty rows).
  static const QRegularExpression tr(QStringLiteral("<tr>(.*?)</tr>"));
  static const QRegularExpression td(QStringLiteral("(<td[^>]*>)"));
  // The file is read as CP1252, which matches the single byte 0xE0 that the header test expects
  // for "Città".
  auto rows = tr.globalMatch(text::fromCp1252(bytes));
  // Skips the first `row` rows. Row 0 is the header, so a row of 1 gives the first invoice's
  // cells.
  for (int r = 0; r < row && rows.hasNext(); ++r) rows.next();
  QStringList out;
  // A row beyond the last gives an empty list.
  if (!rows.hasNext()) return out;
  // Keeps each cell's whole opening tag with its attributes, so the tests can compare the
  // alignment style.
  for (auto c = td.globalMatch(rows.next().captured(1)); c.hasNext();) out << c.next().captured(1);
  return out;
}

}  // namespace

// Each slot runs on a fresh Session built in init. The raw pointers below point into that session
// and are valid only until cleanup.
class TestExpFatture : public QObject {
  Q_OBJECT
  std::unique_ptr<Session> session;  // folder, messages, shell and the app's windows
  ProgramFolder* folder = nullptr;
  Messages* messages = nullptr;
  Shell* shell = nullptr;
  // The invoice editor window: the export dialog's parent, whose lblFile tells the export which
  // year file to read.
  QWidget* editor = nullptr;

  // Creates the export under the editor and shows it. The tests check the grid and the year file
  // right after this returns, so the file has been read, or created, by then.
  std::unique_ptr<TfrmExpFatture> shown() {
    auto w = std::make_unique<TfrmExpFatture>(editor);
    w->show();
    return w;
  }
  // Display text of grid column c for every model row, top to bottom.
  QStringList column(const ExportForm& w, int c) const {
    QStringList out;
    for (int r = 0; r < w.model()->rowCount(); ++r) out << w.model()->index(r, c).data().toString();
    return out;
  }

 private slots:
  void init() {
    session = std::make_unique<Session>();
    folder = &session->folder;
    messages = &session->messages;
    shell = &session->shell;
    // The editor is looked up by its object name among the app's windows; the test stops here if
    // it is missing.
    editor = App::window(QStringLiteral("frmFatture"));
    QVERIFY(editor);
    // As the invoice menu leaves it: the full path, with blanks that the export trims.
    child<QLabel>(editor, "lblFile")->setText(QLatin1Char(' ') + folder->file(kYear) + QLatin1Char(' '));
  }
  void cleanup() {
    session.reset();
  }

  // The editor opens it by name.
  void editorOpensItByName() {
    // The export must be registered under this name, because the editor creates it through
    // windows::create by name.
    QVERIFY(windows::isRegistered(QStringLiteral("frmExpFatture")));
    std::unique_ptr<QDialog> w(windows::create(QStringLiteral("frmExpFatture"), editor));
    QVERIFY(dynamic_cast<TfrmExpFatture*>(w.get()));
    QCOMPARE(w->objectName(), QStringLiteral("frmExpFatture"));
    // The title is compared exactly, leading blank included.
    QCOMPARE(w->windowTitle(), QStringLiteral(" Esporta archivio fatture proforma in Microsoft Excel"));
    QCOMPARE(w->parentWidget(), editor);
    // The header strip's pictures under their own names.
    for (const char* picture : {"imgLogo", "icoHand"}) QVERIFY2(w->findChild<QLabel*>(QLatin1String(picture)), picture);
  }

  void gridColumnsAsTheTableSays() {
    auto w = shown();
    const QAbstractItemModel* m = w->model();
    // The grid has 26 columns, while each exported row has 25 cells. Grid column 7 (Cliente) lands
    // in file cell 6 and grid column 25 (Saldata) in file cell 24.
    QCOMPARE(m->columnCount(), 26);
    QCOMPARE(m->headerData(7, Qt::Horizontal).toString(), QStringLiteral("Cognome e nome o ragione sociale Cliente"));
    QCOMPARE(m->headerData(7, Qt::Horizontal, ExportGridModel::kColumnNameRole).toString(), QStringLiteral("colCliente"));
    QCOMPARE(m->headerData(25, Qt::Horizontal, ExportGridModel::kColumnNameRole).toString(), QStringLiteral("colSaldata"));
    QCOMPARE(w->grid()->columnWidth(9), 100);
    QCOMPARE(w->grid()->columnWidth(24), 350);
    // Only columns 20 to 25 are editable: `c >= 20` must match the editable flag in every column.
    for (int c = 0; c < 26; ++c)
      QCOMPARE(bool(m->flags(m->index(0, c)) & Qt::ItemIsEditable), c >= 20);
  }

  // A missing year file is created empty; the ten empty rows are exported as one line of text.
  void missingYearFileExportsTenEmptyRows() {
    auto w = shown();
    // Showing the export over a missing year file creates that file with zero bytes.
    QVERIFY(folder->exists(kYear));
    QCOMPARE(folder->bytes(kYear).size(), 0);
    // With no records the grid still shows ten empty rows.
    QCOMPARE(w->model()->rowCount(), 10);

    // The handler answers the questions in order: true to the export question, false to the open
    // question.
    QList<bool> answers{true, false};  // Yes to exporting, No to opening
    msg::setHandler([&](msg::Kind, const QString&) { return answers.takeFirst(); });
    w->cmdEsportaClick();
    const QByteArray bytes = folder->bytes(kXls);
    // The whole .xls must be one line of text, with no CR or LF anywhere.
    QVERIFY(!bytes.contains('\r') && !bytes.contains('\n'));
    QVERIFY(bytes.contains("<x:Name>Riepilogo annuale fatture</x:Name>"));
    QVERIFY(bytes.contains("width=70>CAP</td>"));
    QVERIFY(bytes.contains("width=250>Cognome e nome Cliente</td>"));
    QVERIFY(bytes.contains("width=250>Citt\xe0</td>"));
    QVERIFY(bytes.endsWith("</td></tr></table></body></html>"));
    const QList<QStringList> rows = exportfile::rows(bytes);
    // Eleven rows: the header plus the ten empty rows.
    QCOMPARE(rows.size(), 11);
    for (int r = 1; r <= 10; ++r) {
      // QStringList(25) is 25 empty strings, so every cell of an empty row is empty.
      QCOMPARE(rows[r], QStringList(25));
      const QStringList tags = cellTags(bytes, r);
      for (int c = 0; c < 25; ++c) {
        // Cells 18 to 23, counted from 1, are right-aligned; all others are left-aligned. For
        // example, c = 22 is right-aligned (TotFattura, "122,00" in the next test) and c = 23 is
        // left-aligned (Note).
        const bool right = c + 1 >= 18 && c + 1 <= 23;
        QCOMPARE(tags[c], right ? QStringLiteral("<td style=\"text-align: right;\">")
                                : QStringLiteral("<td style=\"text-align: left;\">"));
      }
    }
    // Because the second answer was No, nothing is handed to the shell.
    QVERIFY(shell->opened.isEmpty());
  }

  // Three invoices in file order; the file escapes what HTML would read, takes what was typed in
  // the grid, and the year file stays as it was.
  void invoicesAreNumberedAndExported() {
    // "&" and "<urgente>" check HTML escaping; "3/2024" checks that a number with a slash is
    // exported as it stands.
    const QByteArray year = invoiceRecord("1", "Rossi & Figli", "<urgente>") + invoiceRecord("2", "Verdi") +
                            invoiceRecord("3/2024", "Neri");
    folder->write(kYear, year);
    auto w = shown();
    QCOMPARE(column(*w, 0), (QStringList{"1", "2", "3"}));
    QCOMPARE(column(*w, 7), (QStringList{"Rossi & Figli", "Verdi", "Neri"}));
    QCOMPARE(column(*w, 25), (QStringList{"No", "No", "No"}));
    QCOMPARE(column(*w, 4)[0], QStringLiteral("Citt\u00e0 di Castello"));

    // Typing under "Saldata", as a user does: the cell is still open when the export starts.
    w->activateWindow();
    const QModelIndex cell = w->model()->index(1, 25);
    w->grid()->setCurrentIndex(cell);
    w->grid()->edit(cell);
    auto* editorBox = w->grid()->viewport()->findChild<QLineEdit*>();
    QVERIFY(editorBox);
    // Selecting all first makes the typing replace "No" instead of adding to it. The editor is
    // left open so the export has to take the pending text.
    editorBox->selectAll();
    QTest::keyClicks(editorBox, QStringLiteral("Parziale"));

    // A single standing answer of true says yes to both questions, so the file is written and then
    // opened.
    messages->answer = true;
    w->cmdEsportaClick();
    const QList<QStringList> rows = exportfile::rows(folder->bytes(kXls));
    QCOMPARE(rows.size(), 4);
    QCOMPARE(rows[1].size(), 25);
    QCOMPARE(rows[1][0], QStringLiteral("1"));
    QCOMPARE(rows[1][6], QStringLiteral("Rossi &amp; Figli"));
    QCOMPARE(rows[1][23], QStringLiteral("&lt;urgente&gt;"));
    QCOMPARE(rows[2][24], QStringLiteral("Parziale"));
    QCOMPARE(rows[3][0], QStringLiteral("3/2024"));
    QCOMPARE(rows[3][22], QStringLiteral("122,00"));
    // The edit in the grid reaches only the .xls; the year file's bytes stay as they were.
    QCOMPARE(folder->bytes(kYear), year);
    // Two messages: the export question and the open question.
    QCOMPARE(messages->seen.size(), 2);
    QCOMPARE(shell->opened, QList<QUrl>{QUrl::fromLocalFile(folder->file(kXls))});
  }

  // Answering no to the first question ends the export: no .xls is written and no second message
  // appears.
  void noToTheFirstQuestionWritesNothing() {
    auto w = shown();
    messages->answer = false;
    w->cmdEsportaClick();
    QVERIFY(!folder->exists(kXls));
    QCOMPARE(messages->seen.size(), 1);
  }

  void unwritableFileGivesTheFailureText() {
    // A directory with the .xls name makes the file impossible to write.
    QVERIFY(QDir(folder->path()).mkdir(kXls));
    auto w = shown();
    // The first message lets the export go ahead; the second is the failure text checked below.
    w->cmdEsportaClick();
    QCOMPARE(messages->seen.size(), 2);
    QCOMPARE(messages->seen[1].kind, msg::Kind::Plain);
    // The failure text is compared exactly, including its "\n\r" pairs as they stand.
    QCOMPARE(messages->seen[1].text, QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                                                    "Accertarsi che il file di Excel non sia gi\u00e0 aperto."));
    QVERIFY(shell->opened.isEmpty());
  }

  // The help page's title and text are compared word for word, including the CRLF paragraph
  // breaks.
  void helpPage() {
    const HelpPage page = invoiceoutputhelp::exportWindow();
    QCOMPARE(page.title, QStringLiteral("Esportazione archivio fatture proforma in Microsoft Excel."));
    QCOMPARE(page.text,
             QStringLiteral(
                 "Il pulsante Esporta archivio consente di esportare tutte le fatture proforma emesse in un anno "
                 "solare in un foglio di lavoro di Microsoft Excel, che potr\u00e0 essere aperto con qualsiasi software "
                 "in grado di gestire i file in formato XLS (ad esempio, con Open Office, Libre Office o Microsoft "
                 "Office).\r\n\r\n"
                 "Dopo aver aperto la finestra contenente la griglia dei dati, bisogna fare clic sull'icona di Excel. "
                 "Questa operazione crea in tempo reale un file in formato .XLS contenente le schede in archivio, che "
                 "potr\u00e0 essere aperto immediatamente rispondendo affermativamente al messaggio di domanda che "
                 "appare.\r\n\r\n"
                 "A questo punto \u00e8 sufficiente salvare il file sul proprio disco fisso assegnandogli un nome "
                 "qualsiasi."));
  }

  void hints() {
    auto w = shown();
    // The info panel shows a default text, the button's hint while the mouse is over cmdEsporta,
    // and an empty text over the grid.
    QCOMPARE(w->panInfo()->text(), QStringLiteral("Esportazione archivio in Microsoft Excel."));
    QTest::mouseMove(child<QWidget>(w.get(), "cmdEsporta"));
    QCOMPARE(w->panInfo()->text(), QStringLiteral("Esporta l'archivio in formato Microsoft Excel."));
    QTest::mouseMove(w->grid()->viewport());
    QCOMPARE(w->panInfo()->text(), QString());
  }
};

QTEST_MAIN(TestExpFatture)
#include "test_expfatture.moc"
