// The other-information dialog: what the editor puts in it, what "Applica e chiudi" writes back into
// the editor and from there into the invoice record, and what changes nothing.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

#include "core/layouts/invoice.h"
#include "editorsession.h"
#include "invoices/datifattura.h"

using testing::child;

namespace {
// The dialog's six edits, in the same order as the editor's six labels in kLabels. Index i of one
// array pairs with index i of the other.
const char* const kEdits[] = {"txtVeicolo", "txtMarca", "txtColore", "txtImmatricolazione", "txtAlimentazione", "txtTarga"};
const char* const kLabels[] = {"memVeicolo", "memMarca", "memColore", "memImmatricolazione", "memAlimentazione", "memTarga"};
}  // namespace

class TestDatiFattura : public QObject {
  Q_OBJECT
  std::unique_ptr<EditorSession> s_;

  // The editor's six texts in kLabels order.
  QStringList memories() {
    QStringList l;
    for (const char* m : kLabels) l << s_->text(m);
    return l;
  }
  // Opens "Altre informazioni" and hands the dialog to `act`, which must close it.
  void withDialog(const std::function<void(TfrmDatiFattura*)>& act) {
    QVERIFY(s_->onWindowOf("cmdDatiComputer", [&](QWidget* w) {
      auto* d = qobject_cast<TfrmDatiFattura*>(w);
      QVERIFY(d);
      d->activateWindow();
      // The test waits until the dialog is the active window, so that typed keys reach it.
      QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(d));
      act(d);
      // When act left the dialog open, it is closed here so the modal window ends and the click
      // returns.
      if (d->isVisible()) d->close();
    }));
  }
  // Select-all and Backspace empty the edit. The text is then typed key by key, so the edit's own
  // limits, such as its maximum length, apply to it.
  static void type(QWidget* d, const char* name, const QString& typed) {
    auto* e = child<QLineEdit>(d, name);
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClicks(e, typed);
  }

 private slots:
  void init() {
    s_ = std::make_unique<EditorSession>();
    QVERIFY(s_->open());
  }
  void cleanup() { s_.reset(); }

  void aNewInvoiceShowsSixEmptyEdits() {
    s_->click("cmdNuovo");
    QStringList shown, chain, tabs;
    QString title, tag, focus;
    QSize size;
    withDialog([&](TfrmDatiFattura* d) {
      title = d->windowTitle();
      size = d->size();
      tag = d->lblMemory->text();
      focus = d->focusWidget() ? d->focusWidget()->objectName() : QString();
      for (const char* e : kEdits) shown << child<QLineEdit>(d, e)->text();
      // Enter moves through the six edits and wraps from the last back to the first. Tab goes on
      // past the edits to the two buttons.
      chain = testing::enterChain(d->fields[0], 6);
      tabs = testing::tabChain(d->fields[0], 7);
      d->btnAnnulla->click();
    });
    QCOMPARE(title, QStringLiteral(" Altre informazioni"));
    QCOMPARE(size, QSize(654, 363));
    QCOMPARE(tag, QStringLiteral("fatture"));
    QCOMPARE(focus, QStringLiteral("txtVeicolo"));
    QCOMPARE(shown, QStringList(6, QString()));
    QCOMPARE(chain, (QStringList{"txtVeicolo", "txtMarca", "txtColore", "txtImmatricolazione", "txtAlimentazione", "txtTarga",
                                 "txtVeicolo"}));
    QCOMPARE(tabs, (QStringList{"txtVeicolo", "txtMarca", "txtColore", "txtImmatricolazione", "txtAlimentazione", "txtTarga",
                                "btnAnnulla", "btnApplica"}));
  }

  void applyTrimsAndTheRecordKeepsIt() {
    s_->click("cmdNuovo");
    withDialog([](TfrmDatiFattura* d) {
      // Blanks around a text are trimmed on apply, and a text of blanks only becomes empty.
      type(d, "txtColore", QStringLiteral("  Fattura 30 gg  "));
      type(d, "txtTarga", QStringLiteral("   "));
      type(d, "txtVeicolo", QStringLiteral("Trasporto"));
      d->btnApplica->click();
    });
    QCOMPARE(memories(), (QStringList{"Trasporto", "", "Fattura 30 gg", "", "", ""}));

    // Reopened before Save, it shows the new texts.
    QString colore;
    withDialog([&](TfrmDatiFattura* d) {
      colore = child<QLineEdit>(d, "txtColore")->text();
      d->btnAnnulla->click();
    });
    QCOMPARE(colore, QStringLiteral("Fattura 30 gg"));

    s_->edit("txtCliente")->setText(QStringLiteral("Rossi"));
    s_->click("cmdSalva");
    const QByteArray rec = s_->folder.bytes(QStringLiteral("2025.fat"));
    QCOMPARE(rec.size(), 6126);
    // Each stored text is preceded by a byte equal to its length: 13 for "Fattura 30 gg" and 9 for
    // "Trasporto".
    QCOMPARE(rec.mid(1322, 14), QByteArray("\x0D" "Fattura 30 gg"));
    QCOMPARE(rec.mid(820, 10), QByteArray("\x09" "Trasporto"));
    QCOMPARE(rec.at(2075), '\0');
  }

  void theEditorsTextsArePutInTrimmed() {
    // The editor's texts carry blanks around them. Both the dialog and the editor after Applica
    // must show them trimmed.
    for (const char* m : kLabels) ui::setTextOf(child<QWidget>(s_->ed, m), QStringLiteral("  ") + QLatin1String(m) + QStringLiteral(" "));
    QStringList shown;
    withDialog([&](TfrmDatiFattura* d) {
      for (const char* e : kEdits) shown << child<QLineEdit>(d, e)->text();
      d->btnApplica->click();
    });
    QStringList expected;
    for (const char* m : kLabels) expected << QLatin1String(m);
    QCOMPARE(shown, expected);
    QCOMPARE(memories(), expected);
  }

  // Annulla, a close or Escape change nothing. Applica writes back only when the tag reads
  // "fatture" once trimmed: "Fatture" and an empty tag do not write, but " fatture " does.
  void closingAndTags_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Annulla") << QStringLiteral("annulla");
    QTest::newRow("closed by the window manager") << QStringLiteral("close");
    QTest::newRow("Escape") << QStringLiteral("escape");
    QTest::newRow("tag Fatture") << QStringLiteral("Fatture");
    QTest::newRow("no tag") << QString();
    QTest::newRow("tag with blanks still writes") << QStringLiteral(" fatture ");
  }
  void closingAndTags() {
    QFETCH(QString, how);
    ui::setTextOf(child<QWidget>(s_->ed, "memMarca"), QStringLiteral("prima"));
    const QStringList before = memories();
    bool closed = false;
    withDialog([&](TfrmDatiFattura* d) {
      for (const char* e : kEdits) type(d, e, QStringLiteral("nuovo"));
      if (how == QLatin1String("annulla")) {
        d->btnAnnulla->click();
      } else if (how == QLatin1String("close")) {
        d->close();
      } else if (how == QLatin1String("escape")) {
        QTest::keyClick(d->fields[2], Qt::Key_Escape);
      } else {
        d->lblMemory->setText(how);
        d->btnApplica->click();
      }
      // Recorded inside the dialog, to prove that every way of leaving really closes it.
      closed = !d->isVisible();
    });
    QVERIFY(closed);
    QCOMPARE(memories(), how == QLatin1String(" fatture ") ? QStringList(6, QStringLiteral("nuovo")) : before);
  }

  // 251 characters are typed and only 250 are kept. The editor then receives exactly 250.
  void typingStopsAt250() {
    QStringList lengths;
    withDialog([&](TfrmDatiFattura* d) {
      for (const char* e : kEdits) {
        type(d, e, QString(251, QLatin1Char('a')));
        lengths << QString::number(child<QLineEdit>(d, e)->text().size());
      }
      d->btnApplica->click();
    });
    QCOMPARE(lengths, QStringList(6, QStringLiteral("250")));
    QCOMPARE(s_->text("memTarga").size(), 250);
  }

  void focusShowsItsRectangle() {
    QStringList visible;
    withDialog([&](TfrmDatiFattura* d) {
      d->fields[3]->setFocus();
      for (const char* e : kEdits) {
        // e + 3 skips the "txt" at the start of the edit's name, so the rectangle is named "eff"
        // plus the rest of the name.
        const QString rect = QStringLiteral("eff") + QLatin1String(e + 3);
        if (child<QWidget>(d, qPrintable(rect))->isVisible()) visible << rect;
      }
      d->btnAnnulla->click();
    });
    // Only the focused fourth field shows its rectangle.
    QCOMPARE(visible, QStringList{"effImmatricolazione"});
  }
};

QTEST_MAIN(TestDatiFattura)
#include "test_datifattura.moc"
