// The four check dialogs, opened from the client registry's check buttons: which dialog opens with
// what, what "Controlla" reports and whether the dialog stays, and how the edits take typing.
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

#include "common/checkdialog.h"
#include "testsupport.h"

using testing::child;
using testing::onNextModal;

// Registers the enums with Qt's meta-type system so that QTest::addColumn and QFETCH can carry
// them through the data tables as QVariant values.
Q_DECLARE_METATYPE(checks::Code)
Q_DECLARE_METATYPE(msg::Kind)

namespace {

// Maps each check code to the object name of the edit inside that code's dialog; any value outside
// the four cases gets an empty name.
const char* editOf(checks::Code c) {
  switch (c) {
    case checks::Code::TaxCode: return "txtCodFisc";
    case checks::Code::VatNumber: return "txtPartitaIva";
    case checks::Code::Iban: return "txtIban";
    case checks::Code::Card: return "txtNumero";
  }
  return "";
}

// Length and empty-field warnings shared by several rows of controlla_data, so those rows compare
// the same text.
const QString kTaxLength =
    QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.");
const QString kIbanLength =
    QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.");
const QString kCardEmpty = QStringLiteral(
    "Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo.");

}  // namespace

// Builds one Session for the whole run, so the "frmAnagrafica" window and the text left in its
// fields carry over from one row to the next.
class TestCheckDialogs : public QObject {
  Q_OBJECT
  std::unique_ptr<testing::Session> session_;
  // Points into session_ and is only valid until cleanupTestCase resets it.
  testing::ProgramFolder* folder_ = nullptr;
  testing::Messages* messages_ = nullptr;
  // Looked up once in initTestCase and used as the owner every dialog is expected to report.
  QWidget* card_ = nullptr;

  // Finds a QLineEdit on the card by its object name.
  QLineEdit* field(const char* name) { return child<QLineEdit>(card_, name); }

 private slots:
  void initTestCase() {
    session_ = std::make_unique<testing::Session>();
    folder_ = &session_->folder;
    messages_ = &session_->messages;
    // If the window is missing, the QVERIFY below fails initTestCase, and then none of the tests
    // run.
    card_ = testing::App::window(QStringLiteral("frmAnagrafica"));
    QVERIFY(card_);
  }
  void cleanupTestCase() {
    session_.reset();
  }
  // Runs before each test row, so every test can count the messages from zero.
  void init() { messages_->clear(); }

  // Each button opens its own dialog, owned by the registry and modal, with the trimmed field in
  // its edit; "Chiudi" closes it without a message, the dialog is gone and the card unchanged.
  void buttonOpensItsDialog_data() {
    // Each row gives the card button and field, the text put in the field, and the dialog,
    // caption, edit name and pre-filled text expected; captions keep their leading blank.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("prefill");
    const QString cf = QStringLiteral(" Controllo codice fiscale");
    const QString iva = QStringLiteral(" Controllo partita IVA");
    QTest::newRow("tax code with letters") << "btnCodFisc" << "txtCodFisc" << "RSSMRA85T10A562S" << "frmCodFisc" << cf
                                           << "txtCodFisc" << "RSSMRA85T10A562S";
    // Eleven characters that are all digits open the VAT dialog. The next row shows that blanks
    // are trimmed before this choice ("  01234560017 " opens frmPartitaIva), and the row after it
    // shows that one letter keeps the tax-code dialog.
    QTest::newRow("tax code of 11 digits") << "btnCodFisc" << "txtCodFisc" << "01234560017" << "frmPartitaIva" << iva
                                           << "txtPartitaIva" << "01234560017";
    QTest::newRow("tax code digits with blanks around")
        << "btnCodFisc" << "txtCodFisc" << "  01234560017 " << "frmPartitaIva" << iva << "txtPartitaIva" << "01234560017";
    QTest::newRow("tax code digits and a letter") << "btnCodFisc" << "txtCodFisc" << "0123456001A" << "frmCodFisc" << cf
                                                  << "txtCodFisc" << "0123456001A";
    QTest::newRow("tax code empty") << "btnCodFisc" << "txtCodFisc" << "" << "frmCodFisc" << cf << "txtCodFisc" << "";
    // Three blanks trim to an empty text, so the tax-code dialog opens with an empty edit.
    QTest::newRow("tax code blanks only") << "btnCodFisc" << "txtCodFisc" << "   " << "frmCodFisc" << cf << "txtCodFisc"
                                          << "";
    QTest::newRow("VAT number") << "btnPartitaIva" << "txtPartitaIva" << " 01234560017" << "frmPartitaIva" << iva
                                << "txtPartitaIva" << "01234560017";
    QTest::newRow("IBAN") << "btnIban" << "txtIban" << " IT60X0542811101000000123456 " << "frmIban"
                          << " Controllo IBAN" << "txtIban" << "IT60X0542811101000000123456";
    QTest::newRow("card") << "btnCarta" << "txtCarta" << "4111 1111 1111 1111 " << "frmCarta"
                          << " Controllo carta di credito" << "txtNumero" << "4111 1111 1111 1111";
  }
  void buttonOpensItsDialog() {
    QFETCH(QString, button);
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, dialog);
    QFETCH(QString, caption);
    QFETCH(QString, edit);
    QFETCH(QString, prefill);
    // Written as this->field because the local QString named field hides the member function.
    this->field(field.toLatin1().constData())->setText(value);

    QString opened, title, shown;
    QWidget* owner = nullptr;
    bool modal = false;
    // The handler runs while the next modal dialog named by `dialog` is open. It records the
    // dialog's state and then presses "Chiudi" so the modal loop ends. `answer` keeps the returned
    // object alive to the end of the test.
    const auto answer = onNextModal(qPrintable(dialog), [&](QWidget* d) {
      opened = d->objectName();
      title = d->windowTitle();
      owner = d->parentWidget();
      modal = d->isModal();
      // If the edit is not found, shown stays empty, so only rows with an empty prefill could
      // pass.
      if (auto* e = child<QLineEdit>(d, edit.toLatin1().constData())) shown = e->text();
      QTest::mouseClick(child<QPushButton>(d, "btnChiudi"), Qt::LeftButton);
    });
    // The click returns only after the modal dialog has ended, so every value the handler recorded
    // is set by the next line.
    child<QAbstractButton>(card_, button.toLatin1().constData())->click();

    QCOMPARE(opened, dialog);
    QCOMPARE(title, caption);
    QCOMPARE(owner, card_);
    QVERIFY(modal);
    QCOMPARE(shown, prefill);
    QVERIFY(messages_->seen.isEmpty());
    // No CheckDialog is left under the card, so "Chiudi" destroyed the dialog and did not merely
    // hide it.
    QVERIFY(card_->findChildren<CheckDialog*>().isEmpty());
    // The card's field keeps its untrimmed text; only the dialog's copy was trimmed.
    QCOMPARE(this->field(field.toLatin1().constData())->text(), value);
  }

  // "Controlla": one message of the right kind and text; a text of the wrong form keeps the dialog
  // open with the focus back in its untouched edit, every other outcome closes it.
  void controlla_data() {
    // Each row gives the text passed straight to the dialog, the expected kind and text of the
    // single message, and whether "Controlla" closes the dialog.
    QTest::addColumn<checks::Code>("code");
    QTest::addColumn<QString>("prefill");
    QTest::addColumn<msg::Kind>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("closes");
    using C = checks::Code;
    const auto I = msg::Kind::Information;
    const auto W = msg::Kind::Warning;
    QTest::newRow("tax code valid") << C::TaxCode << "RSSMRA85T10A562S" << I
                                    << QStringLiteral("Il codice fiscale digitato \u00e8 VALIDO.") << true;
    QTest::newRow("tax code wrong") << C::TaxCode << "RSSMRA85T10A562T" << W
                                    << QStringLiteral("Attenzione: il codice fiscale digitato \u00e8 ERRATO.") << true;
    QTest::newRow("tax code of 15") << C::TaxCode << "RSSMRA85T10A562" << W << kTaxLength << false;
    // A pre-filled text bypasses the 16-character typing limit, so the check sees 17 characters
    // and gives the length warning.
    QTest::newRow("tax code of 17, pre-filled whole") << C::TaxCode << "RSSMRA85T10A562SX" << W << kTaxLength << false;
    QTest::newRow("tax code empty") << C::TaxCode << "" << W << kTaxLength << false;
    QTest::newRow("VAT number valid")
        << C::VatNumber << "12345671205" << I
        << QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
                          "E' stato rilasciato dall'Ufficio IVA del Comune di Bologna 2.")
        << true;
    // For an office missing from the table, the message drops the paragraph that names the office.
    QTest::newRow("VAT number of an office not in the table")
        << C::VatNumber << "12345671106" << I << QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.") << true;
    // A text of the right length that holds a letter is reported as ERRATO and closes the dialog.
    // Ten digits instead give the length warning and keep it open.
    QTest::newRow("VAT number pre-filled with a letter")
        << C::VatNumber << "0123456001A" << W
        << QStringLiteral("Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
                          "Non \u00e8 quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha rilasciato.")
        << true;
    QTest::newRow("VAT number of 10")
        << C::VatNumber << "0123456001" << W
        << QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.") << false;
    QTest::newRow("IBAN valid") << C::Iban << "IT60X0542811101000000123456" << I
                                << QStringLiteral("L'IBAN digitato \u00e8 VALIDO.") << true;
    // With its blanks the IBAN is longer than 27 characters. The pre-fill is taken as it is, and
    // the dialog keeps it unchanged.
    QTest::newRow("IBAN with blanks, pre-filled past the typing limit")
        << C::Iban << "IT60 X054 2811 1010 0000 0123 456" << W << kIbanLength << false;
    QTest::newRow("IBAN wrong") << C::Iban << "IT60X054281110100000012345-" << W
                                << QStringLiteral("Attenzione: l'IBAN digitato \u00e8 ERRATO!") << true;
    QTest::newRow("card empty") << C::Card << "" << W << kCardEmpty << false;
    // The dashes pass the check, and the message repeats the number exactly as it was given.
    QTest::newRow("card pasted with dashes")
        << C::Card << "4111-1111-1111-1111" << I
        << QStringLiteral("Il numero di carta di credito 4111-1111-1111-1111 risulta valido.\r\n\r\n"
                          "La carta di credito \u00e8 del tipo Visa.")
        << true;
    QTest::newRow("card wrong")
        << C::Card << "4111111111111112" << W
        << QStringLiteral("Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
                          "Non \u00e8 quindi possibile fornire informazioni relative al tipo di carta di credito.")
        << true;
  }
  void controlla() {
    QFETCH(checks::Code, code);
    QFETCH(QString, prefill);
    QFETCH(msg::Kind, kind);
    QFETCH(QString, message);
    QFETCH(bool, closes);
    bool openAfter = false, editFocused = false;
    QString kept;
    // The handler presses "Controlla" and reads the dialog's state straight away. It closes the
    // dialog itself only if it is still open, so that OpenCheckDialog returns.
    const auto answer = onNextModal("the check dialog", [&](QWidget* d) {
      auto* e = child<QLineEdit>(d, editOf(code));
      QTest::mouseClick(child<QPushButton>(d, "btnControlla"), Qt::LeftButton);
      openAfter = d->isVisible();
      editFocused = d->focusWidget() == e;
      kept = e->text();
      if (openAfter) d->close();
    });
    // Calls the dialog directly with the card as owner, without going through the card's buttons
    // or fields.
    OpenCheckDialog(card_, code, prefill);

    // Every outcome, valid or not, gives exactly one message.
    QCOMPARE(messages_->seen.size(), 1);
    QCOMPARE(messages_->seen[0].kind, kind);
    QCOMPARE(messages_->seen[0].text, message);
    QCOMPARE(openAfter, !closes);
    // Focus and kept text matter only when the dialog stays open; a closed dialog has nothing to
    // check.
    if (!closes) {
      QVERIFY(editFocused);
      QCOMPARE(kept, prefill);
    }
  }

  // What typing leaves in each edit: code fields trimmed and upper-cased as typed, the digit fields
  // take digits only, and typing stops at the member's length.
  void typing_data() {
    QTest::addColumn<checks::Code>("code");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    using C = checks::Code;
    QTest::newRow("tax code in lower case") << C::TaxCode << "rssmra85t10a562s" << "RSSMRA85T10A562S";
    // Each key is filtered as it is typed, so a blank typed when it is the last character is
    // trimmed away at once. For example, " " leaves "", "rss" gives "RSS", and the next " " turns
    // "RSS " back into "RSS"; that is why the middle blank is lost too.
    QTest::newRow("tax code, blanks typed at the end vanish") << C::TaxCode << " rss mra " << "RSSMRA";
    QTest::newRow("tax code stops at 16") << C::TaxCode << "RSSMRA85T10A562SXYZ" << "RSSMRA85T10A562S";
    // Letters, the dash, the blank and the tab are dropped, and only the digits 1 to 5 remain.
    QTest::newRow("VAT number, digits only") << C::VatNumber << "12a-3 4\t5" << "12345";
    QTest::newRow("VAT number stops at 11") << C::VatNumber << "0123456001799" << "01234560017";
    QTest::newRow("IBAN in lower case") << C::Iban << "it60x0542811101000000123456" << "IT60X0542811101000000123456";
    QTest::newRow("IBAN stops at 27") << C::Iban << "IT60X0542811101000000123456789" << "IT60X0542811101000000123456";
    // From "4111 1111-x1111" only the twelve digits remain; a pasted card number keeps its
    // separators instead (see paste_data).
    QTest::newRow("card, digits only") << C::Card << "4111 1111-x1111" << "411111111111";
    QTest::newRow("card stops at 30") << C::Card << "1234567890123456789012345678901234" << "123456789012345678901234567890";
  }
  void typing() {
    QFETCH(checks::Code, code);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QString text;
    const auto answer = onNextModal("the check dialog", [&](QWidget* d) {
      auto* e = child<QLineEdit>(d, editOf(code));
      // keyClicks sends one key event per character, so the per-keystroke filtering and the length
      // limit apply to each character.
      QTest::keyClicks(e, keys);
      text = e->text();
      d->close();
    });
    OpenCheckDialog(card_, code, QString());
    QCOMPARE(text, shown);
    // Typing alone never raises a message.
    QVERIFY(messages_->seen.isEmpty());
  }

  // What a paste leaves: the card number keeps its blanks and dashes (the check reads its digits),
  // the VAT number takes digits only, code fields are upper-cased.
  void paste_data() {
    QTest::addColumn<checks::Code>("code");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    using C = checks::Code;
    QTest::newRow("card with separators") << C::Card << "4111-1111 1111-1111" << "4111-1111 1111-1111";
    // A paste that holds a non-digit is refused whole and leaves the edit empty; it is not
    // filtered down to its digits the way typing is.
    QTest::newRow("VAT number with a prefix") << C::VatNumber << "IT01234560017" << "";
    QTest::newRow("VAT number") << C::VatNumber << "01234560017" << "01234560017";
    QTest::newRow("tax code in lower case") << C::TaxCode << "rssmra85t10a562s" << "RSSMRA85T10A562S";
  }
  void paste() {
    QFETCH(checks::Code, code);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    QString text;
    const auto answer = onNextModal("the check dialog", [&](QWidget* d) {
      auto* e = child<QLineEdit>(d, editOf(code));
      e->insert(pasted);  // what the context menu's paste does
      text = e->text();
      d->close();
    });
    OpenCheckDialog(card_, code, QString());
    QCOMPARE(text, shown);
  }

  // The edit has the focus when the dialog shows; Enter there only moves the focus to "Controlla",
  // and Enter on "Controlla" presses it.
  void enterGoesToControlla_data() {
    QTest::addColumn<checks::Code>("code");
    QTest::addColumn<QString>("prefill");
    QTest::newRow("tax code") << checks::Code::TaxCode << "RSSMRA85T10A562S";
    QTest::newRow("VAT number") << checks::Code::VatNumber << "01234560017";
    QTest::newRow("IBAN") << checks::Code::Iban << "IT60X0542811101000000123456";
    QTest::newRow("card") << checks::Code::Card << "4111111111111111";
  }
  void enterGoesToControlla() {
    QFETCH(checks::Code, code);
    QFETCH(QString, prefill);
    bool editFirst = false, onControlla = false, silentAfterFirstEnter = false, closed = false;
    const auto answer = onNextModal("the check dialog", [&](QWidget* d) {
      // Activates the dialog so that focus changes and key presses act as they would in a window
      // on screen.
      d->activateWindow();
      auto* e = child<QLineEdit>(d, editOf(code));
      auto* controlla = child<QPushButton>(d, "btnControlla");
      editFirst = d->focusWidget() == e;
      // The first Return only moves the focus. The next line checks that the focus is now on
      // "Controlla", and the line after that checks that no message came and the dialog is still
      // open.
      QTest::keyClick(e, Qt::Key_Return);
      onControlla = d->focusWidget() == controlla;
      silentAfterFirstEnter = messages_->seen.isEmpty() && d->isVisible();
      // Every prefill in this table is valid, so pressing "Controlla" gives one Information
      // message and closes the dialog.
      QTest::keyClick(controlla, Qt::Key_Return);
      closed = !d->isVisible();
      // Closes the dialog only if the check left it open, so OpenCheckDialog can return and the
      // QVERIFYs below can report the failure.
      if (!closed) d->close();
    });
    OpenCheckDialog(card_, code, prefill);
    QVERIFY(editFirst);
    QVERIFY(onControlla);
    QVERIFY(silentAfterFirstEnter);
    QVERIFY(closed);
    QCOMPARE(messages_->seen.size(), 1);
    QCOMPARE(messages_->seen[0].kind, msg::Kind::Information);
  }
};

QTEST_MAIN(TestCheckDialogs)
#include "test_checkdialogs.moc"
