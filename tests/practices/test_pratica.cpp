// The practices editor with its documents list and its folder dialog: what reaches Pratiche.pro,
// the messages, and what the user sees on the card.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "common/forms.h"
#include "common/handback.h"
#include "core/clock.h"
#include "core/layouts/practice.h"
#include "common/archiveeditor.h"
#include "core/record.h"
#include "../common/listfixture.h"
#include "common/searchform.h"
#include "practices/cartella.h"
#include "practicefixture.h"

using namespace testing;

namespace {
const QString kInserted = QStringLiteral("La scheda corrente \u00e8 stata inserita in archivio.");
const QString kNoSubject =
    QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare l'oggetto della pratica.");
const QString kNoProtocol = QStringLiteral(
    "Attenzione: per salvare la scheda \u00e8 necessario indicare il numero di protocollo della pratica.");
const QString kNoOpening =
    QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare la data di apertura della pratica.");
const QString kNoClient =
    QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare il nome del cliente.");
// The warning given when the folder button is pressed on a card not yet in the archive.
const QString kFolderOfNewCard = QStringLiteral(
    "Attenzione: l'abbinamento di una cartella ad una pratica pu\u00f2 avvenire soltanto dopo che la scheda \u00e8 "
    "stata inserita in archivio.");

// The stored bytes of a counted field: its length byte and text.
QByteArray counted(const QByteArray& text) { return char(text.size()) + text; }
}  // namespace

// Each test starts with the practices editor shown on an empty program folder; records are written
// straight to Pratiche.pro when a test needs stored practices.
class TestPratica : public practicetest::EditorTest {
  Q_OBJECT

  QString focused() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }
  // Typed key by key so the edits' input rules apply; the protocol can be varied per call.
  void fillRequired(const QString& protocol = QStringLiteral("123/A")) {
    QTest::keyClicks(e("txtOggetto"), QStringLiteral("Successione Bianchi"));
    QTest::keyClicks(e("txtProtocollo"), protocol);
    QTest::keyClicks(e("txtApertura"), QStringLiteral("03/02/2025"));
    QTest::keyClicks(e("txtCliente"), QStringLiteral("Bianchi Anna"));
  }
  QByteArray stored() { return folder->bytes(practice::kFileName); }
  // record is 1-based. The slice starts at (record − 1) × record size + field offset and takes the
  // field width + 1 so the length byte is included; with 5075-byte records, record 2's protocol
  // starts at 5075 + 302 = 5377.
  QByteArray storedField(int record, const char* name) {
    const RecordLayout& l = practice::layout();
    const int i = l.indexOf(QString::fromLatin1(name));
    return stored().mid((record - 1) * l.size() + l.offset(i), l.field(i).width + 1);
  }
  // A practice record with a subject and the given flag text and documents.
  static QByteArray record(const QString& subject, const QString& urgent, const QStringList& docs = {}) {
    // Only subject and urgent flag: protocol, opening date and client stay empty, so saving such a
    // record again needs them filled.
    practicetest::Fields fields{{QStringLiteral("Oggetto"), subject}, {QStringLiteral("Urgente"), urgent}};
    // Document i goes to the zero-padded field name: i = 0 gives "Doc01".
    for (int i = 0; i < docs.size(); ++i) fields.append({QStringLiteral("Doc%1").arg(i + 1, 2, 10, QLatin1Char('0')), docs[i]});
    return practicetest::record(fields);
  }

 private slots:
  void init() { start(); }
  // Some tests fix the clock; resetting it with a null date keeps it from reaching later tests.
  void cleanup() {
    appclock::fixForTesting(QDateTime());
    stop();
  }

  void windowClassTitleAndLists() {
    QCOMPARE(QLatin1String(ed->metaObject()->className()), QLatin1String("TfrmPratica"));
    QCOMPARE(ed->windowTitle(), QStringLiteral(" Corvalis - Gestione Pratiche"));
    // The editor must accept a client block from the client picker.
    QVERIFY(dynamic_cast<ClientBlockTarget*>(ed));
    QVERIFY(!ed->findChild<QWidget*>(QStringLiteral("cmdDuplica")));
    QStringList states;
    for (int i = 0; i < combo("txtStato")->count(); ++i) states << combo("txtStato")->itemText(i);
    QCOMPARE(states, (QStringList{"Aperta", "In lavorazione", "Sospesa", "Non saldata", "Chiusa e saldata"}));
    // 112 provinces, from AG first to VV last.
    QCOMPARE(combo("txtProvRes")->count(), 112);
    QCOMPARE(combo("txtProvRes")->itemText(0), QStringLiteral("AG"));
    QCOMPARE(combo("txtProvRes")->itemText(111), QStringLiteral("VV"));
    for (int n = 1; n <= 32; ++n) {
      auto* l = ed->findChild<QLabel*>(QStringLiteral("lblDoc%1").arg(n, 2, 10, QLatin1Char('0')));
      // All 32 document labels exist but are hidden; documents are shown only through the
      // documents list.
      QVERIFY(l && l->isHidden());
    }
    QCOMPARE(label("panInfo"), QStringLiteral("Pronto per stampare una nuova scheda..."));
  }

  // The four required fields only: a 5075-byte record with those fields, every other one empty and
  // the urgent flag "No".
  void saveNewCardWithRequiredFieldsOnly() {
    QVERIFY(!folder->exists(practice::kFileName));
    fillRequired();
    click("cmdSalva");
    QCOMPARE(messages->seen.size(), 1);
    QCOMPARE(messages->seen[0].kind, msg::Kind::Information);
    QCOMPARE(messages->seen[0].text, kInserted);
    QCOMPARE(pos(), QStringLiteral("1"));
    const QByteArray bytes = stored();
    // One record is always 5075 bytes, whatever the fields hold.
    QCOMPARE(bytes.size(), 5075);
    // Each field stores a length byte before its text: "Successione Bianchi" is 19 characters, so
    // 20 bytes from offset 0.
    QCOMPARE(bytes.mid(0, 20), counted("Successione Bianchi"));
    QCOMPARE(bytes.mid(302, 6), counted("123/A"));
    QCOMPARE(bytes.mid(333, 11), counted("03/02/2025"));
    QCOMPARE(bytes.mid(939, 13), counted("Bianchi Anna"));
    // The flag of an unchecked box is stored as "No" with length 2, at offset 1934.
    QCOMPARE(bytes.mid(1934, 3), QByteArray("\x02No"));
    const Record rec(practice::layout(), bytes);
    for (int i = 0; i < practice::layout().fieldCount(); ++i) {
      const QString f = QLatin1String(practice::layout().field(i).name);
      // Every field but these five must have been stored empty.
      if (QStringList{"Oggetto", "Protocollo", "Apertura", "Cliente", "Urgente"}.contains(f)) continue;
      QVERIFY2(rec.text(i).isEmpty(), qPrintable(f));
    }
  }

  void requiredFieldsInOrder_data() {
    QTest::addColumn<QStringList>("filled");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("focus");
    // The expected warning is the first missing field in the order subject, protocol, opening
    // date, client; each row fills fields out of that order to prove it.
    QTest::addRow("all empty") << QStringList() << kNoSubject << QStringLiteral("txtOggetto");
    QTest::addRow("blank subject") << QStringList{"txtProtocollo", "txtApertura", "txtCliente"} << kNoSubject
                                   << QStringLiteral("txtOggetto");
    QTest::addRow("no protocol") << QStringList{"txtOggetto"} << kNoProtocol << QStringLiteral("txtProtocollo");
    // The client is filled while the opening date is not, so the check on the opening date still
    // comes before the one on the client.
    QTest::addRow("no opening date") << QStringList{"txtOggetto", "txtProtocollo", "txtCliente"} << kNoOpening
                                     << QStringLiteral("txtApertura");
    QTest::addRow("no client") << QStringList{"txtOggetto", "txtProtocollo", "txtApertura"} << kNoClient
                               << QStringLiteral("txtCliente");
  }
  void requiredFieldsInOrder() {
    QFETCH(QStringList, filled);
    QFETCH(QString, warning);
    QFETCH(QString, focus);
    e("txtOggetto")->setText(QStringLiteral("   "));  // blanks only count as empty
    // "x" makes a field count as filled.
    for (const QString& f : filled) ed->findChild<QLineEdit*>(f)->setText(QStringLiteral("x"));
    click("cmdSalva");
    QCOMPARE(messages->seen.size(), 1);
    QCOMPARE(messages->seen[0].kind, msg::Kind::Warning);
    QCOMPARE(messages->seen[0].text, warning);
    QCOMPARE(focused(), focus);
    // A refused save writes nothing and gives no position.
    QVERIFY(!folder->exists(practice::kFileName));
    QCOMPARE(pos(), QString());
  }

  // The protocol need not be unique; the urgent box, a hand-typed state and a province outside the
  // list are stored as they stand.
  void savesWhatTheCardHolds() {
    fillRequired();
    click("cmdSalva");
    // A second card with the same protocol "123/A" is accepted.
    click("cmdNuovo");
    fillRequired();
    child<QCheckBox>(ed, "chkUrgente")->setChecked(true);
    combo("txtStato")->setFocus();
    QTest::keyClicks(combo("txtStato"), QStringLiteral("In attesa del notaio"));
    combo("txtProvRes")->setFocus();
    QTest::keyClicks(combo("txtProvRes"), QStringLiteral("x q"));
    // The province combo upper-cases and drops the blank: "x q" becomes "XQ", a code not in the
    // list.
    QCOMPARE(combo("txtProvRes")->currentText(), QStringLiteral("XQ"));
    e("txtPartitaIva")->setFocus();
    QTest::keyClicks(e("txtPartitaIva"), QStringLiteral("12a-3\t4"));
    // Only digits stay in the VAT number: "12a-3\t4" gives "1234".
    QCOMPARE(e("txtPartitaIva")->text(), QStringLiteral("1234"));
    e("txtCodFisc")->setFocus();
    QTest::keyClicks(e("txtCodFisc"), QStringLiteral("bnc "));
    // Upper-cased with the blank dropped: "bnc " gives "BNC".
    QCOMPARE(e("txtCodFisc")->text(), QStringLiteral("BNC"));
    click("cmdSalva");
    QCOMPARE(messages->lastText(), kInserted);
    QCOMPARE(pos(), QStringLiteral("2"));
    QCOMPARE(stored().size(), 2 * 5075);
    QCOMPARE(storedField(1, "Protocollo"), storedField(2, "Protocollo"));
    // A checked box stores "Sì" as two one-byte characters, the second being 0xEC.
    QCOMPARE(storedField(2, "Urgente"), QByteArray("\x02S\xec"));
    // left(21): the length byte plus the 20 characters of the state.
    QCOMPARE(storedField(2, "Stato").left(21), counted("In attesa del notaio"));
    QCOMPARE(storedField(2, "ProvRes"), counted("XQ"));
    QCOMPARE(storedField(2, "PartitaIva").left(5), counted("1234"));

    click("cmdNuovo");
    // New and then Last reloads record 2 from disk, so the values below come from the file.
    click("cmdUltimo");
    QCOMPARE(combo("txtStato")->currentText(), QStringLiteral("In attesa del notaio"));
    QCOMPARE(combo("txtProvRes")->currentText(), QStringLiteral("XQ"));
    QVERIFY(child<QCheckBox>(ed, "chkUrgente")->isChecked());
  }

  // A flag other than "Sì" or "No" leaves the box as it was.
  void loadingAppliesTheFlagRule() {
    folder->write(practice::kFileName, record(QStringLiteral("Uno"), QStringLiteral("S\u00ec")) +
                                           record(QStringLiteral("Due"), QStringLiteral("SI")) +
                                           record(QStringLiteral("Tre"), QStringLiteral("No")));
    auto* chk = child<QCheckBox>(ed, "chkUrgente");
    click("cmdPrimo");
    QVERIFY(chk->isChecked());
    click("cmdAvanti");
    QCOMPARE(e("txtOggetto")->text(), QStringLiteral("Due"));
    // "SI" is neither "Sì" nor "No", so the box keeps the checked state left by record 1.
    QVERIFY(chk->isChecked());
    click("cmdAvanti");
    QVERIFY(!chk->isChecked());
    click("cmdIndietro");
    // Back on record 2, the box keeps the unchecked state left by record 3.
    QVERIFY(!chk->isChecked());
  }

  // Showing the window leaves the opening date empty; New writes today's; the today buttons
  // overwrite either date at once.
  void openingDateAndTodayButtons() {
    appclock::fixForTesting(QDateTime(QDate(2025, 3, 7), QTime(9, 30)));
    e("txtOggetto")->setText(QStringLiteral("vecchia"));
    // Hiding and showing the window again empties the card, and the opening date stays empty until
    // New.
    ed->hide();
    open();
    QCOMPARE(e("txtOggetto")->text(), QString());
    QCOMPARE(e("txtApertura")->text(), QString());
    QCOMPARE(ed->focusWidget(), e("txtOggetto"));
    e("txtCliente")->setFocus();
    // New fills today's date and moves the focus to the subject even though the client edit had
    // it.
    click("cmdNuovo");
    QCOMPARE(e("txtApertura")->text(), QStringLiteral("07/03/2025"));
    QCOMPARE(ed->focusWidget(), e("txtOggetto"));
    e("txtApertura")->setText(QStringLiteral("01/01/2020"));
    // "xx" is not a date, yet the today button overwrites it without a warning.
    e("txtChiusura")->setText(QStringLiteral("xx"));
    for (const char* imp : {"impApertura", "impChiusura"}) {
      auto* p = child<QWidget>(ed, imp);
      // Clicked at the centre of the picture, where its click area is sure to be.
      QTest::mouseClick(p, Qt::LeftButton, {}, p->rect().center());
    }
    QCOMPARE(e("txtApertura")->text(), QStringLiteral("07/03/2025"));
    QCOMPARE(e("txtChiusura")->text(), QStringLiteral("07/03/2025"));
    QVERIFY(messages->seen.isEmpty());
  }

  // New empties every field, hidden labels and combo selections included.
  void newClearsTheWholeCard() {
    folder->write(practice::kFileName, record(QStringLiteral("Uno"), QStringLiteral("S\u00ec"), {"Atto"}));
    click("cmdPrimo");
    combo("txtStato")->setCurrentIndex(2);
    child<QLabel>(ed, "lblFile02")->setText(QStringLiteral("a.pdf"));
    click("cmdNuovo");
    QCOMPARE(e("txtOggetto")->text(), QString());
    QCOMPARE(label("lblDoc01"), QString());
    QCOMPARE(label("lblFile02"), QString());
    // Index -1 and empty text: no state selected or typed.
    QCOMPARE(combo("txtStato")->currentIndex(), -1);
    QCOMPARE(combo("txtStato")->currentText(), QString());
    QVERIFY(!child<QCheckBox>(ed, "chkUrgente")->isChecked());
    QCOMPARE(pos(), QString());
  }

  // Enter runs along the closed chain; the focused edit shows its highlight rectangle, the one it
  // left hides it; a combo taking the focus keeps its text but no selected item.
  // The Enter chain and the tab order that the card table gives follow the record's fields.
  void cardFollowsTheRecord() {
    const auto* editor = dynamic_cast<const ArchiveEditorForm*>(ed);
    QVERIFY(editor);
    // The field controls in record order; the tab order must follow them exactly.
    QStringList fields = testing::fieldControls(*editor);
    QCOMPARE(testing::namesOf(editor->card().tabs), fields);
    // The urgent box has a place in the tab order but is skipped by Enter.
    fields.removeOne(QStringLiteral("chkUrgente"));
    QCOMPARE(testing::namesOf(editor->card().chain), fields);
    // 20 controls, the same as the chain in enterChainAndHighlight.
    QCOMPARE(fields.size(), 20);
  }

  void enterChainAndHighlight() {
    const QStringList chain = {"txtOggetto",   "txtTipologia", "txtProtocollo",   "txtApertura",  "txtChiusura",
                               "txtStato",     "txtDocumenti", "txtUffici",       "txtConsulente", "txtCliente",
                               "txtRecapito",  "txtIndirizzoRes", "txtComuneRes", "txtProvRes",   "txtCapRes",
                               "txtCodFisc",   "txtPartitaIva", "txtSaldati",     "txtSospesi",   "txtNote"};
    // A selected state, to show that the combo drops the selection but keeps the text on taking
    // the focus.
    combo("txtStato")->setCurrentIndex(1);
    ed->findChild<QWidget*>(chain[0])->setFocus();
    // Runs one step past the end: the 20th Enter must wrap back to txtOggetto, whose highlight is
    // then checked again.
    for (int i = 0; i <= chain.size(); ++i) {
      const QString name = chain[i % chain.size()];
      QCOMPARE(focused(), name);
      if (name == QLatin1String("txtStato")) {
        QCOMPARE(combo("txtStato")->currentIndex(), -1);
        // Index 1 is "In lavorazione", and that text stays visible.
        QCOMPARE(combo("txtStato")->currentText(), QStringLiteral("In lavorazione"));
      }
      // Each frame's name is "eff" plus the control name without "txt": txtOggetto gives
      // effOggetto.
      QVERIFY2(child<QFrame>(ed, qPrintable(QStringLiteral("eff") + name.mid(3)))->isVisible(), qPrintable(name));
      if (i > 0) {
        const QString before = chain[i - 1];
        // On the wrap step (i = 20), before is txtNote, whose highlight must hide.
        QVERIFY(!child<QFrame>(ed, qPrintable(QStringLiteral("eff") + before.mid(3)))->isVisible());
      }
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
  }

  void hoverHints() {
    auto* info = child<QLabel>(ed, "panInfo");
    QTest::mouseMove(child<QWidget>(ed, "cmdCartella"));
    QCOMPARE(info->text(), QStringLiteral("Gestisci la cartella abbinata alla scheda corrente."));
    // The offscreen screen is smaller than the card: points in its upper part.
    QTest::mouseMove(child<QWidget>(ed, "btnElenco"), QPoint(10, 10));
    QCOMPARE(info->text(), QStringLiteral("Visualizza l'elenco dettagliato dei documenti associati alla pratica."));
    // A section shape gives no hint and clears the previous one.
    QTest::mouseMove(child<QWidget>(ed, "shpSezione01"), QPoint(400, 2));
    QCOMPARE(info->text(), QString());
  }

  // The client picker writes the client block; the position and the other fields stay.
  void clientBlockFromThePicker() {
    folder->write(practice::kFileName, record(QStringLiteral("Uno"), QStringLiteral("No")));
    click("cmdPrimo");
    // Fills only the named controls; the province is written into the combo's text.
    dynamic_cast<ClientBlockTarget*>(ed)->setClientBlock(
        {{QStringLiteral("txtCliente"), QStringLiteral("Verdi Luca")}, {QStringLiteral("txtProvRes"), QStringLiteral("RM")},
         {QStringLiteral("txtCapRes"), QStringLiteral("00184")}});
    QCOMPARE(e("txtCliente")->text(), QStringLiteral("Verdi Luca"));
    QCOMPARE(combo("txtProvRes")->currentText(), QStringLiteral("RM"));
    QCOMPARE(e("txtOggetto")->text(), QStringLiteral("Uno"));
    // The loaded record stays current, so a later Save overwrites record 1.
    QCOMPARE(pos(), QStringLiteral("1"));
  }

  // The tax-code button opens the VAT-number check for an all-digit code and the tax-code check
  // otherwise; each gets the trimmed field.
  void checkButtons_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("edit");
    // Eleven digits with blanks around count as a VAT number; the dialog receives them trimmed.
    QTest::addRow("eleven digits") << "btnCodFisc" << "txtCodFisc" << " 01234567890 " << "frmPartitaIva" << "01234567890";
    // An empty field goes to the tax-code check.
    QTest::addRow("empty") << "btnCodFisc" << "txtCodFisc" << "" << "frmCodFisc" << "";
    QTest::addRow("tax code") << "btnCodFisc" << "txtCodFisc" << "RSSMRA80A01H501U" << "frmCodFisc" << "RSSMRA80A01H501U";
    QTest::addRow("VAT number") << "btnPartitaIva" << "txtPartitaIva" << "  0123 " << "frmPartitaIva" << "0123";
  }
  void checkButtons() {
    QFETCH(QString, button);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, dialog);
    QFETCH(QString, edit);
    ed->findChild<QLineEdit*>(field)->setText(text);
    QString name, shown;
    const auto answer = onNextModal(qPrintable(dialog), [&](QWidget* m) {
      name = m->objectName();
      // Each check dialog shows the value in the edit with the field's own name.
      if (auto* e = m->findChild<QLineEdit*>(dialog == QLatin1String("frmCodFisc") ? "txtCodFisc" : "txtPartitaIva"))
        shown = e->text();
      m->close();
    });
    click(qPrintable(button));
    QCOMPARE(name, dialog);
    QCOMPARE(shown, edit);
    // Closing the dialog leaves the card's field as it was, blanks included.
    QCOMPARE(ed->findChild<QLineEdit*>(field)->text(), text);
  }

  // The attach-files dialog gets the tag and the six hidden labels, and writes them back.
  void attachments() {
    child<QLabel>(ed, "lblFile01")->setText(QStringLiteral("atto.pdf"));
    child<QLabel>(ed, "lblDesc01")->setText(QStringLiteral("Atto notarile"));
    QString tag, file;
    const auto answer = onNextModal("frmAllegaCartella", [&](QWidget* m) {
      tag = child<QLabel>(m, "lblMemory")->text();
      file = child<QLineEdit>(m, "txtFile01")->text();
      child<QLineEdit>(m, "txtDesc02")->setText(QStringLiteral("  Visura "));
      // Applying trims the description: "  Visura " comes back as "Visura".
      child<QPushButton>(m, "btnApplica")->click();
    });
    click("cmdAllega");
    QCOMPARE(tag, QStringLiteral("pratica"));
    QCOMPARE(file, QStringLiteral("atto.pdf"));
    QCOMPARE(label("lblDesc02"), QStringLiteral("Visura"));
    // Files not touched in the dialog are written back unchanged.
    QCOMPARE(label("lblFile01"), QStringLiteral("atto.pdf"));
  }

  // Importing a client into stored practice 7 and saving overwrites practice 7 with the new client
  // block; the practice keeps its other fields.
  void importClientIntoAStoredPractice() {
    QByteArray all;
    for (int i = 1; i <= 7; ++i) all += record(QStringLiteral("Pratica %1").arg(i), QStringLiteral("No"));
    folder->write(practice::kFileName, all);
    // The client's postcode and province are stored one character per field (Cap01 to Cap05,
    // Prov01 and Prov02); the import must join them into "00184" and "RM".
    fixture::writeClients(*folder, {{{"Nome", "Verdi Luca"}, {"Indirizzo", "Via Roma"}, {"Num", "12"}, {"Cap01", "0"},
                                     {"Cap02", "0"}, {"Cap03", "1"}, {"Cap04", "8"}, {"Cap05", "4"}, {"Localita", "Roma"},
                                     {"Prov01", "R"}, {"Prov02", "M"}, {"Tel", "06 123"}, {"CodFisc", "VRDLCU80A01H501X"},
                                     {"PartitaIva", "01234567890"}, {"Cel", "333"}}});
    click("cmdUltimo");
    QCOMPARE(pos(), QStringLiteral("7"));
    QString tag;
    const auto answer = onNextModal("the client picker", [&](QWidget* m) {
      auto* picker = static_cast<SearchForm*>(m);
      tag = picker->lblMemory->text();
      QTest::mouseClick(picker->btnCerca, Qt::LeftButton);
      // Guarded so an empty result closes the picker instead of double-clicking a missing row.
      if (picker->model()->rowCount() > 0) fixture::doubleClick(*picker, 0);
      // Closes the picker if the double click did not, so the mouse click below returns.
      if (m->isVisible()) m->close();
    });
    auto* imp = child<QWidget>(ed, "impCliente");
    QTest::mouseClick(imp, Qt::LeftButton, {}, imp->rect().center());
    QCOMPARE(tag, QStringLiteral("pratica"));
    QCOMPARE(e("txtCliente")->text(), QStringLiteral("Verdi Luca"));
    QCOMPARE(e("txtRecapito")->text(), QStringLiteral("06 123"));
    QCOMPARE(e("txtIndirizzoRes")->text(), QStringLiteral("Via Roma"));
    QCOMPARE(e("txtComuneRes")->text(), QStringLiteral("Roma"));
    QCOMPARE(combo("txtProvRes")->currentText(), QStringLiteral("RM"));
    QCOMPARE(e("txtCapRes")->text(), QStringLiteral("00184"));
    QCOMPARE(e("txtPartitaIva")->text(), QStringLiteral("01234567890"));
    QCOMPARE(pos(), QStringLiteral("7"));
    // The stored records hold only subject and flag, so the other required fields are set before
    // saving.
    e("txtProtocollo")->setText(QStringLiteral("7/C"));
    e("txtApertura")->setText(QStringLiteral("01/02/2025"));
    click("cmdSalva");
    QCOMPARE(messages->lastText(), QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    // Still seven records: record 7 was overwritten in place, not appended.
    QCOMPARE(stored().size(), 7 * 5075);
    // left(11): the length byte plus "Verdi Luca".
    QCOMPARE(storedField(7, "Cliente").left(11), counted("Verdi Luca"));
    QCOMPARE(storedField(7, "CapRes"), counted("00184"));
    // A field the import does not touch survives the save.
    QCOMPARE(storedField(7, "Oggetto").left(10), counted("Pratica 7"));
  }

  void helpPage() {
    QString title, text;
    const auto answer = onNextModal("frmGuida", [&](QWidget* dlg) {
      title = child<QLabel>(dlg, "lblTitolo")->text();
      text = child<QPlainTextEdit>(dlg, "txtGuida")->toPlainText();
      child<QPushButton>(dlg, "btnChiudi")->click();
    });
    click("cmdGuida");
    QCOMPARE(title, QStringLiteral("App Gestione Pratiche"));
    // Seven paragraphs separated by blank lines.
    QCOMPARE(text.count(QStringLiteral("\n\n")) + 1, 7);
  }

  // The documents list: pre-filled from the hidden labels, typing stops at 50 characters, Enter
  // wraps from the 32nd to the 1st, "Applica e chiudi" writes back trimmed, "Annulla" nothing.
  void documentsList() {
    // Blanks around the label must come back trimmed in the dialog's edit.
    child<QLabel>(ed, "lblDoc05")->setText(QStringLiteral("  Visura  "));
    QStringList prefilled;
    int length = 0;
    QString wrapped, name;
    const auto answer = onNextModal("frmDettagli", [&](QWidget* dlg) {
      // The focus is read through the application: wait until the dialog's window has it.
      QTRY_VERIFY(QGuiApplication::focusWindow() == dlg->windowHandle());
      name = dlg->objectName();
      // Activated explicitly so the key clicks below reach the dialog's own edits.
      dlg->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(dlg));
      for (int n = 1; n <= 32; ++n)
        prefilled << child<QLineEdit>(dlg, qPrintable(QStringLiteral("txtDoc%1").arg(n, 2, 10, QLatin1Char('0'))))->text();
      auto* first = child<QLineEdit>(dlg, "txtDoc01");
      // 60 characters typed, only 50 accepted.
      QTest::keyClicks(first, QString(60, QLatin1Char('a')));
      length = int(first->text().size());
      auto* last = child<QLineEdit>(dlg, "txtDoc32");
      last->setFocus();
      // Enter on the 32nd edit sends the focus to the 1st.
      QTest::keyClick(last, Qt::Key_Return);
      // The dialog's own focus: a loaded machine may hand the activation back meanwhile.
      wrapped = dlg->focusWidget() ? dlg->focusWidget()->objectName() : QString();
      child<QLineEdit>(dlg, "txtDoc02")->setText(QStringLiteral("  Atto  "));
      // This button applies the edits and closes the dialog: the labels below get the trimmed
      // values.
      child<QPushButton>(dlg, "btnChiudi")->click();
    });
    click("btnElenco");
    QCOMPARE(name, QStringLiteral("frmDettagli"));
    QCOMPARE(prefilled.size(), 32);
    QCOMPARE(prefilled[4], QStringLiteral("Visura"));
    // Only document 5 was pre-filled.
    QCOMPARE(prefilled.count(QString()), 31);
    QCOMPARE(length, 50);
    QCOMPARE(wrapped, QStringLiteral("txtDoc01"));
    QCOMPARE(label("lblDoc01"), QString(50, QLatin1Char('a')));
    QCOMPARE(label("lblDoc02"), QStringLiteral("Atto"));
    QCOMPARE(label("lblDoc05"), QStringLiteral("Visura"));

    // Second visit: "Annulla" must leave lblDoc02 as "Atto".
    const auto again = onNextModal("frmDettagli", [&](QWidget* dlg) {
      child<QLineEdit>(dlg, "txtDoc02")->setText(QStringLiteral("Altro"));
      child<QPushButton>(dlg, "btnAnnulla")->click();
    });
    click("btnElenco");
    QCOMPARE(label("lblDoc02"), QStringLiteral("Atto"));

    // Documents are saved with the card; the required fields are filled for the save to go
    // through.
    fillRequired();
    click("cmdSalva");
    QCOMPARE(storedField(1, "Doc02").left(5), counted("Atto"));
    // The urgent field takes 3 bytes from 1934, so Doc01 starts at 1937 and, with a length byte
    // and 50 characters, takes 51 bytes; Doc02 starts at 1937 + 51 = 1988.
    QCOMPARE(stored().mid(1937 + 51, 5), counted("Atto"));
    // A full 50-character document with its length byte.
    QCOMPARE(storedField(1, "Doc01").left(51), counted(QByteArray(50, 'a')));
  }

  // Names entered without a Save are lost when another record is loaded; saved ones come back.
  void documentsFollowTheRecord() {
    folder->write(practice::kFileName, record(QStringLiteral("Uno"), QStringLiteral("No"), {"Rogito"}) +
                                           record(QStringLiteral("Due"), QStringLiteral("No")));
    click("cmdPrimo");
    QCOMPARE(label("lblDoc01"), QStringLiteral("Rogito"));
    // Set on the card only, not saved.
    child<QLabel>(ed, "lblDoc03")->setText(QStringLiteral("Perizia"));
    click("cmdAvanti");
    click("cmdIndietro");
    // Moving away and back reloads record 1 from disk, so the unsaved document is gone.
    QCOMPARE(label("lblDoc03"), QString());
  }

  void folderOfANewCardWarns() {
    // Records any modal opened while it lives; none is expected.
    const testing::NoModal none;
    click("cmdCartella");
    QCOMPARE(none.opened(), QStringList());
    QCOMPARE(messages->seen.size(), 1);
    QCOMPARE(messages->seen[0].kind, msg::Kind::Warning);
    QCOMPARE(messages->seen[0].text, kFolderOfNewCard);
    // Nothing is handed to the shell either.
    QVERIFY(shell->opened.isEmpty());
  }

  // Record 12 opens Pratica_12 in the program folder, created the first time and found again with
  // its contents the second.
  void folderOfRecord12() {
    QByteArray all;
    for (int i = 1; i <= 12; ++i) all += record(QStringLiteral("Pratica %1").arg(i), QStringLiteral("No"));
    folder->write(practice::kFileName, all);
    click("cmdUltimo");
    QCOMPARE(pos(), QStringLiteral("12"));
    const QString path = folder->file(QStringLiteral("Pratica_12"));
    // Run twice: the first run creates the folder, the second must find it with the file the first
    // left in it.
    for (int run = 0; run < 2; ++run) {
      QString memory, name;
      const auto answer = onNextModal("frmCartella", [&](QWidget* dlg) {
        name = dlg->objectName();
        memory = child<QLabel>(dlg, "lblMemory")->text();
        child<QPushButton>(dlg, "btnApriCartella")->click();
      });
      click("cmdCartella");
      QCOMPARE(name, QStringLiteral("frmCartella"));
      // The dialog's tag carries the record number, from which the folder name Pratica_12 follows.
      QCOMPARE(memory, QStringLiteral("12"));
      QVERIFY(QDir(path).exists());
      QCOMPARE(shell->opened.size(), run + 1);
      QCOMPARE(shell->opened.last(), QUrl::fromLocalFile(path));
      if (run == 0) {
        // Opening for writing creates an empty file, closed when f leaves the block.
        QFile f(path + QStringLiteral("/scansione.pdf"));
        QVERIFY(f.open(QIODevice::WriteOnly));
      }
    }
    // The second run did not empty or recreate the folder.
    QVERIFY(QFile::exists(path + QStringLiteral("/scansione.pdf")));
    QVERIFY(messages->seen.isEmpty());
  }

  // Something else under the folder's name, a file or a link to one, is left as it is and not
  // handed to the shell, which would open it as what it is.
  void somethingElseUnderTheFoldersName_data() {
    QTest::addColumn<bool>("link");
    QTest::addRow("a file") << false;
    QTest::addRow("a link to a file") << true;
  }
  // Runs once for a plain file and once for a symbolic link to one.
  void somethingElseUnderTheFoldersName() {
    QFETCH(bool, link);
    const QString path = folder->file(QStringLiteral("Pratica_5"));
    folder->write(QStringLiteral("script"), "#!/bin/sh\n");
    // QFile::link creates a symbolic link to the script under the folder's name; QFile::copy makes
    // a plain file there.
    QVERIFY(link ? QFile::link(folder->file(QStringLiteral("script")), path) : QFile::copy(folder->file(QStringLiteral("script")), path));
    // The dialog is driven directly with record number 5, without an archive.
    TfrmCartella dlg(ed);
    dlg.lblMemory->setText(QStringLiteral("5"));
    dlg.btnApriCartellaClick();
    QVERIFY(shell->opened.isEmpty());
    QVERIFY(QFileInfo(path).isFile());
    // The file is left with the bytes it had, not replaced by a folder.
    QCOMPARE(folder->bytes(QStringLiteral("Pratica_5")), QByteArray("#!/bin/sh\n"));
    QVERIFY(messages->seen.isEmpty());
  }

  // The folder's name comes only from a positive record number; "Chiudi" opens nothing.
  void folderPathFromTheRecordNumber_data() {
    QTest::addColumn<QString>("memory");
    QTest::addColumn<QString>("folderName");
    // A plain positive number gives Pratica_<number>.
    QTest::addRow("number") << QStringLiteral("7") << QStringLiteral("Pratica_7");
    // Blanks around the number are ignored.
    QTest::addRow("blanks around") << QStringLiteral(" 7 ") << QStringLiteral("Pratica_7");
    QTest::addRow("zero") << QStringLiteral("0") << QString();
    QTest::addRow("negative") << QStringLiteral("-3") << QString();
    // Only a whole positive number is accepted, so path text creates nothing.
    QTest::addRow("path") << QStringLiteral("1/../../x") << QString();
    QTest::addRow("empty") << QString() << QString();
    QTest::addRow("stored text") << QStringLiteral("lblMemory") << QString();
    // A number too large for the record number is refused like any other text.
    QTest::addRow("too large") << QStringLiteral("99999999999999") << QString();
  }
  void folderPathFromTheRecordNumber() {
    QFETCH(QString, memory);
    QFETCH(QString, folderName);
    // Folders listed before and after, to show that a refused tag creates none.
    const QStringList before = QDir(folder->path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    TfrmCartella dlg(ed);
    dlg.lblMemory->setText(memory);
    dlg.btnApriCartellaClick();
    const QStringList after = QDir(folder->path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (folderName.isEmpty()) {
      QCOMPARE(after, before);
      QVERIFY(shell->opened.isEmpty());
    } else {
      // pathFor gives the same folder the button created.
      QCOMPARE(practicefolder::pathFor(memory), folder->file(folderName));
      QVERIFY(after.contains(folderName));
      QCOMPARE(shell->opened, QList<QUrl>{QUrl::fromLocalFile(folder->file(folderName))});
    }

    // A second dialog shown modally; its "Chiudi" must close it without creating or opening
    // Pratica_8.
    TfrmCartella closing(ed);
    closing.lblMemory->setText(QStringLiteral("8"));
    const auto answer = onNextModal("frmCartella", [](QWidget* d) { child<QPushButton>(d, "btnChiudi")->click(); });
    closing.exec();
    QVERIFY(!QDir(folder->file(QStringLiteral("Pratica_8"))).exists());
  }
};

QTEST_MAIN(TestPratica)
#include "test_pratica.moc"
