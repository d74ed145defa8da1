// The search window on its reference member, the client search: criteria, list, find box, printout
// and the hand-back into the client registry editor.
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "../reports/pdftext.h"
#include "clients/trovaanagrafica.h"
#include "common/ui.h"
#include "core/clock.h"
#include "listfixture.h"

using fixture::Fields;

namespace {

// The message shown when Trova is pressed on an empty list.
const QString kEmptyList = QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");

// Five clients in file order; every criterion case below reads them.
const QList<Fields> kClients = {
    {{"Nome", "Rossi Mario"}, {"Localita", "Roma"}, {"Note", "cliente storico"}},
    {{"Nome", "ROSSI LUCA"}, {"Localita", "ROMANO D'EZZELINO"}},
    {{"Nome", "Bianchi Anna"}, {"Localita", "Milano"}, {"Note", "due"}},
    {{"Nome", "Mario Rossi"}, {"Localita", QStringLiteral("Citt\u00e0 di Castello")}},
    {{"Nome", "Abcdefghijklmnopqrstuvwxyz0123 Coda"}, {"Localita", QStringLiteral("CITT\u00c0")}},
};

}  // namespace

class TestSearch : public QObject {
  Q_OBJECT
  fixture::Session s_;

  static QWidget* editor() { return fixture::clientEditor(); }

  // A client search as the editor opens it, shown, criteria typed, Cerca clicked.
  std::unique_ptr<TfrmTrovaAnagrafica> search(const QList<QPair<QString, QString>>& typed = {},
                                               const QString& tag = QStringLiteral("anagrafica")) {
    // The tag goes into lblMemory before the window shows. Each criterion is found by its object
    // name, such as "txtNome". Cerca is pressed with the mouse, which is what shows the busy label
    // (see busyLabelOnlyFromTheMouse).
    auto w = std::make_unique<TfrmTrovaAnagrafica>(editor());
    w->lblMemory->setText(tag);
    w->show();
    for (const auto& [edit, value] : typed) testing::child<QLineEdit>(w.get(), qPrintable(edit))->setText(value);
    QTest::mouseClick(w->btnCerca, Qt::LeftButton);
    return w;
  }

 private slots:
  void init() { s_.start(); }
  void cleanup() { s_.stop(); }

  void opensFromTheEditorWithItsTag() {
    // Checks the window's first state as the editor opens it: start panel shown, list panel
    // hidden, focus on the name criterion, count 0.
    const auto answer = testing::onNextModal("frmTrovaAnagrafica", [](QWidget* m) {
      QCOMPARE(m->objectName(), QStringLiteral("frmTrovaAnagrafica"));
      QCOMPARE(m->windowTitle(), QStringLiteral(" Trova clienti in archivio"));
      QCOMPARE(ui::textOf(testing::child(m, "lblMemory")), QStringLiteral("anagrafica"));
      QVERIFY(testing::child(m, "panAvvio")->isVisible());
      QVERIFY(!testing::child(m, "panContainer")->isVisible());
      QCOMPARE(m->focusWidget(), testing::child(m, "txtNome"));
      QCOMPARE(ui::textOf(testing::child(m, "lblTrovate")), QStringLiteral("Il presente riepilogo contiene 0 schede"));
      // The pictures under their own names: the banner and find instruction, the magnifier beside the
      // find box, the criteria's instruction and decoration.
      for (const char* picture : {"imgLogo", "icoIstruzioni", "imgLente", "imgSpiega", "icoTrova01"})
        QVERIFY2(testing::child<QLabel>(m, picture), picture);
      QVERIFY(!testing::child<QLabel>(m, "imgLente")->pixmap().isNull());
      QTest::mouseClick(testing::child<QPushButton>(m, "btnAnnulla"), Qt::LeftButton);
    });
    // The editor's Trova button opens the modal search answered above; no modal may remain
    // afterwards.
    testing::child<QAbstractButton>(editor(), "cmdTrova")->click();
    QVERIFY(!QApplication::activeModalWidget());
  }

  void criteria_data() {
    QTest::addColumn<Fields>("typed");
    QTest::addColumn<QString>("conta");
    QTest::addColumn<QStringList>("listed");
    // The last client's name cut to its first 28 characters, the width of the name column in the
    // list line.
    const QString coda = QStringLiteral("Abcdefghijklmnopqrstuvwxyz01");
    // conta is the text of lblConta and counts the criteria holding more than blanks. That gives 0
    // with none, 2 for name and place, and 1 when the only other criterion is a blank note.
    QTest::newRow("no criterion lists all, sorted") << Fields{} << "0"
        << QStringList{coda, "Bianchi Anna", "Mario Rossi", "ROSSI LUCA", "Rossi Mario"};
    // "roma" matches "Roma" and "ROMANO D'EZZELINO" in any case, and "ROSSI" must also match,
    // which leaves the two Rossi whose place starts with Roma.
    QTest::newRow("every filled criterion, any case") << Fields{{"txtNome", "ROSSI"}, {"txtLocalita", "roma"}} << "2"
        << QStringList{"ROSSI LUCA", "Rossi Mario"};
    // With a trailing blank, "rossi " matches "Rossi Mario" and "ROSSI LUCA" but not "Mario
    // Rossi", which ends in the word. A leading blank matches only "Mario Rossi".
    QTest::newRow("trailing blank must occur") << Fields{{"txtNome", "rossi "}} << "1"
        << QStringList{"ROSSI LUCA", "Rossi Mario"};
    QTest::newRow("leading blank must occur") << Fields{{"txtNome", " rossi"}} << "1" << QStringList{"Mario Rossi"};
    QTest::newRow("a blank criterion takes no part")
        << Fields{{"txtNome", "bianchi"}, {"txtNote", " "}} << "1" << QStringList{"Bianchi Anna"};
    QTest::newRow("blanks alone are no criterion") << Fields{{"txtNote", "   "}} << "0"
        << QStringList{coda, "Bianchi Anna", "Mario Rossi", "ROSSI LUCA", "Rossi Mario"};
    // Case is folded for a-z only, so "città" matches "Città di Castello" but not "CITTÀ".
    QTest::newRow("accented letters keep their case") << Fields{{"txtLocalita", QStringLiteral("citt\u00e0")}} << "1"
        << QStringList{"Mario Rossi"};
    // "coda" lies beyond the 28 characters shown, yet it matches because the criterion is applied
    // to the stored field.
    QTest::newRow("whole field, not the cut line") << Fields{{"txtNome", "coda"}} << "1" << QStringList{coda};
    // One criterion is filled, so the count is 1 even though nothing matches.
    QTest::newRow("none matching") << Fields{{"txtNome", "nessuno"}} << "1" << QStringList{};
  }
  void criteria() {
    QFETCH(Fields, typed);
    QFETCH(QString, conta);
    QFETCH(QStringList, listed);
    fixture::writeClients(*s_.folder, kClients);
    auto w = search(typed);
    QCOMPARE(w->lblConta->text(), conta);
    QCOMPARE(fixture::names(*w), listed);
    QCOMPARE(w->lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene %1 schede").arg(listed.size()));
    QVERIFY(w->panContainer->isVisible());
    QVERIFY(!w->panAvvio->isVisible());
    // After a search nothing is selected and the focus is in the find box.
    QCOMPARE(w->selectedRow(), -1);
    QCOMPARE(w->focusWidget(), w->txtTrova);
    QVERIFY(s_.messages->seen.isEmpty());
  }

  void criteriaMatchTheFieldAsStored() {
    // A name stored with a blank in front (written by an older program): the criterion must meet the
    // stored text, the list shows it trimmed.
    QByteArray rec = fixture::clientRecord({});
    // The first field is written directly with a leading blank, which the fixture's own writer
    // would not keep.
    field::writeCounted(rec.data() + client::layout().offset(0), 250, QStringLiteral(" Rossi Bis"));
    s_.folder->write(client::kFileName, rec + fixture::clientRecord({{"Nome", "Rossi Ter"}}));
    // " rossi" meets " Rossi Bis" as stored but not "Rossi Ter", and the line shows the name
    // trimmed.
    auto w = search({{"txtNome", " rossi"}});
    QCOMPARE(fixture::names(*w), QStringList{"Rossi Bis"});
    QVERIFY(fixture::lines(*w).first().startsWith("Rossi Bis "));
  }

  void listLineAndOrder() {
    fixture::writeClients(*s_.folder, {
        {{"Nome", "zeta"}},
        {{"Nome", "_x"}},
        {{"Nome", QStringLiteral("\u00c8lite")}},
        {{"Nome", "alfa"}, {"CodFisc", "RSSMRA80A01H501U"}, {"Tel", "06 1234567"}, {"Cel", "333 1234567890123"},
         {"Note", "  nota finale  "}},
        {{"Nome", "Beta"}},
    });
    auto w = search();
    // By character code after folding a-z only: not the locale's order.
    QCOMPARE(fixture::names(*w), (QStringList{"alfa", "Beta", "zeta", "_x", QStringLiteral("\u00c8lite")}));
    // Tel is padded to 15, Cel "333 1234567890123" (17 characters) is cut to 15, and the note is
    // trimmed of its blanks.
    QCOMPARE(fixture::lines(*w).first(), QStringLiteral("alfa").leftJustified(28) + "  CF: RSSMRA80A01H501U  Tel. " +
                                             QStringLiteral("06 1234567").leftJustified(15) +
                                             "  Cel. 333 12345678901  Note: nota finale");
    // A fixed-pitch font keeps the padded columns lined up.
    QCOMPARE(w->lstRecords->font().fixedPitch(), true);
  }

  void missingOrBrokenArchive() {
    // With no archive the search creates an empty one and lists nothing.
    auto w = search();
    QVERIFY(s_.folder->exists(client::kFileName));
    QCOMPARE(s_.folder->bytes(client::kFileName).size(), 0);
    QVERIFY(fixture::lines(*w).isEmpty());

    // A folder where the archive should be: it can be neither opened nor created.
    QFile::remove(s_.folder->file(client::kFileName));
    QDir(s_.folder->path()).mkdir(client::kFileName);
    auto broken = search({{"txtNome", "x"}});
    QCOMPARE(s_.messages->seen.size(), 1);
    QCOMPARE(s_.messages->seen[0].kind, msg::Kind::Plain);
    QCOMPARE(s_.messages->seen[0].text, msg::kAccessError);
    QVERIFY(broken->panAvvio->isVisible());
    QVERIFY(broken->lblAttendere->isHidden());
    QCOMPARE(broken->lblConta->text(), QStringLiteral("1"));
  }

  void busyLabelOnlyFromTheMouse() {
    auto w = std::make_unique<TfrmTrovaAnagrafica>(editor());
    w->show();
    w->btnCerca->setFocus();
    // Cerca pressed from the keyboard shows the list but never the busy label.
    QTest::keyClick(w->btnCerca, Qt::Key_Space);  // Cerca from the keyboard
    QVERIFY(w->panContainer->isVisible());
    QVERIFY(w->lblAttendere->isHidden());

    auto m = search();
    // Cerca clicked with the mouse shows the busy label; closing the window hides it and empties
    // the model.
    QVERIFY(!m->lblAttendere->isHidden());
    m->close();
    QVERIFY(m->lblAttendere->isHidden());
    QCOMPARE(m->model()->rowCount(), 0);
  }

  void enterKeys() {
    auto w = std::make_unique<TfrmTrovaAnagrafica>(editor());
    w->show();
    // The window must be active for the focus checks on the criteria to hold.
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    // Return moves the focus from each of the ten criteria to the next, and from the last back to
    // the first.
    QCOMPARE(w->criteria.size(), 10);
    for (int i = 0; i < 10; ++i) {
      QCOMPARE(QApplication::focusWidget(), w->criteria[i]);
      QTest::keyClick(w->criteria[i], Qt::Key_Return);
    }
    QCOMPARE(QApplication::focusWidget(), w->criteria[0]);  // the chain closes

    fixture::writeClients(*s_.folder, {{{"Nome", "Rossi"}}});
    QTest::mouseClick(w->btnCerca, Qt::LeftButton);
    // Return in the find box only moves the focus to Trova, so nothing is selected until Trova
    // itself is pressed.
    QTest::keyClicks(w->txtTrova, "rossi");
    QTest::keyClick(w->txtTrova, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), w->btnTrova);
    QCOMPARE(w->selectedRow(), -1);  // Enter only moves on; Trova searches
    QTest::keyClick(w->btnTrova, Qt::Key_Return);  // and Enter on Trova presses it
    QCOMPARE(w->selectedRow(), 0);
    QVERIFY(w->isVisible());
  }

  void findNext_data() {
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("finds");  // texts typed before each Trova
    QTest::addColumn<QList<int>>("rows");     // the selection after each Trova
    // Rows 2 and 5 hold " xx". From selection 6 a new text searches from the top and gives 2, the
    // same text goes on to 5, and the next search wraps back to 2.
    QTest::newRow("new text from the top, then on, wrapping")
        << 6 << QStringList{"xx", "xx", "xx"} << QList<int>{2, 5, 2};
    QTest::newRow("same text in another case") << -1 << QStringList{"xx", "XX"} << QList<int>{2, 5};
    QTest::newRow("an added blank is a new text") << -1 << QStringList{"xx", "xx", "xx "} << QList<int>{2, 5, 2};
    // A text found only in the selected row keeps that row selected on the next search.
    QTest::newRow("only in the selected line") << 3 << QStringList{"riga 3", "riga 3"} << QList<int>{3, 3};
    // A miss with nothing selected leaves row 0 as the selected row; a miss or an empty box with a
    // selection keeps it. No message is shown in any of these cases.
    QTest::newRow("found nowhere, nothing selected") << -1 << QStringList{"zz"} << QList<int>{0};
    QTest::newRow("found nowhere keeps the selection") << 4 << QStringList{"zz"} << QList<int>{4};
    QTest::newRow("empty find box") << 4 << QStringList{""} << QList<int>{4};
  }
  void findNext() {
    QFETCH(int, selected);
    QFETCH(QStringList, finds);
    QFETCH(QList<int>, rows);
    QList<Fields> clients;
    // The names are written from "Riga 7" down to "Riga 0", so sorting reverses the file order and
    // puts "Riga i" at row i.
    for (int i = 7; i >= 0; --i)
      clients << Fields{{"Nome", QStringLiteral("Riga %1%2").arg(i).arg(i == 2 || i == 5 ? " xx" : "")}};
    fixture::writeClients(*s_.folder, clients);
    auto w = search();
    QCOMPARE(w->model()->rowCount(), 8);
    if (selected >= 0) fixture::select(*w, selected);
    for (int i = 0; i < finds.size(); ++i) {
      w->txtTrova->setText(finds[i]);
      QTest::mouseClick(w->btnTrova, Qt::LeftButton);
      QCOMPARE(w->selectedRow(), rows[i]);
    }
    QVERIFY(s_.messages->seen.isEmpty());
  }

  void findOnEmptyList() {
    auto w = search();
    w->txtTrova->setText("x");
    QTest::mouseClick(w->btnTrova, Qt::LeftButton);
    // Trova on an empty list gives exactly one plain message with kEmptyList.
    QCOMPARE(s_.messages->seen.size(), 1);
    QCOMPARE(s_.messages->seen[0].kind, msg::Kind::Plain);
    QCOMPARE(s_.messages->seen[0].text, kEmptyList);
  }

  void handBack_data() {
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("indirizzo");
    QTest::addColumn<QString>("posizione");
    // Records 1 and 3 give the same line; record 2 differs from them in case only. Row 1 is the
    // second of the two identical lines, row 2 the first.
    QTest::newRow("identical lines: the second, the later record") << "anagrafica" << 1 << "Via Tre" << "3";
    QTest::newRow("identical lines: the first, the earlier record") << "anagrafica" << 2 << "Via Uno" << "1";
    QTest::newRow("case decides") << "anagrafica" << 0 << "Via Due" << "2";
    // The tag is compared after trimming but with its case. Any other tag hands nothing back, so
    // the editor stays empty.
    QTest::newRow("tag with blanks around") << " anagrafica " << 1 << "Via Tre" << "3";
    QTest::newRow("another tag") << "pratica" << 1 << "" << "";
    QTest::newRow("tag in another case") << "Anagrafica" << 1 << "" << "";
    QTest::newRow("no tag written") << "lblMemory" << 1 << "" << "";
  }
  void handBack() {
    QFETCH(QString, tag);
    QFETCH(int, row);
    QFETCH(QString, indirizzo);
    QFETCH(QString, posizione);
    fixture::writeClients(*s_.folder, {
        {{"Nome", "Rossi Mario"}, {"Indirizzo", "Via Uno"}, {"Tel", "06 111"}, {"Iban", "IT60X"}},
        {{"Nome", "ROSSI MARIO"}, {"Indirizzo", "Via Due"}, {"Tel", "06 111"}},
        {{"Nome", "Rossi Mario"}, {"Indirizzo", "Via Tre"}, {"Tel", "06 111"}, {"File01", "a.pdf"}},
    });
    auto w = search({}, tag);
    QCOMPARE(fixture::names(*w).size(), 3);
    // Sorted lines that differ only in case keep no fixed order: find the row by its text.
    const QString wanted = row == 0 ? QStringLiteral("ROSSI MARIO") : QStringLiteral("Rossi Mario");
    // The two equal "Rossi Mario" lines are told apart by position. Row 2 maps to the first one
    // and row 1 to the last; "ROSSI MARIO" occurs once.
    fixture::doubleClick(*w, int(row == 2 ? fixture::names(*w).indexOf(wanted) : fixture::names(*w).lastIndexOf(wanted)));
    QVERIFY(!w->isVisible());
    QCOMPARE(ui::textOf(testing::child(editor(), "txtIndirizzo")), indirizzo);
    QCOMPARE(ui::textOf(testing::child(editor(), "lblPosizione")), posizione);
    // Only record 3 has File01, so the file label is checked only when record 3 is handed back.
    if (posizione == "3") {
      QCOMPARE(ui::textOf(testing::child(editor(), "lblFile01")), QStringLiteral("a.pdf"));
      QCOMPARE(ui::textOf(testing::child(editor(), "txtIban")), QString());  // record 1 fully replaced
    }
  }

  void identicalLinesSaveTheirOwnRecord() {
    // Both long names share their first 28 characters, "Studio Tecnico Associato Ing", so their
    // lines are identical and sort after "Altro" into rows 1 and 2.
    const QList<Fields> clients = {
        {{"Nome", "Studio Tecnico Associato Ingegneri Rossi"}, {"Sesso", "M"}},
        {{"Nome", "Altro"}, {"Sesso", "F"}},
        {{"Nome", "Studio Tecnico Associato Ingegneri Bianchi"}, {"Sesso", "M"}},
    };
    for (const int pick : {0, 1}) {
      fixture::writeClients(*s_.folder, clients);
      const QByteArray before = s_.folder->bytes(client::kFileName);
      auto w = search();
      QCOMPARE(fixture::lines(*w).at(1), fixture::lines(*w).at(2));  // names cut at 28 characters
      fixture::doubleClick(*w, 1 + pick);
      // Row 1 must hand back record 1 and row 2 record 3, even though the two lines are identical.
      const int number = pick == 0 ? 1 : 3;
      QCOMPARE(ui::textOf(testing::child(editor(), "lblPosizione")), QString::number(number));
      QCOMPARE(ui::textOf(testing::child(editor(), "txtNome")), clients.at(number - 1).first().second);
      testing::child<QLineEdit>(editor(), "txtNote")->setText(QStringLiteral("scelto"));
      testing::child<QToolButton>(editor(), "cmdSalva")->click();
      QByteArray expected = before;
      Fields changed = clients.at(number - 1);
      changed.append({QStringLiteral("Note"), QStringLiteral("scelto")});
      // Only the chosen record's slice changes, to the record rebuilt with the new note; every
      // other byte of the file must stay as before.
      expected.replace((number - 1) * client::kLayout.size(), client::kLayout.size(), fixture::clientRecord(changed));
      QCOMPARE(s_.folder->bytes(client::kFileName), expected);
    }
  }

  void doubleClickWithoutSelectionCloses() {
    fixture::writeClients(*s_.folder, {{{"Nome", "Rossi"}}});
    auto w = search();
    // A point near the bottom of the viewport lies below the single row. Double-clicking there
    // closes the window but hands nothing back.
    fixture::doubleClickAt(*w, QPoint(10, w->lstRecords->viewport()->height() - 5));
    QVERIFY(!w->isVisible());
    QCOMPARE(ui::textOf(testing::child(editor(), "txtNome")), QString());
    QCOMPARE(ui::textOf(testing::child(editor(), "lblPosizione")), QString());
  }

  void printsTheListUnderItsTitle() {
    // The clock is fixed so the printed date reads 05/03/2024, and it is released again right
    // after printing.
    appclock::fixForTesting(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
    QTemporaryDir dir;
    const QString pdf = dir.filePath("list.pdf");
    fixture::PdfPrinter printer(pdf);
    fixture::writeClients(*s_.folder, {{{"Nome", "Verdi"}}, {{"Nome", "Bianchi"}, {"Note", "[DATE]"}}});
    auto w = search();
    QTest::mouseClick(w->btnStampa, Qt::LeftButton);
    appclock::fixForTesting(QDateTime());
    const QString text = pdftext::all(pdf).simplified();
    QVERIFY2(text.contains("Riepilogo clienti"), qPrintable(text));
    // The printout keeps the list's sorted order, so Bianchi comes before Verdi.
    QVERIFY(text.indexOf("Bianchi") < text.indexOf("Verdi"));
    QVERIFY(text.contains("Note: [DATE]"));  // list lines print literally
    QVERIFY(text.contains("Stampa eseguita in data 05/03/2024"));
    QVERIFY(w->isVisible());
    QCOMPARE(w->model()->rowCount(), 2);
  }

  void failedPrintIsReported() {
    // The PDF path lies in a folder that does not exist. Printing reports one error and leaves the
    // window open.
    fixture::PdfPrinter printer(s_.folder->file("no/such/folder/list.pdf"));
    auto w = search();
    QTest::mouseClick(w->btnStampa, Qt::LeftButton);
    QCOMPARE(s_.messages->seen.size(), 1);
    QCOMPARE(s_.messages->seen[0].kind, msg::Kind::Error);
    QVERIFY(w->isVisible());
  }
};

QTEST_MAIN(TestSearch)
#include "test_search.moc"
