// The PDF back end of the page model: where texts land in points, what the file holds (no filters,
// fonts named not embedded, WinAnsi bytes, document information), pictures and clipping as a
// reader's renderer shows them, and what it refuses to write.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "pdftext.h"
#include "pdftools.h"
#include "reports/pdfexport.h"

using namespace report;

namespace {

constexpr double kPt = 72.0 / 25.4;

const PdfInfo kInfo{QStringLiteral("Titolo"), QStringLiteral("Oggetto"), QStringLiteral("Autore"),
                    QStringLiteral("Creatore")};

Report page() {
  Report r(QStringLiteral("Prova"));
  return r;
}

TextObject& addWord(Report& r, const char* name, QRectF box, Qt::Alignment a, const QString& text,
                    const QString& family = QStringLiteral("Arial"), bool bold = false) {
  return r.objects.addText(QLatin1String(name), box, TextStyle(family, 10, bold).withAlign(a), text);
}

const pdftools::Word* find(const QList<pdftools::Word>& words, const QString& text) {
  for (const auto& w : words)
    if (w.text == text) return &w;
  return nullptr;
}

// True when every pixel of the rectangle (in pixels) is white.
bool blank(const QImage& img, QRect r) {
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (qGray(img.pixel(x, y)) < 250) return false;
  return true;
}

}  // namespace

class TestPdfExport : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;
  QString path() const { return dir_.filePath(QStringLiteral("out.pdf")); }

 private slots:
  void initTestCase() { QVERIFY(dir_.isValid()); }
  void init() { QFile::remove(path()); }

  // Millimetres from the printable area's corner become points from the sheet's bottom: a word
  // left-aligned starts at its box's left edge, a right-aligned one ends at its right edge, a
  // centred one sits in the middle; each lies within its box's height.
  void textsLandWhereThePainterPutsThem() {
    Report r = page();
    addWord(r, "a", QRectF(20, 30, 60, 6), Qt::AlignLeft, QStringLiteral("Sinistra"));
    addWord(r, "b", QRectF(20, 50, 60, 6), Qt::AlignRight, QStringLiteral("Destra"));
    addWord(r, "c", QRectF(20, 70, 60, 6), Qt::AlignHCenter, QStringLiteral("Centro"));
    addWord(r, "d", QRectF(20, 90, 60, 12), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Mezzo"));
    QCOMPARE(exportPdf(r, kInfo, path()), Outcome::Done);

    const auto words = pdftools::words(path());
    const auto* left = find(words, QStringLiteral("Sinistra"));
    const auto* right = find(words, QStringLiteral("Destra"));
    const auto* centre = find(words, QStringLiteral("Centro"));
    const auto* middle = find(words, QStringLiteral("Mezzo"));
    QVERIFY(left && right && centre && middle);
    const double margin = 10;
    QVERIFY(qAbs(left->box.left() - (margin + 20) * kPt) < 0.5);
    QVERIFY(qAbs(right->box.right() - (margin + 80) * kPt) < 0.5);
    QVERIFY(qAbs(centre->box.center().x() - (margin + 50) * kPt) < 0.5);
    QVERIFY(left->box.top() >= (margin + 30) * kPt - 0.5 && left->box.bottom() <= (margin + 36) * kPt + 0.5);
    QVERIFY(qAbs(middle->box.center().y() - (margin + 96) * kPt) < 1.5);
  }

  // The file as a reader's tools see it: the information given and nothing of the library's own,
  // one A4 page, not encrypted; base-14 fonts named, not embedded, WinAnsi; no compressed stream;
  // the words in clear.
  void fileHoldsWhatTheSettingsSay() {
    Report r = page();
    addWord(r, "a", QRectF(0, 0, 100, 6), Qt::AlignLeft, QStringLiteral("Arial normale"));
    addWord(r, "b", QRectF(0, 10, 100, 6), Qt::AlignLeft, QStringLiteral("Arial grassetto"),
            QStringLiteral("Arial"), true);
    addWord(r, "c", QRectF(0, 20, 100, 6), Qt::AlignLeft, QStringLiteral("Courier normale"),
            QStringLiteral("Courier New"));
    r.objects.addRect(QStringLiteral("r"), QRectF(0, 30, 50, 10), QColor(0xE6, 0xE6, 0xFA));
    r.objects.addLine(QStringLiteral("l"), QPointF(0, 45), QPointF(50, 45));
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    r.objects.addPicture(QStringLiteral("p"), QRectF(0, 50, 40, 20), picture);
    QCOMPARE(exportPdf(r, kInfo, path()), Outcome::Done);

    QCOMPARE(pdftools::infoMismatch(path(), {"Titolo", "Oggetto", "Autore", "Creatore"}), QString());
    QCOMPARE(pdftools::fonts(path()), (QStringList{"Courier", "Helvetica", "Helvetica-Bold"}));

    QFile f(path());
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QVERIFY(!bytes.contains("/Filter"));
    QVERIFY(!bytes.contains("/FontFile"));
    QVERIFY(!bytes.contains("/Encrypt"));
    QVERIFY(bytes.contains("(Arial grassetto)"));
  }

  // Texts go in as Windows-1252: accents and the euro read back as typed, what the code page cannot
  // hold as "?", control characters as blanks (a NUL does not end the text).
  void textsAreWindows1252() {
    Report r = page();
    addWord(r, "a", QRectF(0, 0, 150, 6), Qt::AlignLeft,
            QStringLiteral("sar\u00e0 \u20ac 5 \u0142\u00f3d\u017e a\tb") + QChar(0) + QStringLiteral("c (1/2) \\"));
    QCOMPARE(exportPdf(r, kInfo, path()), Outcome::Done);
    QCOMPARE(pdftext::all(path()).trimmed(), QStringLiteral("sar\u00e0 \u20ac 5 ?\u00f3d\u017e a b c (1/2) \\"));
    // in the file as printed, only the parentheses and the backslash escaped
    QFile f(path());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().contains("(sar\xe0 \x80 5 ?\xf3" "d\x9e a b c \\(1/2\\) \\\\) Tj"));
  }

  // Text pasted from elsewhere reads as the painter shows it: an accent typed apart from its letter
  // joins it, a soft hyphen is not drawn.
  void textsAsThePainterShowsThem() {
    Report r = page();
    addWord(r, "a", QRectF(0, 0, 150, 6), Qt::AlignLeft, QStringLiteral("citta\u0300 E\u0300 Rossi\u00adMario"));
    QCOMPARE(exportPdf(r, kInfo, path()), Outcome::Done);
    QCOMPARE(pdftext::all(path()).trimmed(), QStringLiteral("citt\u00e0 \u00c8 RossiMario"));
  }

  // A picture fills its fitted box; a text wider than its box is cut at the box's edge.
  void picturesAndClipOnARenderedPage() {
    Report r = page();
    QImage picture(300, 100, QImage::Format_ARGB32);
    picture.fill(Qt::black);
    PictureObject& p = r.objects.addPicture(QStringLiteral("p"), QRectF(0, 0, 60, 40), picture);
    p.anchor = PictureAnchor::TopLeft;
    addWord(r, "t", QRectF(100, 0, 10, 6), Qt::AlignLeft, QStringLiteral("WWWWWWWWWWWWWWWWWWWW"));
    QCOMPARE(exportPdf(r, kInfo, path()), Outcome::Done);

    const QImage img = pdftools::page(path(), 100);
    QVERIFY(!img.isNull());
    auto px = [](double mm) { return qRound(mm / 25.4 * 100); };
    // 300 x 100 in 60 x 40 mm from the top-left corner: 60 x 20 mm black, white below.
    QCOMPARE(qGray(img.pixel(px(10 + 30), px(10 + 10))), 0);
    QCOMPARE(qGray(img.pixel(px(10 + 58), px(10 + 18))), 0);
    QVERIFY(blank(img, QRect(px(10 + 2), px(10 + 22), px(56), px(16))));
    // the W's inside their 10 mm, nothing right of them
    QVERIFY(!blank(img, QRect(px(110), px(10), px(10), px(6))));
    QVERIFY(blank(img, QRect(px(120) + 1, px(10), px(20), px(6))));
  }

  // Large pictures are resampled to about 300 dpi of the area they cover.
  void largePicturesAreResampled() {
    Report r = page();
    QImage picture(3000, 2000, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    r.objects.addPicture(QStringLiteral("p"), QRectF(0, 0, 50, 50), picture);
    QCOMPARE(exportPdf(r, kInfo, path()), Outcome::Done);
    const QStringList rows =
        pdftools::run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path()}).split(QLatin1Char('\n'));
    QVERIFY(rows.size() > 2);
    const QStringList cells = rows[2].split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QCOMPARE(cells.mid(3, 2), (QStringList{"591", "394"}));
  }

  // What this back end cannot write fails the export, and an earlier file stays as it was; so does a
  // path it cannot write to.
  void refusesWhatItCannotWrite_data() {
    QTest::addColumn<int>("kind");
    QTest::newRow("wrapped text") << 0;
    QTest::newRow("text lines") << 1;
    QTest::newRow("unknown font") << 2;
  }
  void refusesWhatItCannotWrite() {
    QFETCH(int, kind);
    QFile earlier(path());
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier copy");
    earlier.close();

    Report r = page();
    TextObject& t = addWord(r, "t", QRectF(0, 0, 50, 20), Qt::AlignLeft, QStringLiteral("testo"));
    if (kind == 0) t.style.flow = TextFlow::WordWrap;
    if (kind == 1) t.style.flow = TextFlow::Lines;
    if (kind == 2) t.style.family = QStringLiteral("Comic Sans MS");
    QCOMPARE(exportPdf(r, kInfo, path()), Outcome::Failed);
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    QCOMPARE(earlier.readAll(), QByteArray("earlier copy"));
  }

  void unwritablePathFails() {
    QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("folder.pdf")));
    Report r = page();
    addWord(r, "t", QRectF(0, 0, 50, 6), Qt::AlignLeft, QStringLiteral("testo"));
    QCOMPARE(exportPdf(r, kInfo, dir_.filePath(QStringLiteral("folder.pdf"))), Outcome::Failed);
    QCOMPARE(exportPdf(r, kInfo, dir_.filePath(QStringLiteral("missing/out.pdf"))), Outcome::Failed);
    QVERIFY(QFileInfo(dir_.filePath(QStringLiteral("folder.pdf"))).isDir());
  }
};

QTEST_MAIN(TestPdfExport)
#include "test_pdfexport.moc"
