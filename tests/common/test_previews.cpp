// Every print preview of the program as a user meets it on the smallest office screen it meets:
// the whole window within the screen's available area, and only the commands print, zoom (with its
// factors), full screen and close.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include <memory>
#include <optional>
#include <source_location>

#include "testsupport.h"

using testing::child;

class TestPreviews : public QObject {
  Q_OBJECT
  std::unique_ptr<testing::Session> session_;

  void click(QWidget* root, const char* name) { QTest::mouseClick(child<QWidget>(root, name), Qt::LeftButton); }

 private slots:
  void init() { session_ = std::make_unique<testing::Session>(); }
  void cleanup() { session_.reset(); }

  void screenIsASmallLaptop() { QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(1366, 720)); }

  // The editor, its preview command, and the small window in between with its action button (none
  // where the command previews at once).
  void preview_data() {
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("action");
    QTest::newRow("practice") << "frmPratica" << "cmdAnteprima" << "" << "";
    QTest::newRow("practice documents") << "frmPratica" << "btnElenco" << "frmDettagli" << "btnAnteprima";
    QTest::newRow("declaration") << "frmCertificazioni" << "cmdAnteprima" << "frmAnteprimaCert" << "btnStampa";
    QTest::newRow("appointment") << "frmArchivio_Scadenze" << "cmdAnteprima" << "frmStartup" << "btnStampa";
    QTest::newRow("invoice") << "frmFatture" << "cmdAnteprima" << "frmAnteprimaFat" << "btnStampa";
  }
  void preview() {
    QFETCH(QString, editor);
    QFETCH(QString, command);
    QFETCH(QString, dialog);
    QFETCH(QString, action);
    QWidget* ed = testing::Session::open(editor);
    QVERIFY(ed);
    // What the declaration's print checks ask for.
    for (const auto& [name, text] : {std::pair{"txtNome", "Rossi Maria"}, {"txtSesso", "F"}, {"txtLuogo", "Roma"}})
      if (auto* e = ed->findChild<QLineEdit*>(QLatin1String(name))) e->setText(QLatin1String(text));

    QString seen, between;
    QStringList commands, factors;
    QRect frame, available;
    bool maximisedAgain = false;
    const auto inspect = [&](QWidget* preview) {
      seen = preview->objectName();
      for (QAction* a : preview->findChild<QToolBar*>(QStringLiteral("toolBar"))->actions())
        if (!a->isSeparator()) commands << a->text();
      if (auto* zoom = preview->findChild<QMenu*>(QStringLiteral("mnuZoom")))
        for (QAction* a : zoom->actions()) factors << a->text();
      available = preview->screen()->availableGeometry();
      // The window system places it as it shows (on a real display, after the dialog's own placing).
      (void)QTest::qWaitFor([&] { return available.contains(preview->frameGeometry()); }, 2000);
      frame = preview->frameGeometry();
      // Full screen and back leave it as it opened.
      child<QAction>(preview, "actFullScreen")->trigger();
      child<QAction>(preview, "actFullScreen")->trigger();
      maximisedAgain = preview->isMaximized() && available.contains(preview->frameGeometry());
      preview->close();
    };
    std::optional<testing::ModalAnswer> answer;
    if (dialog.isEmpty()) {
      answer.emplace("frmPreview", inspect, std::source_location::current());
    } else {
      answer.emplace(qPrintable(dialog), [&](QWidget* d) {
        between = d->objectName();
        const auto preview = testing::onNextModal("frmPreview", inspect);
        click(d, qPrintable(action));
        if (d->isVisible()) d->close();
      }, std::source_location::current());
    }
    click(ed, qPrintable(command));

    QCOMPARE(between, dialog);
    QCOMPARE(seen, QStringLiteral("frmPreview"));
    QCOMPARE(commands, QStringList({QStringLiteral("Stampa"), QStringLiteral("Zoom"), QStringLiteral("Schermo intero"),
                                    QStringLiteral("Chiudi")}));
    QCOMPARE(factors, QStringList({QStringLiteral("25%"), QStringLiteral("50%"), QStringLiteral("75%"), QStringLiteral("100%"),
                                   QStringLiteral("150%"), QStringLiteral("200%"), QStringLiteral("400%")}));
    QVERIFY2(available.contains(frame), qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                                                       .arg(frame.x())
                                                       .arg(frame.y())
                                                       .arg(frame.width())
                                                       .arg(frame.height())));
    QVERIFY(maximisedAgain);
    QVERIFY(session_->messages.seen.isEmpty());
  }
};

// A laptop screen of 1366 x 720, set before the application starts.
int main(int argc, char** argv) {
  QTemporaryDir dir;
  QFile screens(dir.filePath(QStringLiteral("screens.json")));
  if (!screens.open(QIODevice::WriteOnly)) return 1;
  screens.write(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 1366, "height": 720, "dpr": 1}]})");
  screens.close();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens.fileName()));
  QApplication app(argc, argv);
  TestPreviews t;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&t, argc, argv);
}

#include "test_previews.moc"
