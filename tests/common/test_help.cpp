// The help window, the about windows and the manual: what the user sees and what reaches the desktop.
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

#include "app/apphelp.h"
#include "app/manualbook.h"
#include "clients/clienthelp.h"
#include "common/helplink.h"
#include "common/helpmanual.h"
#include "common/helpwindow.h"
#include "testsupport.h"

namespace {

template <typename T = QWidget>
T* child(QWidget* w, const char* name) {
  return w->findChild<T*>(QLatin1String(name));
}

void closeWith(QWidget* dlg) { QTest::mouseClick(child<QPushButton>(dlg, "btnChiudi"), Qt::LeftButton); }

// What a help window showed before it was closed.
struct Seen {
  QString objectName, className, caption, title, text;
  int blocks = 0;
  bool readOnly = false, modal = false, closeBox = true, scrolls = false, wraps = false, stillOpenAfterLink = false;
  QColor pressed, released;

  void window(const QWidget* dlg, const QWidget* owner) {
    objectName = dlg->objectName();
    className = QLatin1String(dlg->metaObject()->className());
    caption = dlg->windowTitle();
    modal = dlg->isModal() && dlg->parentWidget() == owner;
    closeBox = dlg->windowFlags().testFlag(Qt::WindowCloseButtonHint);
  }
};

}  // namespace

class TestHelp : public QObject {
  Q_OBJECT
  std::unique_ptr<testing::Session> session_;
  testing::ProgramFolder* folder_ = nullptr;
  const QList<QUrl>& opened() const { return session_->shell.opened; }

 private slots:
  void init() {
    // Blanks in the program folder's name must not break the manual's link.
    session_ = std::make_unique<testing::Session>(testing::Session::Windows::Later,
                                                  QStringLiteral("Programmi Corvalis-XXXXXX"));
    folder_ = &session_->folder;
    QVERIFY(QFileInfo(folder_->path()).isDir());
  }
  void cleanup() { session_.reset(); }

  void joinsParagraphs_data() {
    QTest::addColumn<QStringList>("paragraphs");
    QTest::addColumn<QString>("joined");
    QTest::newRow("one") << QStringList{"Solo."} << "Solo.";
    QTest::newRow("three") << QStringList{"Uno.", "Due.", "Tre."} << "Uno.\r\n\r\nDue.\r\n\r\nTre.";
  }
  void joinsParagraphs() {
    QFETCH(QStringList, paragraphs);
    QFETCH(QString, joined);
    QCOMPARE(helptexts::join(paragraphs), joined);
    QCOMPARE(helptexts::paragraphs({QString(), joined}), paragraphs);
  }

  // A fresh modal window per use, owned by the caller and gone once closed; the title and the
  // three paragraphs with one blank line between them, read-only.
  void showsPage() {
    QWidget owner;
    const QString text = helptexts::join({"Primo paragrafo.", "Secondo paragrafo.", "Terzo paragrafo."});
    QCOMPARE(text.count(QStringLiteral("\r\n\r\n")), 2);
    for (int run = 0; run < 2; ++run) {
      Seen s;
      const auto seen = testing::onNextModal("frmGuida", [&](QWidget* dlg) {
        s.window(dlg, &owner);
        s.title = child<QLabel>(dlg, "lblTitolo")->text();
        auto* memo = child<QPlainTextEdit>(dlg, "txtGuida");
        QTest::keyClicks(memo, "xyz");
        s.text = memo->toPlainText();
        s.blocks = memo->blockCount();
        s.readOnly = memo->isReadOnly();
        closeWith(dlg);
      });
      ShowHelpPage(&owner, QStringLiteral("Titolo di prova"), text);
      QVERIFY(seen.answered());
      QCOMPARE(s.objectName, QStringLiteral("frmGuida"));
      QCOMPARE(s.className, QStringLiteral("TfrmGuida"));
      QCOMPARE(s.caption, QStringLiteral(" Guida all'utilizzo del software"));
      QVERIFY(s.modal);
      QVERIFY(!s.closeBox);
      QCOMPARE(s.title, QStringLiteral("Titolo di prova"));
      QCOMPARE(s.text, QStringLiteral("Primo paragrafo.\n\nSecondo paragrafo.\n\nTerzo paragrafo."));
      QCOMPARE(s.blocks, 5);
      QVERIFY(s.readOnly);
      QVERIFY(!owner.findChild<QWidget*>(QStringLiteral("frmGuida")));
    }
  }

  // The pages of the client registry, the client export and the manual: their titles, their number
  // of paragraphs, n - 1 joins and no empty or padded paragraph.
  void pagesOfTheApps_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    const HelpPage c = clienthelp::registry(), e = clienthelp::exportWindow(), m = apphelp::manual();
    QTest::newRow("clients") << c.title << c.text << 9;
    QTest::newRow("client export") << e.title << e.text << 3;
    QTest::newRow("manual") << m.title << m.text << 82;
  }
  void pagesOfTheApps() {
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(int, count);
    QVERIFY(!title.isEmpty());
    QCOMPARE(text.count(QStringLiteral("\r\n\r\n")), count - 1);
    const QStringList ps = helptexts::paragraphs({title, text});
    QCOMPARE(ps.size(), count);
    for (const QString& p : ps) {
      QVERIFY(!p.isEmpty());
      QVERIFY2(!p.front().isSpace() && !p.back().isSpace() && !p.contains(QLatin1Char('\n')), qPrintable(p));
    }
  }

  void titlesAndTheExportText() {
    QCOMPARE(clienthelp::registry().title, QStringLiteral("App Anagrafica Clienti"));
    QCOMPARE(apphelp::manual().title, QStringLiteral("Uno sguardo a Corvalis"));
    const HelpPage e = clienthelp::exportWindow();
    QCOMPARE(e.title, QStringLiteral("Esportazione archivio anagrafico in Microsoft Excel"));
    QCOMPARE(e.text,
             QStringLiteral(
                 "Il pulsante Esporta archivio consente di esportare l'archivio anagrafico dei clienti in un foglio di "
                 "lavoro di Microsoft Excel, che potrà essere aperto con qualsiasi software in grado di gestire i file "
                 "in formato XLS (ad esempio, con Open Office, Libre Office o Microsoft Office).\r\n\r\n"
                 "Dopo aver aperto la finestra contenente la griglia dei dati, bisogna fare clic sull'icona di Excel. "
                 "Questa operazione crea in tempo reale un file in formato XLS contenente le schede in archivio, che "
                 "potrà essere aperto immediatamente rispondendo affermativamente al messaggio di domanda che "
                 "appare.\r\n\r\n"
                 "A questo punto è sufficiente salvare il file sul proprio disco fisso assegnandogli un nome "
                 "qualsiasi."));
    QVERIFY(apphelp::manual().text.contains(QStringLiteral("\"permessolibero\"")));
  }

  // The manual: the long text scrolls inside the memo and wraps at its width.
  void manualScrollsAndWraps() {
    Seen s;
    const auto seen = testing::onNextModal("frmGuida", [&](QWidget* dlg) {
      s.title = child<QLabel>(dlg, "lblTitolo")->text();
      auto* memo = child<QPlainTextEdit>(dlg, "txtGuida");
      s.text = memo->toPlainText();
      s.scrolls = memo->verticalScrollBar()->maximum() > 0;
      s.wraps = memo->horizontalScrollBar()->maximum() == 0;
      closeWith(dlg);
    });
    ShowHelpPage(nullptr, apphelp::manual());
    QVERIFY(seen.answered());
    QCOMPARE(s.title, QStringLiteral("Uno sguardo a Corvalis"));
    QCOMPARE(s.text, QString(apphelp::manual().text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QVERIFY(s.scrolls);
    QVERIFY(s.wraps);
  }

  // Both the link text and the PDF icon open Guida.pdf from the program folder as a local file, turn
  // the link orange while pressed, and leave the help window open.
  void manualLink_data() {
    QTest::addColumn<QString>("source");
    QTest::newRow("link text") << "lnkWeb";
    QTest::newRow("PDF icon") << "imgPDF";
  }
  void manualLink() {
    QFETCH(QString, source);
    Seen s;
    const auto seen = testing::onNextModal("frmGuida", [&](QWidget* dlg) {
      auto* link = child<QLabel>(dlg, "lnkWeb");
      auto* from = dlg->findChild<QWidget*>(source);
      QTest::mousePress(from, Qt::LeftButton);
      s.pressed = links::colourOf(link);
      QTest::mouseRelease(from, Qt::LeftButton);
      s.released = links::colourOf(link);
      s.stillOpenAfterLink = QApplication::activeModalWidget() == dlg && dlg->isVisible();
      closeWith(dlg);
    });
    ShowHelpPage(nullptr, QStringLiteral("Pagina"), QStringLiteral("Testo."));
    QVERIFY(seen.answered());
    QCOMPARE(s.pressed, QColor(0xFF, 0xA5, 0x00));
    QCOMPARE(s.released, QColor(0x00, 0x00, 0x8B));
    QVERIFY(s.stillOpenAfterLink);
    QCOMPARE(opened().size(), 1);
    QVERIFY(opened().first().isLocalFile());
    QCOMPARE(opened().first().toLocalFile(), folder_->path() + QStringLiteral("/Guida.pdf"));
  }

  // Something other than a file under the manual's name (here a folder) is not handed on.
  void manualThatIsNoFileIsNotOpened() {
    QVERIFY(QDir(folder_->path()).mkdir(QStringLiteral("Guida.pdf")));
    const auto seen = testing::onNextModal("frmGuida", [&](QWidget* dlg) {
      QTest::mouseClick(child<QLabel>(dlg, "lnkWeb"), Qt::LeftButton);
      closeWith(dlg);
    });
    ShowHelpPage(nullptr, QStringLiteral("Pagina"), QStringLiteral("Testo."));
    QVERIFY(seen.answered());
    QVERIFY(opened().isEmpty());
  }

  // A press that is released away from the link only restores its colour.
  void releaseAwayOpensNothing() {
    Seen s;
    const auto seen = testing::onNextModal("frmInfo", [&](QWidget* dlg) {
      auto* link = child<QLabel>(dlg, "lnkWeb");
      QTest::mousePress(link, Qt::LeftButton);
      QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(-10, -10));
      s.released = links::colourOf(link);
      closeWith(dlg);
    });
    about::showInfo(nullptr);
    QVERIFY(seen.answered());
    QCOMPARE(s.released, QColor(0x00, 0x00, 0x8B));
    QVERIFY(opened().isEmpty());
  }

  // The about windows: name, class, caption, no close box, a "Chiudi" that closes them, and what
  // their link and its icon open.
  void aboutWindows_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("icon");
    QTest::newRow("info") << 0 << "frmInfo" << "TfrmInfo" << " Informazioni su Corvalis" << "imgEmail";
    QTest::newRow("splash") << 1 << "frmSplash" << "TfrmSplash" << " Corvalis - Copyright \u00a9 Corvalis Software"
                            << "imgWeb";
  }
  void aboutWindows() {
    QFETCH(int, which);
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, caption);
    QFETCH(QString, icon);
    QWidget owner;
    Seen s;
    const auto seen = testing::onNextModal(qPrintable(name), [&](QWidget* dlg) {
      s.window(dlg, &owner);
      QTest::mouseClick(child<QLabel>(dlg, "lnkWeb"), Qt::LeftButton);
      QTest::mouseClick(dlg->findChild<QWidget*>(icon), Qt::LeftButton);
      closeWith(dlg);
    });
    if (which == 0) about::showInfo(&owner);
    else about::showSplash(&owner);
    QVERIFY(seen.answered());
    QCOMPARE(s.objectName, name);
    QCOMPARE(s.className, className);
    QCOMPARE(s.caption, caption);
    QVERIFY(s.modal);
    QVERIFY(!s.closeBox);
    QVERIFY(!owner.findChild<QWidget*>(name));
    QCOMPARE(opened().size(), 2);
    QCOMPARE(opened().at(0), opened().at(1));
    const QUrl u = opened().first();
    if (which == 0) {
      QCOMPARE(u.scheme(), QStringLiteral("mailto"));
      QCOMPARE(u.path(), about::kMakerMail);
      const QUrlQuery q(u);
      QCOMPARE(q.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), QStringLiteral("Software Corvalis"));
      QCOMPARE(q.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
               QStringLiteral("Salve, desidererei avere le seguenti informazioni sul software in oggetto:"));
    } else {
      QCOMPARE(u, QUrl(about::kWebSite));
    }
  }

  // Guida.pdf holds every page of the book, each title and each paragraph as the help window shows
  // it; a folder that cannot take the file gets nothing.
  void manualPdf() {
    const QString pdf = folder_->file(QStringLiteral("Guida.pdf"));
    QVERIFY(helpmanual::writePdf(pdf, manualbook::pages()));
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 0);
    // pdftotext returns ligatures and joins a word broken at its hyphen ("e-" "mail" -> "email").
    const auto flat = [](const QString& t) {
      return t.normalized(QString::NormalizationForm_KC).remove(QLatin1Char('-')).simplified();
    };
    // The page numbers at the foot of each page interrupt the paragraphs that run over a page.
    QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).remove(QLatin1Char('\f')).split(QLatin1Char('\n'));
    lines.removeIf([](const QString& l) { return !l.isEmpty() && l.trimmed().toInt() > 0; });
    const QString text = flat(lines.join(QLatin1Char(' ')));
    QVERIFY(text.contains(QStringLiteral("Guida all'utilizzo del software")));
    const QList<HelpPage> book = manualbook::pages();
    QCOMPARE(book.size(), 3);
    for (const HelpPage& page : book) {
      QVERIFY2(text.contains(flat(page.title)), qPrintable(page.title));
      for (const QString& paragraph : helptexts::paragraphs(page))
        QVERIFY2(text.contains(flat(paragraph)), qPrintable(paragraph));
    }

    const QString nowhere = folder_->file(QStringLiteral("manca/Guida.pdf"));
    QVERIFY(!helpmanual::writePdf(nowhere, manualbook::pages()));
    QVERIFY(!QFile::exists(nowhere));
  }
};

QTEST_MAIN(TestHelp)
#include "test_help.moc"
