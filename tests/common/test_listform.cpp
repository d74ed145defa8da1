// The flagged-record list on its reference member, the clients with pending issues, and the
// pattern's parameters that other members use (file order, filling at creation, caller tag).
#include <QApplication>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include "../reports/pdftext.h"
#include "clients/questioni.h"
#include "common/clientpicker.h"
#include "common/ui.h"
#include "core/text.h"
#include "listfixture.h"

using fixture::Fields;

namespace {

// A list over the clients as another member would declare it: unsorted, filled when created.
class FileOrderList : public FilteredListForm {
 public:
  // Builds Params around a RecordList on the client file. The list is not sorted, its line is Nome
  // padded to 10 followed by Tel, and its filter keeps every record whose Tel is not "0". The
  // tagged flag is passed through as the last Params value.
  explicit FileOrderList(QWidget* owner, bool tagged = false)
      : FilteredListForm(owner, [tagged] {
          RecordList list;
          list.fileName = client::kFileName;
          list.layout = &client::layout();
          // "zeta" padded to 10 and then Tel "1" gives "zeta      1", as memberParameters expects.
          list.line = [](const Record& r, text::CodePageLine& out) {
            r.appendPadded(out, r.layout().indexOf(u"Nome"), 10);
            r.appendText(out, r.layout().indexOf(u"Tel"));
          };
          list.fields = {client::layout().indexOf(u"Nome"), client::layout().indexOf(u"Tel")};
          list.sorted = false;
          list.printTitle = QStringLiteral("Prova");
          list.target = QStringLiteral("frmAnagrafica");
          return Params{"frmProva", QStringLiteral(" Prova"), QStringLiteral("PROVA"), std::move(list),
                        [](const Record& r) { return r.text(u"Tel") != QLatin1String("0"); }, true, tagged};
        }()) {}
};

}  // namespace

class TestListForm : public QObject {
  Q_OBJECT
  fixture::Session s_;

  static QWidget* editor() { return fixture::clientEditor(); }

  // The list is created with the client editor as its owner and shown without being modal, so the
  // test drives it directly.
  std::unique_ptr<TfrmQuestioni> shown() {
    auto w = std::make_unique<TfrmQuestioni>(editor());
    w->show();
    return w;
  }

 private slots:
  // Each test gets a fresh session through start(), and cleanup() stops it.
  void init() { s_.start(); }
  void cleanup() { s_.stop(); }

  void opensFromTheEditor() {
    // The handler runs when the click below opens the modal window. It checks the window's first
    // state and closes it with Chiudi; answer stays alive until the click has returned.
    const auto answer = testing::onNextModal("frmQuestioni", [](QWidget* m) {
      QCOMPARE(m->objectName(), QStringLiteral("frmQuestioni"));
      QCOMPARE(m->windowTitle(), QStringLiteral(" Riepilogo questioni in sospeso"));
      QVERIFY(!m->findChild<QWidget*>("lblMemory"));
      QVERIFY(!m->findChild<QWidget*>("lblTrovate"));
      QCOMPARE(m->focusWidget(), testing::child(m, "txtTrova"));
      QTest::mouseClick(testing::child<QPushButton>(m, "btnChiudi"), Qt::LeftButton);
    });
    testing::child<QAbstractButton>(editor(), "cmdQuestioni")->click();
    QVERIFY(!QApplication::activeModalWidget());
  }

  void listsClientsWithIssues() {
    // 250 characters ending in 'Z', so the check on the line proves the text reaches it uncut.
    const QString issues = QString(250, QLatin1Char('q')).replace(249, 1, QLatin1Char('Z'));
    // Neri has no issues and Gialli only blanks, so both are left out. The two listed clients come
    // sorted, Bianchi Anna before Verdi.
    fixture::writeClients(*s_.folder, {
        {{"Nome", "Verdi"}, {"Questioni", "documenti mancanti"}, {"Note", "non in riga"}},
        {{"Nome", "Neri"}},
        {{"Nome", "Bianchi Anna"}, {"CodFisc", "BNCNNA80A41H501X"}, {"Tel", "06 1"}, {"Cel", "333"}, {"Questioni", issues}},
        {{"Nome", "Gialli"}, {"Questioni", "   "}},
    });
    auto w = shown();
    QCOMPARE(fixture::names(*w), (QStringList{"Bianchi Anna", "Verdi"}));
    // Name padded to 28, then CF, Tel and Cel each padded to 15, then the issues text in full.
    QCOMPARE(fixture::lines(*w).first(), QStringLiteral("Bianchi Anna").leftJustified(28) + "  CF: BNCNNA80A41H501X  Tel. " +
                                             QStringLiteral("06 1").leftJustified(15) + "  Cel. " +
                                             QStringLiteral("333").leftJustified(15) + "  " + issues);
    QVERIFY(fixture::lines(*w).last().endsWith("  documenti mancanti"));
    // Long lines scroll sideways up to the item width.
    QTRY_COMPARE(w->lstRecords->horizontalScrollBar()->maximum(), 1600 - w->lstRecords->viewport()->width());
    QCOMPARE(w->selectedRow(), -1);
    QCOMPARE(w->focusWidget(), w->txtTrova);
    // Closing the list also empties its model.
    w->close();
    QCOMPARE(w->model()->rowCount(), 0);
  }

  void emptyArchive() {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("empty.pdf");
    // The printout goes to this PDF, so its text can be read back.
    fixture::PdfPrinter printer(pdf);
    auto w = shown();
    // Opening the list creates the archive when it is missing and leaves the list empty.
    QVERIFY(s_.folder->exists(client::kFileName));
    QCOMPARE(w->model()->rowCount(), 0);
    QTest::mouseClick(w->btnTrova, Qt::LeftButton);
    QCOMPARE(s_.messages->lastText(), QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
    QTest::mouseClick(w->btnStampa, Qt::LeftButton);
    const QString text = pdftext::all(pdf).simplified();
    QVERIFY2(text.startsWith("Riepilogo questioni in sospeso Stampa eseguita in data"), qPrintable(text));
  }

  void handBackThenSaveOverwrites() {
    // Records 1 and 3 give the same line and differ only in Indirizzo, which the line does not
    // show, so only the record number can tell them apart.
    fixture::writeClients(*s_.folder, {
        {{"Nome", "Rossi"}, {"Questioni", "fattura"}, {"Indirizzo", "Via Uno"}},
        {{"Nome", "Verdi"}, {"Questioni", "firma"}},
        {{"Nome", "Rossi"}, {"Questioni", "fattura"}, {"Indirizzo", "Via Tre"}},
    });
    auto w = shown();
    QCOMPARE(fixture::names(*w), (QStringList{"Rossi", "Rossi", "Verdi"}));
    // A double click of the right button hands nothing back.
    fixture::select(*w, 1);
    const QPoint at = w->lstRecords->visualRect(w->model()->index(1)).center();
    QTest::mouseDClick(w->lstRecords->viewport(), Qt::RightButton, {}, at);
    QVERIFY(w->isVisible());
    QCOMPARE(ui::textOf(testing::child(editor(), "lblPosizione")), QString());
    fixture::doubleClick(*w, 1);  // the second of the two equal lines: record 3
    QVERIFY(!w->isVisible());
    QCOMPARE(ui::textOf(testing::child(editor(), "txtIndirizzo")), QStringLiteral("Via Tre"));
    QCOMPARE(ui::textOf(testing::child(editor(), "lblPosizione")), QStringLiteral("3"));

    testing::child<QLineEdit>(editor(), "txtQuestioni")->setText("risolte");
    testing::child<QLineEdit>(editor(), "txtSesso")->setText("M");
    testing::child<QAbstractButton>(editor(), "cmdSalva")->click();
    // Saving overwrites record 3 in place: the file still holds three records, the third has the
    // new issues and keeps its address, and the first is untouched.
    const QByteArray file = s_.folder->bytes(client::kFileName);
    QCOMPARE(file.size(), 3 * client::layout().size());
    // Record 3 starts at twice the record size, because records lie back to back in file order.
    const Record third(client::layout(), file.mid(2 * client::layout().size()));
    QCOMPARE(third.text(u"Questioni"), QStringLiteral("risolte"));
    QCOMPARE(third.text(u"Indirizzo"), QStringLiteral("Via Tre"));
    const Record first(client::layout(), file.left(client::layout().size()));
    QCOMPARE(first.text(u"Questioni"), QStringLiteral("fattura"));
  }

  void memberParameters() {
    fixture::writeClients(*s_.folder, {{{"Nome", "zeta"}, {"Tel", "1"}},
                                     {{"Nome", "alfa"}, {"Tel", "0"}},
                                     {{"Nome", "beta"}, {"Tel", "2"}}});
    // Filled at creation: a later change of the archive does not show.
    FileOrderList w(editor());
    s_.folder->write(client::kFileName, QByteArray());
    w.show();
    QCOMPARE(fixture::lines(w), (QStringList{"zeta      1", "beta      2"}));
    QVERIFY(!w.lblMemory);

    // The hand-back reads the line's record, by its number, from the file as it is now.
    fixture::writeClients(*s_.folder, {{{"Nome", "zeta"}}, {{"Nome", "alfa"}}, {{"Nome", "beta"}, {"Tel", "2"}, {"Indirizzo", "Via Beta"}}});
    fixture::doubleClick(w, 1);
    QCOMPARE(ui::textOf(testing::child(editor(), "txtIndirizzo")), QStringLiteral("Via Beta"));

    // Only the tagged list has lblMemory, and its text starts as its own name.
    FileOrderList tagged(editor(), true);
    QVERIFY(tagged.lblMemory);
    QCOMPARE(tagged.lblMemory->text(), QStringLiteral("lblMemory"));
  }
};

QTEST_MAIN(TestListForm)
#include "test_listform.moc"
