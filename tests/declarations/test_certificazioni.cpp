// The self-certification editor: texts stored as typed, the memo's CR LF, the "OK"/"No" flag and
// the place of issue remembered in Autocertificazioni.ini.
#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include "common/forms.h"
#include "core/clock.h"
#include "common/searchform.h"
#include "core/layouts/certification.h"
#include "core/layouts/client.h"
#include "common/archiveeditor.h"
#include "core/record.h"
#include "declarations/declarationhelp.h"
#include "brokenreads.h"
#include "editorfixture.h"

using namespace testing;

namespace {
// Looks the field up by name in the certification layout and returns its byte offset inside one
// record.
int offsetOf(const char* field) { return certification::layout().offset(certification::layout().indexOf(QString::fromLatin1(field))); }
}  // namespace

// Each test gets a fresh program folder and an editor already shown through the fixture, and
// checks its effects in the archive bytes, the recorded messages and the INI file.
class TestCertificazioni : public QObject, EditorFixture {
  Q_OBJECT

  QLineEdit* e(const char* n) { return child<QLineEdit>(ed, n); }
  QPlainTextEdit* memo() { return child<QPlainTextEdit>(ed, "txtDichiarazione"); }
  QCheckBox* chk() { return child<QCheckBox>(ed, "chkConsegnata"); }
  QString pos() { return child<QLabel>(ed, "lblPosizione")->text(); }
  void click(const char* n) { child<QAbstractButton>(ed, n)->click(); }
  // Empty when no widget has focus, so comparisons fail instead of crashing.
  QString focused() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }
  // Records are numbered from 1 and are 7794 bytes each, so record 2 starts at byte 7794; n bytes
  // are read from the field's offset within it.
  QByteArray stored(int record, const char* field, int n) {
    return folder->bytes(certification::kFileName).mid((record - 1) * 7794 + offsetOf(field), n);
  }
  void open() { QVERIFY(openEditor()); }
  void fillRequired() {
    e("txtNome")->setText(QStringLiteral("Bianchi Anna"));
    e("txtSesso")->setText(QStringLiteral("F"));
    e("txtTel")->setText(QStringLiteral("011 555"));
    e("txtOggetto")->setText(QStringLiteral("Residenza"));
  }
  // Builds one archive record with fixed sex, place and attached file, leaving the name, flag and
  // memo to the caller.
  QByteArray record(const QString& nome, const QString& consegnata, const QString& memoText = QString()) {
    Record r(certification::layout());
    r.setText(u"Nome", nome);
    r.setText(u"Sesso", QStringLiteral("M"));
    r.setText(u"Dichiarazione", memoText);
    r.setText(u"Luogo", QStringLiteral("Asti"));
    r.setText(u"Consegnata", consegnata);
    r.setText(u"File01", QStringLiteral("documento.pdf"));
    return r.bytes();
  }
  // Sends a button-less mouse move at 2,2 straight to the widget, so the hint handler runs without
  // a real cursor.
  void hover(QWidget* w) {
    const QPointF at(2, 2);
    QMouseEvent ev(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &ev);
  }

 private slots:
  void init() {
    // Fixes the clock at 5 March 2024 09:30 and opens a new card, so today's date is always
    // 05/03/2024.
    start();
    QVERIFY(ed);
  }
  // Ends the session and releases the fixed clock.
  void cleanup() { stop(); }

  // A fresh card shows today's date, no position, focus on the name and the ready message.
  void opensOnANewCardWithTodaysDate() {
    QCOMPARE(ed->windowTitle(), QStringLiteral(" Corvalis - Dichiarazioni Sostitutive"));
    QCOMPARE(e("txtData")->text(), kToday);
    QCOMPARE(pos(), QString());
    QCOMPARE(focused(), QStringLiteral("txtNome"));
    QCOMPARE(child<QLabel>(ed, "panInfo")->text(), QStringLiteral("Pronto per archiviare una nuova scheda..."));
    // Each box's length limit: typing five characters more leaves exactly the limit, e.g. 250 in
    // txtNome.
    const QList<QPair<const char*, int>> widths = {{"txtNome", 250}, {"txtDataNasc", 10}, {"txtSesso", 1},
                                                   {"txtCodFisc", 16}, {"txtCap03", 1}, {"txtProv02", 1},
                                                   {"txtTel", 50},    {"txtOggetto", 250}, {"txtLuogo", 120},
                                                   {"txtData", 10}};
    for (const auto& [name, width] : widths) {
      QLineEdit* f = e(name);
      f->clear();
      f->setFocus();
      QTest::keyClicks(f, QString(width + 5, QLatin1Char('A')));
      QCOMPARE(f->text().size(), width);
    }
  }

  // Blanks typed around a text reach the file, and are gone when the card is read back.
  void textsAreStoredAsTypedAndReadBackTrimmed() {
    // Typed through the keyboard, so the blanks pass through the box's input handling.
    QTest::keyClicks(e("txtNome"), QStringLiteral("  Rossi "));
    e("txtSesso")->setText(QStringLiteral("M"));
    e("txtTel")->setText(QStringLiteral("  333 "));
    e("txtOggetto")->setText(QStringLiteral("Stato di famiglia"));
    // The file did not exist, so this first save appends record 1.
    click("cmdSalva");
    QCOMPARE(messages->lastText(), QStringLiteral("La scheda corrente \u00e8 stata inserita in archivio."));
    QCOMPARE(messages->seen.last().kind, msg::Kind::Information);
    QCOMPARE(pos(), QStringLiteral("1"));
    // One record in the file: 7794 bytes.
    QCOMPARE(folder->bytes(certification::kFileName).size(), 7794);
    QCOMPARE(stored(1, "Nome", 9), QByteArray("\x20\x20\x52\x6F\x73\x73\x69\x20\x00", 9));
    // The telephone keeps its blanks, followed by a zero byte that ends the text.
    QCOMPARE(stored(1, "Tel", 7), QByteArray("  333 \0", 7));
    // The date set at opening is stored with its terminator.
    QCOMPARE(stored(1, "Data", 11), QByteArray("05/03/2024\0", 11));

    click("cmdNuovo");
    QCOMPARE(e("txtNome")->text(), QString());
    // Reloading record 1 shows the texts without their blanks.
    click("cmdPrimo");
    QCOMPARE(e("txtNome")->text(), QStringLiteral("Rossi"));
    QCOMPARE(e("txtTel")->text(), QStringLiteral("333"));
    QCOMPARE(pos(), QStringLiteral("1"));

    // A second save of the shown card rewrites record 1.
    click("cmdSalva");
    QCOMPARE(messages->lastText(), QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    // The size stays at one record, so the save rewrote record 1 instead of appending.
    QCOMPARE(folder->bytes(certification::kFileName).size(), 7794);
    // The shown text was trimmed, so the rewritten name has no blanks left.
    QCOMPARE(stored(1, "Nome", 6), QByteArray("Rossi\0", 6));
  }

  void memoLineBreaksAreStoredAsCrLf() {
    fillRequired();
    memo()->setFocus();
    QTest::keyClicks(memo(), QStringLiteral("prima riga"));
    QTest::keyClick(memo(), Qt::Key_Return);
    QTest::keyClicks(memo(), QStringLiteral("seconda"));
    QCOMPARE(focused(), QStringLiteral("txtDichiarazione"));
    click("cmdSalva");
    // 10 characters, CR LF, 7 characters and the zero byte make 20.
    QCOMPARE(stored(1, "Dichiarazione", 20), QByteArray("prima riga\r\nseconda\0", 20));
    click("cmdNuovo");
    QCOMPARE(memo()->toPlainText(), QString());
    click("cmdUltimo");
    // Loading turns CR LF back into the editor's single line break.
    QCOMPARE(memo()->toPlainText(), QStringLiteral("prima riga\nseconda"));
  }

  // A declaration saved again as it was loaded keeps its bytes: a no-break space stays one.
  void memoKeepsNoBreakSpaces() {
    // The memo holds a no-break space in the middle of the text.
    folder->write(certification::kFileName,
                  record(QStringLiteral("Neri"), QStringLiteral("No"), QStringLiteral("art.\u00a046 del D.P.R.")));
    click("cmdPrimo");
    fillRequired();
    e("txtData")->setText(kToday);
    // Saving the loaded card with new required fields rewrites record 1.
    click("cmdSalva");
    QCOMPARE(stored(1, "Nome", 12), QByteArray("Bianchi Anna"));
    // The no-break space is stored again as its single byte, not turned into a plain blank.
    QCOMPARE(stored(1, "Dichiarazione", 20), QByteArray("art.\xa0" "46 del D.P.R.\0", 20));
  }

  // Blank lines around the declaration text do not come back.
  void memoIsLoadedTrimmed() {
    // Blank lines and blanks before and after the text, with an empty line inside.
    folder->write(certification::kFileName, record(QStringLiteral("Neri"), QStringLiteral("No"),
                                                   QStringLiteral("\r\n\r\n  testo\r\n\r\naltro  \r\n\r\n")));
    click("cmdPrimo");
    // Only the outer blank lines and blanks are removed; the inner empty line stays.
    QCOMPARE(memo()->toPlainText(), QStringLiteral("testo\n\naltro"));
  }

  // The memo takes 5000 characters with each line break counted as CR LF.
  void memoStopsAtItsCapacity() {
    // Capacity is 5000 stored characters, a line break counting 2 because it is stored as CR LF.
    QPlainTextEdit* m = memo();
    m->setFocus();
    m->insertPlainText(QString(4998, QLatin1Char('x')));
    // 4998 characters plus a break counted as 2 reach exactly 5000, though the editor holds 4999
    // characters.
    QTest::keyClick(m, Qt::Key_Return);  // 4998 + 2
    QCOMPARE(m->toPlainText().size(), 4999);
    // Both this break and the following letters would pass 5000, so nothing more is accepted.
    QTest::keyClick(m, Qt::Key_Return);  // would be 5002
    QTest::keyClicks(m, QStringLiteral("yz"));
    QCOMPARE(m->toPlainText(), QString(4998, QLatin1Char('x')) + QStringLiteral("\n"));

    // A paste that does not fit keeps only its beginning.
    m->clear();
    m->insertPlainText(QString(4990, QLatin1Char('a')));
    // 4990 plus "12", break, "34", break, "5678" would be 5002; cutting to 5000 keeps
    // "12\n34\n56".
    m->insertPlainText(QStringLiteral("12\n34\n5678"));
    QCOMPARE(m->toPlainText(), QString(4990, QLatin1Char('a')) + QStringLiteral("12\n34\n56"));

    // A paste at the very start is cut too, not the text after it (Qt reports that change as the
    // whole first line replaced).
    m->clear();
    // 10 letters, a break counted 2, and 4984 letters make 4996, so 4 characters are still free.
    const QString text = QStringLiteral("prima riga\n") + QString(4984, QLatin1Char('b'));  // 4996 with CR LF
    m->insertPlainText(text);
    m->moveCursor(QTextCursor::Start);
    QApplication::clipboard()->setText(QStringLiteral("ABCDEF"));
    // Of the six pasted letters only four fit.
    m->paste();
    // The text after the cursor is kept whole and the paste is what gets cut.
    QCOMPARE(m->toPlainText(), QStringLiteral("ABCD") + text);
    m->clear();
    m->insertPlainText(QString(4990, QLatin1Char('a')));
    // Rebuilds the full memo of 5000 counted characters before saving.
    m->insertPlainText(QStringLiteral("12\n34\n5678"));

    fillRequired();
    click("cmdSalva");
    // The whole memo field: 5000 characters and a zero byte.
    const QByteArray full = stored(1, "Dichiarazione", 5001);
    QCOMPARE(full.size(), 5001);
    // The last 10 stored bytes are the cut paste with CR LF breaks, then the terminator.
    QCOMPARE(full.right(11), QByteArray("12\r\n34\r\n56\0", 11));
    // The subject is stored after the memo's field, untouched by the full memo.
    QCOMPARE(stored(1, "Oggetto", 1), QByteArray("R"));
  }

  // A declaration another program wrote with bare line breaks is shown whole when loaded: only
  // typing and pasting stop at the capacity, which counts each break as CR LF.
  void foreignLineBreaksAreLoadedWhole_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("shown");
    // 1000 lines of "riga" with bare LF: 5000 bytes, but 6000 if each break counted as CR LF; the
    // last break is trimmed on loading.
    QTest::newRow("LF") << QByteArray("riga\n").repeated(1000) << (QStringLiteral("riga\n").repeated(999) + QStringLiteral("riga"));
    // The same with bare CR, which loads as the editor's line break too.
    QTest::newRow("CR") << QByteArray("riga\r").repeated(1000) << (QStringLiteral("riga\n").repeated(999) + QStringLiteral("riga"));
  }
  void foreignLineBreaksAreLoadedWhole() {
    QFETCH(QByteArray, stored);
    QFETCH(QString, shown);
    QByteArray rec = record(QStringLiteral("Neri"), QStringLiteral("No"));
    // Writes the test bytes over the memo field and pads the rest of its 5001 bytes with zeros.
    rec.replace(offsetOf("Dichiarazione"), 5001, stored + QByteArray(5001 - stored.size(), '\0'));
    folder->write(certification::kFileName, rec);
    click("cmdPrimo");
    QCOMPARE(memo()->toPlainText(), shown);
  }

  // A field another program filled to its last byte, with no zero byte, is read whole.
  void fieldsWithoutTerminatorAreReadWhole() {
    QByteArray rec = record(QStringLiteral("Neri"), QStringLiteral("No"));
    // Fills all 251 bytes of the name field, leaving no zero byte.
    rec.replace(offsetOf("Nome"), 251, QByteArray(250, 'a') + 'Z');
    // Fills all 5001 bytes of the memo field the same way.
    rec.replace(offsetOf("Dichiarazione"), 5001, QByteArray(5000, 'x') + 'Y');
    folder->write(certification::kFileName, rec);
    click("cmdPrimo");
    // All 251 bytes come back, one more than typing allows.
    QCOMPARE(e("txtNome")->text(), QString(250, QLatin1Char('a')) + QLatin1Char('Z'));
    QCOMPARE(memo()->toPlainText(), QString(5000, QLatin1Char('x')) + QLatin1Char('Y'));
  }

  void deliveredFlagIsOkOrNo() {
    fillRequired();
    chk()->setChecked(true);
    click("cmdSalva");
    // A ticked box is stored as "OK" with its terminator.
    QCOMPARE(stored(1, "Consegnata", 3), QByteArray("OK\0", 3));
    chk()->setChecked(false);
    click("cmdSalva");
    // Saving again untick rewrites the same record with "No".
    QCOMPARE(stored(1, "Consegnata", 3), QByteArray("No\0", 3));
  }

  // Only the exact texts "OK" and "No" change the box on loading; any other value, including lower
  // case, empty or another word, leaves the box as it was before.
  void loadingTheFlag_data() {
    QTest::addColumn<QString>("flag");
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("after");
    QTest::addRow("OK ticks") << QStringLiteral("OK") << false << true;
    QTest::addRow("No clears") << QStringLiteral("No") << true << false;
    QTest::addRow("ok leaves it ticked") << QStringLiteral("ok") << true << true;
    QTest::addRow("ok leaves it clear") << QStringLiteral("ok") << false << false;
    QTest::addRow("empty leaves it") << QString() << true << true;
    QTest::addRow("Si leaves it") << QStringLiteral("S\u00ec") << false << false;
  }
  void loadingTheFlag() {
    QFETCH(QString, flag);
    QFETCH(bool, before);
    QFETCH(bool, after);
    folder->write(certification::kFileName, record(QStringLiteral("Verdi"), flag));
    // Sets the box before loading, so the rows can show whether loading touched it.
    chk()->setChecked(before);
    click("cmdPrimo");
    QCOMPARE(e("txtNome")->text(), QStringLiteral("Verdi"));
    QCOMPARE(chk()->isChecked(), after);
    // The rest of the record is loaded whatever the flag holds.
    QCOMPARE(child<QLabel>(ed, "lblFile01")->text(), QStringLiteral("documento.pdf"));
  }

  void placeOfIssueIsRememberedInTheIni() {
    // Closing the editor brings back the main window.
    ed->close();
    QVERIFY(!ed->isVisible());
    QVERIFY(App::window(QStringLiteral("frmAvvio"))->isVisible());
    // The INI is written while the editor is closed, so the next show reads it.
    folder->write(QStringLiteral("Autocertificazioni.ini"), "[Autocertificazione]\r\nLuogo=Torino\r\n");
    open();
    QCOMPARE(e("txtLuogo")->text(), QStringLiteral("Torino"));

    // New keeps the place and puts back today's date.
    e("txtData")->setText(QStringLiteral("01/01/2000"));
    e("txtNome")->setText(QStringLiteral("X"));
    chk()->setChecked(true);
    child<QLabel>(ed, "lblDesc02")->setText(QStringLiteral("desc"));
    click("cmdNuovo");
    QCOMPARE(e("txtLuogo")->text(), QStringLiteral("Torino"));
    // New puts back today's date but keeps the place.
    QCOMPARE(e("txtData")->text(), kToday);
    QCOMPARE(e("txtNome")->text(), QString());
    QVERIFY(!chk()->isChecked());
    QCOMPARE(child<QLabel>(ed, "lblDesc02")->text(), QString());
    QCOMPARE(focused(), QStringLiteral("txtNome"));

    // Blanks around the place are trimmed when it is written to the INI.
    e("txtLuogo")->setText(QStringLiteral("  Milano "));
    click("cmdEsci");
    QVERIFY(!ed->isVisible());
    // Closing through the exit button writes the place, with CR LF line ends.
    QCOMPARE(folder->bytes(QStringLiteral("Autocertificazioni.ini")), QByteArray("[Autocertificazione]\r\nLuogo=Milano\r\n"));
    open();
    QCOMPARE(e("txtLuogo")->text(), QStringLiteral("Milano"));

    // An empty place is written as an empty value and reads back empty.
    e("txtLuogo")->clear();
    ed->close();
    QCOMPARE(folder->bytes(QStringLiteral("Autocertificazioni.ini")), QByteArray("[Autocertificazione]\r\nLuogo=\r\n"));
    open();
    QCOMPARE(e("txtLuogo")->text(), QString());
  }

  void missingIniReadsAsAnEmptyPlace() {
    // No INI exists in the fresh folder, so the place starts empty and no file is created on
    // opening.
    QCOMPARE(e("txtLuogo")->text(), QString());
    QVERIFY(!folder->exists(QStringLiteral("Autocertificazioni.ini")));
    e("txtLuogo")->setText(QStringLiteral("Cuneo"));
    ed->close();
    // The first close creates the INI with the typed place.
    QCOMPARE(folder->bytes(QStringLiteral("Autocertificazioni.ini")), QByteArray("[Autocertificazione]\r\nLuogo=Cuneo\r\n"));
  }

  // An INI that cannot be written does not keep the user in the editor.
  void closingReturnsToTheMenuWhenTheIniCannotBeWritten() {
    // A directory with the INI's name makes writing it fail.
    QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("Autocertificazioni.ini")));
    e("txtLuogo")->setText(QStringLiteral("Alba"));
    click("cmdEsci");
    QVERIFY(!ed->isVisible());
    // The editor still closes and the main window shows.
    QVERIFY(App::window(QStringLiteral("frmAvvio"))->isVisible());
    open();
    // Nothing was written, so the place reads empty.
    QCOMPARE(e("txtLuogo")->text(), QString());
  }

  // A place whose read broke off at the show was never on the card: the close leaves it as it was.
  void aPlaceNotReadIsNeverWrittenOver() {
    ed->close();
    const QByteArray before("[Autocertificazione]\r\nLuogo=Torino\r\n");
    folder->write(QStringLiteral("Autocertificazioni.ini"), before);
    {
      // Reads are broken only while this guard lives, i.e. during the show; the later reads work
      // again.
      const testing::BrokenReads broken(10);
      open();
    }
    // The place could not be read, so it shows empty.
    QCOMPARE(e("txtLuogo")->text(), QString());
    ed->close();
    QVERIFY(App::window(QStringLiteral("frmAvvio"))->isVisible());
    // Closing did not write the empty place over the stored one.
    QCOMPARE(folder->bytes(QStringLiteral("Autocertificazioni.ini")), before);
    open();
    // With reads working again, the stored place is shown.
    QCOMPARE(e("txtLuogo")->text(), QStringLiteral("Torino"));
  }

  // The checks run in the order name, sex, telephone, subject, date; the first failing one gives
  // one warning and takes the focus, and nothing is saved.
  void requiredFieldsInOrder_data() {
    QTest::addColumn<QStringList>("values");  // nome, sesso, tel, oggetto, data
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("focus");
    const QString p = QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare ");
    const QString sex = p + QStringLiteral("il sesso del dichiarante usando la lettera M oppure F.");
    QTest::addRow("blank name") << QStringList{"   ", "", "", "", ""} << p + QStringLiteral("il nome del dichiarante.")
                                << QStringLiteral("txtNome");
    QTest::addRow("no sex") << QStringList{"A", "", "", "", ""} << sex << QStringLiteral("txtSesso");
    // Set directly, a lower-case m is not upper-cased and counts as a wrong letter.
    QTest::addRow("lower-case m") << QStringList{"A", "m", "1", "o", "d"} << sex << QStringLiteral("txtSesso");
    QTest::addRow("other letter") << QStringList{"A", "X", "1", "o", "d"} << sex << QStringLiteral("txtSesso");
    // A telephone of blanks only counts as missing.
    QTest::addRow("blank telephone") << QStringList{"A", "M", " ", "o", "d"}
                                     << p + QStringLiteral("il recapito telefonico del dichiarante.") << QStringLiteral("txtTel");
    QTest::addRow("no subject") << QStringList{"A", "F", "1", "", "d"}
                                << p + QStringLiteral("l'oggetto della dichiarazione.") << QStringLiteral("txtOggetto");
    QTest::addRow("blank date") << QStringList{"A", "F", "1", "o", "  "}
                                << p + QStringLiteral("la data di emissione della dichiarazione.") << QStringLiteral("txtData");
  }
  void requiredFieldsInOrder() {
    QFETCH(QStringList, values);
    QFETCH(QString, warning);
    QFETCH(QString, focus);
    const char* fields[] = {"txtNome", "txtSesso", "txtTel", "txtOggetto", "txtData"};
    for (int i = 0; i < 5; ++i) e(fields[i])->setText(values[i]);
    click("cmdSalva");
    // Exactly one warning, so the later checks were not reached.
    QCOMPARE(messages->seen.size(), 1);
    QCOMPARE(messages->seen[0].kind, msg::Kind::Warning);
    QCOMPARE(messages->seen[0].text, warning);
    QCOMPARE(focused(), focus);
    // The archive file is never created when a check fails.
    QVERIFY(!folder->exists(certification::kFileName));
  }

  // Save reports a failing archive in a plain box, navigation in an error box.
  void accessMessageBoxes() {
    // A directory with the archive's name makes every access to it fail.
    QVERIFY(QDir(folder->path()).mkdir(certification::kFileName));
    fillRequired();
    click("cmdSalva");
    QCOMPARE(messages->seen.size(), 1);
    // Save shows the access error in a plain box and keeps the card as typed, with no position.
    QCOMPARE(messages->seen[0].kind, msg::Kind::Plain);
    QCOMPARE(messages->seen[0].text, msg::kAccessError);
    QCOMPARE(pos(), QString());
    QCOMPARE(e("txtNome")->text(), QStringLiteral("Bianchi Anna"));
    click("cmdPrimo");
    QCOMPARE(messages->seen.size(), 2);
    // Navigation shows the same text in an error box.
    QCOMPARE(messages->seen[1].kind, msg::Kind::Error);
    QCOMPARE(messages->seen[1].text, msg::kAccessError);
  }

  void duplicate() {
    // On a new card there is nothing to duplicate, so a warning is shown.
    click("cmdDuplica");
    QCOMPARE(messages->lastText(), msg::kDuplicateNew);
    QCOMPARE(messages->seen.last().kind, msg::Kind::Warning);

    folder->write(certification::kFileName, record(QStringLiteral("Gialli"), QStringLiteral("OK")));
    click("cmdPrimo");
    // The date is edited before duplicating, to see whether the copy keeps it.
    e("txtData")->setText(QStringLiteral("02/02/2022"));
    QVERIFY(chk()->isChecked());
    messages->clear();
    click("cmdDuplica");
    QCOMPARE(messages->lastText(), msg::kDuplicated);
    // The copy is a new card: no position and no attached file, but flag, place and edited date
    // are kept and focus goes to the name.
    QCOMPARE(pos(), QString());
    QCOMPARE(child<QLabel>(ed, "lblFile01")->text(), QString());
    QVERIFY(chk()->isChecked());
    QCOMPARE(e("txtLuogo")->text(), QStringLiteral("Asti"));
    QCOMPARE(e("txtData")->text(), QStringLiteral("02/02/2022"));
    QCOMPARE(focused(), QStringLiteral("txtNome"));
    // The stored record has no telephone or subject, so they are set before the copy can be saved.
    e("txtTel")->setText(QStringLiteral("1"));
    e("txtOggetto")->setText(QStringLiteral("copia"));
    click("cmdSalva");
    // Saving the copy appends record 2.
    QCOMPARE(pos(), QStringLiteral("2"));
    QCOMPARE(stored(2, "Consegnata", 3), QByteArray("OK\0", 3));
    QCOMPARE(stored(2, "File01", 1), QByteArray("\0", 1));
    // Record 1 keeps its attached file.
    QCOMPARE(stored(1, "File01", 13), QByteArray("documento.pdf"));
  }

  // Printing checks name, sex, place and date in that order; with all present it returns true and
  // shows nothing.
  void printChecks_data() {
    QTest::addColumn<QStringList>("values");  // nome, sesso, luogo, data
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("focus");
    const QString p = QStringLiteral("Attenzione: per stampare la scheda \u00e8 necessario indicare ");
    QTest::addRow("no name") << QStringList{" ", "M", "Asti", "d"} << p + QStringLiteral("il nome del dichiarante.")
                             << QStringLiteral("txtNome");
    // A lower-case x fails the M or F rule.
    QTest::addRow("sex x") << QStringList{"A", "x", "Asti", "d"}
                           << p + QStringLiteral("il sesso del dichiarante usando la lettera M oppure F.")
                           << QStringLiteral("txtSesso");
    QTest::addRow("no place") << QStringList{"A", "F", "  ", "d"}
                              << p + QStringLiteral("il luogo di emissione della dichiarazione.") << QStringLiteral("txtLuogo");
    QTest::addRow("no date") << QStringList{"A", "M", "Asti", ""}
                             << p + QStringLiteral("la data di emissione della dichiarazione.") << QStringLiteral("txtData");
    QTest::addRow("all there") << QStringList{"A", "M", "Asti", "d"} << QString() << QString();
  }
  void printChecks() {
    QFETCH(QStringList, values);
    QFETCH(QString, warning);
    QFETCH(QString, focus);
    const char* fields[] = {"txtNome", "txtSesso", "txtLuogo", "txtData"};
    for (int i = 0; i < 4; ++i) e(fields[i])->setText(values[i]);
    // Telephone and subject are not needed for printing.
    QCOMPARE(ed->printChecks(), warning.isEmpty());
    if (warning.isEmpty()) {
      QVERIFY(messages->seen.isEmpty());
      return;
    }
    QCOMPARE(messages->seen.size(), 1);
    QCOMPARE(messages->seen[0].kind, msg::Kind::Warning);
    QCOMPARE(messages->seen[0].text, warning);
    QCOMPARE(focused(), focus);
  }

  // Each one-character box takes one key, upper-cases letters and moves focus on: "1a0z9" fills
  // the five code boxes, then focus lands on the town.
  void oneCharacterBoxes() {
    QLineEdit* cap = e("txtCap01");
    cap->setFocus();
    for (QChar c : QStringLiteral("1a0z9")) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    QCOMPARE(e("txtCap01")->text(), QStringLiteral("1"));
    QCOMPARE(e("txtCap02")->text(), QStringLiteral("A"));
    QCOMPARE(e("txtCap04")->text(), QStringLiteral("Z"));
    QCOMPARE(e("txtCap05")->text(), QStringLiteral("9"));
    QCOMPARE(focused(), QStringLiteral("txtLocalita"));
    e("txtProv01")->setFocus();
    // "t" and "o" fill both province boxes as "TO" and focus moves to the telephone.
    for (char c : {'t', 'o'}) QTest::keyClick(QApplication::focusWidget(), c);
    QCOMPARE(e("txtProv01")->text() + e("txtProv02")->text(), QStringLiteral("TO"));
    QCOMPARE(focused(), QStringLiteral("txtTel"));
    e("txtCap03")->setFocus();
    // Backspace in the one-character box clears it and leaves focus there.
    QTest::keyClick(e("txtCap03"), Qt::Key_Backspace);
    QCOMPARE(e("txtCap03")->text(), QString());
    QCOMPARE(focused(), QStringLiteral("txtCap03"));
  }

  void codeFieldsAreUpperCasedAsTyped() {
    e("txtCodFisc")->setFocus();
    // Letters are upper-cased and the typed blank is dropped.
    QTest::keyClicks(e("txtCodFisc"), QStringLiteral("rssmra "));
    QCOMPARE(e("txtCodFisc")->text(), QStringLiteral("RSSMRA"));
    e("txtSesso")->setFocus();
    QTest::keyClicks(e("txtSesso"), QStringLiteral("f"));
    QCOMPARE(e("txtSesso")->text(), QStringLiteral("F"));
  }

  // The Enter chain and the tab order that the card table gives follow the record's fields.
  void cardFollowsTheRecord() {
    // The card table comes from the generic archive editor, so the cast must succeed.
    const auto* editor = dynamic_cast<const ArchiveEditorForm*>(ed);
    QVERIFY(editor);
    QStringList fields = testing::fieldControls(*editor);
    // The tab order holds every field control, the check box included.
    QCOMPARE(testing::namesOf(editor->card().tabs), fields);
    fields.removeOne(QStringLiteral("chkConsegnata"));
    // The Enter chain holds the same fields without the check box: 21.
    QCOMPARE(testing::namesOf(editor->card().chain), fields);
    QCOMPARE(fields.size(), 21);
  }

  void enterChain() {
    const QStringList chain = {"txtNome",     "txtDataNasc", "txtSesso", "txtLuogoNasc", "txtCodFisc", "txtCittadinanza",
                               "txtIndirizzo", "txtNum",     "txtCap01", "txtCap02",     "txtCap03",   "txtCap04",
                               "txtCap05",    "txtLocalita", "txtProv01", "txtProv02",   "txtTel",     "txtDichiarazione"};
    e("txtNome")->setFocus();
    // Each Return moves focus to the next name in the chain.
    for (int i = 0; i + 1 < chain.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      QCOMPARE(focused(), chain[i + 1]);
    }
    // In the memo Return adds a line break and focus stays there.
    QTest::keyClick(memo(), Qt::Key_Return);
    QCOMPARE(focused(), QStringLiteral("txtDichiarazione"));
    QCOMPARE(memo()->toPlainText(), QStringLiteral("\n"));
    for (const auto& [from, to] : QList<QPair<const char*, const char*>>{
             {"txtOggetto", "txtLuogo"}, {"txtLuogo", "txtData"}, {"txtData", "txtNome"}}) {
      e(from)->setFocus();
      QTest::keyClick(e(from), Qt::Key_Return);
      QCOMPARE(focused(), QLatin1String(to));
    }
    memo()->setFocus();
    // Tab does not insert a tab character in the memo but moves focus.
    QTest::keyClick(memo(), Qt::Key_Tab);  // Tab leaves the memo for the subject
    QCOMPARE(focused(), QStringLiteral("txtOggetto"));
  }

  // This editor highlights no field.
  void noFocusHighlight() {
    QLineEdit* nome = e("txtNome");
    // Compares the base color before and after focus moves in and out.
    const QColor before = nome->palette().color(QPalette::Base);
    e("txtTel")->setFocus();
    nome->setFocus();
    QCOMPARE(nome->palette().color(QPalette::Base), before);
    QVERIFY(!ed->findChild<QWidget*>(QStringLiteral("effNome")));
  }

  void hints() {
    auto* info = child<QLabel>(ed, "panInfo");
    // Each control's hint appears in the info panel on hover.
    const QList<QPair<const char*, QString>> hints = {
        {"cmdSalva", QStringLiteral("Salva la scheda corrente in archivio.")},
        {"cmdAnteprima", QStringLiteral("Visualizza l'anteprima di stampa della scheda corrente.")},
        {"cmdDaConsegnare", QStringLiteral("Visualizza il riepilogo delle autocertificazioni non consegnate.")},
        {"impPersona", QStringLiteral("Importa i dati dall'archivio anagrafico.")},
        {"impOggi", QStringLiteral("Inserisci la data corrente.")},
        {"btnCodFisc", QStringLiteral("Controlla il codice fiscale.")},
        {"chkConsegnata", QStringLiteral("Spunta questa casella per indicare che l'autocertificazione \u00e8 stata consegnata.")},
    };
    for (const auto& [name, text] : hints) {
      hover(child<QWidget>(ed, name));
      QCOMPARE(info->text(), text);
      // Hovering the panel's shape clears the hint before the next control.
      hover(child<QWidget>(ed, "shpConsegnata"));
      QCOMPARE(info->text(), QString());
    }
    hover(child<QWidget>(ed, "cmdEsci"));
    // The exit button has no hint here, so after the text shape the panel is empty.
    hover(child<QWidget>(ed, "shpTesto"));
    QCOMPARE(info->text(), QString());
  }

  void todayButton() {
    e("txtData")->setText(QStringLiteral("x"));
    // The date box's content is replaced by today's date whatever it held.
    QTest::mouseClick(child<QWidget>(ed, "impOggi"), Qt::LeftButton);
    QCOMPARE(e("txtData")->text(), kToday);
  }

  void helpPage() {
    QString title, body;
    // The handler runs on the next modal named frmGuida, reads its title and text, then closes it
    // so the click returns.
    const auto answer = onNextModal("frmGuida", [&](QWidget* d) {
      title = child<QLabel>(d, "lblTitolo")->text();
      body = child<QPlainTextEdit>(d, "txtGuida")->toPlainText();
      d->close();
    });
    click("cmdGuida");
    QCOMPARE(title, QStringLiteral("App Dichiarazioni Sostitutive"));
    // The help text has 8 blank-line breaks between its parts.
    QCOMPARE(declarationhelp::editor().text.count(QStringLiteral("\r\n\r\n")), 8);
    QVERIFY(body.contains(QStringLiteral("Duplica")));
  }

  // A value that is only digits once trimmed opens the VAT number check; anything else, empty
  // included, opens the tax code check.
  void checkButtonChoosesTheCheck_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("dialog");
    // Digits with blanks around them still count as digits.
    QTest::addRow("digits") << QStringLiteral(" 01234567890 ") << QStringLiteral("frmPartitaIva");
    QTest::addRow("tax code") << QStringLiteral("RSSMRA80A01H501U") << QStringLiteral("frmCodFisc");
    QTest::addRow("empty") << QString() << QStringLiteral("frmCodFisc");
    // A blank inside the digits makes it a tax code.
    QTest::addRow("digits with a blank") << QStringLiteral("0123 456") << QStringLiteral("frmCodFisc");
  }
  void checkButtonChoosesTheCheck() {
    QFETCH(QString, value);
    QFETCH(QString, dialog);
    e("txtCodFisc")->setText(value);
    QString opened;
    const auto answer = onNextModal(qPrintable(dialog), [&](QWidget* d) {
      opened = d->objectName();
      d->close();
    });
    click("btnCodFisc");
    QCOMPARE(opened, dialog);
    // Choosing the check does not change the box's text, not even the blanks.
    QCOMPARE(e("txtCodFisc")->text(), value);
  }

  // The client picker's data replace the declarant's; the rest of a stored card stays.
  void importingAClientFillsTheDeclarant() {
    // A stored card with its own name, place, flag and memo.
    folder->write(certification::kFileName, record(QStringLiteral("Vecchio"), QStringLiteral("OK"), QStringLiteral("testo")));
    Record client(client::layout());
    client.setText(u"Nome", QStringLiteral("Nuovo Cliente"));
    client.setText(u"Cap01", QStringLiteral("1"));
    client.setText(u"Tel", QStringLiteral("012"));
    // A client archive with one record for the picker to find.
    folder->write(client::kFileName, client.bytes());
    click("cmdPrimo");
    QString tag;
    // The picker searches, selects the first record and hands it back.
    const auto answer = onNextModal("the client picker", [&](QWidget* picker) {
      tag = child<QLabel>(picker, "lblMemory")->text();
      auto* s = qobject_cast<SearchForm*>(picker);
      s->btnCerca->click();
      auto* list = child<QListView>(picker, "lstRecords");
      list->setCurrentIndex(list->model()->index(0, 0));
      s->HandBackSelection();
    });
    QTest::mouseClick(child<QWidget>(ed, "impPersona"), Qt::LeftButton);
    // The picker's memory label names this editor.
    QCOMPARE(tag, QStringLiteral("certificazioni"));
    QCOMPARE(e("txtNome")->text(), QStringLiteral("Nuovo Cliente"));
    QCOMPARE(e("txtCap01")->text(), QStringLiteral("1"));
    QCOMPARE(e("txtTel")->text(), QStringLiteral("012"));
    // Place, memo, position and flag are the stored card's, not the client's.
    QCOMPARE(e("txtLuogo")->text(), QStringLiteral("Asti"));
    QCOMPARE(memo()->toPlainText(), QStringLiteral("testo"));
    QCOMPARE(pos(), QStringLiteral("1"));
    QVERIFY(chk()->isChecked());
  }
};

// The editor needs widgets, so a full application object is created.
QTEST_MAIN(TestCertificazioni)
#include "test_certificazioni.moc"
