// The numbering dialog: what it shows from Numerazione.ini and what "Applica e chiudi" writes.
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "brokenreads.h"
#include "fulldisk.h"
#include "invoices/numerazionefat.h"
#include "testsupport.h"

using testing::child;

// The session is made with Windows::Later and each test builds its own dialog through open.
// cleanup therefore drops dlg_ before the session.
class TestNumerazione : public QObject {
  Q_OBJECT
  std::unique_ptr<testing::Session> session_;
  testing::ProgramFolder* folder_ = nullptr;
  testing::Messages* messages_ = nullptr;
  // Owned here, so replacing it in open deletes the previous dialog. A test can open twice and
  // each new dialog reads the file again.
  std::unique_ptr<TfrmNumerazioneFat> dlg_;
  // The settings file name inside the program folder, used with folder_ to write, read and check
  // it.
  const QString ini = QStringLiteral("Numerazione.ini");

  // A fresh dialog with its tag, shown as the editor shows it.
  TfrmNumerazioneFat* open(const QString& tag = QStringLiteral("fatture")) {
    dlg_ = std::make_unique<TfrmNumerazioneFat>(nullptr);
    // With "fatture" the dialog reads and writes Numerazione.ini. With "altro" it shows the
    // defaults and Apply leaves the file alone.
    dlg_->lblMemory->setText(tag);
    dlg_->show();
    dlg_->activateWindow();
    // qWarning instead of QVERIFY because QVERIFY returns with no value and this helper returns a
    // pointer.
    if (!QTest::qWaitForWindowActive(dlg_.get())) qWarning("dialog not active");
    return dlg_.get();
  }
  // Types into the number field, then presses "Applica e chiudi".
  void typeAndApply(const QString& typed) {
    // Selecting all and one Backspace empty the field by key events, so the field's input rule
    // sees every typed character as a user's would.
    dlg_->txtInizio->setFocus();
    dlg_->txtInizio->selectAll();
    QTest::keyClick(dlg_->txtInizio, Qt::Key_Backspace);
    QTest::keyClicks(dlg_->txtInizio, typed);
    QTest::mouseClick(dlg_->btnApplica, Qt::LeftButton);
  }

 private slots:
  void init() {
    session_ = std::make_unique<testing::Session>(testing::Session::Windows::Later);
    folder_ = &session_->folder;
    messages_ = &session_->messages;
  }
  void cleanup() {
    // The dialog goes first, before the session it was opened in.
    dlg_.reset();
    session_.reset();
  }

  // With no file the dialog shows 1 with the box unchecked, the focus in the number field and
  // effInizio visible. Apply closes it and writes both keys with CRLF line ends under the one
  // section.
  void noFileShowsOneAndWritesBothKeys() {
    open();
    QCOMPARE(dlg_->size(), QSize(420, 373));
    QCOMPARE(dlg_->txtInizio->text(), QStringLiteral("1"));
    QVERIFY(!dlg_->chkTipo->isChecked());
    QCOMPARE(dlg_->focusWidget(), dlg_->txtInizio);
    QVERIFY(child<QWidget>(dlg_.get(), "effInizio")->isVisible());
    QTest::mouseClick(dlg_->btnApplica, Qt::LeftButton);
    QVERIFY(!dlg_->isVisible());
    QCOMPARE(folder_->bytes(ini), QByteArray("[Numerazione Fatture]\r\nInizio=1\r\nIndicazione Anno Solare=No\r\n"));
    QVERIFY(messages_->seen.isEmpty());
  }

  // Typed text passes the field's rule and then the apply rule. Leading zeros are dropped (00012
  // gives 12), at most five digits are taken (999999 gives 99999), letters are refused (1a2b gives
  // 12), and an emptied field is written as 1.
  void typedNumbersAreNormalised_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::addRow("leading zeros") << "00012" << "12";
    QTest::addRow("zero") << "0" << "0";
    QTest::addRow("largest") << "999999" << "99999";  // a sixth digit is refused
    QTest::addRow("letters refused") << "1a2b" << "12";
    QTest::addRow("emptied") << "" << "1";
  }
  void typedNumbersAreNormalised() {
    QFETCH(QString, typed);
    QFETCH(QString, written);
    open();
    // The box is checked in every row, so the flag line is the same throughout and only Inizio
    // varies.
    dlg_->chkTipo->setChecked(true);
    typeAndApply(typed);
    QCOMPARE(folder_->bytes(ini),
             QByteArray("[Numerazione Fatture]\r\nInizio=") + written.toLatin1() + "\r\nIndicazione Anno Solare=S\xEC\r\n");
  }

  // Enter in the number field first applies the exit rule: "007" becomes "7" and effInizio hides.
  // The focus then moves to Apply without closing the dialog.
  void enterGoesToApplyAfterTheExitRule() {
    open();
    dlg_->txtInizio->setText(QStringLiteral("007"));
    QTest::keyClick(dlg_->txtInizio, Qt::Key_Return);
    QCOMPARE(dlg_->focusWidget(), dlg_->btnApplica);
    QCOMPARE(dlg_->txtInizio->text(), QStringLiteral("7"));
    QVERIFY(!child<QWidget>(dlg_.get(), "effInizio")->isVisible());
    QVERIFY(dlg_->isVisible());
    // Enter on the check box is no Apply; Enter on the focused "Applica e chiudi" is.
    dlg_->chkTipo->setFocus();
    QTest::keyClick(dlg_->chkTipo, Qt::Key_Return);
    QVERIFY(dlg_->isVisible());
    // The file still does not exist, so the Enter on the check box wrote nothing.
    QVERIFY(!folder_->exists(ini));
    dlg_->btnApplica->setFocus();
    QTest::keyClick(dlg_->btnApplica, Qt::Key_Return);
    QVERIFY(!dlg_->isVisible());
    QCOMPARE(folder_->bytes(ini), QByteArray("[Numerazione Fatture]\r\nInizio=7\r\nIndicazione Anno Solare=No\r\n"));
  }

  // An Inizio that is not a number is shown as it stands, and any flag other than the exact stored
  // yes value reads as unchecked. Apply then writes 1 and No.
  void storedValuesAsRead() {
    folder_->write(ini, "[Numerazione Fatture]\r\nInizio=abc\r\nIndicazione Anno Solare=si\r\n");
    open();
    QCOMPARE(dlg_->txtInizio->text(), QStringLiteral("abc"));
    QVERIFY(!dlg_->chkTipo->isChecked());
    QTest::mouseClick(dlg_->btnApplica, Qt::LeftButton);
    QCOMPARE(folder_->bytes(ini), QByteArray("[Numerazione Fatture]\r\nInizio=1\r\nIndicazione Anno Solare=No\r\n"));

    // The exact stored yes value with Inizio=40 ticks the box.
    folder_->write(ini, "[Numerazione Fatture]\r\nInizio=40\r\nIndicazione Anno Solare=S\xEC\r\n");
    open();
    QCOMPARE(dlg_->txtInizio->text(), QStringLiteral("40"));
    QVERIFY(dlg_->chkTipo->isChecked());
  }

  // Cancel discards the typed 77, and a dialog with another tag writes nothing even after the box
  // is changed. In both cases the file keeps every byte, its comment line included.
  void cancelAndOtherTagsLeaveTheFile() {
    const QByteArray before("[Numerazione Fatture]\r\nInizio=5\r\n; note\r\nIndicazione Anno Solare=S\xEC\r\n");
    folder_->write(ini, before);
    open();
    dlg_->txtInizio->setText(QStringLiteral("77"));
    QTest::mouseClick(dlg_->btnAnnulla, Qt::LeftButton);
    QVERIFY(!dlg_->isVisible());
    QCOMPARE(folder_->bytes(ini), before);

    open(QStringLiteral("altro"));
    QCOMPARE(dlg_->txtInizio->text(), QStringLiteral("1"));
    QVERIFY(!dlg_->chkTipo->isChecked());
    dlg_->chkTipo->setChecked(true);
    QTest::mouseClick(dlg_->btnApplica, Qt::LeftButton);
    QVERIFY(!dlg_->isVisible());
    QCOMPARE(folder_->bytes(ini), before);
  }

  void unwritableFileWarnsAndStays() {
    // A directory with the file's name makes the write fail. The dialog stays open with one
    // warning and the directory stays in place.
    QVERIFY(QDir(folder_->path()).mkdir(ini));
    open();
    QTest::mouseClick(dlg_->btnApplica, Qt::LeftButton);
    QCOMPARE(messages_->seen.size(), 1);
    QCOMPARE(messages_->seen[0].kind, msg::Kind::Warning);
    QCOMPARE(messages_->lastText(),
             QStringLiteral("Attenzione: il sistema non permette di salvare le impostazioni della numerazione.\n\r\n\r"
                            "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma."));
    QVERIFY(dlg_->isVisible());
    QVERIFY(QFileInfo(folder_->file(ini)).isDir());
  }

  // A full disk: the same warning, the dialog stays open, and the file keeps every byte, with no
  // half-written file beside it.
  void fullDiskWarnsAndKeepsTheFile() {
    const QByteArray before("[Numerazione Fatture]\r\nInizio=5\r\nIndicazione Anno Solare=No\r\n");
    folder_->write(ini, before);
    open();
    dlg_->chkTipo->setChecked(true);
    dlg_->txtInizio->setText(QStringLiteral("12345"));
    {
      // The new content is 4 bytes longer than before: Inizio=12345 instead of 5, with a two-byte
      // flag replacing No. A limit of the old size plus one therefore cannot hold it. The limit
      // ends with the block, so the checks below read the file freely.
      testing::FullDisk disk(before.size() + 1);
      // The test only means something if the limit really took hold.
      QVERIFY(disk.active());
      QTest::mouseClick(dlg_->btnApplica, Qt::LeftButton);
    }
    QCOMPARE(messages_->seen.size(), 1);
    QCOMPARE(messages_->seen[0].kind, msg::Kind::Warning);
    QCOMPARE(messages_->lastText(), kNumberingNotSaved);
    QVERIFY(dlg_->isVisible());
    QCOMPARE(folder_->bytes(ini), before);
    // Only Numerazione.ini remains, hidden entries included, so no temporary file is left beside
    // it.
    QCOMPARE(QDir(folder_->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{ini});
  }

  // Settings whose read broke off at the show were never on the dialog: Apply, once the file reads
  // again, warns and writes nothing, so that the numbers do not begin again.
  void settingsNotReadAreNeverWrittenOver() {
    const QByteArray before("[Numerazione Fatture]\r\nInizio=1250\r\nIndicazione Anno Solare=S\xEC\r\n");
    folder_->write(ini, before);
    {
      // The broken reads last only for this block, so they hit the reading at show and the click
      // below finds the file readable.
      const testing::BrokenReads broken(10);
      open();
    }
    // Even with the file readable again, Apply warns and leaves Inizio=1250 and the flag as they
    // were.
    QTest::mouseClick(dlg_->btnApplica, Qt::LeftButton);
    QCOMPARE(messages_->seen.size(), 1);
    QCOMPARE(messages_->lastText(), kNumberingNotSaved);
    QVERIFY(dlg_->isVisible());
    QCOMPARE(folder_->bytes(ini), before);
  }

  // A link in the file's place, to a file outside the program folder: the same warning, and the
  // file outside keeps every byte.
  void aLinkIsNotWrittenThrough() {
    const QByteArray before("[Numerazione Fatture]\r\nInizio=5\r\n");
    QTemporaryDir outside;
    const QString theirs = outside.filePath(QStringLiteral("theirs.ini"));
    QFile f(theirs);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(before) == before.size());
    f.close();
    // The folder's Numerazione.ini is now a link to the file in the other temporary folder.
    QVERIFY(QFile::link(theirs, folder_->file(ini)));
    open();
    dlg_->txtInizio->setText(QStringLiteral("12345"));
    QTest::mouseClick(dlg_->btnApplica, Qt::LeftButton);
    QCOMPARE(messages_->seen.size(), 1);
    QCOMPARE(messages_->seen[0].kind, msg::Kind::Warning);
    QCOMPARE(messages_->lastText(), kNumberingNotSaved);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
    // The link itself is left in place.
    QVERIFY(QFileInfo(folder_->file(ini)).isSymLink());
  }
};

QTEST_MAIN(TestNumerazione)
#include "test_numerazione.moc"
