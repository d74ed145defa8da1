// The invoice editor's commands that open other windows or act on its blocks: the check routing,
// clearing the issuer, the hand-offs to the summaries and the numbering dialog, help and exit (the
// hints are test_fatturehints.cpp).
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

#include <memory>

#include "editorsession.h"
#include "invoices/invoicehelp.h"

using testing::child;

class TestFattCommands : public QObject {
  Q_OBJECT
  std::unique_ptr<EditorSession> s_;

  // The window `command` opens: its name and the text of its control `control`.
  QString opened(const char* command, const char* control) {
    QString seen;
    const bool ok = s_->onWindowOf(command, [&](QWidget* w) {
      QWidget* c = w->findChild<QWidget*>(QLatin1String(control));
      seen = w->objectName() + QLatin1Char('|') + (c ? ui::textOf(c) : QStringLiteral("<none>"));
      w->close();
    });
    return ok ? seen : QString();
  }

 private slots:
  void init() {
    s_ = std::make_unique<EditorSession>();
    QVERIFY(s_->open());
  }
  void cleanup() { s_.reset(); }

  // Every row runs for both the issuer (Ditta) and the client (Cliente). The tax-code button sends
  // a trimmed, all-digit text to frmPartitaIva and anything else to frmCodFisc, which keeps an
  // inner blank. The VAT button always opens frmPartitaIva with the trimmed text, letters and
  // empty included.
  void checkRouting_data() {
    QTest::addColumn<QString>("who");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("shown");
    for (const QString& who : {QStringLiteral("Ditta"), QStringLiteral("Cliente")}) {
      const QByteArray w = who.toLatin1();
      QTest::newRow(w + ": digits with blanks around") << who << "CodFisc" << "  12345678901  " << "frmPartitaIva|12345678901";
      QTest::newRow(w + ": digits with a blank inside") << who << "CodFisc" << "12345 678901" << "frmCodFisc|12345 678901";
      QTest::newRow(w + ": empty tax code") << who << "CodFisc" << "" << "frmCodFisc|";
      QTest::newRow(w + ": blanks only") << who << "CodFisc" << "   " << "frmCodFisc|";
      QTest::newRow(w + ": a tax code") << who << "CodFisc" << " RSSMRA80A01H501U " << "frmCodFisc|RSSMRA80A01H501U";
      QTest::newRow(w + ": letters in the VAT field") << who << "Iva" << "ABC" << "frmPartitaIva|ABC";
      QTest::newRow(w + ": empty VAT field") << who << "Iva" << "" << "frmPartitaIva|";
      QTest::newRow(w + ": VAT number with blanks") << who << "Iva" << " 12345678901 " << "frmPartitaIva|12345678901";
    }
  }
  void checkRouting() {
    QFETCH(QString, who);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, window);
    // Both names are built from the field and its owner, e.g. txtCodFiscDitta and btnCodFiscDitta.
    const QByteArray edit = ("txt" + field + who).toLatin1(), button = ("btn" + field + who).toLatin1();
    s_->edit(edit.constData())->setText(typed);
    QString seen;
    QVERIFY(s_->onWindowOf(button.constData(), [&](QWidget* w) {
      // The opened window holds one of two edits, so each is tried in turn.
      QLineEdit* e = w->findChild<QLineEdit*>(QStringLiteral("txtPartitaIva"));
      if (!e) e = w->findChild<QLineEdit*>(QStringLiteral("txtCodFisc"));
      seen = w->objectName() + QLatin1Char('|') + (e ? e->text() : QStringLiteral("<none>"));
      QCOMPARE(w->parentWidget(), static_cast<QWidget*>(s_->ed));
      w->close();
    }));
    QCOMPARE(seen, window);
    // The editor's own text keeps its blanks; only the text handed on is trimmed.
    QCOMPARE(s_->text(edit.constData()), typed);
    QVERIFY(s_->messages.seen.isEmpty());
  }

  // Clearing the issuer empties its eight edits and the province. Payment, bank, IBAN and VAT rate
  // are kept, and the focus moves to the firm's name.
  void clearedIssuerReachesNumerazioneIni() {
    const QStringList issuer{"txtDitta", "txtViaDitta", "txtCapDitta", "txtCittaDitta", "txtIvaDitta", "txtCodFiscDitta",
                             "txtLibero01", "txtLibero02"};
    for (const QString& n : issuer) s_->edit(qPrintable(n))->setText(QStringLiteral("x"));
    s_->ed->txtProvDitta->setEditText(QStringLiteral("MI"));
    s_->edit("txtPagamento")->setText(QStringLiteral("Bonifico"));
    s_->edit("txtBanca")->setText(QStringLiteral("Banca Uno"));
    s_->edit("txtIban")->setText(QStringLiteral("IT60X0542811101000000123456"));
    s_->edit("txtPercIva")->setText(QStringLiteral("22"));
    s_->click("btnCancDitta");
    QCOMPARE(s_->ed->focusWidget(), s_->edit("txtDitta"));
    // Leaving hides the editor and shows frmAvvio. The ini file is checked after this, and holds
    // the cleared issuer with CRLF line ends.
    s_->click("cmdEsci");
    QVERIFY(!s_->ed->isVisible());
    QVERIFY(testing::App::window(QStringLiteral("frmAvvio"))->isVisible());
    QCOMPARE(s_->folder.bytes(QStringLiteral("Numerazione.ini")),
             QByteArray("[Ditta Emittente]\r\nNome=\r\nIndirizzo=\r\nCAP=\r\nComune=\r\nProvincia=\r\nPartita IVA=\r\n"
                        "Codice Fiscale=\r\nCampo Libero 1=\r\nCampo Libero 2=\r\nPagamento=Bonifico\r\nBanca Appoggio=Banca Uno\r\n"
                        "Iban=IT60X0542811101000000123456\r\nAliquota Iva=22\r\n"));
  }

  void summariesGetTheYear() {
    // The blanks around the year are trimmed in what the monthly and quarterly summaries receive,
    // while the editor's label keeps them.
    s_->ed->lblAnno->setText(QStringLiteral(" 2025 "));
    QCOMPARE(opened("cmdRiepMensile", "lblAnno"), QStringLiteral("frmRiepMensile|2025"));
    QCOMPARE(opened("cmdRiepTrimestrale", "lblAnno"), QStringLiteral("frmRiepTrimestrale|2025"));
    QVERIFY(opened("cmdRiepAnnuale", "lblMemory").startsWith(QLatin1String("frmRiepAnnuale|")));
    QCOMPARE(s_->ed->lblAnno->text(), QStringLiteral(" 2025 "));
  }

  void outputWindowsOpenByName_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("window");
    QTest::newRow("preview") << "cmdAnteprima" << "frmAnteprimaFat";
    QTest::newRow("PDF") << "cmdPDF" << "frmCrea_PDF_Fat";
    QTest::newRow("export") << "cmdEsporta" << "frmExpFatture";
    QTest::newRow("unpaid") << "cmdSospese" << "frmSospeseFat";
    QTest::newRow("search") << "cmdTrova" << "frmTrovaFatture";
    QTest::newRow("annual") << "cmdRiepAnnuale" << "frmRiepAnnuale";
  }
  // Each command opens the named window owned by the editor, and the editor stays visible behind
  // it.
  void outputWindowsOpenByName() {
    QFETCH(QString, command);
    QFETCH(QString, window);
    QString name;
    QWidget* owner = nullptr;
    QVERIFY(s_->onWindowOf(qPrintable(command), [&](QWidget* w) {
      name = w->objectName();
      owner = w->parentWidget();
      w->close();
    }));
    QCOMPARE(name, window);
    QCOMPARE(owner, static_cast<QWidget*>(s_->ed));
    QVERIFY(s_->ed->isVisible());
  }

  void numberingDialogIsTagged() {
    QString caption;
    QVERIFY(s_->onWindowOf("cmdNumerazione", [&](QWidget* w) {
      caption = w->objectName() + QLatin1Char('|') + w->windowTitle() + QLatin1Char('|') +
                ui::textOf(child<QWidget>(w, "lblMemory"));
      child<QWidget>(w, "btnAnnulla")->setFocus();
      w->close();
    }));
    // The numbering dialog's tag label reads "fatture".
    QCOMPARE(caption, QStringLiteral("frmNumerazioneFat| Impostazione inizio numerazione fatture|fatture"));
  }

  void helpIsTheMenusPage() {
    QString title, text;
    QVERIFY(s_->onWindowOf("cmdGuida", [&](QWidget* w) {
      title = child<QLabel>(w, "lblTitolo")->text();
      text = child<QPlainTextEdit>(w, "txtGuida")->toPlainText();
      w->close();
    }));
    const HelpPage page = invoicehelp::editor();
    QCOMPARE(title, page.title);
    QCOMPARE(page.title, QStringLiteral("App Emissione Fatture Proforma"));
    // Nine blank-line separators make ten paragraphs, and the third one is checked word for word.
    QCOMPARE(page.text.count(QStringLiteral("\r\n\r\n")), 9);
    QCOMPARE(page.text.split(QStringLiteral("\r\n\r\n"))[2],
             QStringLiteral("Le informazioni riguardanti la propria ditta sono salvate in automatico alla chiusura della "
                            "schermata di lavoro."));

    // The invoice menu's help image must open exactly the text the editor's help showed.
    auto* menu = testing::App::window(QStringLiteral("frmMenuFatture"));
    menu->show();
    menu->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(menu));
    QString fromMenu;
    const auto answer = testing::onNextModal("frmGuida", [&](QWidget* w) {
      fromMenu = child<QPlainTextEdit>(w, "txtGuida")->toPlainText();
      w->close();
    });
    QTest::mouseClick(child<QWidget>(menu, "imgGuida"), Qt::LeftButton);
    QCOMPARE(fromMenu, text);
  }

  void focusButtonTrimsTheNumber() {
    s_->edit("txtNumFatt")->setText(QStringLiteral("  12/2025 "));
    // The focus button trims the invoice number in place.
    s_->ed->btnFocus->click();
    QCOMPARE(s_->text("txtNumFatt"), QStringLiteral("12/2025"));
  }
};

QTEST_MAIN(TestFattCommands)
#include "test_fattcommands.moc"
