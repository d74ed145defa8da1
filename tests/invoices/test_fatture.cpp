// The invoice editor: issuer defaults, New with its numbering, Save with the calculation and its
// checks, navigation, pages and what failures of the year file show.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <memory>

#include "common/forms.h"
#include "common/windowfactory.h"
#include "core/clock.h"
#include "core/layouts/invoice.h"
#include "core/record.h"
#include "invoices/fatture.h"
#include "brokenreads.h"
#include "testsupport.h"

using testing::child;

namespace {
// Message expected when a command cannot get at its file: both unreadable settings (New) and a
// year file that is a directory compare against it.
const QString kAccess = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
// Settings file in the program folder. It holds the issuer section and the numbering section.
// Tests write it before openYear so the show reads it, or create a directory under this name so
// that reading and writing it fail.
const QString kIni = QStringLiteral("Numerazione.ini");

// Builds the bytes of one stored card in the invoice layout; concatenating several results gives a
// year file with that many cards.
QByteArray record(const QString& number, const QString& client, const QList<QPair<QString, QString>>& more = {}) {
  Record r(invoice::layout());
  // Fields whose names start with Esente, and Saldata, get "No" first, which is what
  // saveChecksInOrder expects the editor to store for an unchecked flag.
  for (int i = 0; i < invoice::layout().fieldCount(); ++i) {
    const QString name = QLatin1String(invoice::layout().field(i).name);
    if (name.startsWith(QLatin1String("Esente")) || name == QLatin1String("Saldata")) r.setText(i, QStringLiteral("No"));
  }
  r.setText(QStringLiteral("NumFatt"), number);
  r.setText(QStringLiteral("Cliente"), client);
  // The extra pairs are applied after number and client, so they can replace anything set above;
  // lastKeepsPageAndUnknownFlags replaces Saldata's "No" this way with a value that is neither yes
  // nor no.
  for (const auto& [f, v] : more) r.setText(f, v);
  return r.bytes();
}
}  // namespace

// Each test gets a fresh Session in init and drops it in cleanup; the editor is the application's
// own window, fetched by name, not a copy made for the test.
class TestFatture : public QObject {
  Q_OBJECT
  std::unique_ptr<testing::Session> session_;  // folder, messages, shell and the app's windows
  // Points into session_, so it is only valid between init and cleanup.
  testing::ProgramFolder* folder_ = nullptr;
  testing::Messages* messages_ = nullptr;
  // Not owned here: the pointer comes from the app's window registry and lives on after the
  // session is reset.
  TfrmFatture* ed_ = nullptr;

  QLineEdit* edit(const char* name) { return child<QLineEdit>(ed_, name); }
  // ui::textOf reads any widget's text, so the same helper serves line edits and the province
  // combo.
  QString text(const char* name) { return ui::textOf(child<QWidget>(ed_, name)); }
  // The label holds the 1-based place of the card in the year file and is empty for a card not
  // stored yet, as after openYear.
  QString position() { return ed_->lblPosizione->text(); }
  void click(const char* name) { QTest::mouseClick(child<QWidget>(ed_, name), Qt::LeftButton); }
  // Year file name, for example "2025" gives "2025.fat".
  QString fat(const QString& year = QStringLiteral("2025")) { return year + QStringLiteral(".fat"); }

  // The editor on a year, as the invoice menu shows it.
  void openYear(const QString& year = QStringLiteral("2025")) {
    // Hiding every top-level window, the start window included, leaves the editor as the one to
    // activate, so the wait below can succeed and focus checks read the editor's focus;
    // issuerDefaultsComeAndGo then sees the start window come back on close.
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    // The path is handed over whether or not the file exists; showingEmptiesTheCard shows that
    // showing alone does not create it.
    ed_->openYear(folder_->file(fat(year)), year);
    ed_->show();
    ed_->activateWindow();
    // Waits until the editor is really active, since several tests compare focusWidget right after
    // showing.
    QVERIFY(QTest::qWaitForWindowActive(ed_));
  }
  // Replaces the year file with n cards numbered 1..n with clients "Cliente 1".."Cliente n", then
  // the optional tail bytes; navigation relies on card 4 having number "4".
  void writeRecords(int n, const QString& year = QStringLiteral("2025"), const QByteArray& tail = {}) {
    QByteArray all;
    for (int i = 1; i <= n; ++i) all += record(QString::number(i), QStringLiteral("Cliente %1").arg(i));
    folder_->write(fat(year), all + tail);
  }
  // Fills exactly the three fields Save checks, with a valid date, so that in the tests using it
  // only the calculation can refuse the save.
  void fillSavable() {
    edit("txtCliente")->setText(QStringLiteral("Rossi"));
    edit("txtNumFatt")->setText(QStringLiteral("7"));
    edit("txtData")->setText(QStringLiteral("05/03/2025"));
  }

 private slots:
  // A new Session per test keeps files and messages from leaking between tests.
  void init() {
    session_ = std::make_unique<testing::Session>();
    folder_ = &session_->folder;
    messages_ = &session_->messages;
    // The dynamic_cast yields null if the registered window is of another type, and the QVERIFY
    // then stops the test.
    ed_ = dynamic_cast<TfrmFatture*>(testing::App::window(QStringLiteral("frmFatture")));
    QVERIFY(ed_);
    // Fixing the clock makes New's date text and the year appended by numbering come from this
    // moment, not the real time; numberingSettings shows that the appended year is the clock's,
    // not the year file's.
    appclock::fixForTesting(QDateTime(QDate(2026, 1, 3), QTime(9, 30)));
  }
  void cleanup() {
    // A null QDateTime releases the fixed clock before the session goes, so no later test inherits
    // the fixed time.
    appclock::fixForTesting(QDateTime());
    session_.reset();
  }

  // Closing the editor writes the whole issuer section in a fixed key order with CRLF line ends
  // and trimmed values: "  ACME  " is stored as "ACME", every other key empty. Reopening reads the
  // values back, Aliquota Iva into the rate field.
  void issuerDefaultsComeAndGo() {
    openYear();
    QCOMPARE(text("txtDitta"), QString());
    QCOMPARE(text("txtPercIva"), QString());
    edit("txtDitta")->setText(QStringLiteral("  ACME  "));
    ed_->close();
    QVERIFY(testing::App::window(QStringLiteral("frmAvvio"))->isVisible());
    QVERIFY(!ed_->isVisible());
    QCOMPARE(folder_->bytes(kIni), QByteArray("[Ditta Emittente]\r\nNome=ACME\r\nIndirizzo=\r\nCAP=\r\nComune=\r\nProvincia=\r\n"
                                              "Partita IVA=\r\nCodice Fiscale=\r\nCampo Libero 1=\r\nCampo Libero 2=\r\n"
                                              "Pagamento=\r\nBanca Appoggio=\r\nIban=\r\nAliquota Iva=\r\n"));
    // Editing the stored bytes directly tests the reading side on its own, and shows the province
    // comes back in lower case as written.
    folder_->write(kIni, folder_->bytes(kIni).replace("Aliquota Iva=", "Aliquota Iva=22").replace("Provincia=", "Provincia=mi"));
    openYear();
    QCOMPARE(text("txtDitta"), QStringLiteral("ACME"));
    QCOMPARE(text("txtPercIva"), QStringLiteral("22"));
    QCOMPARE(text("txtProvDitta"), QStringLiteral("mi"));
    QVERIFY(messages_->seen.isEmpty());
  }

  // A directory under the settings name makes the save on close fail. Exactly one warning is
  // shown, the start window still comes back, and the directory is left as it was.
  void unwritableIssuerDefaultsWarn() {
    QVERIFY(QDir(folder_->path()).mkdir(kIni));
    openYear();
    edit("txtDitta")->setText(QStringLiteral("ACME"));
    ed_->close();
    QCOMPARE(messages_->seen.size(), 1);
    QCOMPARE(messages_->seen[0].kind, msg::Kind::Warning);
    QCOMPARE(messages_->lastText(),
             QStringLiteral("Attenzione: il sistema non permette di salvare i dati della Ditta emittente.\n\r\n\r"
                            "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma."));
    QVERIFY(testing::App::window(QStringLiteral("frmAvvio"))->isVisible());
    QVERIFY(QFileInfo(folder_->file(kIni)).isDir());
  }

  // Defaults whose read broke off at the show were never on the card: the close, once the file
  // reads again, warns and leaves them as they are.
  void issuerDefaultsNotReadAreNeverWrittenOver() {
    // Contents the close must leave byte for byte; an empty card written over them would blank the
    // name and Iban.
    const QByteArray before("[Ditta Emittente]\r\nNome=Studio Rossi\r\nIban=IT60X0542811101000000123456\r\n");
    folder_->write(kIni, before);
    {
      // The reads stay broken only for this block, so the close below runs with the file readable
      // again.
      const testing::BrokenReads broken(10);
      openYear();
    }
    ed_->close();
    QCOMPARE(messages_->seen.size(), 1);
    QCOMPARE(messages_->lastText(), kIssuerNotSaved);
    QVERIFY(testing::App::window(QStringLiteral("frmAvvio"))->isVisible());
    QCOMPARE(folder_->bytes(kIni), before);
  }

  // A second openYear must reset everything: typed fields, computed amounts and totals,
  // checkboxes, the position label, the page and the focus. It must still write no year file.
  void showingEmptiesTheCard() {
    openYear();
    edit("txtCliente")->setText(QStringLiteral("x"));
    edit("txtQuant12")->setText(QStringLiteral("3"));
    child<QCheckBox>(ed_, "chkEs12")->setChecked(true);
    ed_->lblPosizione->setText(QStringLiteral("4"));
    // Page 3 and position "4" are set by hand so the reset of both can be seen.
    ed_->showPage(3);
    openYear();
    QCOMPARE(text("txtCliente"), QString());
    QCOMPARE(text("txtQuant12"), QString());
    QCOMPARE(text("txtImporto12"), QString());
    QCOMPARE(text("txtTotFattura"), QString());
    QVERIFY(!child<QCheckBox>(ed_, "chkEs12")->isChecked());
    QCOMPARE(position(), QString());
    QCOMPARE(ed_->currentPage(), 1);
    QCOMPARE(ed_->focusWidget(), edit("txtCliente"));
    QVERIFY(!folder_->exists(fat()));
  }

  // New on an empty year offers number 1 and the clock's day as dd/MM/yyyy, then puts the focus on
  // the client.
  void newSaveAndNewAgain() {
    openYear();
    click("cmdNuovo");
    QCOMPARE(text("txtNumFatt"), QStringLiteral("1"));
    QCOMPARE(text("txtData"), QStringLiteral("03/01/2026"));
    QCOMPARE(ed_->focusWidget(), edit("txtCliente"));
    edit("txtCliente")->setText(QStringLiteral("Rossi"));
    // Save calculates before storing, so the empty card gets a total of 0,00. The first Save of a
    // card with no position appends it and reports an insert.
    click("cmdSalva");
    QCOMPARE(messages_->lastText(), QStringLiteral("La scheda corrente \u00e8 stata inserita in archivio."));
    // 6126 bytes is the size of a file with this single card; the same size after the second Save
    // shows that save rewrote the card in place instead of appending.
    QCOMPARE(folder_->bytes(fat()).size(), 6126);
    QCOMPARE(position(), QStringLiteral("1"));
    QCOMPARE(text("txtTotFattura"), QStringLiteral("0,00"));
    click("cmdSalva");
    QCOMPARE(messages_->lastText(), QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    QCOMPARE(folder_->bytes(fat()).size(), 6126);
    // After one stored card, New offers 2 and clears the computed total.
    click("cmdNuovo");
    QCOMPARE(text("txtNumFatt"), QStringLiteral("2"));
    QCOMPARE(text("txtTotFattura"), QString());
  }

  // The offered number is the start plus the cards already in the file: start 100 with four cards
  // gives 104, start 0 gives 4.
  void numberingSettings_data() {
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("number");
    // The year is appended only when the setting is exactly Sì, written here as a single byte;
    // "si" does not match, as the next row shows.
    QTest::newRow("year after the number") << QByteArray("[Numerazione Fatture]\r\nInizio=100\r\nIndicazione Anno Solare=S\xEC\r\n")
                                           << "104/2026";
    QTest::newRow("only an exact S\u00ec") << QByteArray("[Numerazione Fatture]\r\nInizio=100\r\nIndicazione Anno Solare=si\r\n")
                                           << "104";
    // With no settings, an empty year offered 1 in newSaveAndNewAgain; an explicit zero start is
    // taken as is.
    QTest::newRow("zero") << QByteArray("[Numerazione Fatture]\r\nInizio=0\r\n") << "4";
  }
  void numberingSettings() {
    QFETCH(QByteArray, ini);
    QFETCH(QString, number);
    folder_->write(kIni, ini);
    writeRecords(4);
    openYear();
    click("cmdNuovo");
    QCOMPARE(text("txtNumFatt"), number);
    // A valid setting must not raise any message.
    QVERIFY(messages_->seen.isEmpty());
  }

  // A start that is no number, or settings that cannot be read at all: no number is offered.
  void startThatIsNoNumber_data() {
    QTest::addColumn<bool>("unreadable");
    QTest::newRow("start abc") << false;
    QTest::newRow("settings a folder") << true;
  }
  // Both ways of failing give one error with the access text. New still clears the card, so the
  // typed client is lost and no number or date is filled.
  void startThatIsNoNumber() {
    QFETCH(bool, unreadable);
    if (unreadable)
      QVERIFY(QDir(folder_->path()).mkdir(kIni));
    else
      folder_->write(kIni, "[Numerazione Fatture]\r\nInizio=abc\r\n");
    openYear();
    edit("txtCliente")->setText(QStringLiteral("Rossi"));
    click("cmdNuovo");
    QCOMPARE(messages_->seen.size(), 1);
    QCOMPARE(messages_->seen[0].kind, msg::Kind::Error);
    QCOMPARE(messages_->lastText(), kAccess);
    QCOMPARE(text("txtCliente"), QString());
    QCOMPARE(text("txtNumFatt"), QString());
    QCOMPARE(text("txtData"), QString());
  }

  // Save checks client, then number, then a missing date, then an impossible date, stopping at the
  // first failure with a warning and the focus on the offending field.
  void saveChecksInOrder() {
    openYear();
    edit("txtQuant01")->setText(QStringLiteral("2"));
    edit("txtPrezzo01")->setText(QStringLiteral("3"));
    edit("txtPercIva")->setText(QStringLiteral("10"));
    click("cmdSalva");
    QCOMPARE(messages_->seen.size(), 1);
    QCOMPARE(messages_->seen[0].kind, msg::Kind::Warning);
    QCOMPARE(messages_->lastText(), kNoClient);
    QCOMPARE(ed_->focusWidget(), edit("txtCliente"));
    QVERIFY(!folder_->exists(fat()));
    // The calculation runs before the client check refuses: 2 × 3 gives 6,00 and 10% on it gives
    // 6,60. So the screen is updated even when nothing is stored.
    QCOMPARE(text("txtImporto01"), QStringLiteral("6,00"));
    QCOMPARE(text("txtTotFattura"), QStringLiteral("6,60"));

    edit("txtCliente")->setText(QStringLiteral("Rossi"));
    click("cmdSalva");
    QCOMPARE(messages_->lastText(), kNoNumber);
    QCOMPARE(ed_->focusWidget(), edit("txtNumFatt"));
    edit("txtNumFatt")->setText(QStringLiteral("1"));
    click("cmdSalva");
    QCOMPARE(messages_->lastText(), kNoDate);
    // The 31st of February fails the date check, not the empty check.
    edit("txtData")->setText(QStringLiteral("31/02/2025"));
    click("cmdSalva");
    QCOMPARE(messages_->lastText(), kBadDate);
    QCOMPARE(ed_->focusWidget(), edit("txtData"));
    QVERIFY(!folder_->exists(fat()));

    // A one-digit day is accepted and padded to two digits, both on screen and in the stored card.
    edit("txtData")->setText(QStringLiteral("5/03/2025"));
    click("cmdSalva");
    QCOMPARE(text("txtData"), QStringLiteral("05/03/2025"));
    const Record stored(invoice::layout(), folder_->bytes(fat()));
    QCOMPARE(stored.text(QStringLiteral("Data")), QStringLiteral("05/03/2025"));
    QCOMPARE(stored.text(QStringLiteral("TotFattura")), QStringLiteral("6,60"));
    QCOMPARE(stored.text(QStringLiteral("Esente01")), QStringLiteral("No"));
  }

  void aCalculationThatStopsRefusesTheSave() {
    openYear();
    fillSavable();
    for (int n = 1; n <= 30; ++n) {
      edit(qPrintable(ui::numbered(QStringLiteral("txtQuant"), n)))->setText(QStringLiteral("1"));
      edit(qPrintable(ui::numbered(QStringLiteral("txtPrezzo"), n)))->setText(QStringLiteral("2"));
    }
    // Two commas make the price unreadable.
    edit("txtPrezzo07")->setText(QStringLiteral("1,2,3"));
    ed_->showPage(5);
    click("cmdSalva");
    QCOMPARE(messages_->seen.size(), 1);
    QCOMPARE(messages_->seen[0].kind, msg::Kind::Warning);
    QCOMPARE(messages_->lastText(), kNotCalculated);
    QCOMPARE(ed_->currentPage(), 2);
    QCOMPARE(ed_->focusWidget(), edit("txtPrezzo07"));
    QCOMPARE(text("txtImporto06"), QStringLiteral("2,00"));
    QCOMPARE(text("txtTotImponibile"), QStringLiteral("0,00"));
    QVERIFY(!folder_->exists(fat()));
    QCOMPARE(position(), QString());
  }

  // A figure typed and still in use when the user presses Calcola or Salva. Line 7 holds 2 × 1000,
  // the rate 10. Calcola ends the edit first, so that the screen shows what Save then stores; a text
  // that leaving would empty or zero (`left`) stays as typed: Calcola stops on it without a word,
  // Save refuses on it. Leaving it by the user's own Enter still applies the rule.
  void figureInUse_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("left");
    // An empty amount marks a row as unreadable; figureInUse takes the other branch for it.
    QTest::addColumn<QString>("amount");  // line 7; empty where the text cannot be read
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("command");
    struct Case {
      const char *name, *field, *typed, *left, *amount, *total;
    };
    const Case cases[] = {
        {"price rounded", "txtPrezzo07", "1,23456", "1,2346", "2,4692", "2,72"},
        {"price of a lone comma", "txtPrezzo07", ",", "0,00", "0,00", "0,00"},
        {"quantity rounded", "txtQuant07", ",12346", "0,1235", "123,50", "135,85"},
        {"quantity", "txtQuant07", "1,5", "1,5", "1500,00", "1650,00"},
        {"discount rounded", "txtPercSconto07", ",12346", "0,1235", "1997,53", "2197,28"},
        {"rate", "txtPercIva", "22,5", "22,5", "2000,00", "2450,00"},
        {"unreadable quantity", "txtQuant07", "1,,", "", "", ""},
        {"unreadable price", "txtPrezzo07", "1,2,3", "0,00", "", ""},
        {"unreadable discount", "txtPercSconto07", "1,,5", "", "", ""},
        {"unreadable discount of an empty line", "txtPercSconto08", "1,,", "", "", ""},
        {"unreadable rate", "txtPercIva", "22,,", "", "", ""},
    };
    // Each case runs once through Calcola and once through Save directly, giving 22 rows.
    for (const Case& c : cases)
      for (const char* command : {"cmdCalcola", "cmdSalva"})
        QTest::addRow("%s, %s", c.name, command) << c.field << c.typed << c.left << c.amount << c.total << command;
  }
  void figureInUse() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, left);
    QFETCH(QString, amount);
    QFETCH(QString, total);
    QFETCH(QString, command);
    const bool readable = !amount.isEmpty();
    const QStringList shown = {"txtImporto07", "txtTotImponibile", "txtTotImposta", "txtTotIva", "txtTotEsente", "txtTotFattura"};
    const auto screen = [&] {
      QStringList out{text(qPrintable(field))};
      for (const QString& s : shown) out << text(qPrintable(s));
      return out;
    };
    const auto stored = [&] {
      const Record r(invoice::layout(), folder_->bytes(fat()));
      // Dropping the "txt" prefix gives the stored field's name, for example txtImporto07 becomes
      // Importo07.
      QStringList out{r.text(field.mid(3))};
      for (const QString& s : shown) out << r.text(s.mid(3));
      return out;
    };
    const QString kInserted = QStringLiteral("La scheda corrente \u00e8 stata inserita in archivio.");
    openYear();
    fillSavable();
    edit("txtQuant07")->setText(QStringLiteral("2"));
    edit("txtPrezzo07")->setText(QStringLiteral("1000"));
    edit("txtPercIva")->setText(QStringLiteral("10"));
    ed_->showPage(2);
    QLineEdit* e = edit(qPrintable(field));
    e->setFocus();
    // Selecting all first makes the keys replace the value set above. The edit keeps the focus, so
    // the typed text is still in use when the command is clicked.
    e->selectAll();
    QTest::keyClicks(e, typed);
    QCOMPARE(e->text(), typed);

    click(qPrintable(command));
    if (readable) {
      QStringList expected{left, amount};
      if (command == QLatin1String("cmdCalcola")) {
        QVERIFY(messages_->seen.isEmpty());
        // Calcola moved the focus away, which is what applied the leaving rule to the typed text.
        QVERIFY(ed_->focusWidget() != e);
        const QStringList calculated = screen();
        QCOMPARE(calculated.mid(0, 2), expected);
        QCOMPARE(calculated.last(), total);
        click("cmdSalva");
        QCOMPARE(messages_->lastText(), kInserted);
        // The whole stored card must equal what Calcola displayed, so Save stores exactly what the
        // screen showed.
        QCOMPARE(stored(), calculated);
      } else {
        QCOMPARE(messages_->lastText(), kInserted);
        QCOMPARE(stored().mid(0, 2), expected);
        QCOMPARE(stored().last(), total);
        // Save pressed during the edit also updates the screen to what it stored.
        QCOMPARE(screen(), stored());
      }
      return;
    }
    // Calcola stops on the text in use as on any text it cannot read; Save refuses on it.
    if (command == QLatin1String("cmdCalcola")) {
      QVERIFY(messages_->seen.isEmpty());
      QCOMPARE(e->text(), typed);
      QCOMPARE(ed_->focusWidget(), e);
      for (const QString& s : shown.mid(1)) QCOMPARE(text(qPrintable(s)), QStringLiteral("0,00"));
      click("cmdSalva");
    }
    QCOMPARE(messages_->seen.size(), 1);
    QCOMPARE(messages_->seen[0].kind, msg::Kind::Warning);
    QCOMPARE(messages_->lastText(), kNotCalculated);
    QCOMPARE(e->text(), typed);
    QCOMPARE(ed_->currentPage(), 2);
    QCOMPARE(ed_->focusWidget(), e);
    QVERIFY(e->hasFocus());
    QVERIFY(!folder_->exists(fat()));
    QCOMPARE(position(), QString());

    // Enter leaves the field, which turns the text into the left column's value, empty or 0,00.
    // After that the card can be saved, and the stored card matches the screen.
    QTest::keyClick(e, Qt::Key_Return);
    QCOMPARE(e->text(), left);
    click("cmdSalva");
    QCOMPARE(messages_->lastText(), kInserted);
    QCOMPARE(stored(), screen());
  }

  // Moving past either end stays on the end card without a message. From the card New empties,
  // Indietro returns to the card last shown, here the first.
  void navigation() {
    writeRecords(5);
    openYear();
    click("cmdAvanti");
    QCOMPARE(position(), QStringLiteral("1"));
    QCOMPARE(text("txtCliente"), QStringLiteral("Cliente 1"));
    click("cmdNuovo");
    click("cmdIndietro");
    QCOMPARE(position(), QStringLiteral("1"));
    click("cmdAvanti");
    QCOMPARE(position(), QStringLiteral("2"));
    click("cmdIndietro");
    QCOMPARE(position(), QStringLiteral("1"));
    click("cmdIndietro");
    QCOMPARE(position(), QStringLiteral("1"));
    click("cmdUltimo");
    QCOMPARE(position(), QStringLiteral("5"));
    click("cmdAvanti");
    QCOMPARE(position(), QStringLiteral("5"));
    click("cmdIndietro");
    QCOMPARE(position(), QStringLiteral("4"));
    QCOMPARE(text("txtNumFatt"), QStringLiteral("4"));
    click("cmdPrimo");
    QCOMPARE(position(), QStringLiteral("1"));
    QVERIFY(messages_->seen.isEmpty());
  }

  // Primo on a year with no file creates it empty (0 bytes) and only informs that it holds no
  // card.
  void firstOnAnUnusedYear() {
    openYear(QStringLiteral("2030"));
    click("cmdPrimo");
    QCOMPARE(messages_->seen.size(), 1);
    QCOMPARE(messages_->seen[0].kind, msg::Kind::Information);
    QCOMPARE(messages_->lastText(), QStringLiteral("L'archivio non contiene nessuna scheda."));
    QVERIFY(folder_->exists(fat(QStringLiteral("2030"))));
    QCOMPARE(folder_->bytes(fat(QStringLiteral("2030"))).size(), 0);
  }

  // 100 trailing bytes, fewer than a card's size, follow two whole cards; Ultimo still lands on
  // card 2, so the partial tail is not counted as a card.
  void lastKeepsPageAndUnknownFlags() {
    QByteArray all = record(QStringLiteral("1"), QStringLiteral("Uno"));
    all += record(QStringLiteral("2"), QStringLiteral("Due"),
                  {{QStringLiteral("Saldata"), QStringLiteral("XX")}, {QStringLiteral("Quant17"), QStringLiteral(" 4 ")},
                   {QStringLiteral("Importo17"), QStringLiteral("8,00")}, {QStringLiteral("Esente17"), QStringLiteral("S\u00ec")},
                   {QStringLiteral("SpeseAccessorie"), QStringLiteral("Trasporto")}, {QStringLiteral("PercIva"), QStringLiteral("4")}});
    folder_->write(fat(), all + QByteArray(100, 'z'));
    openYear();
    // Checked before loading: Saldata stored as "XX" leaves the checkbox as it was, while
    // Esente17's Sì checks its box.
    child<QCheckBox>(ed_, "chkSaldata")->setChecked(true);
    ed_->showPage(4);
    edit("txtQuant18")->setFocus();
    click("cmdUltimo");
    QCOMPARE(position(), QStringLiteral("2"));
    QCOMPARE(text("txtCliente"), QStringLiteral("Due"));
    // " 4 " is shown trimmed. The stored SpeseAccessorie field feeds memVeicolo, and navigation
    // keeps the page and the focused field.
    QCOMPARE(text("txtQuant17"), QStringLiteral("4"));
    QCOMPARE(text("txtImporto17"), QStringLiteral("8,00"));
    QCOMPARE(text("txtTotFattura"), QString());  // as stored: nothing recalculated
    QCOMPARE(text("memVeicolo"), QStringLiteral("Trasporto"));
    QCOMPARE(text("txtPercIva"), QStringLiteral("4"));
    QVERIFY(child<QCheckBox>(ed_, "chkEs17")->isChecked());
    QVERIFY(child<QCheckBox>(ed_, "chkSaldata")->isChecked());
    QCOMPARE(ed_->currentPage(), 4);
    QCOMPARE(ed_->focusWidget(), edit("txtQuant18"));
  }

  void aDirectoryAsYearFile() {
    QVERIFY(QDir(folder_->path()).mkdir(fat()));
    openYear();
    // Returns the message kind only when the click gave exactly one message and it is the access
    // text; otherwise Plain, so any other outcome fails the comparison.
    const auto kindAfter = [this](const char* command) {
      messages_->clear();
      click(command);
      return messages_->seen.size() == 1 && messages_->lastText() == kAccess ? messages_->seen[0].kind : msg::Kind::Plain;
    };
    // Primo warns while the other moves and New report an error, all with the same text.
    QCOMPARE(kindAfter("cmdPrimo"), msg::Kind::Warning);
    QCOMPARE(kindAfter("cmdAvanti"), msg::Kind::Error);
    QCOMPARE(kindAfter("cmdIndietro"), msg::Kind::Error);
    QCOMPARE(kindAfter("cmdUltimo"), msg::Kind::Error);
    QCOMPARE(kindAfter("cmdNuovo"), msg::Kind::Error);
    fillSavable();
    ed_->lblPosizione->setText(QStringLiteral("3"));
    // The failed Save warns and keeps the position set by hand; the directory stays empty, so
    // nothing was written inside it.
    QCOMPARE(kindAfter("cmdSalva"), msg::Kind::Warning);
    QCOMPARE(position(), QStringLiteral("3"));
    QVERIFY(QFileInfo(folder_->file(fat())).isDir());
    QVERIFY(QDir(folder_->file(fat())).isEmpty());
  }

  // Page arrows are suffixed A to F for pages 1 to 6, five lines each. A forward arrow switches
  // page and focuses the new page's first quantity.
  void pagesAndArrows() {
    openYear();
    QCOMPARE(ed_->currentPage(), 1);
    QVERIFY(child<QWidget>(ed_, "txtQuant05")->isVisible());
    QVERIFY(!child<QWidget>(ed_, "txtQuant06")->isVisible());
    click("imgAvanti_A");
    QCOMPARE(ed_->currentPage(), 2);
    QCOMPARE(ed_->focusWidget(), edit("txtQuant06"));
    click("imgAvanti_B");
    click("imgIndietro_C");
    QCOMPARE(ed_->currentPage(), 2);
    QCOMPARE(ed_->focusWidget(), edit("txtQuant06"));
    ed_->showPage(1);
    // The back arrow of page 1 and the forward arrow of page 6 do nothing, and only they lack the
    // pointing-hand cursor.
    click("imgIndietro_A");
    QCOMPARE(ed_->currentPage(), 1);
    ed_->showPage(6);
    click("imgAvanti_F");
    QCOMPARE(ed_->currentPage(), 6);
    QVERIFY(child<QWidget>(ed_, "imgAvanti_F")->cursor().shape() != Qt::PointingHandCursor);
    QCOMPARE(child<QWidget>(ed_, "imgAvanti_E")->cursor().shape(), Qt::PointingHandCursor);
    // New returns to page 1.
    click("cmdNuovo");
    QCOMPARE(ed_->currentPage(), 1);
  }

  void hints() {
    openYear();
    QLabel* info = ed_->panInfo;
    // Moving to the corner and clearing first makes each call return only the hint of the widget
    // just entered.
    const auto hover = [&](const char* name) {
      QTest::mouseMove(ed_, QPoint(1, 1));
      info->clear();
      QTest::mouseMove(child<QWidget>(ed_, name));
      return info->text();
    };
    QCOMPARE(hover("cmdNuovo"), QStringLiteral("Prepara la schermata per l'emissione di una nuova fattura proforma."));
    QCOMPARE(hover("cmdUltimo"), QStringLiteral("Visualizza l'ultima fattura proforma in archivio."));
    // The inactive back arrow of page 1 and an amount field give no hint; moving over an empty
    // part of a page clears the hint.
    QCOMPARE(hover("imgIndietro_A"), QString());
    ed_->showPage(2);
    QCOMPARE(hover("imgIndietro_B"), QStringLiteral("Visualizza i cinque articoli precedenti."));
    QCOMPARE(hover("txtImporto07"), QString());
    info->setText(QStringLiteral("x"));
    QTest::mouseMove(child<QWidget>(ed_, "grpPage01"), QPoint(400, 20));
    QCOMPARE(info->text(), QString());
  }

  void commandsOpenTheirWindowsByName() {
    openYear();
    // Each pair is a button and the registered name of the modal window it must open.
    const QList<QPair<const char*, const char*>> commands{
        {"cmdSospese", "frmSospeseFat"},   {"cmdStampa", "frmStampaFat"}, {"cmdTrova", "frmTrovaFatture"},
        {"cmdAnteprima", "frmAnteprimaFat"}, {"cmdPDF", "frmCrea_PDF_Fat"}, {"impMag03", "frmImportaMagazzinoFat"}};
    for (const auto& [command, window] : commands) {
      QVERIFY2(windows::isRegistered(QLatin1String(window)), window);
      QString name;
      // The callback records the window's name and its lblMemory text, then closes it. The
      // returned object is kept until the click so the hook is still set when the window opens.
      const auto answer = testing::onNextModal(window, [&name](QWidget* w) {
        name = w->objectName() + QLatin1Char(' ') + ui::textOf(w->findChild<QWidget*>(QStringLiteral("lblMemory")));
        w->close();
      });
      click(command);
      QVERIFY2(name.startsWith(QLatin1String(window) + QLatin1Char(' ')), qPrintable(name));
      if (QLatin1String(command) == QLatin1String("impMag03")) QCOMPARE(name, QStringLiteral("frmImportaMagazzinoFat fat_art_03"));
      if (QLatin1String(command) == QLatin1String("cmdTrova")) QVERIFY(name.endsWith(QLatin1String(" fatture")));
      QVERIFY(messages_->seen.isEmpty());
      QVERIFY(ed_->isVisible());
    }
  }

  void typingLimitsAndEnterChain() {
    openYear();
    // Typed input stops at these widths: one extra key is dropped.
    const QList<QPair<const char*, int>> widths{{"txtQuant07", 6}, {"txtCodice07", 20}, {"txtDesc07", 55}, {"txtPrezzo07", 10},
                                                {"txtPercSconto07", 6}, {"txtNumFatt", 30}, {"txtData", 20}, {"txtNote", 250}};
    ed_->showPage(2);
    for (const auto& [name, width] : widths) {
      edit(name)->setFocus();
      QTest::keyClicks(edit(name), QString(width + 1, QLatin1Char('1')));
      QCOMPARE(text(name).size(), width);
    }
    // Text set by code is not cut.
    edit("txtCliente")->setText(QString(60, QLatin1Char('C')));
    QCOMPARE(text("txtCliente").size(), 60);

    // Returns the name of the widget Enter moved the focus to, or an empty name if none has it.
    const auto enterFrom = [this](const char* name) {
      QWidget* w = child<QWidget>(ed_, name);
      w->setFocus();
      QTest::keyClick(w, Qt::Key_Return);
      return ed_->focusWidget() ? ed_->focusWidget()->objectName() : QString();
    };
    ed_->showPage(1);
    // Enter follows a fixed chain per field, not the tab order: from the notes back to the issuer,
    // from a line's discount to its exemption box, staying on page 1.
    QCOMPARE(enterFrom("txtRiferimenti"), QStringLiteral("txtNumFatt"));
    QCOMPARE(enterFrom("txtIban"), QStringLiteral("txtNote"));
    QCOMPARE(enterFrom("txtNote"), QStringLiteral("txtDitta"));
    QCOMPARE(enterFrom("txtLibero02"), QStringLiteral("txtCliente"));
    QCOMPARE(enterFrom("txtPercIva"), QStringLiteral("txtNote"));
    QCOMPARE(enterFrom("txtDesc03"), QStringLiteral("txtPrezzo03"));
    QCOMPARE(enterFrom("txtPercSconto05"), QStringLiteral("chkEs05"));
    QCOMPARE(ed_->currentPage(), 1);
    // Each eff widget is visible only while its own line field has the focus.
    edit("txtCodice03")->setFocus();
    QVERIFY(child<QWidget>(ed_, "effCodice03")->isVisible());
    edit("txtDesc03")->setFocus();
    QVERIFY(!child<QWidget>(ed_, "effCodice03")->isVisible());
    QVERIFY(child<QWidget>(ed_, "effDesc03")->isVisible());
  }

  void helpIsTheMenusPage() {
    openYear();
    QString title;
    int paragraphs = 0;
    const auto answer = testing::onNextModal("frmGuida", [&](QWidget* w) {
      title = ui::textOf(child<QWidget>(w, "lblTitolo"));
      // Paragraphs are counted as blocks separated by a blank line.
      paragraphs = int(ui::textOf(child<QWidget>(w, "txtGuida")).split(QStringLiteral("\n\n")).size());
      w->close();
    });
    click("cmdGuida");
    QCOMPARE(title, QStringLiteral("App Emissione Fatture Proforma"));
    QCOMPARE(paragraphs, 10);
    QVERIFY(ed_->isVisible());
  }

  // Every text the program puts into an edit shows from its first character, as a desktop edit
  // shows it: the issuer defaults, a loaded card, and the texts handed to the other-information
  // window. A wrong tax code must never be read off the end of a right one.
  void filledTextsShowTheirStart() {
    const QString taxCode = QStringLiteral("FRRLRA70A41L219N");
    const QString long55 = QStringLiteral("Compilazione e invio modello F24 con ravvedimento operoso");
    // The issuer's tax code reaches txtCodFiscDitta at the show, before any card is loaded.
    folder_->write(kIni, "[Ditta Emittente]\r\nCodice Fiscale=" + taxCode.toLatin1() + "\r\n");
    folder_->write(fat(), record(QStringLiteral("1"), QStringLiteral("Gianni Bianchi, Via dei Mille 12, Milano"),
                                 {{QStringLiteral("CodFiscDitta"), taxCode},
                                  {QStringLiteral("CodFiscCliente"), QStringLiteral("BNCGNN68S30D205H")},
                                  {QStringLiteral("Desc01"), long55.left(55)},
                                  {QStringLiteral("Note"), (long55 + QLatin1Char(' ')).repeated(3)},
                                  {QStringLiteral("Raccomandazioni"), long55.left(50)}}));
    // Where the edit shows its caret: at the start of its box when the text is not scrolled.
    const auto shownFrom = [](QLineEdit* e) {
      e->grab();  // painting is where an edit scrolls to its caret
      // An unscrolled edit has its caret at 0 and the caret rectangle near the box's left edge.
      return QPair<int, int>(e->cursorPosition(), e->inputMethodQuery(Qt::ImCursorRectangle).toRect().left());
    };
    QStringList scrolled;
    const auto check = [&](QWidget* window, const QStringList& names) {
      for (const QString& name : names) {
        auto* e = child<QLineEdit>(window, qPrintable(name));
        // Each text must be wider than its box; a text that fits would show from its start anyway
        // and prove nothing.
        QVERIFY2(e->fontMetrics().horizontalAdvance(e->text()) > e->width(), qPrintable(name + QStringLiteral(" fits its box")));
        const auto [caret, x] = shownFrom(e);
        // 8 pixels allows for the edit's margins. Offenders are collected so one failure lists
        // them all.
        if (caret != 0 || std::abs(x) > 8) scrolled << QStringLiteral("%1 at %2, x %3").arg(name).arg(caret).arg(x);
      }
    };
    openYear();
    check(ed_, {QStringLiteral("txtCodFiscDitta")});
    click("cmdPrimo");
    QCOMPARE(position(), QStringLiteral("1"));
    check(ed_, {QStringLiteral("txtCodFiscDitta"), QStringLiteral("txtCliente"), QStringLiteral("txtCodFiscCliente"),
                QStringLiteral("txtDesc01"), QStringLiteral("txtNote")});
    const auto answer = testing::onNextModal("the Altre informazioni window", [&](QWidget* w) {
      check(w, {QStringLiteral("txtTarga")});
      w->close();
    });
    // This button opens the window whose txtTarga is checked above.
    click("cmdDatiComputer");
    QVERIFY2(scrolled.isEmpty(), qPrintable(scrolled.join(QStringLiteral("; "))));
  }

  // Calcola takes the focus as a button pressed does, once the edit in use was left, so that Tab
  // goes on from it, here to the card's first field.
  void calcolaTakesTheFocus() {
    openYear();
    edit("txtQuant01")->setText(QStringLiteral("2"));
    edit("txtPercIva")->setText(QStringLiteral("10"));
    QLineEdit* price = edit("txtPrezzo01");
    price->setFocus();
    QTest::keyClicks(price, QStringLiteral("5"));
    click("cmdCalcola");
    // The typed 5 is left as 5,00; 2 × 5 = 10 plus 10% gives 11,00.
    QCOMPARE(text("txtTotFattura"), QStringLiteral("11,00"));
    QCOMPARE(text("txtPrezzo01"), QStringLiteral("5,00"));
    QCOMPARE(ed_->focusWidget(), child<QWidget>(ed_, "cmdCalcola"));
    // Tab from Calcola reaches txtNumFatt.
    QTest::keyClick(ed_->focusWidget(), Qt::Key_Tab);
    QVERIFY(ed_->focusWidget());
    QCOMPARE(ed_->focusWidget()->objectName(), QStringLiteral("txtNumFatt"));
  }

  void clearIssuerKeepsPaymentAndRate() {
    openYear();
    for (const char* n : {"txtDitta", "txtIvaDitta", "txtPagamento", "txtBanca", "txtIban", "txtPercIva"})
      edit(n)->setText(QStringLiteral("v"));
    // The province is a combo, so its edit text is set directly.
    ed_->txtProvDitta->setEditText(QStringLiteral("MI"));
    // The clear button empties the issuer's identity fields, province included, but leaves the
    // payment text and the rate. The focus then goes to the issuer name.
    click("btnCancDitta");
    QCOMPARE(text("txtDitta"), QString());
    QCOMPARE(text("txtIvaDitta"), QString());
    QCOMPARE(text("txtProvDitta"), QString());
    QCOMPARE(text("txtPagamento"), QStringLiteral("v"));
    QCOMPARE(text("txtPercIva"), QStringLiteral("v"));
    QCOMPARE(ed_->focusWidget(), edit("txtDitta"));
  }
};

// Creates the QApplication and runs every private slot with init and cleanup around each; the moc
// include is needed because the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestFatture)
#include "test_fatture.moc"
