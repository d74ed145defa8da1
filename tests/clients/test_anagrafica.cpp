// The client registry editor: the reference member of the archive editors.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include "common/archiveeditor.h"
#include "common/forms.h"
#include "core/layouts/client.h"
#include "core/record.h"
#include "testsupport.h"

using namespace testing;

class TestAnagrafica : public QObject, EditorSession<> {
  Q_OBJECT

  QLineEdit* e(const char* n) { return child<QLineEdit>(ed, n); }
  // The position label reads empty for a new, unsaved card and otherwise shows the 1-based index
  // of the record on screen, as the navigation tests below expect.
  QString pos() { return child<QLabel>(ed, "lblPosizione")->text(); }
  void click(const char* n) { child<QToolButton>(ed, n)->click(); }
  // QVERIFY returns from the enclosing function on failure, which is why it sits inside a void
  // helper; a failed open ends the current test at once.
  void open() { QVERIFY(Session::open(QStringLiteral("frmAnagrafica"))); }
  // Every record built here carries an attachment name in File01, which the navigation and
  // duplicate tests look for in lblFile01.
  QByteArray record(const QString& nome, const QString& sesso = QStringLiteral("M")) {
    return recordBytes(client::layout(), {{"Nome", nome}, {"Sesso", sesso}, {"File01", "allegato.pdf"}});
  }
  // Replaces the archive file outright with n records named "Cliente 1" to "Cliente n" placed back
  // to back; archive(4) followed by a save therefore puts the new card at position 5.
  void archive(int n) {
    QByteArray all;
    for (int i = 1; i <= n; ++i) all += record(QStringLiteral("Cliente %1").arg(i));
    folder->write(client::kFileName, all);
  }

 private slots:
  // Runs before each test function, so every test starts from a fresh session with the form open
  // on a new, empty card.
  void init() {
    startSession(QStringLiteral("frmAnagrafica"));
    open();
  }
  void cleanup() { stopSession(); }

  // The first save inserts the card as record 1, and the second save on the same card rewrites
  // that record instead of adding another.
  void saveNewCardThenSaveAgain() {
    QTest::keyClicks(e("txtNome"), QStringLiteral("  Rossi Mario "));
    e("txtSesso")->setFocus();
    QTest::keyClicks(e("txtSesso"), QStringLiteral("m"));
    // A lower-case letter typed into the sex box is upper-cased as it is typed; text set from code
    // is not, as a row of requiredFieldsInOrder shows.
    QCOMPARE(e("txtSesso")->text(), QStringLiteral("M"));
    click("cmdSalva");
    QCOMPARE(messages->lastText(), QStringLiteral("La scheda corrente \u00e8 stata inserita in archivio."));
    QCOMPARE(messages->seen.last().kind, msg::Kind::Information);
    QCOMPARE(pos(), QStringLiteral("1"));
    Record expected(client::layout());
    expected.setText(QStringLiteral("Nome"), QStringLiteral("Rossi Mario"));
    expected.setText(QStringLiteral("Sesso"), QStringLiteral("M"));
    // The whole file must equal one record holding just the trimmed name and the sex. That shows
    // the blanks around "  Rossi Mario " are removed on save and every other field is stored as
    // blank.
    QCOMPARE(folder->bytes(client::kFileName), expected.bytes());
    // The stored name is preceded by a byte equal to its length: 0x0b is 11, the length of "Rossi
    // Mario".
    QCOMPARE(folder->bytes(client::kFileName).left(12), QByteArray("\x0bRossi Mario"));

    click("cmdSalva");
    QCOMPARE(messages->lastText(), QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    // The file stays at one record's length of 3831 bytes, which proves the second save overwrote
    // record 1 in place.
    QCOMPARE(folder->bytes(client::kFileName).size(), 3831);
  }

  // The name is checked before the sex, so a card missing both warns about the name only. Only an
  // upper-case M or F passes: "m" written with setText is never upper-cased, so it is rejected
  // just as "X" is.
  void requiredFieldsInOrder_data() {
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("sesso");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("focus");
    const QString noName = QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare il nome del cliente.");
    const QString noSex = QStringLiteral(
        "Attenzione: per salvare la scheda \u00e8 necessario indicare il sesso del cliente usando la lettera M oppure F.");
    QTest::addRow("no name, no sex") << QStringLiteral("  ") << QString() << noName << QStringLiteral("txtNome");
    QTest::addRow("no sex") << QStringLiteral("Rossi") << QString() << noSex << QStringLiteral("txtSesso");
    QTest::addRow("lower-case m set by code") << QStringLiteral("Rossi") << QStringLiteral("m") << noSex << QStringLiteral("txtSesso");
    QTest::addRow("other letter") << QStringLiteral("Rossi") << QStringLiteral("X") << noSex << QStringLiteral("txtSesso");
  }
  // Each row must produce exactly one Warning, move focus to the field at fault and leave the
  // archive file uncreated.
  void requiredFieldsInOrder() {
    QFETCH(QString, nome);
    QFETCH(QString, sesso);
    QFETCH(QString, warning);
    QFETCH(QString, focus);
    e("txtNome")->setText(nome);
    e("txtSesso")->setText(sesso);
    click("cmdSalva");
    QCOMPARE(messages->seen.size(), 1);
    QCOMPARE(messages->seen[0].kind, msg::Kind::Warning);
    QCOMPARE(messages->seen[0].text, warning);
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    QVERIFY(!folder->exists(client::kFileName));
  }

  // Each of the four navigation buttons reports an empty archive, and the lookup leaves behind an
  // empty archive file of size zero.
  void navigationOnAnEmptyArchive() {
    const QString empty = QStringLiteral("L'archivio non contiene nessuna scheda.");
    for (const char* cmd : {"cmdPrimo", "cmdUltimo", "cmdAvanti", "cmdIndietro"}) {
      messages->clear();
      click(cmd);
      QCOMPARE(messages->lastText(), empty);
    }
    QVERIFY(folder->exists(client::kFileName));
    QCOMPARE(folder->bytes(client::kFileName).size(), 0);
    messages->clear();
    // With the label forced to "1", Back counts as already being on the first record, so nothing
    // is shown even though the archive is empty.
    child<QLabel>(ed, "lblPosizione")->setText(QStringLiteral("1"));
    click("cmdIndietro");
    QVERIFY(messages->seen.isEmpty());
  }

  // From a new card both Forward and Back land on record 1. At either end of the archive the
  // button does nothing and shows no message.
  void navigationAcrossRecords() {
    archive(3);
    click("cmdAvanti");  // from a new card: record 1
    QCOMPARE(pos(), QStringLiteral("1"));
    QCOMPARE(e("txtNome")->text(), QStringLiteral("Cliente 1"));
    QCOMPARE(child<QLabel>(ed, "lblFile01")->text(), QStringLiteral("allegato.pdf"));
    click("cmdIndietro");  // on the first: nothing
    QCOMPARE(pos(), QStringLiteral("1"));
    click("cmdUltimo");
    QCOMPARE(e("txtNome")->text(), QStringLiteral("Cliente 3"));
    click("cmdAvanti");  // on the last: nothing
    QCOMPARE(pos(), QStringLiteral("3"));
    click("cmdIndietro");
    QCOMPARE(e("txtNome")->text(), QStringLiteral("Cliente 2"));
    click("cmdNuovo");
    QCOMPARE(pos(), QString());
    QCOMPARE(e("txtNome")->text(), QString());
    click("cmdIndietro");  // from a new card: record 1
    QCOMPARE(pos(), QStringLiteral("1"));
    QVERIFY(messages->seen.isEmpty());
  }

  void unreadableArchiveReportsAccess() {
    // A directory with the archive's name cannot be opened as a file. Both reading and saving then
    // report kAccessError as an Error, and the card stays unsaved.
    QVERIFY(QDir(folder->path()).mkdir(client::kFileName));
    click("cmdPrimo");
    QCOMPARE(messages->seen.last().kind, msg::Kind::Error);
    QCOMPARE(messages->lastText(), msg::kAccessError);
    e("txtNome")->setText(QStringLiteral("Rossi"));
    e("txtSesso")->setText(QStringLiteral("F"));
    click("cmdSalva");
    QCOMPARE(messages->lastText(), msg::kAccessError);
    QCOMPARE(pos(), QString());
    QVERIFY(QFileInfo(folder->file(client::kFileName)).isDir());
  }

  // Duplicating a new card only gives kDuplicateNew. On a loaded record, the copy keeps the fields
  // as edited on screen, including the unsaved phone number, but drops the attachment and becomes
  // a new card.
  void duplicate() {
    click("cmdDuplica");
    QCOMPARE(messages->lastText(), msg::kDuplicateNew);
    archive(4);
    click("cmdUltimo");
    e("txtTel")->setText(QStringLiteral("0612345"));
    click("cmdDuplica");
    QCOMPARE(messages->lastText(), msg::kDuplicated);
    QCOMPARE(pos(), QString());
    QCOMPARE(e("txtNome")->text(), QStringLiteral("Cliente 4"));
    QCOMPARE(child<QLabel>(ed, "lblFile01")->text(), QString());
    const QByteArray before = folder->bytes(client::kFileName);
    click("cmdSalva");
    QCOMPARE(pos(), QStringLiteral("5"));
    const QByteArray after = folder->bytes(client::kFileName);
    // The first 4 × 3831 = 15324 bytes are the four original records, unchanged, and the copy is
    // appended after them.
    QCOMPARE(after.left(4 * 3831), before);
    const Record copy(client::layout(), after.mid(4 * 3831));
    QCOMPARE(copy.text(QStringLiteral("Nome")), QStringLiteral("Cliente 4"));
    QCOMPARE(copy.text(QStringLiteral("Tel")), QStringLiteral("0612345"));
    QCOMPARE(copy.text(QStringLiteral("File01")), QString());
  }

  // Minimising and then maximising does not count as a new show, so the typed name survives.
  // Closing and reopening clears the card and puts focus on txtNome.
  void showingStartsEmptyButRestoringKeepsTheCard() {
    e("txtNome")->setText(QStringLiteral("Bianchi"));
    ed->showMinimized();
    ed->showMaximized();  // a restore is not a show by the code: nothing is cleared
    QCOMPARE(e("txtNome")->text(), QStringLiteral("Bianchi"));
    ed->close();
    open();
    QCOMPARE(e("txtNome")->text(), QString());
    QCOMPARE(ed->focusWidget(), e("txtNome"));
  }

  void questioniOfBlanksStoredEmpty() {
    e("txtNome")->setText(QStringLiteral("Rossi"));
    e("txtSesso")->setText(QStringLiteral("M"));
    e("txtQuestioni")->setText(QStringLiteral("    "));
    click("cmdSalva");
    // A Questioni value made only of blanks must be stored as a zero byte at this fixed offset,
    // not as spaces.
    QCOMPARE(folder->bytes(client::kFileName).at(1823), '\0');
  }

  void mailGoesToTheShellOpener() {
    // The text after '?' must not become a query of the mailto URL, and no literal question mark
    // may reach the shell opener.
    e("txtEmail")->setText(QStringLiteral("mario@example.it?subject=x&body=y"));
    child<QToolButton>(ed, "btnEmail")->click();
    QCOMPARE(shell->opened.size(), 1);
    const QUrl u = shell->opened[0];
    QCOMPARE(u.scheme(), QStringLiteral("mailto"));
    QVERIFY(u.query().isEmpty());
    QVERIFY(!u.toString().contains(QLatin1Char('?')));
  }

  void inputBehaviours() {
    // Five digits typed from the first postcode box fill the five boxes and land on the town.
    e("txtCap01")->setFocus();
    // Each key goes to whichever widget has focus at that moment, because each postcode box takes
    // one digit and then passes focus to the next box; after the fifth, focus lands on
    // txtLocalita.
    for (QChar c : QStringLiteral("00184")) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    QStringList cap;
    for (const char* n : {"txtCap01", "txtCap02", "txtCap03", "txtCap04", "txtCap05"}) cap << e(n)->text();
    QCOMPARE(cap.join(QString()), QStringLiteral("00184"));
    QCOMPARE(QApplication::focusWidget(), e("txtLocalita"));
    // Typed over a postcode already there, they take its place.
    e("txtCap01")->setFocus();
    // Typing from the first box again replaces the old digits one box at a time: "00184" becomes
    // "10121".
    for (QChar c : QStringLiteral("10121")) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    cap.clear();
    for (const char* n : {"txtCap01", "txtCap02", "txtCap03", "txtCap04", "txtCap05"}) cap << e(n)->text();
    QCOMPARE(cap.join(QString()), QStringLiteral("10121"));
    // A province typed with Shift held, as a keyboard sends it (Shift pressed on its own first):
    // Shift, Ctrl, Alt and the locks type nothing and move on nowhere; a paste with Ctrl+V goes in
    // the box it is pressed in.
    e("txtProv01")->setFocus();
    // Each letter is sent as a real keyboard sends it: Shift pressed alone, the letter with Shift
    // held, then Shift released. The lone Shift must neither type anything nor move focus, or "R"
    // and "M" would not end up in the two boxes.
    for (const Qt::Key letter : {Qt::Key_R, Qt::Key_M}) {
      QTest::keyPress(QApplication::focusWidget(), Qt::Key_Shift);
      QTest::keyClick(QApplication::focusWidget(), letter, Qt::ShiftModifier);
      QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Shift);
    }
    QCOMPARE(e("txtProv01")->text() + e("txtProv02")->text(), QStringLiteral("RM"));
    e("txtCap01")->setFocus();
    // Modifier and lock keys pressed alone leave focus in the box they were pressed in.
    for (const Qt::Key alone : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_CapsLock, Qt::Key_NumLock})
      QTest::keyClick(e("txtCap01"), alone);
    QCOMPARE(QApplication::focusWidget(), e("txtCap01"));
    // Ctrl is pressed alone first, as with the province letters, and then Ctrl+V pastes "7" into
    // the same box.
    QApplication::clipboard()->setText(QStringLiteral("7"));
    QTest::keyPress(e("txtCap01"), Qt::Key_Control);
    QTest::keyClick(e("txtCap01"), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(e("txtCap01")->text(), QStringLiteral("7"));
    e("txtCap01")->setText(QStringLiteral("1"));
    // Backspace empties a box and stays; Left/Right do nothing.
    e("txtCap03")->setFocus();
    QTest::keyClick(e("txtCap03"), Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), e("txtCap03"));
    QTest::keyClick(e("txtCap03"), Qt::Key_Backspace);
    QCOMPARE(e("txtCap03")->text(), QString());
    QCOMPARE(QApplication::focusWidget(), e("txtCap03"));

    // VAT number: digits only; Enter moves on.
    e("txtPartitaIva")->setFocus();
    // Non-digits are dropped as typed, so "1a-2" becomes "12". Tab does not leave this field, but
    // Return moves on to txtIban.
    QTest::keyClicks(e("txtPartitaIva"), QStringLiteral("1a-2"));
    QTest::keyClick(e("txtPartitaIva"), Qt::Key_Tab);
    QCOMPARE(e("txtPartitaIva")->text(), QStringLiteral("12"));
    QCOMPARE(QApplication::focusWidget(), e("txtPartitaIva"));
    QTest::keyClick(e("txtPartitaIva"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), e("txtIban"));

    // Code fields upper-case and trim as typed; e-mail only trims.
    e("txtCodFisc")->setFocus();
    // "rss " is upper-cased and trimmed as it is typed, giving "RSS".
    QTest::keyClicks(e("txtCodFisc"), QStringLiteral("rss "));
    QCOMPARE(e("txtCodFisc")->text(), QStringLiteral("RSS"));
    e("txtEmail")->setFocus();
    QTest::keyClicks(e("txtEmail"), QStringLiteral(" ab "));
    QCOMPARE(e("txtEmail")->text(), QStringLiteral("ab"));
    // Trimming applies only to the ends, so a space typed between "a" and "b" is kept.
    QTest::keyClick(e("txtEmail"), Qt::Key_Left);
    QTest::keyClick(e("txtEmail"), Qt::Key_Space);
    QCOMPARE(e("txtEmail")->text(), QStringLiteral("a b"));

    // The last field leads back to the first.
    e("txtNote")->setFocus();
    // Return on txtNote wraps round to txtNome.
    QTest::keyClick(e("txtNote"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), e("txtNome"));

    // Highlight: yellow while focused, light blue after.
    QCOMPARE(e("txtNome")->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0x00));
    // Moving focus away switches txtNome from yellow to light blue.
    e("txtTel")->setFocus();
    QCOMPARE(e("txtNome")->palette().color(QPalette::Base), QColor(0xF0, 0xF8, 0xFF));

    // Typing stops at the field's width; code may write more (cut on Save).
    e("txtNum")->setFocus();
    // Twelve digits are typed, but only ten fit the field's width.
    QTest::keyClicks(e("txtNum"), QStringLiteral("123456789012"));
    QCOMPARE(e("txtNum")->text(), QStringLiteral("1234567890"));
  }

  // A paste longer than the room left is cut to it, as the system's edit boxes do; into a full
  // field it adds nothing.
  void pasteCutToTheFieldsWidth_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::newRow("into an empty field") << "txtNum" << "" << 0 << "123456789012" << "1234567890";
    // Worked row: room left is 10 − 7 = 3, so "999999" is cut to "999" and inserted at caret 2,
    // giving "12" + "999" + "34567".
    QTest::newRow("in the middle") << "txtNum" << "1234567" << 2 << "999999" << "1299934567";
    QTest::newRow("fits whole") << "txtNum" << "12" << 2 << "345" << "12345";
    QTest::newRow("into a full field") << "txtNum" << "1234567890" << 5 << "77" << "1234567890";
    // Typing there was upper-cased as it went: the paste is cut all the same.
    QTest::newRow("before upper-cased typing") << "txtCodFisc" << "rss" << 0 << "MRA80A01H501UZZZ" << "MRA80A01H501URSS";
    QTest::newRow("a postcode box") << "txtCap01" << "" << 0 << "00184" << "0";
  }
  void pasteCutToTheFieldsWidth() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(int, caret);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    // The pointer from qPrintable stays valid only until the end of this statement, which is long
    // enough for e to look the widget up.
    QLineEdit* num = e(qPrintable(field));
    num->clear();
    num->setFocus();
    QTest::keyClicks(num, typed);
    num->setCursorPosition(caret);
    QGuiApplication::clipboard()->setText(pasted);
    // The caret is set after typing, so the paste goes in at that point rather than at the end.
    QTest::keyClick(num, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(num->text(), shown);
  }

  void enterChainAndTabOrderFollowTheRecord() {
    QStringList fields;
    // The expected order is the record layout's first 33 field names, each prefixed with "txt".
    for (int i = 0; i < 33; ++i) fields << QStringLiteral("txt") + QLatin1String(client::layout().field(i).name);
    // Thirty-three Enter presses visit every field in record order and wrap back to txtNome. Tab,
    // taken 32 steps, follows the same order without wrapping.
    QCOMPARE(enterChain(e("txtNome"), 33), fields + QStringList{QStringLiteral("txtNome")});
    QCOMPARE(tabChain(e("txtNome"), 32), fields);
    const auto& card = dynamic_cast<ArchiveEditorForm*>(ed)->card();
    // The form's own chain and tab lists must match its field controls and the record order, not
    // only the keys pressed.
    QCOMPARE(namesOf(card.chain), fieldControls(*dynamic_cast<ArchiveEditorForm*>(ed)));
    QCOMPARE(namesOf(card.tabs), fields);
  }

  // The card scrolls inside a window smaller than it; at the card's own size nothing scrolls.
  void cardScrollsOnlyInASmallerWindow() {
    auto* area = child<QScrollArea>(ed, "scrContainer");
    auto* pan = child<QWidget>(ed, "panContainer");
    ed->showNormal();
    // The window is 40 pixels larger than the panel each way, so no scroll bar shows and the panel
    // sits 20 pixels in from each edge.
    ed->resize(pan->size() + QSize(40, 40));
    QTRY_VERIFY(!area->verticalScrollBar()->isVisible() && !area->horizontalScrollBar()->isVisible());
    QCOMPARE(pan->mapTo(ed, QPoint(0, 0)), QPoint(20, 20));  // centred, as before
    // A 1000 × 600 window is smaller than the card, so both scroll bars appear.
    ed->resize(1000, 600);
    QTRY_VERIFY(area->verticalScrollBar()->isVisible() && area->horizontalScrollBar()->isVisible());
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    // At maximum scroll, the point 32 pixels into shpFondo must sit exactly at the viewport's
    // height in window coordinates.
    QTRY_COMPARE(child<QWidget>(ed, "shpFondo")->mapTo(ed, QPoint(0, 32)).y(), area->viewport()->height());
  }

  void hints() {
    auto* info = child<QLabel>(ed, "panInfo");
    QCOMPARE(info->text(), QStringLiteral("Pronto per archiviare una nuova scheda..."));
    auto moveOver = [](QWidget* w) {
      // A synthetic move event is sent straight to the widget, so no real cursor is needed to
      // trigger a hint.
      QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(w, &move);
    };
    moveOver(child<QWidget>(ed, "cmdSalva"));
    QCOMPARE(info->text(), QStringLiteral("Salva la scheda corrente in archivio."));
    // Hovering an edit box leaves the last hint in place. Hovering sfoSfondo01 clears it.
    moveOver(child<QWidget>(ed, "txtNome"));  // an edit leaves the hint
    QCOMPARE(info->text(), QStringLiteral("Salva la scheda corrente in archivio."));
    moveOver(child<QWidget>(ed, "sfoSfondo01"));
    QCOMPARE(info->text(), QString());
  }
};

QTEST_MAIN(TestAnagrafica)
#include "test_anagrafica.moc"
