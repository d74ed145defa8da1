// The documents archive editor, driven through its controls in a fresh program folder.
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>

#include "common/handback.h"
#include "core/layouts/document.h"
#include "common/archiveeditor.h"
#include "core/record.h"
#include "documentfixture.h"
#include "testsupport.h"

using docfixture::kFile;
using docfixture::kSize;
using docfixture::kTexts;
using testing::child;

namespace {

// Builds one archive record in bytes from the shared fixture and overrides two fields. The flag
// defaults to "No". The digital copy defaults to an empty QString, so the Copia field is written
// empty unless a name is given.
QByteArray documentRecord(const QString& name, const QString& flag = QStringLiteral("No"), const QString& copy = QString()) {
  return docfixture::record(name, {{"DaCompletare", flag}, {"Copia", copy}});
}

}  // namespace

// Drives the documents editor window through its own controls. init and cleanup bracket every test
// slot, so each test starts with a new Editor, program folder, message log and shell.
class TestAltri : public QObject {
  Q_OBJECT

  std::unique_ptr<docfixture::Editor> ed_;
  // Shortcuts into the members of ed_. They are set in init and are only meaningful until cleanup
  // resets ed_.
  QWidget* w_ = nullptr;
  testing::ProgramFolder* folder_ = nullptr;
  testing::Messages* messages_ = nullptr;
  testing::Shell* shell_ = nullptr;

  // Thin forwarders to the Editor, so the tests read as plain control names.
  QLineEdit* edit(const QString& field) const { return ed_->edit(field); }
  QString label(const char* name) const { return ed_->label(name); }
  void click(const char* name) { ed_->click(name); }
  // Returns the n-th stored record, counting from 1, as a kSize-byte slice of the archive. For
  // example, n = 2 takes the kSize bytes that start at offset (2 - 1) * kSize.
  QByteArray record(int n) const { return ed_->stored(n); }
  // Presses key in the focused control; true when a modal window opened (closed at once).
  static bool opensWindow(Qt::Key key) {
    // QTest::keyClick returns without running the event loop. The 20 ms timer can only fire if the
    // key press enters a nested loop, as a modal exec does. When that happens, the lambda closes
    // the modal and records that it appeared.
    bool opened = false;
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [&opened] {
      if (QWidget* m = QApplication::activeModalWidget()) opened = m->close();
    });
    // The timer is a local, so it stops when the function returns. It cannot reach a later test.
    guard.start(20);
    QTest::keyClick(QApplication::focusWidget(), key);
    return opened;
  }

 private slots:
  // Runs before each test. Building a new Editor gives a fresh session, and the pointer members
  // are refreshed from it.
  void init() {
    ed_ = std::make_unique<docfixture::Editor>();
    w_ = ed_->w;
    folder_ = &ed_->folder;
    messages_ = &ed_->messages;
    shell_ = &ed_->shell;
    QVERIFY(w_);
    // The window must be active before any test checks the focus widget or sends keys.
    QVERIFY(ed_->show());
  }
  // Destroying the Editor ends the session, so no messages, files or opened URLs carry over to the
  // next test.
  void cleanup() { ed_.reset(); }

  // The required fields are tested in order, each stopping the save on its field; nothing is
  // written until all three are there.
  void requiredFieldsInOrder() {
    // A new card starts with the focus in the document name.
    QCOMPARE(QApplication::focusWidget(), edit("Documento"));
    // Text of spaces alone counts as missing: the first warning is the one for the document name.
    edit("Documento")->setText(QStringLiteral("   "));
    // Focus is moved away first, so the later focus checks show that Save itself puts the focus
    // back on the missing field.
    edit("Note")->setFocus();
    click("cmdSalva");
    // With the name filled in, the same Save now stops on the producer, which is the second
    // required field.
    edit("Documento")->setText(QStringLiteral("Contratto"));
    click("cmdSalva");
    QCOMPARE(QApplication::focusWidget(), edit("Produttore"));
    edit("Produttore")->setText(QStringLiteral("Rossi"));
    click("cmdSalva");
    QCOMPARE(QApplication::focusWidget(), edit("DataPro"));
    // There is exactly one warning per blocked Save, in the order the fields are tested.
    QCOMPARE(messages_->seen.size(), 3);
    const QStringList expected = {
        QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare il nome del documento."),
        QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare il nome del produttore del documento."),
        QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare la data di produzione del documento.")};
    for (int i = 0; i < 3; ++i) {
      QCOMPARE(messages_->seen[i].kind, msg::Kind::Warning);
      QCOMPARE(messages_->seen[i].text, expected[i]);
    }
    QCOMPARE(folder_->bytes(kFile).size(), 0);  // created empty at start-up, never written

    // DataPro is read-only, so the date arrives the way the date picker hands it back: through the
    // lowercase "datapro" tag.
    dynamic_cast<DateFieldTarget*>(w_)->setDateField(QStringLiteral("datapro"), QStringLiteral("03/04/2022"));
    click("cmdSalva");
    // The first save into the empty archive inserts the card as position 1.
    QCOMPARE(messages_->lastText(), msg::kInserted);
    QCOMPARE(label("lblPosizione"), QStringLiteral("1"));
    const Record saved(document::layout(), record(1));
    QCOMPARE(saved.text(u"Documento"), QStringLiteral("Contratto"));
    QCOMPARE(saved.text(u"DataPro"), QStringLiteral("03/04/2022"));
  }

  // The flag is stored as the bytes of "Sì" or "No" at its offset, on append and on overwrite.
  void flagStoredAtItsOffset() {
    // One stored record is already there, so the new card's Save has to append it as record 2.
    folder_->write(kFile, documentRecord(QStringLiteral("A")));
    edit("Documento")->setText(QStringLiteral("Circolare"));
    edit("Produttore")->setText(QStringLiteral("Ministero"));
    edit("DataPro")->setText(QStringLiteral("10/10/2020"));
    child<QCheckBox>(w_, "chkDaCompletare")->setChecked(true);
    click("cmdSalva");
    QCOMPARE(label("lblPosizione"), QStringLiteral("2"));
    QCOMPARE(folder_->bytes(kFile).size(), 2 * kSize);
    QCOMPARE(record(2).mid(2482, 3), QByteArray("\x02\x53\xEC"));
    // The card now has position 2. Saving again overwrites that record in place: the message is
    // kSaved and the file size stays at two records.
    child<QCheckBox>(w_, "chkDaCompletare")->setChecked(false);
    click("cmdSalva");
    QCOMPARE(messages_->lastText(), msg::kSaved);
    QCOMPARE(folder_->bytes(kFile).size(), 2 * kSize);
    QCOMPARE(record(2).mid(2482, 3), QByteArray("\x02\x4E\x6F"));
  }

  // Loading: "Sì" ticks, "No" clears, any other text leaves the box as it was.
  void flagLoaded() {
    // The three flag values make a chain. "Sì" ticks the box. Lowercase "sì" is neither value, so
    // the box stays ticked from A, which shows it is left alone rather than ticked. "No" then
    // clears it.
    QByteArray file = documentRecord(QStringLiteral("A"), QStringLiteral("S\u00ec"));
    file += documentRecord(QStringLiteral("B"), QStringLiteral("s\u00ec"));
    file += documentRecord(QStringLiteral("C"), QStringLiteral("No"));
    folder_->write(kFile, file);
    auto* chk = child<QCheckBox>(w_, "chkDaCompletare");
    click("cmdPrimo");
    QVERIFY(chk->isChecked());
    click("cmdAvanti");
    QVERIFY(chk->isChecked());
    click("cmdAvanti");
    QVERIFY(!chk->isChecked());
  }

  // Duplicating a card that was never stored gives one warning. It leaves the name and the copy as
  // they were.
  void duplicateOnNewCardWarns() {
    edit("Documento")->setText(QStringLiteral("Contratto"));
    edit("Copia")->setText(QStringLiteral("scan.pdf"));
    click("cmdDuplica");
    QCOMPARE(messages_->seen.size(), 1);
    QCOMPARE(messages_->seen[0].kind, msg::Kind::Warning);
    QCOMPARE(messages_->seen[0].text, msg::kDuplicateNew);
    QCOMPARE(edit("Documento")->text(), QStringLiteral("Contratto"));
    QCOMPARE(edit("Copia")->text(), QStringLiteral("scan.pdf"));
  }

  // On record 4 of 4 Duplicate keeps the 21 texts and clears the copy, the flag, the attachments
  // and the position; the next Save appends record 5 and leaves record 4 as it was.
  void duplicateStoredCard() {
    QByteArray file;
    // Records A to C are plain. D is flagged and has a copy, so Duplicate has something to clear
    // on the last card.
    for (const char* n : {"A", "B", "C"}) file += documentRecord(QLatin1String(n));
    file += documentRecord(QStringLiteral("D"), QStringLiteral("S\u00ec"), QStringLiteral("scan_D.pdf"));
    folder_->write(kFile, file);
    const QByteArray before = record(4);
    click("cmdUltimo");
    QCOMPARE(label("lblPosizione"), QStringLiteral("4"));
    QVERIFY(child<QCheckBox>(w_, "chkDaCompletare")->isChecked());
    QVERIFY(child<QPushButton>(w_, "btnApri")->isEnabled());
    // The focus is moved away and the log emptied, so the checks below see only what Duplicate
    // does: its one information message and the focus it puts on Documento.
    edit("Note")->setFocus();
    messages_->clear();

    click("cmdDuplica");
    QCOMPARE(messages_->seen.size(), 1);
    QCOMPARE(messages_->seen[0].kind, msg::Kind::Information);
    QCOMPARE(messages_->seen[0].text, msg::kDuplicated);
    QCOMPARE(QApplication::focusWidget(), edit("Documento"));
    const Record stored(document::layout(), before);
    // Each of the 21 text fields equals the stored value of D, read back through the layout.
    for (const QString& f : kTexts) QCOMPARE(edit(f)->text(), stored.text(f));
    QCOMPARE(edit("Oggetto")->text(), QStringLiteral("Oggetto di D"));
    QCOMPARE(edit("Copia")->text(), QString());
    QVERIFY(!child<QPushButton>(w_, "btnApri")->isEnabled());
    QVERIFY(!child<QCheckBox>(w_, "chkDaCompletare")->isChecked());
    for (const char* l : {"lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02", "lblDesc03", "lblPosizione"})
      QCOMPARE(label(l), QString());

    // Duplicate cleared the position, so this Save appends the card as record 5 instead of
    // overwriting 4. record(4) must still equal its snapshot byte for byte.
    click("cmdSalva");
    QCOMPARE(messages_->lastText(), msg::kInserted);
    QCOMPARE(label("lblPosizione"), QStringLiteral("5"));
    QCOMPARE(folder_->bytes(kFile).size(), 5 * kSize);
    QCOMPARE(record(4), before);
    const Record copy(document::layout(), record(5));
    QCOMPARE(copy.text(u"Oggetto"), QStringLiteral("Oggetto di D"));
    QCOMPARE(copy.text(u"Copia"), QString());
    QCOMPARE(copy.text(u"DaCompletare"), QStringLiteral("No"));
    QCOMPARE(copy.text(u"File01"), QString());
    QCOMPARE(copy.text(u"Desc03"), QString());
  }

  // Duplicate reaches the archive itself: when it cannot, the card stays cleared and the access
  // message comes as a warning, with no confirmation after it.
  void duplicateArchiveFailureIsAWarning() {
    // A record with a flag and a copy is loaded first. Then the archive file is replaced by a
    // folder of the same name, so Duplicate's own access to the archive fails.
    folder_->write(kFile, documentRecord(QStringLiteral("A"), QStringLiteral("S\u00ec"), QStringLiteral("a.pdf")));
    click("cmdPrimo");
    QFile::remove(folder_->file(kFile));
    QVERIFY(QDir(folder_->path()).mkdir(kFile));
    messages_->clear();
    // The failure gives a single warning and no kDuplicated message. The position and the copy are
    // already cleared, and the texts of the card remain.
    click("cmdDuplica");
    QCOMPARE(messages_->seen.size(), 1);
    QCOMPARE(messages_->seen[0].kind, msg::Kind::Warning);
    QCOMPARE(messages_->seen[0].text, msg::kAccessError);
    QCOMPARE(label("lblPosizione"), QString());
    QCOMPARE(edit("Copia")->text(), QString());
    QCOMPARE(edit("Documento")->text(), QStringLiteral("Documento di A"));
  }

  // Backspace and Delete empty a date field; nothing else can be typed into it.
  void dateFieldKeys_data() {
    // Key codes travel as int columns and are cast back to Qt::Key in the test.
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    QTest::newRow("DataPro Backspace") << "DataPro" << int(Qt::Key_Backspace);
    QTest::newRow("DataDes Delete") << "DataDes" << int(Qt::Key_Delete);
  }
  // The date fields are read-only and centered. Even with the cursor in the middle of the text,
  // one key empties the whole field, and the focus stays in it.
  void dateFieldKeys() {
    QFETCH(QString, field);
    QFETCH(int, key);
    QLineEdit* e = edit(field);
    QVERIFY(e->isReadOnly());
    QCOMPARE(e->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    e->setText(QStringLiteral("05/06/2021"));
    e->setFocus();
    e->setCursorPosition(3);
    QTest::keyClick(e, Qt::Key(key));
    QCOMPARE(e->text(), QString());
    QCOMPARE(QApplication::focusWidget(), e);
  }

  // The date picker's hand-back reaches only the field of its tag, and only with the exact tag.
  void dateHandBack() {
    // Of the three hand-backs, only the exact lowercase tag "datades" lands. "DataPro", with
    // different case, and "datapro ", with a trailing space, are ignored, so DataPro stays empty.
    auto* target = dynamic_cast<DateFieldTarget*>(w_);
    QVERIFY(target);
    target->setDateField(QStringLiteral("datades"), QStringLiteral("07/08/2023"));
    target->setDateField(QStringLiteral("DataPro"), QStringLiteral("01/01/2000"));
    target->setDateField(QStringLiteral("datapro "), QStringLiteral("01/01/2000"));
    QCOMPARE(edit("DataDes")->text(), QStringLiteral("07/08/2023"));
    QCOMPARE(edit("DataPro")->text(), QString());
  }

  // The Enter chain and the tab order that the card table gives follow the record's fields.
  void cardFollowsTheRecord() {
    // The control names are compared with the card table that the editor keeps. The check box is
    // taken out of the Enter chain's list, because Enter never stops on it.
    const auto* editor = dynamic_cast<const ArchiveEditorForm*>(w_);
    QVERIFY(editor);
    QStringList fields = testing::fieldControls(*editor);
    fields.removeOne(QStringLiteral("chkDaCompletare"));
    QCOMPARE(testing::namesOf(editor->card().chain), fields);
    // 22 is the 21 texts plus the copy's name.
    QCOMPARE(fields.size(), 22);
    // The flag comes before the notes in the tab order.
    fields.insert(fields.indexOf(QStringLiteral("txtNote")), QStringLiteral("chkDaCompletare"));
    QCOMPARE(testing::namesOf(editor->card().tabs), fields);
  }

  // Enter runs along the three runs of the card; the copy ends the chain.
  void enterChain_data() {
    // Each row presses Enter in "from" and expects the focus in "to". Copia has no successor, so
    // Enter keeps the focus there.
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("first run") << "Documento" << "Protocollo";
    QTest::newRow("into the production date") << "IndirizzoPro" << "DataPro";
    QTest::newRow("second run") << "Destinatario" << "IndirizzoDes";
    QTest::newRow("into the receipt date") << "IndirizzoDes" << "DataDes";
    QTest::newRow("third run") << "Oggetto" << "Tipo";
    QTest::newRow("notes to copy") << "Note" << "Copia";
    QTest::newRow("copy ends the chain") << "Copia" << "Copia";
  }
  void enterChain() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    edit(from)->setFocus();
    QTest::keyClick(edit(from), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), edit(to));
  }

  // Tab runs in card order, with the flag before the notes and the copy's buttons last.
  void tabOrder() {
    // This enables Apri, so the last step, Sfoglia to Apri, can land on it.
    edit("Copia")->setText(QStringLiteral("a.pdf"));  // "Apri" takes the focus only when enabled
    QWidget* chk = child<QWidget>(w_, "chkDaCompletare");
    const QList<QPair<QWidget*, QWidget*>> steps = {
        {edit("IndirizzoPro"), edit("DataPro")},
        {edit("Soggetti"), chk},                 {chk, edit("Note")},
        {edit("Note"), edit("Copia")},           {edit("Copia"), child<QWidget>(w_, "btnSfoglia")},
        {child<QWidget>(w_, "btnSfoglia"), child<QWidget>(w_, "btnApri")}};
    // Each step sets the focus on its own, so a failed step does not move the start of the next
    // one.
    for (const auto& [from, to] : steps) {
      from->setFocus();
      QTest::keyClick(from, Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), to);
    }
    // One tab step from DataPro goes on to the destination's first field, which skips nothing in
    // between.
    QCOMPARE(testing::tabChain(edit("DataPro"), 1), QStringList({QStringLiteral("txtDataPro"), QStringLiteral("txtDestinatario")}));
  }

  // The calendar-only date fields let Tab and Shift+Tab through, on and back, also once the picker
  // opened by Enter was cancelled and the focus came back: the keyboard is never held there.
  void tabLeavesTheDateFields_data() {
    // The "to" column is the object name expected after the key. Shift+Tab is sent as Key_Backtab.
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to");
    QTest::newRow("Tab from DataPro") << "DataPro" << int(Qt::Key_Tab) << "txtDestinatario";
    QTest::newRow("Shift+Tab from DataPro") << "DataPro" << int(Qt::Key_Backtab) << "txtIndirizzoPro";
    QTest::newRow("Tab from DataDes") << "DataDes" << int(Qt::Key_Tab) << "txtOggetto";
    QTest::newRow("Shift+Tab from DataDes") << "DataDes" << int(Qt::Key_Backtab) << "txtIndirizzoDes";
  }
  void tabLeavesTheDateFields() {
    QFETCH(QString, field);
    QFETCH(int, key);
    QFETCH(QString, to);
    edit(field)->setText(QStringLiteral("01/01/2001"));
    // The next modal, which is the picker opened by Enter, is answered with Cancel. The returned
    // value is kept for the whole test.
    const auto answer = testing::onNextModal("the date picker", [](QWidget* m) { child<QPushButton>(m, "btnAnnulla")->click(); });
    edit(field)->setFocus();
    QTest::keyClick(edit(field), Qt::Key_Return);
    // After the picker closes, the editor is activated again, and QTRY_COMPARE polls until the
    // focus is back in the date field.
    w_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w_));
    QTRY_COMPARE(QApplication::focusWidget(), edit(field));
    // Neither Tab nor the reverse key may open the picker. Each one must move the focus and leave
    // the date that was set before unchanged.
    QVERIFY(!opensWindow(Qt::Key(key)));
    QCOMPARE(QApplication::focusWidget()->objectName(), to);
    QVERIFY(!opensWindow(key == Qt::Key_Tab ? Qt::Key_Backtab : Qt::Key_Tab));
    QCOMPARE(QApplication::focusWidget(), edit(field));
    QCOMPARE(edit(field)->text(), QStringLiteral("01/01/2001"));
  }

  // This covers the first 22 fields of the layout. Read-only ones are skipped, because a key in
  // them opens the picker. Each editable field is cleared and then gets 260 characters typed, and
  // it must keep exactly its layout width of them.
  void fieldWidths() {
    for (int i = 0; i < 22; ++i) {
      QLineEdit* e = edit(QLatin1String(document::kLayout.fields[std::size_t(i)].name));
      e->setText(QString());
      if (e->isReadOnly()) continue;
      e->setFocus();
      QTest::keyClicks(e, QString(260, QLatin1Char('x')));
      QCOMPARE(e->text().size(), document::kLayout.fields[std::size_t(i)].width);
    }
  }

  // Yellow while focused, light blue otherwise; the copy's name is never highlighted.
  void paintedHighlight() {
    // The two colors are compared as exact RGB values. The copy's base is read before it takes the
    // focus, to show that focusing does not change it and that it differs from both.
    const QColor yellow(0xFF, 0xFF, 0x00), blue(0xF0, 0xF8, 0xFF);
    QCOMPARE(edit("Oggetto")->palette().color(QPalette::Base), blue);
    edit("Oggetto")->setFocus();
    QCOMPARE(edit("Oggetto")->palette().color(QPalette::Base), yellow);
    edit("DataPro")->setFocus();
    QCOMPARE(edit("Oggetto")->palette().color(QPalette::Base), blue);
    QCOMPARE(edit("DataPro")->palette().color(QPalette::Base), yellow);
    const QColor copy = edit("Copia")->palette().color(QPalette::Base);
    edit("Copia")->setFocus();
    QCOMPARE(edit("Copia")->palette().color(QPalette::Base), copy);
    QVERIFY(copy != yellow && copy != blue);
  }

  // Rows pair a control's object name with the text that the info panel must show while the mouse
  // is over it.
  void hints_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("hint");
    QTest::newRow("new") << "cmdNuovo" << "Prepara la schermata per la registrazione di una nuova scheda.";
    QTest::newRow("export") << "cmdEsporta" << "Esporta tutte le schede in archivio in un file di Microsoft Excel.";
    QTest::newRow("to complete") << "cmdDaCompletare" << "Visualizza il riepilogo dei documenti non ancora completati.";
    QTest::newRow("help") << "cmdGuida" << "Visualizza la guida in linea.";
    QTest::newRow("flag") << "chkDaCompletare"
                          << "Spunta questa casella per indicare che il documento deve ancora essere completato.";
    QTest::newRow("date") << "txtDataDes"
                          << "Fai clic su questo campo e premi un tasto qualsiasi per importare una data dal calendario.";
    QTest::newRow("clear copy") << "btnCancella" << "Cancella il percorso del file allegato alla scheda corrente.";
  }
  void hints() {
    QFETCH(QString, control);
    QFETCH(QString, hint);
    auto* info = child<QLabel>(w_, "panInfo");
    // A synthetic mouse move at (2, 2) inside the widget, sent straight to it, stands in for
    // hovering.
    auto moveOver = [](QWidget* w) {
      QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                       Qt::NoModifier);
      QApplication::sendEvent(w, &move);
    };
    moveOver(child<QWidget>(w_, qPrintable(control)));
    QCOMPARE(info->text(), hint);
    // Moving over an edit keeps the last hint. Moving over the copy's background empties the
    // panel.
    moveOver(edit("Oggetto"));  // an edit leaves the hint
    QCOMPARE(info->text(), hint);
    moveOver(child<QWidget>(w_, "bkgCopia"));
    QCOMPARE(info->text(), QString());
  }

  // "Apri" follows the copy's name, whether it comes from a record or goes away with the clear
  // picture; the copied file itself is never touched.
  void openFollowsCopyName() {
    // Apri starts disabled on a new card. It becomes enabled when a loaded record carries a copy
    // name, and disabled again after the clear button or a new card.
    auto* apri = child<QPushButton>(w_, "btnApri");
    QVERIFY(!apri->isEnabled());
    folder_->write(kFile, documentRecord(QStringLiteral("A"), QStringLiteral("No"), QStringLiteral("scan.pdf")));
    click("cmdPrimo");
    QCOMPARE(edit("Copia")->text(), QStringLiteral("scan.pdf"));
    QVERIFY(apri->isEnabled());
    QTest::mouseClick(child<QWidget>(w_, "btnCancella"), Qt::LeftButton);
    QCOMPARE(edit("Copia")->text(), QString());
    QVERIFY(!apri->isEnabled());
    edit("Copia")->setText(QStringLiteral("x.pdf"));
    click("cmdNuovo");
    QVERIFY(!apri->isEnabled());
  }

  // Showing the editor again starts on an empty new card.
  void showStartsNew() {
    // The editor is loaded with a flagged record that has a copy. After close and show, the
    // position, the texts, the flag and the attachment labels are all back to a new card.
    folder_->write(kFile, documentRecord(QStringLiteral("A"), QStringLiteral("S\u00ec"), QStringLiteral("a.pdf")));
    click("cmdPrimo");
    w_->close();
    QVERIFY(!w_->isVisible());
    w_->show();
    QCOMPARE(label("lblPosizione"), QString());
    QCOMPARE(edit("Documento")->text(), QString());
    QVERIFY(!child<QCheckBox>(w_, "chkDaCompletare")->isChecked());
    QCOMPARE(label("lblFile01"), QString());
  }
  // Any key but Backspace, Delete, Tab and Shift+Tab, Enter included, opens the date picker with the
  // field's tag; the date chosen there lands in that field only.
  void datePickerFromTheField_data() {
    // The tag is the lowercase field name that the picker must receive in its lblMemory label.
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("tag");
    QTest::newRow("letter in DataPro") << "DataPro" << int(Qt::Key_X) << "datapro";
    QTest::newRow("Enter in DataPro") << "DataPro" << int(Qt::Key_Return) << "datapro";
    QTest::newRow("digit in DataDes") << "DataDes" << int(Qt::Key_5) << "datades";
    QTest::newRow("Space in DataPro") << "DataPro" << int(Qt::Key_Space) << "datapro";
  }
  void datePickerFromTheField() {
    QFETCH(QString, field);
    QFETCH(int, key);
    QFETCH(QString, tag);
    // The other date field is given its own value, which must survive the hand-back.
    const QString other = field == QLatin1String("DataPro") ? QStringLiteral("DataDes") : QStringLiteral("DataPro");
    edit(field)->setText(QStringLiteral("01/01/2001"));
    edit(other)->setText(QStringLiteral("02/02/2002"));
    QString seenTag;
    // The answer checks that the picker is parented to the editor and reads its tag. It picks 9
    // March 2022 and imports it, which must arrive in the field as "09/03/2022".
    const auto answer = testing::onNextModal("frmCalendario", [&](QWidget* m) {
      QCOMPARE(m->objectName(), QStringLiteral("frmCalendario"));
      QCOMPARE(m->parentWidget(), w_);
      seenTag = child<QLabel>(m, "lblMemory")->text();
      child<QCalendarWidget>(m, "calAppuntamenti")->setSelectedDate(QDate(2022, 3, 9));
      child<QPushButton>(m, "btnImportaData")->click();
    });
    edit(field)->setFocus();
    QTest::keyClick(edit(field), Qt::Key(key));
    QCOMPARE(seenTag, tag);
    QCOMPARE(edit(field)->text(), QStringLiteral("09/03/2022"));
    QCOMPARE(edit(other)->text(), QStringLiteral("02/02/2002"));
  }

  // Cancelling the picker leaves the previous date and no modal still open.
  void datePickerCancelled() {
    edit("DataPro")->setText(QStringLiteral("01/01/2001"));
    const auto answer = testing::onNextModal("frmCalendario", [](QWidget* m) {
      child<QPushButton>(m, "btnAnnulla")->click();
    });
    edit("DataPro")->setFocus();
    QTest::keyClick(edit("DataPro"), Qt::Key_A);
    QCOMPARE(edit("DataPro")->text(), QStringLiteral("01/01/2001"));
    QVERIFY(!QApplication::activeModalWidget());
  }

  // "Sfoglia..." copies the chosen file into Documenti_Allegati under its own name, leaves the
  // source where it was, and "Apri" then opens the copy.
  void browseCopiesAndOpens() {
    // The source is outside the program folder and has a space in its name. This shows that the
    // copy keeps the exact file name.
    QTemporaryDir elsewhere;
    const QString source = elsewhere.filePath(QStringLiteral("scansione 1.pdf"));
    {
      QFile f(source);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("%PDF scan");
    }
    QString title;
    // The file chooser is answered by typing the full source path. Its title is captured for the
    // check.
    const auto answer = testing::onNextModal("the file chooser", [&](QWidget* m) {
      title = m->windowTitle();
      docfixture::chooseFile(m, source);
    });
    click("btnSfoglia");
    QCOMPARE(title, QStringLiteral("Selezionare il file da allegare:"));
    QCOMPARE(edit("Copia")->text(), QStringLiteral("scansione 1.pdf"));
    // The copy under Documenti_Allegati has the source's bytes, and the source is still in place.
    QCOMPARE(folder_->bytes(QStringLiteral("Documenti_Allegati/scansione 1.pdf")), QByteArray("%PDF scan"));
    QVERIFY(QFile::exists(source));
    QVERIFY(child<QPushButton>(w_, "btnApri")->isEnabled());
    click("btnApri");
    // Apri hands the shell the local-file URL of the copy, not of the source.
    QCOMPARE(shell_->opened,
             QList<QUrl>{QUrl::fromLocalFile(folder_->file(QStringLiteral("Documenti_Allegati/scansione 1.pdf")))});
    // The name reaches the record with the next Save.
    edit("Documento")->setText(QStringLiteral("Verbale"));
    edit("Produttore")->setText(QStringLiteral("Comune"));
    edit("DataPro")->setText(QStringLiteral("01/01/2020"));
    click("cmdSalva");
    QCOMPARE(Record(document::layout(), record(1)).text(u"Copia"), QStringLiteral("scansione 1.pdf"));
  }

  // A file chosen from inside the folder is that very file: it stays as it is, whatever the answer.
  void browseFromInsideTheFolder() {
    // The file already sits in Documenti_Allegati. Choosing it keeps its contents and asks one
    // confirmation.
    QVERIFY(QDir(folder_->path()).mkdir(QStringLiteral("Documenti_Allegati")));
    const QString inside = folder_->file(QStringLiteral("Documenti_Allegati/contratto.pdf"));
    folder_->write(QStringLiteral("Documenti_Allegati/contratto.pdf"), "original");
    const auto answer = testing::onNextModal("the file chooser", [&](QWidget* m) {
      docfixture::chooseFile(m, inside);
    });
    click("btnSfoglia");
    QCOMPARE(edit("Copia")->text(), QStringLiteral("contratto.pdf"));
    QCOMPARE(folder_->bytes(QStringLiteral("Documenti_Allegati/contratto.pdf")), QByteArray("original"));
    QCOMPARE(messages_->seen.size(), 1);
    QCOMPARE(messages_->seen[0].kind, msg::Kind::Confirm);
  }

  // A copy that cannot be made is reported and the card keeps the name it had.
  void failedCopyKeepsTheOldName() {
    // A plain file named Documenti_Allegati stands where the folder would be made, so the copy
    // cannot be made.
    folder_->write(QStringLiteral("Documenti_Allegati"), "a file where the folder should be");
    QTemporaryDir elsewhere;
    const QString source = elsewhere.filePath(QStringLiteral("nuovo.pdf"));
    {
      QFile f(source);
      QVERIFY(f.open(QIODevice::WriteOnly));
    }
    edit("Copia")->setText(QStringLiteral("vecchio.pdf"));
    const auto answer = testing::onNextModal("the file chooser", [&](QWidget* m) {
      docfixture::chooseFile(m, source);
    });
    click("btnSfoglia");
    // After the failure, the earlier name stays on the card, and exactly one warning is shown.
    QCOMPARE(edit("Copia")->text(), QStringLiteral("vecchio.pdf"));
    QCOMPARE(messages_->seen.size(), 1);
    QCOMPARE(messages_->seen[0].kind, msg::Kind::Warning);
  }

  // A name read from a record is opened only as a bare name inside Documenti_Allegati.
  void openOnlyBareNames_data() {
    // Rows give the stored copy name and whether Apri must hand it to the shell.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("opened");
    QTest::newRow("bare name") << "copia.pdf" << true;
    QTest::newRow("parent folder") << "../Archivio_Documenti.pro" << false;
    QTest::newRow("absolute path") << "/etc/passwd" << false;
    QTest::newRow("Windows path") << "C:\\Windows\\notepad.exe" << false;
    QTest::newRow("dot dot") << ".." << false;
  }
  void openOnlyBareNames() {
    QFETCH(QString, name);
    QFETCH(bool, opened);
    // The name is stored in the record's Copia field. Loading it shows it unchanged in the edit
    // before Apri is pressed.
    folder_->write(kFile, documentRecord(QStringLiteral("A"), QStringLiteral("No"), name));
    click("cmdPrimo");
    QCOMPARE(edit("Copia")->text(), name);
    click("btnApri");
    // Only a bare name produces a URL, and that URL sits inside Documenti_Allegati.
    QCOMPARE(shell_->opened.size(), opened ? 1 : 0);
    if (opened)
      QCOMPARE(shell_->opened.first(), QUrl::fromLocalFile(folder_->file(QStringLiteral("Documenti_Allegati/") + name)));
  }

  // The attach-files dialog gets the card's six labels with the tag "altri" and writes them back.
  void attachFiles() {
    // The stored record supplies File01 and Desc03 through the fixture. The dialog must show them,
    // and the edited Desc02 must come back to the card's labels.
    folder_->write(kFile, documentRecord(QStringLiteral("A")));
    click("cmdPrimo");
    const auto answer = testing::onNextModal("frmAllegaCartella", [](QWidget* m) {
      QCOMPARE(m->objectName(), QStringLiteral("frmAllegaCartella"));
      QCOMPARE(child<QLabel>(m, "lblMemory")->text(), QStringLiteral("altri"));
      QCOMPARE(child<QLineEdit>(m, "txtFile01")->text(), QStringLiteral("allegato_A.pdf"));
      QCOMPARE(child<QLineEdit>(m, "txtDesc03")->text(), QStringLiteral("descrizione A"));
      child<QLineEdit>(m, "txtDesc02")->setText(QStringLiteral("nuova descrizione"));
      child<QPushButton>(m, "btnApplica")->click();
    });
    click("cmdFile");
    QCOMPARE(label("lblDesc02"), QStringLiteral("nuova descrizione"));
    QCOMPARE(label("lblFile01"), QStringLiteral("allegato_A.pdf"));
  }

  // The help window is answered by reading its title and its text, split into paragraphs at blank
  // lines, and then closing it.
  void help() {
    QString title;
    QStringList paragraphs;
    const auto answer = testing::onNextModal("frmGuida", [&](QWidget* m) {
      QCOMPARE(m->objectName(), QStringLiteral("frmGuida"));
      title = child<QLabel>(m, "lblTitolo")->text();
      paragraphs = child<QPlainTextEdit>(m, "txtGuida")->toPlainText().split(QStringLiteral("\n\n"));
      m->close();
    });
    click("cmdGuida");
    QCOMPARE(title, QStringLiteral("App Archivio Documenti"));
    QCOMPARE(paragraphs.size(), 10);
    QCOMPARE(paragraphs.last(), QStringLiteral("La scheda di ciascun documento pu\u00f2 essere stampata su carta mentre "
                                               "l'intero archivio pu\u00f2 essere esportato in un file di Microsoft Excel."));
  }
};


// QTEST_MAIN supplies main. It creates the QApplication and runs the private slots of TestAltri,
// with init and cleanup around each one.
QTEST_MAIN(TestAltri)
#include "test_altri.moc"
