// The logo dialog and Logo.bmp: what it shows, what "Applica e chiudi" stores, the picture choice,
// and the loader every invoice window shares.
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QtEndian>
#include <QtTest>

#include <memory>

#include "common/invoicelogo.h"
#include "common/ui.h"
#include "invoices/logo.h"
#include "brokenreads.h"
#include "testsupport.h"

using testing::child;

namespace {

// The logo's file name inside the program folder.
const QString kLogo = QStringLiteral("Logo.bmp");
// The file chooser's two filter labels, expected in this order.
const QString kJpegFilter = QStringLiteral("Immagine JPEG (*.jpg; *.jpeg)");
const QString kBitmapFilter = QStringLiteral("Immagine Bitmap (*.bmp)");

// Little-endian encoders used to build bitmap headers by hand.
QByteArray le32(quint32 v) {
  QByteArray b(4, '\0');
  qToLittleEndian(v, b.data());
  return b;
}
QByteArray le16(quint16 v) {
  QByteArray b(2, '\0');
  qToLittleEndian(v, b.data());
  return b;
}

// A 32-bit bitmap with an alpha mask (V5 header), 4 x 2: the left half transparent black, the right
// half opaque red.
QByteArray transparentBitmap() {
  // Rows are (x < 2 ? transparent black : opaque red), so pixel (0, 0) has alpha 0 and (3, 0) is
  // red.
  const int w = 4, h = 2;
  QByteArray pixels;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) pixels += le32(x < w / 2 ? 0x00000000u : 0xFFFF0000u);
  // Header fields: size 124, width, height, one plane, 32 bits per pixel and compression 3, so the
  // red, green, blue and alpha masks that follow are used.
  QByteArray header = le32(124) + le32(w) + le32(h) + le16(1) + le16(32) + le32(3) + le32(quint32(pixels.size())) + le32(2835) +
                      le32(2835) + le32(0) + le32(0) + le32(0x00FF0000) + le32(0x0000FF00) + le32(0x000000FF) + le32(0xFF000000) +
                      le32(0x73524742);
  // The zero bytes and the four fields below bring the header to 124 bytes.
  header += QByteArray(36 + 12, '\0');
  header += le32(4) + le32(0) + le32(0) + le32(0);
  // The pixels start after the 14-byte file header and the 124-byte header, at offset 138.
  const quint32 offset = 14 + quint32(header.size());
  // The file size field is 138 + 32 = 170, since 4 × 2 pixels take 4 bytes each.
  return QByteArray("BM") + le32(offset + quint32(pixels.size())) + le32(0) + le32(offset) + header + pixels;
}

// Encodes an image in memory, in the named format, so tests can write it to the program folder.
QByteArray encoded(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer b(&bytes);
  b.open(QIODevice::WriteOnly);
  image.save(&b, format);
  return bytes;
}

// Converting to RGB32 makes comparisons ignore alpha and the stored format. Only colours are
// compared.
QImage opaque(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

}  // namespace

// Each test gets a new session and its own program folder. Dialogs are created on demand by
// open().
class TestLogo : public QObject {
  Q_OBJECT
  std::unique_ptr<testing::Session> session_;
  // Reset in cleanup() before the session, so the dialog goes first.
  std::unique_ptr<TfrmLogo> dlg_;

  testing::ProgramFolder& folder() { return session_->folder; }
  // Decodes whatever Logo.bmp currently holds in the program folder.
  QImage stored() { return QImage::fromData(folder().bytes(kLogo)); }

  // Replaces any earlier dialog. A window that never becomes active only produces a warning, not a
  // failure.
  TfrmLogo* open() {
    dlg_ = std::make_unique<TfrmLogo>(nullptr);
    dlg_->show();
    dlg_->activateWindow();
    if (!QTest::qWaitForWindowActive(dlg_.get())) qWarning("dialog not active");
    return dlg_.get();
  }
  void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
  // "Sfoglia...": `act` gets the open dialog and must close it.
  void browse(const std::function<void(QFileDialog*)>& act) {
    bool seen = false;
    // Runs `act` on the file chooser that Sfoglia opens. `seen` confirms that the chooser
    // appeared.
    const auto answer = testing::onNextModal("the file chooser", [&](QWidget* w) {
      auto* fd = qobject_cast<QFileDialog*>(w);
      QVERIFY(fd);
      seen = true;
      act(fd);
    });
    click(dlg_->btnSfoglia);
    QVERIFY(seen);
  }
  // Chooses `name` of the program folder as typed into the name box.
  void choose(const QString& name) {
    browse([&](QFileDialog* fd) {
      // The full path is typed into the name box, and accepting the dialog takes it as the chosen
      // file.
      child<QLineEdit>(fd, "fileNameEdit")->setText(folder().file(name));
      static_cast<QDialog*>(fd)->done(QDialog::Accepted);
    });
  }

 private slots:
  void init() { session_ = std::make_unique<testing::Session>(); }
  void cleanup() {
    dlg_.reset();
    session_.reset();
  }

  void withoutLogoTheBuiltInPictureIsShownAndStored() {
    open();
    QCOMPARE(dlg_->windowTitle(), QStringLiteral(" Impostazione logo"));
    QCOMPARE(dlg_->size(), QSize(362, 368));
    QCOMPARE(dlg_->imgLogo->size(), QSize(297, 184));
    QCOMPARE(dlg_->picture(), invoicelogo::builtIn());
    QCOMPARE(dlg_->imgLogo->pixmap().size(), QSize(297, 184));
    QVERIFY(dlg_->imgTemp->isHidden() && dlg_->imgBianco->isHidden());
    QCOMPARE(dlg_->imgTemp->pixmap().size(), QSize(297, 184));
    QCOMPARE(dlg_->imgBianco->pixmap().size(), QSize(2, 2));
    // From Apply, Tab goes to Annulla and then to Sfoglia.
    QCOMPARE(testing::tabChain(dlg_->btnApplica, 2), (QStringList{"btnApplica", "btnAnnulla", "btnSfoglia"}));
    QCOMPARE(dlg_->focusWidget(), dlg_->btnApplica);
    click(dlg_->btnApplica);
    QVERIFY(!dlg_->isVisible());
    // The stored file is a bitmap, whatever the source picture was.
    QVERIFY(folder().bytes(kLogo).startsWith("BM"));
    const QImage logo = stored();
    QCOMPARE(logo.size(), QSize(297, 184));
    // All four corners of the stored built-in picture are white.
    for (const QPoint p : {QPoint(0, 0), QPoint(296, 0), QPoint(0, 183), QPoint(296, 183)}) QCOMPARE(logo.pixel(p), qRgb(255, 255, 255));
    QCOMPARE(opaque(logo), opaque(invoicelogo::builtIn()));
    QVERIFY(session_->messages.seen.isEmpty());
  }

  void clearStoresTwoByTwoWhiteAndEuroComesBack() {
    open();
    // Clearing replaces the picture with a 2 × 2 white image.
    click(dlg_->btnCancLogo);
    QCOMPARE(dlg_->picture().size(), QSize(2, 2));
    click(dlg_->btnApplica);
    const QImage logo = stored();
    QCOMPARE(logo.size(), QSize(2, 2));
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 2; ++x) QCOMPARE(logo.pixel(x, y), qRgb(255, 255, 255));
    // The file exists and loads: the blank logo is what the invoices get now.
    QCOMPARE(invoicelogo::load().size(), QSize(2, 2));

    open();
    QCOMPARE(dlg_->picture().size(), QSize(2, 2));
    // Clicking the euro image brings the built-in picture back.
    click(dlg_->imgEuro);
    QCOMPARE(dlg_->picture(), invoicelogo::builtIn());
    click(dlg_->btnApplica);
    QCOMPARE(stored().size(), QSize(297, 184));
  }

  void aLargeJpegIsStoredAtItsSizeAndShownFitted() {
    QImage big(1200, 800, QImage::Format_RGB32);
    big.fill(QColor(0, 128, 0));
    folder().write(QStringLiteral("grande.jpg"), encoded(big, "JPG"));
    open();
    choose(QStringLiteral("grande.jpg"));
    QCOMPARE(dlg_->picture().size(), QSize(1200, 800));
    // The 1200 × 800 picture is fitted into the 297 × 184 box. Height is the limit: 184 × 1200 /
    // 800 = 276 wide.
    QCOMPARE(dlg_->imgLogo->pixmap().size(), QSize(276, 184));
    click(dlg_->btnApplica);
    // The file keeps the full size; only the preview is scaled.
    QCOMPARE(stored().size(), QSize(1200, 800));
    // JPEG is lossy, so only the green channel is checked against a threshold.
    QVERIFY(qGreen(stored().pixel(600, 400)) > 100);
  }

  void annullaAfterChoosingKeepsTheFile() {
    QImage mine(40, 30, QImage::Format_RGB32);
    mine.fill(Qt::blue);
    folder().write(kLogo, encoded(mine, "BMP"));
    const QByteArray before = folder().bytes(kLogo);
    folder().write(QStringLiteral("altro.bmp"), encoded(QImage(10, 10, QImage::Format_RGB32), "BMP"));
    open();
    QCOMPARE(dlg_->picture().size(), QSize(40, 30));
    choose(QStringLiteral("altro.bmp"));
    QCOMPARE(dlg_->picture().size(), QSize(10, 10));
    click(dlg_->btnAnnulla);
    QVERIFY(!dlg_->isVisible());
    // Annulla leaves Logo.bmp byte for byte as it was, even after another picture was chosen.
    QCOMPARE(folder().bytes(kLogo), before);

    // Cancelling the file choice changes nothing either.
    open();
    // Rejecting the chooser keeps the picture already shown.
    browse([](QFileDialog* fd) { fd->reject(); });
    QCOMPARE(dlg_->picture().size(), QSize(40, 30));
  }

  void aFileThatIsNoPictureGivesTheBuiltInOne() {
    folder().write(QStringLiteral("note.jpg"), "questo non \xE8 un'immagine");
    QImage mine(40, 30, QImage::Format_RGB32);
    mine.fill(Qt::blue);
    folder().write(kLogo, encoded(mine, "BMP"));
    open();
    // A file that does not decode becomes the built-in picture, and no message is raised.
    choose(QStringLiteral("note.jpg"));
    QCOMPARE(dlg_->picture(), invoicelogo::builtIn());
    click(dlg_->btnApplica);
    QCOMPARE(opaque(stored()), opaque(invoicelogo::builtIn()));
    QVERIFY(session_->messages.seen.isEmpty());
  }

  void transparentAreasAreSavedWhite() {
    const QByteArray fixture = transparentBitmap();
    // Checks that the fixture really decodes with alpha, so the test below means something.
    QVERIFY(QImage::fromData(fixture).hasAlphaChannel());
    QCOMPARE(qAlpha(QImage::fromData(fixture).pixel(0, 0)), 0);
    folder().write(QStringLiteral("trasparente.bmp"), fixture);
    open();
    choose(QStringLiteral("trasparente.bmp"));
    click(dlg_->btnApplica);
    const QImage logo = stored();
    QCOMPARE(logo.size(), QSize(4, 2));
    // Transparent pixels are stored white; the opaque red pixel keeps its colour.
    QCOMPARE(logo.pixel(0, 0), qRgb(255, 255, 255));
    QCOMPARE(logo.pixel(1, 1), qRgb(255, 255, 255));
    QCOMPARE(logo.pixel(3, 0), qRgb(255, 0, 0));
  }

  void theOpenDialogOffersJpegThenBitmap() {
    // The JPEG filter shows the three JPEG files, upper-case extension included. The bitmap filter
    // shows one file, and the .png and .txt files never appear.
    for (const char* name : {"logo.jpg", "logo.jpeg", "LOGO.JPG", "logo.bmp", "logo.png", "note.txt"}) folder().write(QLatin1String(name), "x");
    open();
    QString title, objectName;
    QStringList shown, jpegs, bitmaps;
    const auto listed = [](QFileDialog* fd) {
      auto* view = child<QListView>(fd, "listView");
      QStringList names;
      // Lists only the files, not directories, under the view's root, sorted by name.
      for (int r = 0; view && r < view->model()->rowCount(view->rootIndex()); ++r) {
        const QModelIndex i = view->model()->index(r, 0, view->rootIndex());
        if (QFileInfo(i.data(QFileSystemModel::FilePathRole).toString()).isFile()) names << i.data().toString();
      }
      names.sort();
      return names;
    };
    browse([&](QFileDialog* fd) {
      title = fd->windowTitle();
      objectName = fd->objectName();
      auto* types = child<QComboBox>(fd, "fileTypeCombo");
      for (int i = 0; types && i < types->count(); ++i) shown << types->itemText(i);
      fd->setDirectory(folder().path());
      // The file system model fills in asynchronously, so the count is polled.
      QTRY_COMPARE(listed(fd).size(), 3);
      jpegs = listed(fd);
      types->setFocus();
      // Down in the combo selects the second filter, the bitmap one.
      QTest::keyClick(types, Qt::Key_Down);  // as a user picks it
      QTRY_COMPARE(listed(fd).size(), 1);
      bitmaps = listed(fd);
      fd->reject();
    });
    QCOMPARE(title, QStringLiteral("Selezionare il logo della Ditta in formato Jpeg o Bitmap."));
    QCOMPARE(objectName, QStringLiteral("dlgFile"));
    QCOMPARE(shown, (QStringList{kJpegFilter, kBitmapFilter}));
    QCOMPARE(jpegs, (QStringList{"LOGO.JPG", "logo.jpeg", "logo.jpg"}));
    QCOMPARE(bitmaps, QStringList{"logo.bmp"});
  }

  void loaderFallsBackSilently_data() {
    QTest::addColumn<QByteArray>("content");
    // A null array means Logo.bmp is never written. An empty one writes a zero-byte file.
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("garbage") << QByteArray("BM\x01\x02garbage");
    // The header declares a 60000 × 60000 picture at 32 bits per pixel but carries no pixel data.
    QTest::newRow("header of a giant") << QByteArray("BM") + le32(0) + le32(0) + le32(54) + le32(40) + le32(60000) + le32(60000) +
                                              le16(1) + le16(32) + QByteArray(24, '\0');
    // Pictures cut short, which their readers would decode as whole, the missing rows made up.
    QImage red(300, 200, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QByteArray bmp = encoded(red, "BMP"), jpeg = encoded(red, "JPG");
    QTest::newRow("bitmap cut short") << bmp.first(bmp.size() - 1);
    QTest::newRow("JPEG cut short") << jpeg.first(jpeg.size() / 2);
    // Its rows start after its palette, wherever the file says they do.
    QByteArray indexed = encoded(red.convertToFormat(QImage::Format_Indexed8), "BMP");
    // Bytes 10 to 13 of a bitmap's file header hold the pixel-data offset. Setting it to 0 makes
    // the reader find the rows after the palette.
    indexed.replace(10, 4, le32(0));
    QTest::newRow("palette bitmap cut short, rows said to start at 0") << indexed.first(indexed.size() - 1);
  }
  void loaderFallsBackSilently() {
    QFETCH(QByteArray, content);
    // For every row, load() and the dialog both fall back to the built-in picture, without a
    // message.
    if (!content.isNull()) folder().write(kLogo, content);
    QCOMPARE(invoicelogo::load(), invoicelogo::builtIn());
    open();
    QCOMPARE(dlg_->picture(), invoicelogo::builtIn());
    QVERIFY(session_->messages.seen.isEmpty());
  }

  // A logo whose read broke off at the show was never in the box: Apply warns and keeps the file,
  // which may well be whole; a picture the user then chooses is stored.
  void aLogoNotReadIsNeverWrittenOver() {
    QImage blue(40, 30, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    const QByteArray before = encoded(blue, "BMP");
    folder().write(kLogo, before);
    // The first pass applies with nothing chosen. The second pass clears the picture first, so a 2
    // × 2 image is stored.
    for (const bool choose : {false, true}) {
      {
        // BrokenReads is scoped to open() alone, so only the dialog's read of the logo breaks off.
        const testing::BrokenReads broken(before.size() / 2);
        open();
      }
      QCOMPARE(dlg_->picture(), invoicelogo::builtIn());
      if (choose) click(dlg_->btnCancLogo);
      click(dlg_->btnApplica);
      QVERIFY(!dlg_->isVisible());
      if (choose) {
        QCOMPARE(stored().size(), QSize(2, 2));
      } else {
        // Without a choice, Apply raises one kLogoNotSaved message and leaves the file's bytes
        // unchanged.
        QCOMPARE(session_->messages.seen.size(), 1);
        QCOMPARE(session_->messages.lastText(), kLogoNotSaved);
        QCOMPARE(folder().bytes(kLogo), before);
      }
    }
  }

  void aFolderInThePlaceOfTheLogoIsReported() {
    // A folder named Logo.bmp, holding a subfolder, stands where the file would be.
    QVERIFY(QDir(folder().path()).mkdir(kLogo));
    QVERIFY(QDir(folder().file(kLogo)).mkdir(QStringLiteral("dentro")));
    QCOMPARE(invoicelogo::load(), invoicelogo::builtIn());
    open();
    click(dlg_->btnApplica);
    QCOMPARE(session_->messages.seen.size(), 1);
    // Apply raises one warning and closes the dialog, while the folder and its content stay.
    QCOMPARE(session_->messages.seen[0].kind, msg::Kind::Warning);
    QCOMPARE(session_->messages.lastText(),
             QStringLiteral("Attenzione: il sistema non permette di salvare il logo.\n\r\n\r"
                            "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma."));
    QVERIFY(!dlg_->isVisible());
    QVERIFY(QFileInfo(folder().file(kLogo)).isDir());
    QVERIFY(QFileInfo(folder().file(kLogo + QStringLiteral("/dentro"))).isDir());
    // No temporary copy is left beside it.
    QCOMPARE(QDir(folder().path()).entryList({kLogo + QLatin1Char('*')}, QDir::Files | QDir::Hidden), QStringList());
  }

  void theEditorAndTheMenuOpenIt() {
    auto* editor = testing::App::window(QStringLiteral("frmFatture"));
    auto* menu = testing::App::window(QStringLiteral("frmMenuFatture"));
    // The menu's lnkWeb and imgEmail and the editor's btnLogo each open frmLogo, parented to their
    // own window.
    for (const auto& [window, control] : {std::pair{menu, "lnkWeb"}, std::pair{menu, "imgEmail"}, std::pair{editor, "btnLogo"}}) {
      window->show();
      window->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(window));
      QString name;
      QWidget* owner = nullptr;
      const auto answer = testing::onNextModal("frmLogo", [&](QWidget* w) {
        name = w->objectName();
        owner = w->parentWidget();
        // Cancelling each time means no Logo.bmp is ever written, as the final check confirms.
        child<QPushButton>(w, "btnAnnulla")->click();
      });
      QTest::mouseClick(child<QWidget>(window, control), Qt::LeftButton);
      QCOMPARE(name, QStringLiteral("frmLogo"));
      QCOMPARE(owner, window);
      window->hide();
    }
    QVERIFY(!folder().exists(kLogo));
  }
};

QTEST_MAIN(TestLogo)
#include "test_logo.moc"
