// The windows around the self-certification archive: the search (matched on the stored, untrimmed
// text), the not-delivered list (every flag but "OK") and the 15-column export.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "common/forms.h"
#include "core/layouts/certification.h"
#include "core/record.h"
#include "declarations/certlists.h"
#include "declarations/expcert.h"
#include "editorfixture.h"

using namespace testing;

namespace {

// Fields each test varies on a self-certification record. Each test overrides only what it checks.
// The default flag "No" counts as not delivered, and the empty house number leaves the address as
// the bare street.
struct Card {
  QString nome;
  QString consegnata = QStringLiteral("No");
  QString oggetto = QStringLiteral("Residenza");
  QString data = QStringLiteral("05/03/2024");
  QString sesso = QStringLiteral("M");
  QString indirizzo = QStringLiteral("Via Po");
  QString num{};
};

// Builds one record on the certification layout and returns its stored bytes. The fields not taken
// from the Card are fixed so that later checks can see how readers treat stored values. For
// example, `Tel` is stored with blanks around it but is expected back as "011 123456".
QByteArray bytesOf(const Card& c) {
  Record r(certification::layout());
  r.setText(u"Nome", c.nome);
  r.setText(u"Sesso", c.sesso);
  r.setText(u"CodFisc", QStringLiteral("RSSMRA80A01H501U"));
  r.setText(u"Tel", QStringLiteral(" 011 123456 "));
  r.setText(u"Indirizzo", c.indirizzo);
  r.setText(u"Num", c.num);
  r.setText(u"Cap01", QStringLiteral("1"));
  // The blank middle digit is expected to drop out, so the export shows the CAP as "12" and the
  // province boxes as "TO".
  r.setText(u"Cap02", QStringLiteral(" "));
  r.setText(u"Cap03", QStringLiteral("2"));
  r.setText(u"Prov01", QStringLiteral("T"));
  r.setText(u"Prov02", QStringLiteral("O"));
  // The memo is wrapped in CRLF pairs. The editor is expected to show it trimmed, and the export
  // file must not contain it.
  r.setText(u"Dichiarazione", QStringLiteral("\r\n\r\ntesto della dichiarazione\r\n"));
  r.setText(u"Oggetto", c.oggetto);
  r.setText(u"Luogo", QStringLiteral("Asti"));
  r.setText(u"Data", c.data);
  r.setText(u"Consegnata", c.consegnata);
  // An attachment name: the editor's label shows it after loading, and the export file must not
  // contain it.
  r.setText(u"File01", QStringLiteral("carta.pdf"));
  return r.bytes();
}

}  // namespace

// Each test writes an archive into the fixture's folder, then clicks an editor command. The window
// that opens is driven from a handler registered beforehand with onNextModal.
class TestCertLists : public QObject, EditorFixture {
  Q_OBJECT

  void archive(const QList<Card>& cards) {
    // Records are stored back to back in the given order. That order, counted from 1, is the
    // position the editor shows after loading.
    QByteArray all;
    for (const Card& c : cards) all += bytesOf(c);
    folder->write(certification::kFileName, all);
  }
  // Reads column 0 of the records list in display order, which may differ from archive order.
  static QStringList shownLines(QWidget* d) {
    const QAbstractItemModel* m = d->findChild<QListView*>(QStringLiteral("lstRecords"))->model();
    QStringList out;
    for (int i = 0; i < m->rowCount(); ++i) out << m->index(i, 0).data().toString();
    return out;
  }
  // Chooses the line that starts with `start` and hands it back, as a double click does.
  static void handBack(QWidget* d, const QString& start) {
    // The loop does not stop at the first match, so with several matching lines the last one stays
    // selected. If nothing matches, the selection is left as it was.
    auto* list = d->findChild<QListView*>(QStringLiteral("lstRecords"));
    const QStringList lines = shownLines(d);
    for (int i = 0; i < lines.size(); ++i)
      if (lines[i].startsWith(start)) list->setCurrentIndex(list->model()->index(i, 0));
    qobject_cast<RecordListDialog*>(d)->HandBackSelection();
  }
  // Runs a Card through the stored bytes and back, so the line is built from what a reader of the
  // archive sees.
  QString line(const QString& nome, const QString& oggetto = QStringLiteral("Residenza"),
               const QString& data = QStringLiteral("05/03/2024")) {
    Card c;
    c.nome = nome;
    c.oggetto = oggetto;
    c.data = data;
    return CertificationListLine(Record(certification::layout(), bytesOf(c)));
  }

 private slots:
  // Each test starts from a fresh fixture and stops it afterwards, so archives and windows do not
  // carry over.
  void init() { start(); }
  void cleanup() { stop(); }

  // Layout of a line: the trimmed name padded to 28, the tax code, the trimmed phone padded to 18,
  // the subject padded to 48, then the trimmed date.
  void listLine() {
    QCOMPARE(line(QStringLiteral("  Rossi Maria ")),
             QStringLiteral("Rossi Maria").leftJustified(28) + QStringLiteral("  C.F. RSSMRA80A01H501U  Tel. ") +
                 QStringLiteral("011 123456").leftJustified(18) + QStringLiteral("  Oggetto: ") +
                 QStringLiteral("Residenza").leftJustified(48) + QStringLiteral("  Data: 05/03/2024"));
    // Overlong values are cut: 30 N's become 28, 50 O's become 48, and " 1/2 " becomes "1/2".
    const QString cut = line(QString(30, QLatin1Char('N')), QString(50, QLatin1Char('O')), QStringLiteral(" 1/2 "));
    QCOMPARE(cut, QString(28, QLatin1Char('N')) + QStringLiteral("  C.F. RSSMRA80A01H501U  Tel. ") +
                      QStringLiteral("011 123456").leftJustified(18) + QStringLiteral("  Oggetto: ") +
                      QString(48, QLatin1Char('O')) + QStringLiteral("  Data: 1/2"));
  }

  // Every flag but exactly "OK" is not delivered; a chosen line loads its record into the editor.
  void notDeliveredList() {
    // In archive order this is OK(1), Bianchi(2), Verdi(3), Azzurri(4), Neri(5). Only the first is
    // excluded, and the four left are listed by name.
    archive({{QStringLiteral("Consegnata OK"), QStringLiteral("OK")},
             {QStringLiteral("Bianchi No"), QStringLiteral("No")},
             {QStringLiteral("Verdi minuscolo"), QStringLiteral("ok")},
             {QStringLiteral("Azzurri vuoto"), QString()},
             {QStringLiteral("Neri blank"), QStringLiteral(" ")}});
    // The box is ticked before loading, so the final check can show that loading a record flagged
    // "ok" does not untick it.
    auto* chk = child<QCheckBox>(ed, "chkConsegnata");
    chk->setChecked(true);
    QStringList lines;
    QString caption;
    // Registered before the click at 123, because the window opens modally during that click. The
    // handler reads the list and hands back Verdi, which closes the window.
    const auto answer = onNextModal("frmCertDaConsegnare", [&](QWidget* d) {
      caption = d->windowTitle();
      QCOMPARE(d->objectName(), QStringLiteral("frmCertDaConsegnare"));
      lines = shownLines(d);
      handBack(d, QStringLiteral("Verdi"));
    });
    child<QToolButton>(ed, "cmdDaConsegnare")->click();
    QCOMPARE(caption, QStringLiteral(" Riepilogo autocertificazioni non consegnate"));
    QCOMPARE(lines.size(), 4);
    QVERIFY(lines[0].startsWith(QStringLiteral("Azzurri vuoto")));
    QVERIFY(lines[1].startsWith(QStringLiteral("Bianchi No")));
    QVERIFY(lines[2].startsWith(QStringLiteral("Neri blank")));
    QVERIFY(lines[3].startsWith(QStringLiteral("Verdi minuscolo")));
    QVERIFY(!QApplication::activeModalWidget());
    // The whole record is on the card: memo trimmed, attachments, position; "ok" leaves the box.
    QCOMPARE(child<QLineEdit>(ed, "txtNome")->text(), QStringLiteral("Verdi minuscolo"));
    QCOMPARE(child<QPlainTextEdit>(ed, "txtDichiarazione")->toPlainText(), QStringLiteral("testo della dichiarazione"));
    QCOMPARE(child<QLabel>(ed, "lblFile01")->text(), QStringLiteral("carta.pdf"));
    // Verdi is fourth in the list but third in the archive, so the position follows archive order.
    QCOMPARE(child<QLabel>(ed, "lblPosizione")->text(), QStringLiteral("3"));
    QCOMPARE(child<QLineEdit>(ed, "txtTel")->text(), QStringLiteral("011 123456"));
    QVERIFY(chk->isChecked());
  }

  // No archive is written, yet opening the list is expected to leave the archive file in the
  // folder.
  void emptyArchiveGivesAnEmptyList() {
    int rows = -1;
    const auto answer = onNextModal("frmCertDaConsegnare", [&](QWidget* d) {
      rows = shownLines(d).size();
      d->close();
    });
    child<QToolButton>(ed, "cmdDaConsegnare")->click();
    QCOMPARE(rows, 0);
    QVERIFY(folder->exists(certification::kFileName));
  }

  // Rossi Primo is stored as "  Rossi Primo". " ROSSI" therefore matches only it, since "Rossi
  // Secondo" has no blank before "Rossi". Matching ignores case ("f" finds "F"). Bianchi's subject
  // has 50 x's before " fine", past the line's 48 characters, so it is found only through the
  // stored field.
  void search_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("criterion");
    QTest::addColumn<QStringList>("found");  // names, in list order
    QTest::addRow("leading blank matches the stored blank") << "txtNome" << " ROSSI" << QStringList{"Rossi Primo"};
    QTest::addRow("plain name") << "txtNome" << "rossi" << QStringList{"Rossi Primo", "Rossi Secondo"};
    QTest::addRow("year of issue") << "txtData" << "/2023" << QStringList{"Rossi Secondo"};
    QTest::addRow("sex") << "txtSesso" << "f" << QStringList{"Bianchi"};
    QTest::addRow("whole subject past the line's width") << "txtOggetto" << "fine" << QStringList{"Bianchi"};
    QTest::addRow("blank criterion lists every record") << "txtNome" << "  " << QStringList{"Bianchi", "Rossi Primo", "Rossi Secondo"};
  }
  // The expected names are compared with startsWith. This works because each line begins with the
  // trimmed name, even for the record stored with leading blanks.
  void search() {
    QFETCH(QString, edit);
    QFETCH(QString, criterion);
    QFETCH(QStringList, found);
    Card primo{QStringLiteral("  Rossi Primo")};
    Card secondo{QStringLiteral("Rossi Secondo")};
    secondo.data = QStringLiteral("10/10/2023");
    Card bianchi{QStringLiteral("Bianchi")};
    bianchi.sesso = QStringLiteral("F");
    bianchi.oggetto = QString(50, QLatin1Char('x')) + QStringLiteral(" fine");
    archive({primo, secondo, bianchi});
    QStringList lines;
    QString count, caption, tag;
    const auto answer = onNextModal("the search window", [&](QWidget* d) {
      auto* s = qobject_cast<SearchForm*>(d);
      caption = d->windowTitle();
      tag = s->lblMemory->text();
      // The edit named by the data row receives the criterion before the search button is pressed.
      child<QLineEdit>(d, qPrintable(edit))->setText(criterion);
      s->btnCerca->click();
      lines = shownLines(d);
      count = s->lblTrovate->text();
      d->close();
    });
    child<QToolButton>(ed, "cmdTrova")->click();
    QCOMPARE(caption, QStringLiteral(" Trova autocertificazioni in archivio"));
    QCOMPARE(tag, QStringLiteral("certificazioni"));
    QCOMPARE(lines.size(), found.size());
    for (int i = 0; i < found.size(); ++i) QVERIFY2(lines[i].startsWith(found[i]), qPrintable(lines[i]));
    // The count label reports the number of lines found, for example "3 schede" for the blank
    // criterion.
    QCOMPARE(count, QStringLiteral("Il presente riepilogo contiene %1 schede").arg(found.size()));
  }

  // Lines that agree give the same line: the hand-back leaves the later record on the card.
  void handBackLoadsTheLastEqualRecord() {
    Card a{QStringLiteral("Gialli")};
    Card b{QStringLiteral("Gialli")};
    b.consegnata = QStringLiteral("OK");
    archive({a, b});
    const auto answer = onNextModal("the search window", [&](QWidget* d) {
      qobject_cast<SearchForm*>(d)->btnCerca->click();
      handBack(d, QStringLiteral("Gialli"));
    });
    child<QToolButton>(ed, "cmdTrova")->click();
    QCOMPARE(child<QLabel>(ed, "lblPosizione")->text(), QStringLiteral("2"));
    QVERIFY(child<QCheckBox>(ed, "chkConsegnata")->isChecked());
    QVERIFY(!QApplication::activeModalWidget());
  }

  // The window is built and searched directly, with no modal. The handed-back record must not
  // reach the editor when the tag is not "certificazioni".
  void searchWithAnotherTagWritesNothing() {
    archive({{QStringLiteral("Gialli")}});
    TfrmTrovaCert w(ed);
    w.lblMemory->setText(QStringLiteral("anagrafica"));
    w.MultiFilterSearch();
    handBack(&w, QStringLiteral("Gialli"));
    QCOMPARE(child<QLineEdit>(ed, "txtNome")->text(), QString());
    QCOMPARE(child<QLabel>(ed, "lblPosizione")->text(), QString());
  }

  // a's name has blanks around it and a is delivered. b has an ampersand in its name and a house
  // number, so trimming, escaping and the joined address can all be seen.
  void exportGridAndFile() {
    Card a{QStringLiteral(" Rossi ")};
    a.consegnata = QStringLiteral("OK");
    Card b{QStringLiteral("Bianchi & figli")};
    b.num = QStringLiteral("7");
    archive({a, b});
    QStringList headers, first, second;
    const auto answer = onNextModal("frmExpCert", [&](QWidget* d) {
      auto* x = qobject_cast<ExportForm*>(d);
      QCOMPARE(d->objectName(), QStringLiteral("frmExpCert"));
      // The grid starts with an "N." column numbering the rows from 1, before the record fields.
      const QAbstractItemModel* m = x->grid()->model();
      for (int c = 0; c < m->columnCount(); ++c) headers << m->headerData(c, Qt::Horizontal).toString();
      for (int c = 0; c < m->columnCount(); ++c) first << m->index(0, c).data().toString();
      for (int c = 0; c < m->columnCount(); ++c) second << m->index(1, c).data().toString();
      x->cmdEsportaClick();
      d->close();
    });
    child<QToolButton>(ed, "cmdEsporta")->click();
    QCOMPARE(headers, (QStringList{"N.", "Nome e cognome", "Data di nascita", "Sesso", "Luogo di nascita", "Codice fiscale",
                                   "Cittadinanza", "Indirizzo", "CAP", "Citt\u00e0 di residenza", "Prov.",
                                   "Recapito telefonico", "Oggetto dichiarazione", "Luogo emissione", "Data emissione",
                                   "Consegnata"}));
    // Address and number are joined by a blank even when the number is empty ("Via Po "). b's
    // gives "Via Po 7".
    QCOMPARE(first, (QStringList{"1", "Rossi", "", "M", "", "RSSMRA80A01H501U", "", "Via Po ", "12", "", "TO",
                                 "011 123456", "Residenza", "Asti", "05/03/2024", "OK"}));
    QCOMPARE(second[7], QStringLiteral("Via Po 7"));
    QCOMPARE(second[15], QStringLiteral("No"));

    const QByteArray file = folder->bytes(QStringLiteral("Archivio_Autocertificazioni.xls"));
    QVERIFY(file.contains("Archivio Autocertificazioni"));
    QVERIFY(file.contains("<td style=\"text-align: left; font-weight: bold;\" width=120>Consegnata</td>"));
    // In the file, a's address cell reads "Via Po" without the trailing blank that the grid shows.
    QVERIFY(file.contains("<td style=\"text-align: left;\">Via Po</td>"));
    QVERIFY(file.contains("<td style=\"text-align: left;\">Bianchi &amp; figli</td>"));
    QVERIFY(file.contains("<td style=\"text-align: left;\">OK</td>"));
    QVERIFY(!file.contains("testo della dichiarazione"));
    QVERIFY(!file.contains("carta.pdf"));
    // One header row plus one row per record. The shell is asked once to open the written file.
    QCOMPARE(file.count("<tr>"), 3);
    QCOMPARE(shell->opened.size(), 1);
  }

  // The help window is opened from inside the export window. Its handler is registered in the
  // outer handler, before cmdGuidaClick, which opens it modally.
  void exportHelpPage() {
    QString title, body;
    const auto answer = onNextModal("frmExpCert", [&](QWidget* d) {
      const auto inner = onNextModal("frmGuida", [&](QWidget* help) {
        title = child<QLabel>(help, "lblTitolo")->text();
        body = child<QPlainTextEdit>(help, "txtGuida")->toPlainText();
        help->close();
      });
      qobject_cast<ExportForm*>(d)->cmdGuidaClick();
      d->close();
    });
    child<QToolButton>(ed, "cmdEsporta")->click();
    QCOMPARE(title, QStringLiteral("Esportazione archivio autocertificazioni in Microsoft Excel"));
    QVERIFY(body.startsWith(QStringLiteral("Il pulsante Esporta archivio consente di esportare l'archivio delle "
                                           "autocertificazioni in un foglio di lavoro di Microsoft Excel, che")));
  }

  // With no records, the file still holds a header row and 10 blank rows. 150 empty cells means 10
  // rows of 15 cells.
  void emptyArchiveExportsTenEmptyRows() {
    const auto answer = onNextModal("frmExpCert", [&](QWidget* d) {
      qobject_cast<ExportForm*>(d)->cmdEsportaClick();
      d->close();
    });
    child<QToolButton>(ed, "cmdEsporta")->click();
    const QByteArray file = folder->bytes(QStringLiteral("Archivio_Autocertificazioni.xls"));
    QCOMPARE(file.count("<tr>"), 11);
    QCOMPARE(file.count("<td style=\"text-align: left;\"></td>"), 150);
  }
};

// QTEST_MAIN supplies main. The moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(TestCertLists)
#include "test_certlists.moc"
