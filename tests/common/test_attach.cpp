// The attach-files dialog: what it takes from the editor and hands back, the copies it makes in
// Documenti_Allegati (and never loses), and which names it opens.
#include <QDir>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <sys/stat.h>

#include "common/attachdialog.h"
#include "common/forms.h"
#include "common/openers.h"
#include "testsupport.h"

using testing::child;
using testing::onNextModal;

namespace {

const QString kOverwrite = QStringLiteral(
    "Attenzione: nella cartella dei documenti allegati \u00e8 presente un file con lo stesso nome.\r\n\r\n"
    "Si vuole sovrascrivere il file esistente?");
const QString kCopyFailed = QStringLiteral(
    "Attenzione: non \u00e8 stato possibile copiare il file nella cartella dei documenti allegati.\r\n\r\n"
    "Accertarsi che il file sia leggibile e di possedere i privilegi di scrittura nella cartella di "
    "installazione del programma.");
const QString kFolder = QStringLiteral("Documenti_Allegati");

// Stands in for an editor that keeps attachments, to see which editor a tag reaches.
class AttachWindow : public QWidget, public AttachmentTarget {
 public:
  explicit AttachWindow(const char* name) { setObjectName(QLatin1String(name)); }
  AttachmentSet held;
  int writes = 0;
  AttachmentSet attachments() const override { return held; }
  void setAttachments(const AttachmentSet& s) override {
    held = s;
    ++writes;
  }
};

QLineEdit* edit(QWidget* d, const char* name) { return child<QLineEdit>(d, name); }
void click(QWidget* d, const char* name) { QTest::mouseClick(child<QWidget>(d, name), Qt::LeftButton); }

}  // namespace

class TestAttach : public QObject {
  Q_OBJECT
  std::unique_ptr<testing::Session> session_;
  testing::ProgramFolder* folder_ = nullptr;
  testing::Messages* messages_ = nullptr;
  testing::Shell* shell_ = nullptr;
  std::unique_ptr<QTemporaryDir> outside_;  // where the user's own files lie

  QWidget* registry() { return testing::App::window(QStringLiteral("frmAnagrafica")); }
  QLabel* label(const char* name) { return child<QLabel>(registry(), name); }
  QString ownFile(const QString& name, const QByteArray& bytes) {
    const QString path = outside_->filePath(name);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    return path;
  }
  QString attached(const QString& name) const { return kFolder + QLatin1Char('/') + name; }
  QStringList folderEntries() const {
    return QDir(folder_->file(kFolder)).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
  }

 private slots:
  void init() {
    session_ = std::make_unique<testing::Session>(testing::Session::Windows::Later);
    folder_ = &session_->folder;
    messages_ = &session_->messages;
    shell_ = &session_->shell;
    outside_ = std::make_unique<QTemporaryDir>();
  }
  void cleanup() {
    globals::clear();
    outside_.reset();
    session_.reset();
  }

  // The client registry's attach command: the dialog shows the card's six texts trimmed, "Apri"
  // only where a row names a file, and "Applica e chiudi" writes the six trimmed texts back; a
  // description longer than the field stays whole until the editor's Save.
  void registryRoundTrip() {
    session_->startWindows();
    const QString longDescription = QString(300, QLatin1Char('d'));
    label("lblFile01")->setText(QStringLiteral("  Contratto.pdf "));
    label("lblDesc01")->setText(QStringLiteral(" Contratto firmato "));
    label("lblFile03")->setText(QStringLiteral("Visura.txt"));
    label("lblDesc03")->setText(longDescription);
    QString name, caption, tag, file1, desc1;
    QWidget* owner = nullptr;
    bool modal = false, apri1 = false, apri2 = true, apri3 = false, closed = false;
    const auto answer = onNextModal("frmAllegaCartella", [&](QWidget* d) {
      name = d->objectName();
      caption = d->windowTitle();
      owner = d->parentWidget();
      modal = d->isModal();
      tag = child<QLabel>(d, "lblMemory")->text();
      file1 = edit(d, "txtFile01")->text();
      desc1 = edit(d, "txtDesc01")->text();
      apri1 = child<QPushButton>(d, "btnApri01")->isEnabled();
      apri2 = child<QPushButton>(d, "btnApri02")->isEnabled();
      apri3 = child<QPushButton>(d, "btnApri03")->isEnabled();
      QTest::keyClicks(edit(d, "txtDesc02"), QStringLiteral("  Nota nuova "));
      click(d, "btnApplica");
      closed = !d->isVisible();
      if (!closed) d->close();
    });
    click(registry(), "cmdFile");

    QCOMPARE(name, QStringLiteral("frmAllegaCartella"));
    QCOMPARE(caption, QStringLiteral(" Allega file"));
    QCOMPARE(owner, registry());
    QVERIFY(modal);
    QCOMPARE(tag, QStringLiteral("anagrafica"));
    QCOMPARE(file1, QStringLiteral("Contratto.pdf"));
    QCOMPARE(desc1, QStringLiteral("Contratto firmato"));
    QVERIFY(apri1);
    QVERIFY(!apri2);
    QVERIFY(apri3);
    QVERIFY(closed);
    QCOMPARE(label("lblFile01")->text(), QStringLiteral("Contratto.pdf"));
    QCOMPARE(label("lblDesc01")->text(), QStringLiteral("Contratto firmato"));
    QCOMPARE(label("lblFile02")->text(), QString());
    QCOMPARE(label("lblDesc02")->text(), QStringLiteral("Nota nuova"));
    QCOMPARE(label("lblFile03")->text(), QStringLiteral("Visura.txt"));
    QCOMPARE(label("lblDesc03")->text(), longDescription);
    QVERIFY(registry()->findChildren<TfrmAllegaCartella*>().isEmpty());
    QVERIFY(messages_->seen.isEmpty());
  }

  // A copy is made at once: "Annulla" afterwards leaves the file in the folder and the card as it was.
  void annullaAfterACopy() {
    session_->startWindows();
    label("lblFile01")->setText(QStringLiteral("Vecchio.pdf"));
    const QString source = ownFile(QStringLiteral("Nuovo.pdf"), "contenuto");
    const auto answer = onNextModal("frmAllegaCartella", [&](QWidget* d) {
      QVERIFY(CopyAttachment(d, source, edit(d, "txtFile01")));
      click(d, "btnAnnulla");
    });
    click(registry(), "cmdFile");
    QCOMPARE(label("lblFile01")->text(), QStringLiteral("Vecchio.pdf"));
    QCOMPARE(folder_->bytes(attached(QStringLiteral("Nuovo.pdf"))), QByteArray("contenuto"));
  }

  // The clear picture empties the name and disables "Apri"; applying keeps the description, and the
  // file stays in the folder.
  void clearingARow() {
    session_->startWindows();
    QDir(folder_->path()).mkdir(kFolder);
    folder_->write(attached(QStringLiteral("Foto.jpg")), "jpeg");
    label("lblFile02")->setText(QStringLiteral("Foto.jpg"));
    label("lblDesc02")->setText(QStringLiteral("Foto del locale"));
    bool apriBefore = false, apriAfter = true;
    QString shown;
    const auto answer = onNextModal("frmAllegaCartella", [&](QWidget* d) {
      apriBefore = child<QPushButton>(d, "btnApri02")->isEnabled();
      click(d, "imgCancella02");
      shown = edit(d, "txtFile02")->text();
      apriAfter = child<QPushButton>(d, "btnApri02")->isEnabled();
      click(d, "btnApplica");
    });
    click(registry(), "cmdFile");
    QVERIFY(apriBefore);
    QCOMPARE(shown, QString());
    QVERIFY(!apriAfter);
    QCOMPARE(label("lblFile02")->text(), QString());
    QCOMPARE(label("lblDesc02")->text(), QStringLiteral("Foto del locale"));
    QCOMPARE(folder_->bytes(attached(QStringLiteral("Foto.jpg"))), QByteArray("jpeg"));
  }

  // Each tag reads and writes its own editor (the tag is trimmed, its letter case counts); an
  // unknown tag writes nothing and "Applica e chiudi" leaves the dialog open.
  void tagsReachTheirEditor_data() {
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("window");
    QTest::newRow("clients") << "anagrafica" << "frmAnagrafica";
    QTest::newRow("practices") << "pratica" << "frmPratica";
    QTest::newRow("self-certifications") << "certificazioni" << "frmCertificazioni";
    QTest::newRow("documents") << "altri" << "frmAltri";
    QTest::newRow("price list") << "listino_prezzi" << "frmListino_Prezzi";
    QTest::newRow("blanks around") << " pratica " << "frmPratica";
    QTest::newRow("capital") << "Anagrafica" << "";
    QTest::newRow("date tag") << "data" << "";
    QTest::newRow("empty") << "" << "";
  }
  void tagsReachTheirEditor() {
    QFETCH(QString, tag);
    QFETCH(QString, window);
    std::vector<std::unique_ptr<AttachWindow>> editors;
    for (const char* n : {"frmAnagrafica", "frmPratica", "frmCertificazioni", "frmAltri", "frmListino_Prezzi"}) {
      editors.push_back(std::make_unique<AttachWindow>(n));
      editors.back()->held.files[0] = QStringLiteral(" ") + QLatin1String(n) + QStringLiteral(".pdf");
      globals::add(editors.back().get());
    }
    QString prefilled;
    bool openAfterApply = false;
    const auto answer = onNextModal("frmAllegaCartella", [&](QWidget* d) {
      prefilled = edit(d, "txtFile01")->text();
      QTest::keyClicks(edit(d, "txtDesc01"), QStringLiteral("scritto"));
      click(d, "btnApplica");
      openAfterApply = d->isVisible();
      if (openAfterApply) click(d, "btnAnnulla");
    });
    OpenAttachDialog(editors.front().get(), tag);

    QCOMPARE(prefilled, window.isEmpty() ? QString() : window + QStringLiteral(".pdf"));
    QCOMPARE(openAfterApply, window.isEmpty());
    for (const auto& e : editors) {
      const bool target = e->objectName() == window;
      QCOMPARE(e->writes, target ? 1 : 0);
      if (target) {
        QCOMPARE(e->held.files[0], window + QStringLiteral(".pdf"));
        QCOMPARE(e->held.descriptions[0], QStringLiteral("scritto"));
      }
    }
  }

  // Copying into the folder: the first copy creates it; a name already there asks first, Yes
  // replaces and No keeps the existing file (which the row then names); a file chosen from the
  // folder itself stays as it is with either answer. No temporary file is left behind.
  void copy_data() {
    QTest::addColumn<QByteArray>("existing");  // null: no file of that name in the folder
    QTest::addColumn<bool>("fromFolder");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QByteArray>("result");
    QTest::newRow("first attachment creates the folder") << QByteArray() << false << true << QByteArray("nuovo");
    QTest::newRow("same name, Yes replaces") << QByteArray("vecchio") << false << true << QByteArray("nuovo");
    QTest::newRow("same name, No keeps") << QByteArray("vecchio") << false << false << QByteArray("vecchio");
    QTest::newRow("chosen from the folder, Yes") << QByteArray("vecchio") << true << true << QByteArray("vecchio");
    QTest::newRow("chosen from the folder, No") << QByteArray("vecchio") << true << false << QByteArray("vecchio");
  }
  void copy() {
    QFETCH(QByteArray, existing);
    QFETCH(bool, fromFolder);
    QFETCH(bool, answer);
    QFETCH(QByteArray, result);
    const QString name = QStringLiteral("Relazione tecnica.pdf");
    if (!existing.isNull()) {
      QDir(folder_->path()).mkdir(kFolder);
      folder_->write(attached(name), existing);
    }
    const QString source = fromFolder ? folder_->file(attached(name)) : ownFile(name, "nuovo");
    messages_->answer = answer;
    TfrmAllegaCartella dlg(nullptr);
    QLineEdit* row = edit(&dlg, "txtFile01");
    row->setText(QStringLiteral("Prima.doc"));

    QVERIFY(CopyAttachment(&dlg, source, row));
    QCOMPARE(row->text(), name);
    QVERIFY(child<QPushButton>(&dlg, "btnApri01")->isEnabled());
    QCOMPARE(folder_->bytes(attached(name)), result);
    QCOMPARE(folderEntries(), QStringList{name});
    if (existing.isNull()) {
      QVERIFY(messages_->seen.isEmpty());
    } else {
      QCOMPARE(messages_->seen.size(), 1);
      QCOMPARE(messages_->seen[0].kind, msg::Kind::Confirm);
      QCOMPARE(messages_->seen[0].text, kOverwrite);
    }
    if (!fromFolder) QCOMPARE(QFile(source).exists(), true);
  }

  // A name the folder's names cannot hold as it is: a backslash (an ordinary character here, a
  // separator where the office's files come from) or a character outside Windows-1252 is copied
  // as "_", and the file is attached under that name.
  void nameOutsideTheFolderRules_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("stored");
    QTest::newRow("backslash") << QStringLiteral("Verbale 3\\2024.pdf") << QStringLiteral("Verbale 3_2024.pdf");
    QTest::newRow("outside the code page") << QStringLiteral("Nota \u4e2d.txt") << QStringLiteral("Nota _.txt");
  }
  void nameOutsideTheFolderRules() {
    QFETCH(QString, chosen);
    QFETCH(QString, stored);
    TfrmAllegaCartella dlg(nullptr);
    QLineEdit* row = edit(&dlg, "txtFile01");
    QVERIFY(CopyAttachment(&dlg, ownFile(chosen, "nuovo"), row));
    QCOMPARE(row->text(), stored);
    QCOMPARE(folder_->bytes(attached(stored)), QByteArray("nuovo"));
    QVERIFY(messages_->seen.isEmpty());
  }

  // A file whose name reads as another name's copy being written is attached under "_" for its
  // "~": the next copy under that other name would take it for one a killed copy left, and remove
  // it from the folder behind its card.
  void aNameLikeACopyBeingWritten() {
    TfrmAllegaCartella dlg(nullptr);
    QLineEdit* first = edit(&dlg, "txtFile01");
    QLineEdit* second = edit(&dlg, "txtFile02");
    QVERIFY(CopyAttachment(&dlg, ownFile(QStringLiteral("contratto.~new-2"), "prima"), first));
    QVERIFY(CopyAttachment(&dlg, ownFile(QStringLiteral("contratto"), "seconda"), second));
    QCOMPARE(folder_->bytes(attached(first->text())), QByteArray("prima"));
    QCOMPARE(folder_->bytes(attached(second->text())), QByteArray("seconda"));
    QCOMPARE(first->text(), QStringLiteral("contratto._new-2"));
    QCOMPARE(folderEntries(), (QStringList{QStringLiteral("contratto"), QStringLiteral("contratto._new-2")}));
    QVERIFY(messages_->seen.isEmpty());
  }

  // A copy that fails is reported, the row keeps its previous name, and a file already in the
  // folder is never lost.
  void copyFailure_data() {
    QTest::addColumn<QString>("setup");
    QTest::newRow("source gone") << "missing";
    QTest::newRow("source is a folder") << "folder";
    QTest::newRow("folder blocked by a file") << "blocked";
    QTest::newRow("Yes to overwrite, source gone") << "overwrite";
    QTest::newRow("name taken by a folder, Yes") << "taken yes";
    QTest::newRow("name taken by a folder, No") << "taken no";
  }
  void copyFailure() {
    QFETCH(QString, setup);
    const QString name = QStringLiteral("Scansione.pdf");
    QString source = outside_->filePath(name);
    if (setup == QLatin1String("folder")) QDir(outside_->path()).mkdir(name);
    if (setup == QLatin1String("blocked")) {
      source = ownFile(name, "nuovo");
      folder_->write(kFolder, "not a folder");
    }
    if (setup == QLatin1String("overwrite")) {
      QDir(folder_->path()).mkdir(kFolder);
      folder_->write(attached(name), "vecchio");
    }
    if (setup.startsWith(QLatin1String("taken"))) {
      source = ownFile(name, "nuovo");
      QDir(folder_->path()).mkpath(attached(name));
      messages_->answer = setup.endsWith(QLatin1String("yes"));
    }
    TfrmAllegaCartella dlg(nullptr);
    QLineEdit* row = edit(&dlg, "txtFile02");
    row->setText(QStringLiteral("Prima.doc"));

    QVERIFY(!CopyAttachment(&dlg, source, row));
    QCOMPARE(row->text(), QStringLiteral("Prima.doc"));
    QVERIFY(!messages_->seen.isEmpty());
    QCOMPARE(messages_->seen.last().kind, msg::Kind::Warning);
    QCOMPARE(messages_->seen.last().text, kCopyFailed);
    if (setup == QLatin1String("overwrite")) {
      QCOMPARE(folder_->bytes(attached(name)), QByteArray("vecchio"));
      QCOMPARE(folderEntries(), QStringList{name});
    } else if (setup.startsWith(QLatin1String("taken"))) {
      QCOMPARE(messages_->seen.size(), 1);  // no question about replacing "a file"
      QVERIFY(QFileInfo(folder_->file(attached(name))).isDir());
    } else if (setup != QLatin1String("blocked")) {
      QVERIFY(!folder_->exists(attached(name)));
    }
  }

  // "Sfoglia..." through the real open dialog: cancelling changes nothing and asks nothing;
  // choosing a file copies it and names it in the row, enabling "Apri".
  void browse_data() {
    QTest::addColumn<bool>("choose");
    QTest::newRow("cancelled") << false;
    QTest::newRow("file chosen") << true;
  }
  void browse() {
    QFETCH(bool, choose);
    session_->startWindows();
    label("lblFile02")->setText(QStringLiteral("Prima.doc"));
    const QString source = ownFile(QStringLiteral("Planimetria"), "pianta");
    QString dialogName, title, shown;
    QStringList filters, buttons;
    bool qtOwn = false;
    bool apri = false;
    bool offered = false;
    const auto answer = onNextModal("frmAllegaCartella", [&](QWidget* d) {
      const auto inner = onNextModal("the file chooser", [&](QWidget* f) {
        auto* fd = qobject_cast<QFileDialog*>(f);
        QVERIFY(fd);
        dialogName = fd->objectName();
        title = fd->windowTitle();
        qtOwn = fd->testOption(QFileDialog::DontUseNativeDialog);
        if (auto* box = fd->findChild<QDialogButtonBox*>())
          for (QAbstractButton* b : box->buttons()) buttons << b->text();
        if (auto* types = fd->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
          for (int i = 0; i < types->count(); ++i) filters << types->itemText(i);
        // A file without an extension is offered too.
        fd->setDirectory(QFileInfo(source).absolutePath());
        if (auto* view = fd->findChild<QListView*>(QStringLiteral("listView")))
          offered = QTest::qWaitFor([view] {
            for (int r = 0; r < view->model()->rowCount(view->rootIndex()); ++r)
              if (view->model()->index(r, 0, view->rootIndex()).data().toString() == QLatin1String("Planimetria"))
                return true;
            return false;
          });
        if (choose) {
          // Typed into the name box and accepted without waiting for the folder listing, which
          // may come late on a busy machine.
          auto* name = fd->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
          QVERIFY(name);
          name->setText(source);
          static_cast<QDialog*>(fd)->done(QDialog::Accepted);
        } else {
          fd->reject();
        }
      });
      click(d, "btnSfoglia02");
      shown = edit(d, "txtFile02")->text();
      apri = child<QPushButton>(d, "btnApri02")->isEnabled();
      click(d, "btnAnnulla");
    });
    click(registry(), "cmdFile");

    QCOMPARE(dialogName, QStringLiteral("dlgFile"));
    QCOMPARE(title, QStringLiteral("Selezionare il file da allegare:"));
    QCOMPARE(filters, QStringList{QStringLiteral("Tutti i file (*.*)")});
    QVERIFY(offered);
    // Qt's own dialog, in Italian, never the desktop's one in the system's language.
    QVERIFY(qtOwn);
    QCOMPARE(buttons, (QStringList{QStringLiteral("&Apri"), QStringLiteral("Annulla")}));
    QVERIFY(messages_->seen.isEmpty());
    QVERIFY(apri);
    if (choose) {
      QCOMPARE(shown, QStringLiteral("Planimetria"));
      QCOMPARE(folder_->bytes(attached(QStringLiteral("Planimetria"))), QByteArray("pianta"));
    } else {
      QCOMPARE(shown, QStringLiteral("Prima.doc"));
      QVERIFY(!folder_->exists(kFolder));
    }
  }

  // "Apri" hands the desktop the file inside Documenti_Allegati; a stored name that is not a bare
  // file name is never opened.
  void apri_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("opens");  // file name inside the folder; empty: nothing opened
    QTest::newRow("bare name") << "Contratto.pdf" << "Contratto.pdf";
    QTest::newRow("blanks around") << "  Preventivo 2024.xls " << "Preventivo 2024.xls";
    QTest::newRow("two dots inside a name") << "bozza..v2.doc" << "bozza..v2.doc";
    QTest::newRow("parent folder") << "../unins000.dll" << "";
    QTest::newRow("sub-folder") << "altro/file.pdf" << "";
    QTest::newRow("Windows separator") << "..\\..\\Windows\\notepad.exe" << "";
    QTest::newRow("absolute path") << "/etc/passwd" << "";
    QTest::newRow("dot dot alone") << ".." << "";
  }
  void apri() {
    QFETCH(QString, stored);
    QFETCH(QString, opens);
    session_->startWindows();
    label("lblFile01")->setText(stored);
    const auto answer = onNextModal("frmAllegaCartella", [&](QWidget* d) {
      click(d, "btnApri01");
      click(d, "btnAnnulla");
    });
    click(registry(), "cmdFile");
    if (opens.isEmpty()) {
      QVERIFY(shell_->opened.isEmpty());
    } else {
      QCOMPARE(shell_->opened.size(), 1);
      QCOMPARE(shell_->opened[0], QUrl::fromLocalFile(folder_->file(attached(opens))));
    }
    QVERIFY(messages_->seen.isEmpty());
  }

  // "Apri" hands on a file of the folder, and a name not there (the desktop reports that one), but
  // never a folder or a pipe that stands under the name.
  void apriHandsOnOnlyFiles_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("handed");
    QTest::newRow("file") << "file" << true;
    QTest::newRow("folder") << "folder" << false;
    QTest::newRow("pipe") << "pipe" << false;
  }
  void apriHandsOnOnlyFiles() {
    QFETCH(QString, kind);
    QFETCH(bool, handed);
    session_->startWindows();
    const QString name = QStringLiteral("Contratto.pdf");
    QVERIFY(QDir(folder_->path()).mkpath(kFolder));
    if (kind == QLatin1String("file")) folder_->write(attached(name), "contratto");
    if (kind == QLatin1String("folder")) QVERIFY(QDir(folder_->file(kFolder)).mkdir(name));
    if (kind == QLatin1String("pipe")) QCOMPARE(mkfifo(QFile::encodeName(folder_->file(attached(name))).constData(), 0600), 0);
    label("lblFile01")->setText(name);
    const auto answer = onNextModal("frmAllegaCartella", [&](QWidget* d) {
      click(d, "btnApri01");
      click(d, "btnAnnulla");
    });
    click(registry(), "cmdFile");
    QCOMPARE(shell_->opened.size(), handed ? 1 : 0);
    QVERIFY(messages_->seen.isEmpty());
  }
};

QTEST_MAIN(TestAttach)
#include "test_attach.moc"
