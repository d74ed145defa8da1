// The list printout and the card printouts as they come out on paper, read back from PDF files.
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "clients/clientcard.h"
#include "core/clock.h"
#include "pdftext.h"
#include "reports/cardreport.h"
#include "reports/listreport.h"
#include "reports/render.h"

using namespace report;

namespace {
// The fixed print time: initTestCase pins the application clock to it, so the list footer shows
// only its date and the card footer its date and time, as in the two strings below.
const QDateTime kPrintedAt(QDate(2024, 3, 5), QTime(14, 7, 9));
const QString kListFooter = QStringLiteral("Stampa eseguita in data 05/03/2024");
const QString kCardFooter = QStringLiteral("Stampa eseguita in data 05/03/2024 alle ore 14:07:09");

// Builds n numbered entries, each padded to four digits (i = 7 gives "Riga 0007 Rossi Mario ...");
// n = 0 gives an empty list. The runs of blanks inside an entry are what the " +" in
// listRunsOverPages' pattern allows for.
QStringList listLines(int n) {
  QStringList lines;
  for (int i = 1; i <= n; ++i)
    lines << QStringLiteral("Riga %1 Rossi Mario              CF: RSSMRA80A01H501U  Tel. 06 1234567")
                 .arg(i, 4, 10, QLatin1Char('0'));
  return lines;
}

// Collapses every run of blanks and trims both ends, so the spacing pdftotext -layout puts between
// a label and its value does not matter.
QString squeezed(const QString& s) { return s.simplified(); }
}  // namespace

class TestPrintouts : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;

  // Returns an empty path when printing fails, so the reads that follow find nothing and the
  // comparisons fail instead of checking a stale file.
  QString pdf(const Report& r, const QString& name) {
    const QString path = dir_.filePath(name);
    if (printToPdf(r, path) != Outcome::Done) return {};
    return path;
  }

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    appclock::fixForTesting(kPrintedAt);
  }
  // A null date and time undoes the fixed clock once every test has run.
  void cleanupTestCase() { appclock::fixForTesting(QDateTime()); }

  // 53 entries fill the first page, so the footer moves to a second one; 200 entries take four
  // pages, as the per-page count below traces.
  void listRunsOverPages_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("minPages");
    QTest::newRow("empty list") << 0 << 1;
    QTest::newRow("one line") << 1 << 1;
    QTest::newRow("one page full, footer on the next") << 53 << 2;
    QTest::newRow("many pages") << 200 << 4;
  }
  void listRunsOverPages() {
    QFETCH(int, count);
    QFETCH(int, minPages);
    Report r = listReport();
    const QStringList lines = listLines(count);
    QCOMPARE(fillListReport(r, QStringLiteral("Riepilogo clienti"), lines), Outcome::Done);
    const QStringList pages = pdftext::pages(pdf(r, QStringLiteral("list.pdf")));
    // The PDF's page count must match the report's own count, so the printout and the page model
    // agree.
    QCOMPARE(pages.size(), pageCount(r));
    QVERIFY2(pages.size() >= minPages, qPrintable(QString::number(pages.size())));

    // Title once at the top of the first page, footer once on the last.
    QVERIFY(pages.first().trimmed().startsWith(QStringLiteral("Riepilogo clienti")));
    // Counting over all pages joined catches a title or footer repeated on a later page, which a
    // per-page check would miss.
    QCOMPARE(pages.join(QString()).count(QStringLiteral("Riepilogo clienti")), 1);
    QVERIFY(pages.last().contains(kListFooter));
    QCOMPARE(pages.join(QString()).count(QStringLiteral("Stampa eseguita")), 1);
    QVERIFY(!pages.join(QString()).contains(QStringLiteral("[DATE]")));

    // Every list line once, whole and in order; none lost at a page break.
    static const QRegularExpression riga(QStringLiteral("Riga (\\d{4}) Rossi Mario +CF: RSSMRA80A01H501U +Tel\\. 06 1234567"));
    // The captured numbers, gathered page by page in reading order, must equal 1..count: a lost,
    // repeated, reordered or split entry changes the list, since the pattern needs the whole
    // entry. For count 0 both lists are empty.
    QList<int> seen;
    for (const QString& page : pages)
      for (auto it = riga.globalMatch(page); it.hasNext();) seen << it.next().captured(1).toInt();
    QList<int> expected;
    for (int i = 1; i <= count; ++i) expected << i;
    QCOMPARE(seen, expected);
    // Whole lines fill each page before the next starts (3.39 mm a line: 182 mm under the title on
    // the first page, 190 mm on the others), and none runs into the bottom margin.
    if (count == 200) {
      // 182 / 3.39 gives 53 whole lines on page one and 190 / 3.39 gives 56 on each later page;
      // 200 − 53 − 56 − 56 leaves 35 for the last.
      QList<qsizetype> perPage;
      for (const QString& page : pages) perPage << page.count(QStringLiteral("Riga "));
      QCOMPARE(perPage, (QList<qsizetype>{53, 56, 56, 35}));
    }
    // At 96 dpi the 10 mm bottom margin is round(37.8) = 38 pixel rows, and every pixel below the
    // margin's top row must be white on every page.
    for (int n = 0; n < pages.size(); ++n) {
      const QImage page = renderPage(r, n, 96);
      const int marginTop = page.height() - qRound(10 * 96 / 25.4);
      for (int y = marginTop + 1; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
          QVERIFY2(page.pixel(x, y) == qRgb(255, 255, 255), qPrintable(QStringLiteral("page %1: %2,%3").arg(n).arg(x).arg(y)));
    }
  }

  // Brackets, braces, ampersands, tags and accented letters print exactly as typed: neither the
  // title nor an entry gets "[DATE]" or any field replaced.
  void listTextIsLiteral() {
    Report r = listReport();
    const QStringList lines = {QStringLiteral("[Nome] & <b>[DATE]</b> {txtNome} \u00c8 citt\u00e0")};
    QCOMPARE(fillListReport(r, QStringLiteral("Riepilogo [DATE]"), lines), Outcome::Done);
    const QString text = pdftext::all(pdf(r, QStringLiteral("literal.pdf")));
    QVERIFY2(text.contains(lines.first()), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Riepilogo [DATE]")));
    QVERIFY(text.contains(kListFooter));
  }

  void longLineStaysOnOneLine() {
    // A 250-character entry stays one printed line, cut at the band's right edge, and the next
    // entry follows directly.
    Report r = listReport();
    // Six characters of "Lunga " plus 244 x's make the 250-character entry.
    const QString longLine = QStringLiteral("Lunga ") + QString(244, QLatin1Char('x'));
    QCOMPARE(fillListReport(r, QStringLiteral("T"), {longLine, QStringLiteral("Seconda riga"),
                                                     QStringLiteral("con\r\na capo")}),
             Outcome::Done);
    const QString text = pdftext::all(pdf(r, QStringLiteral("long.pdf")));
    const QStringList out = text.split(QLatin1Char('\n'));
    // Index of the first printed line holding s, or −1 when none does.
    const auto at = [&](const QString& s) {
      for (qsizetype i = 0; i < out.size(); ++i)
        if (out[i].contains(s)) return i;
      return qsizetype(-1);
    };
    QVERIFY(at(QStringLiteral("Lunga xxx")) >= 0);
    // The next entry on the very next line shows the long one neither wrapped nor pushed an empty
    // line.
    QCOMPARE(at(QStringLiteral("Seconda riga")), at(QStringLiteral("Lunga xxx")) + 1);
    // The CR LF pair inside an entry reads back as one blank, so the entry still takes a single
    // line.
    QCOMPARE(at(QStringLiteral("con a capo")), at(QStringLiteral("Seconda riga")) + 1);
    // Cut to the band: its right edge on the page holds about 161 characters of Courier 8.
    const QImage page = renderPage(r, 0, 150);
    // The band's right edge at 286 mm from the sheet's left gives round(1688.98) = 1689 px at 150
    // dpi; two pixels of slack, then every pixel to the right must be white.
    const int rightEdgePx = qRound((10 + 3 + 273) * 150 / 25.4);
    for (int y = 0; y < page.height(); ++y)
      for (int x = rightEdgePx + 2; x < page.width(); ++x)
        QVERIFY2(page.pixel(x, y) == qRgb(255, 255, 255), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
  }

  void clientCardPrintsTitleLabelsAndValues() {
    // Values carry blanks around them to show trimming, and "[Nome]", "&" and "[DATE]" to show
    // they print literally.
    const QMap<QString, QString> controls = {
        {QStringLiteral("txtNome"), QStringLiteral("  [Nome] Rossi & C. s.n.c.  ")},
        {QStringLiteral("txtCodFisc"), QStringLiteral("RSSMRA80A01H501U")},
        {QStringLiteral("txtIndirizzo"), QStringLiteral(" Via Roma ")},
        {QStringLiteral("txtNum"), QStringLiteral(" 12/B ")},
        {QStringLiteral("txtCap01"), QStringLiteral("0")}, {QStringLiteral("txtCap02"), QStringLiteral("0")},
        {QStringLiteral("txtCap03"), QStringLiteral("1")}, {QStringLiteral("txtCap04"), QStringLiteral("8")},
        {QStringLiteral("txtCap05"), QStringLiteral("4")},
        {QStringLiteral("txtLocalita"), QStringLiteral("Roma")},
        {QStringLiteral("txtProv01"), QStringLiteral("R")}, {QStringLiteral("txtProv02"), QStringLiteral("M")},
        {QStringLiteral("txtEmail"), QStringLiteral("mario@example.it")},
        {QStringLiteral("txtNote"), QStringLiteral("Cliente dal [DATE] \u00e8 ok")},
    };
    Report r = clientcard::report();
    QCOMPARE(r.name, QStringLiteral("Scheda Anagrafica"));
    r.orientation = QPageLayout::Landscape;  // the fill puts the page back upright
    // Each field's controls are read through the lambda; a control missing from the map gives an
    // empty string, which is how "Sesso:" ends up empty.
    const CardValues values =
        cardValues(clientcard::fields(), [&](const QString& control) { return controls.value(control); });
    QCOMPARE(fillCard(r, values), Outcome::Done);
    QCOMPARE(r.orientation, QPageLayout::Portrait);

    const QStringList pages = pdftext::pages(pdf(r, QStringLiteral("card.pdf")));
    QCOMPARE(pages.size(), 1);
    const QString text = pages.first();
    QVERIFY(text.contains(QStringLiteral("SCHEDA ANAGRAFICA")));
    for (const CardField& f : clientcard::fields()) QVERIFY2(text.contains(f.label), qPrintable(f.label));
    const QStringList printedLines = text.split(QLatin1Char('\n'));
    // A printed line matches when, squeezed, it equals label, one blank and value: "CAP:" must
    // read "00184", joined from the five one-digit controls.
    const auto row = [&](const QString& label, const QString& value) {
      for (const QString& line : printedLines)
        if (squeezed(line) == squeezed(label + QLatin1Char(' ') + value)) return true;
      return false;
    };
    QVERIFY(row(QStringLiteral("Cognome, nome o Rag. soc."), QStringLiteral("[Nome] Rossi & C. s.n.c.")));
    QVERIFY(row(QStringLiteral("Via e numero civico:"), QStringLiteral("Via Roma 12/B")));
    QVERIFY(row(QStringLiteral("CAP:"), QStringLiteral("00184")));
    QVERIFY(row(QStringLiteral("Localit\u00e0:"), QStringLiteral("Roma RM")));
    QVERIFY(row(QStringLiteral("E-mail:"), QStringLiteral("mario@example.it")));
    QVERIFY(row(QStringLiteral("Note:"), QStringLiteral("Cliente dal [DATE] \u00e8 ok")));
    // With an empty value the squeezed target is the bare label, so the line must hold nothing
    // after it.
    QVERIFY(row(QStringLiteral("Sesso:"), QString()));  // an empty control prints an empty value
    QVERIFY(text.contains(kCardFooter));
    QVERIFY(!text.contains(QStringLiteral("Data e ora stampa")));

    // The bars: light steel blue title, gold footer, where the template puts them.
    const QImage page = renderPage(r, 0, 96);
    // Samples the rendered page at a position in millimetres from the sheet's corner: 11.5 mm at
    // 96 dpi is round(43.46) = 43 px.
    const auto px = [&](double xMm, double yMm) {
      return QColor(page.pixel(qRound(xMm * 96 / 25.4), qRound(yMm * 96 / 25.4)));
    };
    QCOMPARE(px(10 + 1.5, 10 + 1.4), QColor(176, 196, 222));
    QCOMPARE(px(10 + 187, 10 + 138.4), QColor(255, 215, 0));
  }

  // Rows show the rules of fieldValue: an empty source reads the same-named control; each
  // control's value is trimmed; blanks and text around placeholders stay; a value's own braces are
  // not expanded again; an unclosed brace is plain text.
  void fieldValues_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expected");
    QTest::newRow("same-named control, trimmed") << QString() << QStringLiteral("Mario Rossi");
    QTest::newRow("street and number") << QStringLiteral("{txtIndirizzo} {txtNum}") << QStringLiteral("Via Roma 12");
    QTest::newRow("empty number keeps the blank") << QStringLiteral("{txtIndirizzo} {txtVuoto}")
                                                  << QStringLiteral("Via Roma ");
    QTest::newRow("joined without separator") << QStringLiteral("{txtProv01}{txtProv02}") << QStringLiteral("RM");
    QTest::newRow("prefix") << QStringLiteral("N. {txtVuoto}") << QStringLiteral("N. ");
    QTest::newRow("place and date") << QStringLiteral("{txtLuogo}, {txtData}.") << QStringLiteral("Roma, 05/03/2024.");
    QTest::newRow("braces in a control stay") << QStringLiteral("{txtGraffe}") << QStringLiteral("{txtNome} [x]");
    QTest::newRow("unclosed brace is text") << QStringLiteral("a {b") << QStringLiteral("a {b");
  }
  void fieldValues() {
    QFETCH(QString, source);
    QFETCH(QString, expected);
    const QMap<QString, QString> controls = {
        {QStringLiteral("txtNome"), QStringLiteral(" Mario Rossi\t")},
        {QStringLiteral("txtIndirizzo"), QStringLiteral("Via Roma  ")},
        {QStringLiteral("txtNum"), QStringLiteral(" 12")},
        {QStringLiteral("txtVuoto"), QStringLiteral("   ")},
        {QStringLiteral("txtProv01"), QStringLiteral(" R")},
        {QStringLiteral("txtProv02"), QStringLiteral("M ")},
        {QStringLiteral("txtLuogo"), QStringLiteral(" Roma ")},
        {QStringLiteral("txtData"), QStringLiteral("05/03/2024")},
        {QStringLiteral("txtGraffe"), QStringLiteral(" {txtNome} [x] ")},
    };
    // The empty label plays no part; the control named here is what an empty source falls back to.
    const CardField field{QStringLiteral("Etichetta:"), QStringLiteral("txtNome"), source, {}};
    QCOMPARE(fieldValue(field, [&](const QString& c) { return controls.value(c); }), expected);
  }

  void missingObjectFails_data() {
    QTest::addColumn<int>("which");
    QTest::newRow("card value object") << 0;
    QTest::newRow("card footer") << 1;
    QTest::newRow("list title") << 2;
    QTest::newRow("list band") << 3;
  }
  // Each case leaves the fill without an object it needs, by renaming the object or by naming a
  // control the card lacks, and the fill must report failure.
  void missingObjectFails() {
    QFETCH(int, which);
    Outcome outcome = Outcome::Done;
    if (which < 2) {
      Report r = clientcard::report();
      if (which == 1) r.findText(QStringLiteral("txtCalce"))->name = QStringLiteral("txtAltro");
      // Case 0 supplies a value for a control the card does not have; case 1 a valid one, so only
      // the renamed footer can cause the failure.
      const CardValues values = {{which == 0 ? QStringLiteral("txtInesistente") : QStringLiteral("txtNome"),
                                  QStringLiteral("x")}};
      outcome = fillCard(r, values);
    } else {
      Report r = listReport();
      if (which == 2) r.findText(QStringLiteral("txtTitolo"))->name = QStringLiteral("txtAltro");
      else r.findBand(QStringLiteral("MasterData"))->name = QStringLiteral("Altro");
      outcome = fillListReport(r, QStringLiteral("T"), {QStringLiteral("a")});
    }
    QCOMPARE(outcome, Outcome::Failed);
  }

  void titledCardPrintsRows() {
    // The practice card layout: titles written with the fill, like the practices editor does.
    const QList<CardField> fields = {
        {QString(), QStringLiteral("txtCampo01"), QStringLiteral("{txtOggetto}"), QStringLiteral("titCampo01")},
        {QString(), QStringLiteral("txtCampo02"), QStringLiteral("N. {txtPartitaIva}"), QStringLiteral("titCampo02")},
    };
    Report r = titledCardReport(QStringLiteral("Scheda informativa"), QString(), fields, TitledCardLayout{24, 10, 6, 9, 10},
                                QImage(), QStringLiteral("Termine scheda"));
    // Only txtOggetto has a value, so the second field's source fills to "N. " with nothing after
    // it.
    CardValues values = cardValues(fields, [](const QString& c) {
      return c == QLatin1String("txtOggetto") ? QStringLiteral(" Successione [eredi] ") : QString();
    });
    // The row titles and the card title are filled as values too, prepended so they come before
    // the fields' own values.
    values.prepend({QStringLiteral("titCampo02"), QStringLiteral("Partita IVA:")});
    values.prepend({QStringLiteral("titCampo01"), QStringLiteral("Oggetto pratica:")});
    values.prepend({QStringLiteral("txtTitolo"), QStringLiteral("SCHEDA DETTAGLI PRATICA")});
    QCOMPARE(fillCard(r, values), Outcome::Done);
    const QString text = pdftext::all(pdf(r, QStringLiteral("titled.pdf")));
    QVERIFY(text.contains(QStringLiteral("SCHEDA DETTAGLI PRATICA")));
    // " +" absorbs the layout spacing between a row's title and its value; the brackets stay
    // literal and the value's outer blanks are trimmed.
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("Oggetto pratica: +Successione \\[eredi\\]"))));
    // Checks the line ends right after "N.", so the empty control adds no text.
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("Partita IVA: +N\\. *\\n"))));
    QVERIFY(text.contains(kCardFooter));
  }
};

QTEST_MAIN(TestPrintouts)
#include "test_printouts.moc"
