// The invoice document: the page as built (objects, design texts), the fill from the editor's
// controls as they stand, the logo from Logo.bmp, and the page as a reader sees it.
#include <QImageWriter>
#include <QTest>

#include <memory>

#include "common/invoicelogo.h"
#include "editorstandin.h"
#include "invoice_output/invoicedocument.h"
#include "invoice_output/invoicepage.h"
#include "reports/render.h"
#include "testsupport.h"

using namespace testing;

namespace {

constexpr double kDpi = 100;
int px(double mm) { return qRound(mm * kDpi / 25.4); }
// A point of the page model (millimetres from the printable area's corner) on the rendered sheet.
QRgb at(const QImage& page, double x, double y) { return page.pixel(px(10 + x), px(10 + y)); }

QString textOf(const report::Report& r, const QString& object) {
  const report::TextObject* t = r.findText(object);
  return t ? t->text : QStringLiteral("<missing>");
}

QImage plainPicture(QSize size, QColor colour) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

}  // namespace

class TestInvoiceDocument : public QObject {
  Q_OBJECT
  std::unique_ptr<Session> session;
  ProgramFolder* folder = nullptr;
  std::unique_ptr<EditorStandIn> editor;

  report::Report filled(const QString& dueLabel = invoicedoc::kPrintDueLabel, const QImage& logo = QImage()) {
    report::Report r = report::invoiceReport();
    [&] { QCOMPARE(FillInvoiceReport(r, logo, dueLabel), report::Outcome::Done); }();
    return r;
  }

 private slots:
  void init() {
    session = std::make_unique<Session>(Session::Windows::Later);
    folder = &session->folder;
    editor = std::make_unique<EditorStandIn>();
  }
  void cleanup() {
    globals::clear();
    editor.reset();
    session.reset();
  }

  // As stored, every filled object shows its design text, so an object the fill missed shows on
  // the page; the fixed texts print as given.
  void templateCarriesDesignTexts() {
    report::Report r = report::invoiceReport();
    QCOMPARE(r.name, QStringLiteral("Fattura Proforma"));
    QCOMPARE(textOf(r, QStringLiteral("txtDitta")), QStringLiteral("Ditta"));
    QCOMPARE(textOf(r, QStringLiteral("txtCittaCliente")), QStringLiteral("CittaCliente"));
    QCOMPARE(textOf(r, QStringLiteral("txtQuant07")), QStringLiteral("1"));
    QCOMPARE(textOf(r, QStringLiteral("txtDesc30")), QStringLiteral("Descrizione articolo"));
    QCOMPARE(textOf(r, QStringLiteral("txtTotFattura")), QStringLiteral("23,00"));
    QCOMPARE(textOf(r, QStringLiteral("txtAlimentazione")), QStringLiteral("Operatore:"));
    QCOMPARE(textOf(r, QStringLiteral("titTotFattura")), QStringLiteral("TOT. DOCUMENTO"));
    const report::TextObject* row30 = r.findText(QStringLiteral("txtImporto30"));
    QVERIFY(row30);
    QCOMPARE(row30->box, QRectF(169.0, 233.0, 17.2, 4.5));
    QCOMPARE(row30->style.align, Qt::AlignRight | Qt::AlignTop);
    QCOMPARE(r.findText(QStringLiteral("txtNote"))->style.align, Qt::AlignLeft | Qt::AlignVCenter);
    QVERIFY(r.findPicture(QStringLiteral("imgLogo")));
    QVERIFY(r.findLine(QStringLiteral("linSepara11")));
  }

  // Issuer and client numbers, postcode and note empty: the issuer's prefixes stay, the client's
  // lines are empty, the town line starts with its joining blank; the due-date label is the one of
  // the output; nothing is recalculated.
  void fillComposesTheRows_data() {
    QTest::addColumn<QString>("dueLabel");
    QTest::addColumn<QString>("colore");
    QTest::newRow("print and preview") << invoicedoc::kPrintDueLabel << QStringLiteral("Scadenza pagamento:  30 gg");
    QTest::newRow("pdf") << invoicedoc::kPdfDueLabel << QStringLiteral("Scad. pagamento: 30 gg");
  }
  void fillComposesTheRows() {
    QFETCH(QString, dueLabel);
    QFETCH(QString, colore);
    editor->set(QStringLiteral("txtCittaCliente"), QStringLiteral(" Roma "));
    editor->set(QStringLiteral("txtProvCliente"), QStringLiteral("RM"));
    editor->set(QStringLiteral("memColore"), QStringLiteral("30 gg"));
    editor->set(QStringLiteral("txtPrezzo01"), QStringLiteral("10"));  // shown as typed, not normalised
    editor->set(QStringLiteral("txtImporto01"), QStringLiteral("99,00"));
    const report::Report r = filled(dueLabel);

    const QList<std::pair<QString, QString>> expected = {
        {"txtIvaDitta", "P.IVA:   C.F. "},
        {"txtCodFiscCliente", ""},
        {"txtIvaCliente", ""},
        {"txtCittaCliente", " Roma RM"},
        {"txtCittaDitta", "  "},
        {"txtNote", "Note: "},
        {"txtAlimentazione", "Operatore:  "},
        {"txtColore", colore},
        {"txtNumFatt", "Fattura Proforma n. "},
        {"txtData", "Data emissione:  "},
        {"txtPagamento", "Pagamento: "},
        {"txtBanca", "Banca d'appoggio: "},
        {"txtIban", "IBAN: "},
        {"txtPrezzo01", "10"},
        {"txtImporto01", "99,00"},
        {"txtQuant01", ""},
        {"txtDitta", ""},
        {"txtTotFattura", ""},
    };
    for (const auto& [object, text] : expected) QCOMPARE(textOf(r, object), text);
  }

  // Every text is the control's, trimmed of blanks and control characters; the client's numbers
  // carry their prefixes when present; brackets print literally; the six further texts carry
  // their labels.
  void fillTakesEveryControl() {
    const QList<std::pair<QString, QString>> typed = {
        {"txtNumFatt", " 12/2024 "},       {"txtData", "05/03/2024"},        {"txtDitta", " Studio [Rossi] "},
        {"txtViaDitta", "Via Po 1"},       {"txtCapDitta", "00100"},         {"txtCittaDitta", "Roma"},
        {"txtProvDitta", "RM"},            {"txtIvaDitta", "01234567890"},   {"txtCodFiscDitta", "RSSMRA70A01H501U"},
        {"txtLibero01", "tel. 06 1234"},   {"txtLibero02", "pec@studio.it"}, {"txtCliente", "Bianchi s.r.l."},
        {"txtViaCliente", "Via Roma 2"},   {"txtCapCliente", "20100"},       {"txtCittaCliente", "Milano"},
        {"txtProvCliente", "MI"},          {"txtIvaCliente", "09876543210"}, {"txtCodFiscCliente", "BNCLCU80A01F205X"},
        {"txtRiferimenti", "ordine 7"},    {"txtPagamento", "bonifico"},     {"txtBanca", "Banca Uno"},
        {"txtIban", "IT60X0542811101000000123456"}, {"txtNote", "grazie"},  {"txtPercIva", "22"},
        {"txtQuant30", "2"},               {"txtCodice30", "C1"},            {"txtDesc30", "Consulenza"},
        {"txtPrezzo30", "100,00"},         {"txtPercSconto30", "10"},        {"txtImporto30", "180,00"},
        {"txtTotImponibile", "180,00"},    {"txtTotImposta", "39,60"},       {"txtTotIva", "219,60"},
        {"txtTotEsente", "0,00"},          {"txtTotFattura", "219,60"},      {"memVeicolo", "nessuna"},
        {"memMarca", "5%"},                {"memImmatricolazione", "no"},    {"memAlimentazione", "Anna"},
        {"memTarga", "\tpuntualit\u00e0\r\n"},
    };
    for (const auto& [control, text] : typed) editor->set(control, text);
    const report::Report r = filled();
    const QList<std::pair<QString, QString>> expected = {
        {"txtNumFatt", "Fattura Proforma n. 12/2024"},
        {"txtData", "Data emissione:  05/03/2024"},
        {"txtDitta", "Studio [Rossi]"},
        {"txtViaDitta", "Via Po 1"},
        {"txtCittaDitta", "00100 Roma RM"},
        {"txtIvaDitta", "P.IVA: 01234567890  C.F. RSSMRA70A01H501U"},
        {"txtLibero01", "tel. 06 1234"},
        {"txtLibero02", "pec@studio.it"},
        {"txtCliente", "Bianchi s.r.l."},
        {"txtViaCliente", "Via Roma 2"},
        {"txtCittaCliente", "20100 Milano MI"},
        {"txtCodFiscCliente", "C.F. BNCLCU80A01F205X"},
        {"txtIvaCliente", "P.IVA: 09876543210"},
        {"txtRiferimenti", "ordine 7"},
        {"txtPagamento", "Pagamento: bonifico"},
        {"txtBanca", "Banca d'appoggio: Banca Uno"},
        {"txtIban", "IBAN: IT60X0542811101000000123456"},
        {"txtNote", "Note: grazie"},
        {"txtQuant30", "2"},
        {"txtCodice30", "C1"},
        {"txtDesc30", "Consulenza"},
        {"txtPrezzo30", "100,00"},
        {"txtPercSconto30", "10"},
        {"txtImporto30", "180,00"},
        {"txtTotImponibile", "180,00"},
        {"txtPercIva", "22"},
        {"txtTotImposta", "39,60"},
        {"txtTotIva", "219,60"},
        {"txtTotEsente", "0,00"},
        {"txtTotFattura", "219,60"},
        {"txtVeicolo", "Spese accessorie:  nessuna"},
        {"txtMarca", "Sconti applicati:  5%"},
        {"txtColore", "Scadenza pagamento:  "},
        {"txtImmatricolazione", "Pagamenti insoluti:  no"},
        {"txtAlimentazione", "Operatore:  Anna"},
        {"txtTarga", "Raccomandazioni:  puntualit\u00e0"},
    };
    for (const auto& [object, text] : expected) QCOMPARE(textOf(r, object), text);
    // the placeholders of every row are gone
    for (int n = 1; n <= 29; ++n) QCOMPARE(textOf(r, ui::numbered(QStringLiteral("txtDesc"), n)), QString());
  }

  // The editor's card is read, never changed; a control the editor lacks fails the fill.
  void fillFailsOnAMissingControl() {
    editor->set(QStringLiteral("txtCliente"), QStringLiteral(" Verdi "));
    report::Report r = report::invoiceReport();
    QCOMPARE(FillInvoiceReport(r, QImage(), invoicedoc::kPrintDueLabel), report::Outcome::Done);
    QCOMPARE(ui::textOf(editor->findChild<QWidget*>(QStringLiteral("txtCliente"))), QStringLiteral(" Verdi "));
    delete editor->findChild<QWidget*>(QStringLiteral("memTarga"));
    QCOMPARE(FillInvoiceReport(r, QImage(), invoicedoc::kPrintDueLabel), report::Outcome::Failed);
    delete editor->findChild<QWidget*>(QStringLiteral("txtIvaCliente"));
    QCOMPARE(FillInvoiceReport(r, QImage(), invoicedoc::kPrintDueLabel), report::Outcome::Failed);
  }

  // On the rendered page the filled heads lie behind the separators: TOT. IMPOSTA starts on
  // linSepara11, which stays dark over the lavender; the orange head is orange.
  void separatorsStayVisibleOverTheHeads() {
    const QImage page = report::renderPage(filled(), 0, 300);
    auto dpm = [](double mm) { return qRound(mm * 300 / 25.4); };
    const int y = dpm(10 + 242.3);
    QVERIFY(qGray(page.pixel(dpm(10 + 57.2), y)) < 100);
    QVERIFY(qGray(page.pixel(dpm(10 + 35.0), y)) < 100);
    QCOMPARE(page.pixel(dpm(10 + 60), y), qRgb(0xE6, 0xE6, 0xFA));
    QCOMPARE(page.pixel(dpm(10 + 157), y), qRgb(0xFF, 0xA5, 0x00));
  }

  // The logo keeps its proportions from the box's top-left corner; the rest of the box is white.
  void logoFitsFromTheTopLeft_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSizeF>("mm");
    QTest::newRow("1200 x 800") << QSize(1200, 800) << QSizeF(57, 38);
    QTest::newRow("400 x 100") << QSize(400, 100) << QSizeF(77, 19.25);
  }
  void logoFitsFromTheTopLeft() {
    QFETCH(QSize, size);
    QFETCH(QSizeF, mm);
    const QImage page = report::renderPage(filled(invoicedoc::kPrintDueLabel, plainPicture(size, Qt::red)), 0, kDpi);
    const QPointF corner(3.0, 4.0);
    auto isRed = [&](double x, double y) { return at(page, corner.x() + x, corner.y() + y) == qRgb(255, 0, 0); };
    auto isWhite = [&](double x, double y) { return at(page, corner.x() + x, corner.y() + y) == qRgb(255, 255, 255); };
    QVERIFY(isRed(1, 1));
    QVERIFY(isRed(mm.width() - 1, mm.height() - 1));
    QVERIFY(isWhite(76, 37));  // the box's far corner
    if (mm.width() < 76) QVERIFY(isWhite(mm.width() + 1, 1));
    if (mm.height() < 37) QVERIFY(isWhite(1, mm.height() + 1));
  }

  // Logo.bmp when it loads; the built-in picture, drawn on opaque white, for a missing, empty or
  // non-picture file.
  void logoFallsBackToTheBuiltInPicture() {
    const QImage builtIn = invoicelogo::builtIn();
    QCOMPARE(builtIn.size(), QSize(297, 184));
    QVERIFY(!builtIn.hasAlphaChannel());
    QCOMPARE(builtIn.pixel(0, 0), qRgb(255, 255, 255));
    QCOMPARE(invoicelogo::load(), builtIn);
    folder->write(invoicelogo::kFileName, QByteArray());
    QCOMPARE(invoicelogo::load(), builtIn);
    folder->write(invoicelogo::kFileName, QByteArray("BM not a picture at all"));
    QCOMPARE(invoicelogo::load(), builtIn);
    QVERIFY(plainPicture(QSize(2, 2), Qt::white).save(folder->file(invoicelogo::kFileName), "BMP"));
    QCOMPARE(invoicelogo::load().size(), QSize(2, 2));
  }
};

QTEST_MAIN(TestInvoiceDocument)
#include "test_invoicedocument.moc"
