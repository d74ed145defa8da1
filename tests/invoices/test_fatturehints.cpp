// The invoice editor's hints: what the information panel says while the mouse is over each command
// and check box.
#include <QScrollArea>
#include <QtTest>

#include <memory>

#include "editorsession.h"

using testing::child;

class TestFattureHints : public QObject {
  Q_OBJECT
  std::unique_ptr<EditorSession> s_;

 private slots:
  // Hovering changes nothing on the card, so one editor serves the whole table.
  void initTestCase() {
    s_ = std::make_unique<EditorSession>();
    QVERIFY(s_->open());
  }
  void cleanupTestCase() { s_.reset(); }

  void hints_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("hint");
    const QList<std::pair<const char*, const char*>> hints{
        {"btnCancDitta", "Cancella i dati della Ditta emittente."},
        {"btnLogo", "Carica il logo della Ditta emittente."},
        {"btnIvaDitta", "Controlla il numero di partita IVA."},
        {"btnIvaCliente", "Controlla il numero di partita IVA."},
        {"btnCodFiscDitta", "Controlla il codice fiscale."},
        {"btnCodFiscCliente", "Controlla il codice fiscale."},
        {"cmdDatiComputer", "Apri la finestra per l'inserimento di ulteriori informazioni."},
        {"cmdAnteprima", "Visualizza l'anteprima di stampa della fattura proforma corrente."},
        {"cmdPDF", "Esporta la fattura proforma corrente in formato PDF."},
        {"cmdNumerazione", "Imposta il numero iniziale per la numerazione delle fatture proforma."},
        {"cmdEsporta", "Esporta le fatture proforma in archivio in un file di Microsoft Excel."},
        {"cmdRiepMensile", "Visualizza il riepilogo mensile delle fatture proforma emesse."},
        {"cmdRiepTrimestrale", "Visualizza il riepilogo trimestrale delle fatture proforma emesse."},
        {"cmdRiepAnnuale", "Visualizza il riepilogo annuale delle fatture proforma emesse."},
        {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
        {"cmdEsci", "Esci da questa schermata di lavoro."},
        {"chkSaldata", "Contrassegna come fattura saldata."},
    };
    for (const auto& [control, hint] : hints) QTest::newRow(control) << QString::fromLatin1(control) << QString::fromUtf8(hint);
    for (int n = 1; n <= 30; ++n)
      QTest::newRow(qPrintable(ui::numbered(QStringLiteral("chkEs"), n)))
          << ui::numbered(QStringLiteral("chkEs"), n) << QStringLiteral("Contrassegna come articolo esente da IVA.");
  }
  void hints() {
    QFETCH(QString, control);
    QFETCH(QString, hint);
    // The page a fresh editor shows, or the one that holds the item's check box.
    s_->ed->showPage(control.startsWith(QLatin1String("chkEs")) ? (control.mid(5).toInt() - 1) / 5 + 1 : 1);
    QWidget* w = child<QWidget>(s_->ed, qPrintable(control));
    QVERIFY(w && w->isVisible());
    // The card is larger than the offscreen screen: scrolled to, as a user would.
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
      if (auto* area = qobject_cast<QScrollArea*>(p)) area->ensureWidgetVisible(w);
    QTest::mouseMove(s_->ed, QPoint(1, 1));
    s_->ed->panInfo->clear();
    QTest::mouseMove(w);
    QCOMPARE(s_->ed->panInfo->text(), hint);
  }
};

QTEST_MAIN(TestFattureHints)
#include "test_fatturehints.moc"
