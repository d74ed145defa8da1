// The client card against text, files and archives it cannot take as they are: text outside
// Windows-1252 never reaches the card, stored bytes come back unchanged, attached files are copied
// under a name the record holds, and a read-only archive can be browsed but not saved over.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <sys/file.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <memory>

#include "common/attachdialog.h"
#include "common/forms.h"
#include "core/archive.h"
#include "core/layouts/client.h"
#include "core/record.h"
#include "core/text.h"
#include "testsupport.h"

using namespace testing;

namespace {

void typeText(QWidget* w, const QString& s) {
  for (QChar c : s) QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void paste(QWidget* w, const QString& clip) {
  QGuiApplication::clipboard()->setText(clip);
  QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
}

// Drags `s` over the surface and drops it; false when the surface refused the drag. The drop is
// tried even then, over a drag the surface took, so that the drop itself is seen refused too.
bool drop(QWidget* surface, const QString& s) {
  QMimeData data, plain;
  data.setText(s);
  plain.setText(QStringLiteral("a"));
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(surface, &enter);
  const bool taken = enter.isAccepted();
  if (!taken) {
    QDragEnterEvent other(QPoint(5, 5), Qt::CopyAction, &plain, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &other);
  }
  QDropEvent ev(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(surface, &ev);
  return taken;
}

void compose(QWidget* w, const QString& s) {
  QInputMethodEvent ev;
  ev.setCommitString(s);
  QApplication::sendEvent(w, &ev);
}

// Whether the context menu's Paste is offered with the clipboard holding `clip`.
bool menuOffersPaste(QWidget* surface, const QString& clip) {
  QGuiApplication::clipboard()->setText(clip);
  QContextMenuEvent ev(QContextMenuEvent::Mouse, QPoint(5, 5), surface->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(surface, &ev);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (!menu) return false;
  const QString keys = QLatin1Char('\t') + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
  bool offered = false;
  int found = 0;
  for (const QAction* a : menu->actions())
    if (a->objectName() == QLatin1String("edit-paste") || a->text().endsWith(keys)) {
      ++found;
      offered = a->isEnabled();
    }
  if (found != 1) qWarning("no single Paste in the context menu");
  offered = offered && found == 1;
  menu->close();
  return offered;
}

// Watches one file for writes: whether anyone opened it for writing or changed it.
class WriteWatch {
 public:
  explicit WriteWatch(const QString& path) : fd_(inotify_init1(IN_NONBLOCK)) {
    if (fd_ >= 0) inotify_add_watch(fd_, QFile::encodeName(path).constData(), IN_MODIFY | IN_CLOSE_WRITE | IN_ATTRIB);
  }
  ~WriteWatch() {
    if (fd_ >= 0) close(fd_);
  }
  bool ok() const { return fd_ >= 0; }
  bool written() {
    alignas(inotify_event) char buf[4096];
    return read(fd_, buf, sizeof buf) > 0;
  }

 private:
  int fd_;
};

}  // namespace

class TestAnagraficaFaults : public QObject, EditorSession<> {
  Q_OBJECT

  QLineEdit* e(const char* n) { return child<QLineEdit>(ed, n); }
  QLabel* label(const char* n) { return child<QLabel>(ed, n); }
  void click(const char* n) { child<QToolButton>(ed, n)->click(); }
  void show(QWidget* w) {
    showAppForm(w, App::window(QStringLiteral("frmAvvio")));
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
  }
  // Runs `act` in the modal window that `command` opens, which it must close.
  void inModal(const char* command, const std::function<void(QWidget*)>& act) {
    bool ran = false;
    const auto answer = onNextModal((QByteArray("the dialog of ") + command).constData(), [&](QWidget* w) {
      ran = true;
      act(w);
      if (w->isVisible()) w->close();
    });
    click(command);
    QVERIFY(ran);
  }

 private slots:
  void init() {
    startSession(QStringLiteral("frmAnagrafica"));
    show(ed);
  }
  void cleanup() { stopSession(); }

  // A character the code page cannot hold types nothing and a paste, drop or composed text holding
  // one is refused whole; what it holds goes in as usual.
  void cardEditsTakeOnlyWindows1252() {
    QLineEdit* nome = e("txtNome");
    nome->setFocus();
    typeText(nome, QStringLiteral("\u017b"));
    QCOMPARE(nome->text(), QString());
    typeText(nome, QStringLiteral("Citt\u00f2 \u20ac"));
    QCOMPARE(nome->text(), QStringLiteral("Citt\u00f2 \u20ac"));
    typeText(nome, QStringLiteral("\u041e\u6771"));
    paste(nome, QStringLiteral("\u017b\u00f3\u0142\u0107"));
    QVERIFY(!drop(nome, QStringLiteral("\u0141\u00f3d\u017a")));
    compose(nome, QStringLiteral("\u017b"));
    QCOMPARE(nome->text(), QStringLiteral("Citt\u00f2 \u20ac"));
    QVERIFY(!menuOffersPaste(nome, QStringLiteral("\u017b\u00f3\u0142\u0107")));
    // The same ways in carry text the code page holds.
    paste(nome, QStringLiteral(" \u00e8"));
    QVERIFY(drop(nome, QStringLiteral("x")));
    compose(nome, QStringLiteral("\u00e0"));
    QCOMPARE(nome->text().size(), 11);
    for (const QString& piece : {QStringLiteral("\u20ac"), QStringLiteral(" \u00e8"), QStringLiteral("x"), QStringLiteral("\u00e0")})
      QVERIFY2(nome->text().contains(piece), qPrintable(nome->text()));
    QVERIFY(menuOffersPaste(nome, QStringLiteral("Rossi")));

    // Every edit of the card behaves so, code fields too.
    for (QLineEdit* field : ed->findChildren<QLineEdit*>()) {
      if (!field->objectName().startsWith(QLatin1String("txt")) || field->isReadOnly()) continue;
      field->clear();
      field->setFocus();
      paste(field, QStringLiteral("\u0416"));
      typeText(field, QStringLiteral("\u0416"));
      QVERIFY2(field->text().isEmpty(), qPrintable(field->objectName()));
    }
  }

  // The same in a memo, the self-certification's declaration text.
  void memoTakesOnlyWindows1252() {
    QWidget* cert = App::window(QStringLiteral("frmCertificazioni"));
    show(cert);
    auto* memo = child<QPlainTextEdit>(cert, "txtDichiarazione");
    memo->setFocus();
    typeText(memo, QStringLiteral("\u017bDichiaro \u041e"));
    paste(memo, QStringLiteral("\u017b\u00f3\u0142\u0107"));
    QVERIFY(!drop(memo->viewport(), QStringLiteral("\u0141\u00f3d\u017a")));
    compose(memo, QStringLiteral("\u6771"));
    QCOMPARE(memo->toPlainText(), QStringLiteral("Dichiaro "));
    QVERIFY(!menuOffersPaste(memo->viewport(), QStringLiteral("\u0141")));
    QVERIFY(menuOffersPaste(memo->viewport(), QStringLiteral("L")));
    paste(memo, QStringLiteral("\u00e8 vero"));
    QCOMPARE(memo->toPlainText(), QStringLiteral("Dichiaro \u00e8 vero"));
    QVERIFY(drop(memo->viewport(), QStringLiteral("!")));
    QCOMPARE(memo->toPlainText().size(), 16);
  }

  // A stored record comes back byte for byte through the card: the length byte 03 with 41 81 42,
  // and a field holding every byte from 21 to FF.
  void loadedAndSavedUnchanged() {
    Record r(client::layout());
    r.setText(QStringLiteral("Sesso"), QStringLiteral("M"));
    QByteArray stored = r.bytes();
    stored.replace(0, 4, QByteArray("\x03\x41\x81\x42"));
    QByteArray every;
    for (int b = 0x21; b <= 0xFF; ++b) every += char(b);
    const int note = client::layout().offset(client::layout().indexOf(u"Note"));
    stored[note] = char(every.size());
    stored.replace(note + 1, every.size(), every);
    folder->write(client::kFileName, stored);

    click("cmdPrimo");
    QCOMPARE(e("txtNome")->text(), QStringLiteral("A\u0081B"));
    for (QLineEdit* field : ed->findChildren<QLineEdit*>()) QVERIFY(text::fitsCp1252(field->text()));
    click("cmdSalva");
    QCOMPARE(messages->lastText(), QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    QCOMPARE(folder->bytes(client::kFileName), stored);
  }

  // Names the record cannot hold: the copy takes the name the card shows and Save stores, and after
  // a reload "Apri" opens that copy. A second file whose name comes out the same gets a free name.
  void attachedNamesTheRecordHolds_data() {
    QTest::addColumn<QString>("original");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("second");
    QTest::newRow("Cyrillic") << QStringLiteral("\u041e\u0442\u0447\u0451\u0442.pdf") << QStringLiteral("_____.pdf")
                              << QStringLiteral("_____ (2).pdf");
    QTest::newRow("255 characters") << QString(251, QLatin1Char('a')) + QStringLiteral(".pdf")
                                    << QString(246, QLatin1Char('a')) + QStringLiteral(".pdf")
                                    << QString(242, QLatin1Char('a')) + QStringLiteral(" (2).pdf");
    QTest::newRow("outside the BMP, no extension") << QStringLiteral("\U0001F600") + QString(250, QLatin1Char('b'))
                                                   << QStringLiteral("_") + QString(249, QLatin1Char('b'))
                                                   << QStringLiteral("_") + QString(245, QLatin1Char('b')) + QStringLiteral(" (2)");
  }
  void attachedNamesTheRecordHolds() {
    QFETCH(QString, original);
    QFETCH(QString, stored);
    QFETCH(QString, second);
    QTemporaryDir outside;
    QFile source(outside.filePath(original));
    QVERIFY(source.open(QIODevice::WriteOnly));
    source.write("contenuto");
    source.close();

    QString shown;
    inModal("cmdFile", [&](QWidget* d) {
      QVERIFY(CopyAttachment(d, source.fileName(), child<QLineEdit>(d, "txtFile01")));
      shown = child<QLineEdit>(d, "txtFile01")->text();
      QTest::mouseClick(child<QPushButton>(d, "btnApplica"), Qt::LeftButton);
    });
    QCOMPARE(shown, stored);
    QVERIFY(stored.size() <= 250 && text::fitsCp1252(stored));
    QCOMPARE(label("lblFile01")->text(), stored);
    e("txtNome")->setText(QStringLiteral("Rossi"));
    e("txtSesso")->setText(QStringLiteral("M"));
    click("cmdSalva");
    const Record saved(client::layout(), folder->bytes(client::kFileName));
    QCOMPARE(saved.text(u"File01"), stored);

    click("cmdNuovo");
    click("cmdPrimo");
    inModal("cmdFile", [&](QWidget* d) { QTest::mouseClick(child<QPushButton>(d, "btnApri01"), Qt::LeftButton); });
    const QString copy = folder->file(QStringLiteral("Documenti_Allegati/") + stored);
    QCOMPARE(session->shell.opened, QList<QUrl>{QUrl::fromLocalFile(copy)});
    QCOMPARE(folder->bytes(QStringLiteral("Documenti_Allegati/") + stored), QByteArray("contenuto"));

    // Another file that comes out under the same name does not replace the first copy.
    QTemporaryDir other;
    QFile another(other.filePath(original));
    QVERIFY(another.open(QIODevice::WriteOnly));
    another.write("altro");
    another.close();
    messages->clear();
    inModal("cmdFile", [&](QWidget* d) {
      QVERIFY(CopyAttachment(d, another.fileName(), child<QLineEdit>(d, "txtFile02")));
      shown = child<QLineEdit>(d, "txtFile02")->text();
    });
    QVERIFY(messages->seen.isEmpty());
    QCOMPARE(shown, second);
    QCOMPARE(folder->bytes(QStringLiteral("Documenti_Allegati/") + stored), QByteArray("contenuto"));
    QCOMPARE(folder->bytes(QStringLiteral("Documenti_Allegati/") + second), QByteArray("altro"));
  }

  // A read-only archive: navigation, search and export read it without ever opening it for
  // writing, so nothing in it changes.
  void readOnlyArchiveCanBeBrowsed() {
    QByteArray all;
    for (const char* nome : {"Rossi", "Bianchi"}) {
      Record r(client::layout());
      r.setText(QStringLiteral("Nome"), QLatin1String(nome));
      r.setText(QStringLiteral("Sesso"), QStringLiteral("M"));
      all += r.bytes();
    }
    folder->write(client::kFileName, all);
    const QString path = folder->file(client::kFileName);
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    WriteWatch watch(path);
    QVERIFY(watch.ok());

    click("cmdPrimo");
    QCOMPARE(e("txtNome")->text(), QStringLiteral("Rossi"));
    click("cmdAvanti");
    QCOMPARE(e("txtNome")->text(), QStringLiteral("Bianchi"));
    int found = -1;
    inModal("cmdTrova", [&](QWidget* w) {
      child<QLineEdit>(w, "txtNome")->setText(QStringLiteral("ross"));
      QTest::mouseClick(child<QPushButton>(w, "btnCerca"), Qt::LeftButton);
      found = child<QListView>(w, "lstRecords")->model()->rowCount();
    });
    QCOMPARE(found, 1);
    int rows = -1;
    inModal("cmdEsporta", [&](QWidget* w) {
      rows = child<QTableView>(w, "grdRecords")->model()->rowCount();
      child<QToolButton>(w, "cmdEsporta")->click();
    });
    QCOMPARE(rows, 2);
    QVERIFY(folder->exists(QStringLiteral("Anagrafica.xls")));
    QVERIFY(messages->lastText().contains(QStringLiteral("esportate con successo")));
    QVERIFY(!watch.written());
    QCOMPARE(folder->bytes(client::kFileName), all);
  }

  // Another workstation saving into the archive: a new card waits for it, and is refused with the
  // access message when it does not let go in time, changing nothing; once it has, the card goes
  // after the card it added meanwhile, and the position says so.
  void aNewCardWaitsForAnotherWorkstation() {
    Record r(client::layout());
    r.setText(QStringLiteral("Nome"), QStringLiteral("Rossi"));
    r.setText(QStringLiteral("Sesso"), QStringLiteral("M"));
    folder->write(client::kFileName, r.bytes());
    click("cmdNuovo");
    e("txtNome")->setText(QStringLiteral("Verdi"));
    e("txtSesso")->setText(QStringLiteral("F"));
    QFile other(folder->file(client::kFileName));
    QVERIFY(other.open(QIODevice::ReadWrite));
    QCOMPARE(::flock(other.handle(), LOCK_EX), 0);
    click("cmdSalva");
    QCOMPARE(messages->lastText(), msg::kAccessError);
    QVERIFY(label("lblPosizione")->text().isEmpty());
    QCOMPARE(folder->bytes(client::kFileName), r.bytes());

    r.setText(QStringLiteral("Nome"), QStringLiteral("Bianchi"));
    QVERIFY(other.seek(other.size()) && other.write(r.bytes()) == r.bytes().size() && other.flush());
    ::flock(other.handle(), LOCK_UN);
    click("cmdSalva");
    QCOMPARE(messages->lastText(), msg::kInserted);
    QCOMPARE(label("lblPosizione")->text(), QStringLiteral("3"));
    QCOMPARE(Record(client::layout(), folder->bytes(client::kFileName).mid(2 * r.bytes().size())).text(0), QStringLiteral("Verdi"));
  }

  // Save on a read-only archive gives the access message and changes nothing.
  void readOnlyArchiveIsNotSavedOver() {
    if (geteuid() == 0) QSKIP("root writes any file");
    Record r(client::layout());
    r.setText(QStringLiteral("Nome"), QStringLiteral("Rossi"));
    r.setText(QStringLiteral("Sesso"), QStringLiteral("M"));
    folder->write(client::kFileName, r.bytes());
    QVERIFY(QFile::setPermissions(folder->file(client::kFileName), QFile::ReadOwner));
    click("cmdPrimo");
    e("txtNome")->setText(QStringLiteral("Verdi"));
    click("cmdSalva");
    QCOMPARE(messages->lastText(), msg::kAccessError);
    click("cmdNuovo");
    e("txtNome")->setText(QStringLiteral("Verdi"));
    e("txtSesso")->setText(QStringLiteral("F"));
    click("cmdSalva");
    QCOMPARE(messages->lastText(), msg::kAccessError);
    QCOMPARE(folder->bytes(client::kFileName), r.bytes());
  }
};

QTEST_MAIN(TestAnagraficaFaults)
#include "test_anagraficafaults.moc"
