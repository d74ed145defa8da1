// The invoice editor's own commands Stampa, Anteprima and PDF: each opens its output window over
// the editor, and the document shows what the editor's controls show, typed and not yet saved.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

#include "../reports/pdftext.h"
#include "common/ui.h"
#include "invoices/fatture.h"
#include "testsupport.h"

using namespace testing;

// Drives the real invoice editor window, taken from the application and reopened on a fresh
// session's 2024 archive for each test. It checks what its three output commands produce from
// controls that were typed into but never saved.
class TestEditorOutputs : public QObject {
  Q_OBJECT
  std::unique_ptr<Session> session;
  // Answers the print dialog by printing to printed(). It is created after the session and dropped
  // before it.
  std::unique_ptr<FakePrintDialog> printDialog;
  QTemporaryDir out;
  // Borrowed from the application; the test never deletes it.
  TfrmFatture* editor = nullptr;

  QString printed() const { return out.filePath(QStringLiteral("printed.pdf")); }

  // ui::setTextOf lets one setter fill line edits, combo edits and hidden labels such as memColore
  // alike.
  void set(const char* control, const QString& text) {
    QWidget* w = child<QWidget>(editor, control);
    QVERIFY(w);
    ui::setTextOf(w, text);
  }

 private slots:
  void initTestCase() { QVERIFY(out.isValid()); }
  void init() {
    session = std::make_unique<Session>();
    // Removes the last test's file, so the existence check at 633 only sees this run's output.
    QFile::remove(printed());
    printDialog = std::make_unique<FakePrintDialog>(printed());
    editor = dynamic_cast<TfrmFatture*>(App::window(QStringLiteral("frmFatture")));
    QVERIFY(editor);
    // Hides every window left visible, so only the editor is shown when a command runs.
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    editor->openYear(session->folder.file(QStringLiteral("2024.fat")), QStringLiteral("2024"));
    editor->show();
  }
  void cleanup() {
    printDialog.reset();
    session.reset();
  }

  // Each command opens its window owned by the editor; the window's action gives the document of
  // the card on screen with that output's due-date label.
  void commandsOpenTheirOutputs_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("dueDate");
    QTest::newRow("Stampa") << "cmdStampa" << "frmStampaFat" << "Scadenza pagamento: 30 gg";
    QTest::newRow("Anteprima") << "cmdAnteprima" << "frmAnteprimaFat" << "Scadenza pagamento: 30 gg";
    // The PDF spells the due-date label in a shorter form.
    QTest::newRow("PDF") << "cmdPDF" << "frmCrea_PDF_Fat" << "Scad. pagamento: 30 gg";
  }
  void commandsOpenTheirOutputs() {
    QFETCH(QString, command);
    QFETCH(QString, window);
    QFETCH(QString, dueDate);
    set("txtNumFatt", QStringLiteral("12/2024"));
    set("txtCliente", QStringLiteral("  Bianchi s.r.l. "));
    set("txtCodFiscCliente", QStringLiteral("BNCLCU80A01F205X"));
    set("txtQuant01", QStringLiteral("2"));
    set("txtDesc01", QStringLiteral("Consulenza"));
    set("txtImporto01", QStringLiteral("180,00"));
    set("memColore", QStringLiteral("30 gg"));
    session->messages.answer = false;  // the PDF's question: keep the window, open nothing

    QString opened;
    QWidget* owner = nullptr;
    const auto answer = onNextModal(qPrintable(window), [&](QWidget* w) {
      opened = w->objectName();
      owner = w->parentWidget();
      // The preview opens a second modal window. Its handler must be armed here, before btnStampa
      // is clicked, and lives until this lambda ends.
      std::optional<testing::ModalAnswer> preview;
      if (window == QLatin1String("frmAnteprimaFat"))
        preview.emplace("frmPreview", [](QWidget* p) {
          p->findChild<QAction*>(QStringLiteral("actPrint"))->trigger();
          p->findChild<QAction*>(QStringLiteral("actClose"))->trigger();
        }, std::source_location::current());
      child<QAbstractButton>(w, "btnStampa")->click();
      // Windows that stay open after Stampa, such as the PDF window after its question is answered
      // no, are closed with Annulla.
      if (w->isVisible()) child<QAbstractButton>(w, "btnAnnulla")->click();
    });
    child<QAbstractButton>(editor, qPrintable(command))->click();
    QCOMPARE(opened, window);
    QCOMPARE(owner, editor);

    const bool pdf = window == QLatin1String("frmCrea_PDF_Fat");
    // The PDF command writes Fattura.pdf in the session folder and never reaches the print dialog,
    // so printed() must not exist.
    const QString document = pdf ? session->folder.file(QStringLiteral("Fattura.pdf")) : printed();
    QVERIFY(QFile::exists(document));
    QCOMPARE(QFile::exists(printed()), !pdf);
    const QString text = pdftext::words(document);
    for (const QString& shown : {QStringLiteral("Fattura Proforma n. 12/2024"), QStringLiteral("Bianchi s.r.l."),
                                 QStringLiteral("C.F. BNCLCU80A01F205X"), QStringLiteral("Consulenza"),
                                 QStringLiteral("180,00"), dueDate})
      QVERIFY2(text.contains(shown), qPrintable(shown));
    // The customer's VAT number was never set, and must not appear as a zero.
    QVERIFY(!text.contains(QStringLiteral("P.IVA: 0")));
    // the card is read, not changed
    QCOMPARE(ui::textOf(child<QWidget>(editor, "txtCliente")), QStringLiteral("  Bianchi s.r.l. "));
    // The one message in the PDF case is the question answered at 610.
    QCOMPARE(session->messages.seen.size(), pdf ? 1 : 0);
  }
};

QTEST_MAIN(TestEditorOutputs)
#include "test_editoroutputs.moc"
