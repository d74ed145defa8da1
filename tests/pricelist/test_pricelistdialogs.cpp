// The windows around the price-list editor: search, unavailable list, card printout and export,
// opened from the editor's commands as the user opens them.
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

#include "../common/exportfile.h"
#include "../common/listfixture.h"
#include "../reports/pdftext.h"
#include "common/cardprintform.h"
#include "common/exportform.h"
#include "common/searchform.h"
#include "core/clock.h"
#include "core/text.h"
#include "pricelist/stampalistino.h"
#include "pricelist/trovalistino.h"
#include "reports/render.h"
#include "servicefixture.h"

using servicefixture::kFile;
using servicefixture::kSi;
using testing::child;

namespace {

// Expected text of the plain box shown when the archive cannot be opened; searchOverADirectory and
// unreadableArchiveCloses compare it exactly, including its "\n\r\n\r" separators.
const QString kAccess = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
// Instruction text that both the search window and the unavailable list show in their
// icoIstruzioni label, so one constant serves both checks.
const QString kFindWords = QStringLiteral(
    "Immettere una o pi\u00f9 parole consecutive presenti nella scheda in elenco da cercare e premere il pulsante "
    "Trova. Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, fare di nuovo clic su Trova.");

using Criteria = QList<QPair<QString, QString>>;  // edit, typed text

// The codes of the listed lines, in list order.
QStringList codes(const RecordListDialog& w) {
  // Each line from fixture::lines holds the code at characters 5 to 24, so mid(5, 20) cuts that
  // slice and trim drops its padding; for example, a padded "A" comes back as "A".
  QStringList out;
  for (const QString& l : fixture::lines(w)) out << text::trim(l.mid(5, 20));
  return out;
}

}  // namespace

// Each test gets a new Editor from init(), and cleanup() destroys it, so archives and messages
// never carry over between tests; out_ lives as long as the test object and collects the PDFs.
class TestPriceListDialogs : public QObject {
  Q_OBJECT

  std::unique_ptr<servicefixture::Editor> ed_;
  // Printouts are written here under different names per test; cardPrintFailure points into a
  // subfolder that does not exist so that printing cannot write.
  QTemporaryDir out_;

  // Opens the dialog behind the editor's command; `act` runs on it. A window still open afterwards
  // is closed so that no test can hang; tells whether it had closed by itself.
  bool openFrom(const char* command, const char* dialogName, std::function<void(QWidget*)> act) {
    // ran becomes true only when the modal that appears has the expected object name, so a
    // different window showing up fails the check below.
    bool ran = false, closedByItself = false;
    // The value returned by onNextModal is kept in a local until openFrom returns, and the handler
    // runs while the command's modal window is up.
    const auto answer = testing::onNextModal(dialogName, [&](QWidget* m) {
      ran = m->objectName() == QLatin1String(dialogName);
      QCOMPARE(m->parentWidget(), ed_->w);
      act(m);
      // Read before the forced close, so the return value tells whether act itself closed the
      // window (for example, by a double click that hands back a record).
      closedByItself = !m->isVisible();
      if (!closedByItself) m->close();
    });
    // The command opens its modal window, and the handler above runs during this call; the click
    // returns only after the window is gone.
    ed_->click(command);
    ed_->w->activateWindow();
    // QVERIFY expands to a plain return, which cannot compile inside a function returning bool, so
    // each check runs in an immediately invoked lambda; a failure is still recorded, and openFrom
    // goes on to return.
    [&] { QVERIFY(ran); }();
    // No modal window may remain after the command, whichever way it closed.
    [&] { QVERIFY(!QApplication::activeModalWidget()); }();
    return closedByItself;
  }
  // Runs a search with the criteria given; returns the codes found.
  QStringList search(const Criteria& criteria, QString* count = nullptr) {
    QStringList found;
    openFrom("cmdTrova", "frmTrovaListino", [&](QWidget* m) {
      auto* s = qobject_cast<SearchForm*>(m);
      QVERIFY(s);
      // Each pair names a QLineEdit by object name and the text to type into it; any edit not
      // named stays blank.
      for (const auto& [edit, typed] : criteria) child<QLineEdit>(m, qPrintable(edit))->setText(typed);
      s->btnCerca->click();
      // The codes are read while the window is still open, because openFrom closes it afterwards.
      found = codes(*s);
      if (count) *count = s->lblTrovate->text();
    });
    return found;
  }
  // Opens the unavailable list and returns its codes in the order listed.
  QStringList unavailable() {
    QStringList found;
    openFrom("cmdNonErogabile", "frmNonErogabili", [&](QWidget* m) {
      auto* l = qobject_cast<RecordListDialog*>(m);
      QVERIFY(l);
      found = codes(*l);
    });
    return found;
  }

 private slots:
  // The editor must show before any command can be clicked; QVERIFY stops the test if it does not.
  void init() {
    ed_ = std::make_unique<servicefixture::Editor>();
    QVERIFY(ed_->show());
  }
  // Clears the print dialog hook and the fixed clock before the editor goes, so a test that set
  // either does not affect the next one.
  void cleanup() {
    report::setPrintDialogForTesting({});
    appclock::fixForTesting(QDateTime());
    ed_.reset();
  }

  // --- Search -----------------------------------------------------------------------------------

  // The criteria panel: ten free-text edits in the chain order, labels lblCampo01..10 and
  // highlights effCampo01..10, the pattern's texts in this window's words.
  void searchWindow() {
    openFrom("cmdTrova", "frmTrovaListino", [&](QWidget* m) {
      QCOMPARE(m->windowTitle(), QStringLiteral(" Trova servizio in tariffario"));
      QCOMPARE(child<QLabel>(m, "lblMemory")->text(), QStringLiteral("listino_prezzi"));
      QCOMPARE(m->focusWidget(), child<QWidget>(m, "txtCodice"));
      const QStringList labels = {"Codice servizio:", "Descrizione:", "Prezzo: \u20ac", "Tipologia:", "Supplementi:",
                                  "Tempi richiesti:", "Periodo erogazione:", "Documentazione:", "Responsabile:", "Note:"};
      for (int i = 0; i < 10; ++i) {
        // Two-digit suffix: i = 0 gives "01" and i = 9 gives "10", matching
        // lblCampo01..lblCampo10.
        const QString nn = QString::number(i + 1).rightJustified(2, u'0');
        QCOMPARE(child<QLabel>(m, qPrintable(QStringLiteral("lblCampo") + nn))->text(), labels[i]);
        QVERIFY(child<QWidget>(m, qPrintable(QStringLiteral("effCampo") + nn)));
        auto* e = child<QLineEdit>(m, servicefixture::kEdits[i].first);
        // 32767 is QLineEdit's default maximum length, so none of the ten edits sets its own
        // limit.
        QCOMPARE(e->maxLength(), 32767);
        // Either the edit has no validator, or its validator accepts a 303-character text
        // containing a comma and an accented letter.
        QVERIFY(!e->validator() || [&] {
          QString s = QString(300, u'x') + QStringLiteral("a,\u00e8");
          int pos = 0;
          return e->validator()->validate(s, pos) == QValidator::Acceptable;
        }());
        // Enter moves on along the chain, the last back to the first.
        e->setFocus();
        QTest::keyClick(e, Qt::Key_Return);
        // (i + 1) % 10 wraps: Enter in the tenth edit (i = 9) moves focus back to the first.
        QCOMPARE(m->focusWidget(), child<QWidget>(m, servicefixture::kEdits[(i + 1) % 10].first));
      }
      QCOMPARE(child<QLabel>(m, "imgSpiega")->text(),
               QStringLiteral("Immettere nei campi prescelti una o pi\u00f9 parole consecutive presenti nelle schede da "
                              "trovare e premere il pulsante Cerca. Lasciare in bianco tutti gli altri campi. Per ogni "
                              "ricerca \u00e8 possibile utilizzare uno o pi\u00f9 campi contemporaneamente."));
      QCOMPARE(child<QLabel>(m, "icoIstruzioni")->text(), kFindWords);
      // Before any search, the count label has no closing period; after a search it has one, as
      // searchCriteria checks.
      QCOMPARE(child<QLabel>(m, "lblTrovate")->text(), QStringLiteral("Il presente riepilogo contiene 0 schede"));
    });
  }

  // Criteria are looked for as typed, lower-cased A-Z only, each in its own field.
  void searchCriteria_data() {
    // The rows run against records A–E written in searchCriteria: "12" matches any price
    // containing it (12,50, 112,50, 5,12, 12,05, but not 1,00); " mese" keeps its blank, so "mese
    // intero" does not match; "è" does not match "Èsame"; criteria in two fields must both match,
    // and each only within its own field.
    QTest::addColumn<Criteria>("criteria");
    QTest::addColumn<QStringList>("found");
    using C = Criteria;
    QTest::newRow("price 12") << C{{"txtPrezzo", "12"}} << QStringList{"A", "B", "C", "E"};
    QTest::newRow("price 12,5") << C{{"txtPrezzo", "12,5"}} << QStringList{"A", "B"};
    QTest::newRow("leading blank") << C{{"txtLuogo", " mese"}} << QStringList{"A"};
    QTest::newRow("case of A-Z") << C{{"txtTipologia", "fiscale"}} << QStringList{"A", "B"};
    QTest::newRow("accented capital") << C{{"txtTipologia", "\u00e8"}} << QStringList{};
    QTest::newRow("two fields") << C{{"txtTipologia", "fiscale"}, {"txtDurata", "estate"}} << QStringList{"B"};
    QTest::newRow("each in its own field") << C{{"txtTipologia", "estate"}} << QStringList{};
    // Upper-case criteria still match "estate" and "Estate"; D is found even though it is flagged
    // unavailable, because the search does not filter on the flag.
    QTest::newRow("period") << C{{"txtDurata", "ESTATE"}} << QStringList{"B", "D"};
    QTest::newRow("documents") << C{{"txtVincoli", "cud"}} << QStringList{"C"};
    QTest::newRow("all blank") << C{} << QStringList{"A", "B", "C", "D", "E"};
    // Whitespace-only criteria count as blank and match every record.
    QTest::newRow("blanks only") << C{{"txtCodice", "   "}, {"txtNote", " "}} << QStringList{"A", "B", "C", "D", "E"};
  }
  void searchCriteria() {
    QFETCH(Criteria, criteria);
    QFETCH(QStringList, found);
    using servicefixture::record;
    // The records are written out of code order (E first), so the test relies on the sorting below
    // rather than on write order.
    ed_->write({record("E", {{"Prezzo", "12,05"}, {"TempiRichiesti", "mese intero"}, {"Tipologia", "\u00c8same"}}),
                record("A", {{"Prezzo", "12,50"}, {"TempiRichiesti", "un mese"}, {"Tipologia", "Assistenza fiscale"}}),
                record("B", {{"Prezzo", "112,50"}, {"Tipologia", "FISCALE"}, {"PeriodoErogazione", "estate"}}),
                record("C", {{"Prezzo", "5,12"}, {"Documentazione", "CUD e 730"}}),
                record("D", {{"Prezzo", "1,00"}, {"PeriodoErogazione", "Estate"}, {"NonErogabile", kSi}})});
    QString count;
    QStringList got = search(criteria, &count);
    // The window lists lines by code, so the expected codes are sorted before the comparison.
    std::sort(found.begin(), found.end());
    QCOMPARE(got, found);
    // The count follows the number of matches, with a closing period; for the "two fields" row it
    // reads "... contiene 1 schede.".
    QCOMPARE(count, QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(found.size()));
  }

  // Lines sort by code; equal lines at records 2 and 5: a double click on each loads its own
  // record whole into the editor.
  void searchHandsBackTheClickedRecord_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("number");
    // Row 0 of the list corresponds to the record at position 2 ("due"), and row 1 to the record
    // at position 5 ("cinque").
    QTest::newRow("first") << 0 << 2;
    QTest::newRow("second") << 1 << 5;
  }
  void searchHandsBackTheClickedRecord() {
    QFETCH(int, row);
    QFETCH(int, number);
    using servicefixture::record;
    // Both descriptions share these 44 characters and differ only in the "AA"/"BB" suffix, so the
    // two listed lines compare equal, and only the record behind each line tells them apart.
    const QString desc = QStringLiteral("Dichiarazione dei redditi con quadro RW e IV");  // 44 characters
    const servicefixture::Fields same = {{"Codice", "SRV"}, {"Tipologia", "Fiscale"}, {"TempiRichiesti", "un mese"}};
    ed_->write({record("Z"), record("due", same + servicefixture::Fields{{"Descrizione", desc + "AA"}}),
                record("Y"), record("X"),
                record("cinque", same + servicefixture::Fields{{"Descrizione", desc + "BB"}, {"NonErogabile", kSi}})});
    // An unsaved note in the editor must be replaced by the loaded record's note (checked below),
    // not kept.
    ed_->edit("txtNote")->setText(QStringLiteral("non salvato"));
    // openFrom must return true: the double click itself closes the search window.
    QVERIFY(openFrom("cmdTrova", "frmTrovaListino", [&](QWidget* m) {
      auto* s = qobject_cast<SearchForm*>(m);
      child<QLineEdit>(m, "txtLuogo")->setText(QStringLiteral("mese"));
      s->btnCerca->click();
      const QStringList lines = fixture::lines(*s);
      QCOMPARE(lines.size(), 2);
      QCOMPARE(lines[0], lines[1]);
      fixture::doubleClick(*s, row);
    }));
    const QString name = number == 2 ? QStringLiteral("due") : QStringLiteral("cinque");
    QCOMPARE(ed_->label("lblPosizione"), QString::number(number));
    QCOMPARE(ed_->edit("txtDescrizione")->text(), desc + (number == 2 ? "AA" : "BB"));
    QCOMPARE(ed_->edit("txtNote")->text(), QStringLiteral("Note di ") + name);
    QCOMPARE(ed_->edit("txtVincoli")->text(), QStringLiteral("Documentazione di ") + name);
    QCOMPARE(ed_->edit("txtDurata")->text(), QStringLiteral("PeriodoErogazione di ") + name);
    // Only the record at position 5 carries the unavailable flag, so the checkbox follows the
    // record that was loaded.
    QCOMPARE(child<QCheckBox>(ed_->w, "chkNonErogabile")->isChecked(), number == 5);
    QCOMPARE(ed_->label("lblFile01"), QStringLiteral("allegato_") + name + QStringLiteral(".pdf"));
    QCOMPARE(ed_->label("lblDesc03"), QStringLiteral("descrizione ") + name);
  }

  // Another tag loads nothing and the window closes.
  void searchWithAnotherTagLoadsNothing() {
    ed_->write({servicefixture::record("A")});
    // Built directly rather than through the command so that lblMemory can be set to another tag
    // before searching.
    TfrmTrovaListino s(ed_->w);
    s.lblMemory->setText(QStringLiteral("altri"));
    s.show();
    s.btnCerca->click();
    // The search still lists the record; only the load on double click is refused.
    QCOMPARE(s.model()->rowCount(), 1);
    fixture::doubleClick(s, 0);
    QVERIFY(!s.isVisible());
    QCOMPARE(ed_->label("lblPosizione"), QString());
    QCOMPARE(ed_->edit("txtCodice")->text(), QString());
  }

  // An archive that cannot be read: the plain box, and the criteria stay as typed.
  void searchOverADirectory() {
    // A directory where the archive file belongs makes the archive unreadable without deleting
    // anything.
    QVERIFY(QDir(ed_->folder.path()).mkdir(kFile));
    openFrom("cmdTrova", "frmTrovaListino", [&](QWidget* m) {
      auto* s = qobject_cast<SearchForm*>(m);
      child<QLineEdit>(m, "txtNote")->setText(QStringLiteral("urgente"));
      s->btnCerca->click();
      // The results panel never opens: panAvvio stays visible and panContainer stays hidden.
      QVERIFY(s->panAvvio->isVisible());
      QVERIFY(!s->panContainer->isVisible());
      QCOMPARE(child<QLineEdit>(m, "txtNote")->text(), QStringLiteral("urgente"));
    });
    QCOMPARE(ed_->messages.seen.size(), 1);
    QCOMPARE(ed_->messages.seen[0].kind, msg::Kind::Plain);
    QCOMPARE(ed_->messages.seen[0].text, kAccess);
    // The directory is still in place afterwards, so the failed read did not replace it.
    QVERIFY(QFileInfo(ed_->folder.file(kFile)).isDir());
  }

  // --- Unavailable list -------------------------------------------------------------------------

  // Only the exact "Sì"; the window's own words.
  void unavailableRule() {
    using servicefixture::record;
    // Only S1 and A0 carry the exact kSi value; "si", "SI", an empty value and "No" all leave a
    // record available.
    ed_->write({record("S1", {{"NonErogabile", kSi}}), record("si", {{"NonErogabile", QStringLiteral("si")}}),
                record("SI", {{"NonErogabile", QStringLiteral("SI")}}), record("vuoto", {{"NonErogabile", ""}}),
                record("No", {{"NonErogabile", "No"}}), record("A0", {{"NonErogabile", kSi}})});
    openFrom("cmdNonErogabile", "frmNonErogabili", [&](QWidget* m) {
      QCOMPARE(m->windowTitle(), QStringLiteral(" Riepilogo servizi non erogabili"));
      QCOMPARE(child<QLabel>(m, "imgLogo")->text(), QStringLiteral("SERVIZI NON EROGABILI"));
      QCOMPARE(child<QLabel>(m, "icoIstruzioni")->text(), kFindWords);
      // Unlike the search window, this list has neither the tag label nor the count label.
      QVERIFY(!m->findChild<QLabel*>(QStringLiteral("lblMemory")));
      QVERIFY(!m->findChild<QLabel*>(QStringLiteral("lblTrovate")));
    });
    // The result is sorted by code: A0 comes before S1, although S1 was written first.
    QCOMPARE(unavailable(), (QStringList{"A0", "S1"}));
  }

  // A double click loads the record its line was built from, never an available twin.
  void unavailableHandsBackItsOwnRecord() {
    using servicefixture::record;
    // Two records share the code SRV; only the one at position 2 is flagged, so the list holds one
    // line, and loading must not pick the available twin at position 3.
    ed_->write({record("uno"), record("SRV", {{"NonErogabile", kSi}, {"Note", "la non erogabile"}}),
                record("SRV", {{"Note", "la erogabile"}})});
    QVERIFY(openFrom("cmdNonErogabile", "frmNonErogabili", [&](QWidget* m) {
      auto* l = qobject_cast<RecordListDialog*>(m);
      QCOMPARE(l->model()->rowCount(), 1);
      fixture::doubleClick(*l, 0);
    }));
    QCOMPARE(ed_->label("lblPosizione"), QStringLiteral("2"));
    QCOMPARE(ed_->edit("txtNote")->text(), QStringLiteral("la non erogabile"));
    QVERIFY(child<QCheckBox>(ed_->w, "chkNonErogabile")->isChecked());
  }

  // An archive that cannot be read is not an empty one: the unavailable list and the export show
  // the access message in a plain box and close, and the export writes nothing.
  void unreadableArchiveCloses_data() {
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("dialog");
    QTest::newRow("unavailable list") << QByteArray("cmdNonErogabile") << QByteArray("frmNonErogabili");
    QTest::newRow("export") << QByteArray("cmdEsporta") << QByteArray("frmExpListino");
  }
  void unreadableArchiveCloses() {
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, dialog);
    QVERIFY(QDir(ed_->folder.path()).mkdir(kFile));
    // No modal handler is needed: the window shows the message and closes before click returns.
    ed_->click(command.constData());  // returns once the window has closed itself
    QVERIFY(!QApplication::activeModalWidget());
    // No child with the dialog's name remains, so the window was not merely hidden.
    QVERIFY(!ed_->w->findChild<QWidget*>(QLatin1String(dialog)));
    QCOMPARE(ed_->messages.seen.size(), 1);
    QCOMPARE(ed_->messages.seen[0].kind, msg::Kind::Plain);
    QCOMPARE(ed_->messages.seen[0].text, kAccess);
    QVERIFY(QFileInfo(ed_->folder.file(kFile)).isDir());
    // The export file was never created when the archive could not be read.
    QVERIFY(!ed_->folder.exists(QStringLiteral("Tariffario_Servizi.xls")));
  }

  // Printed: the title and every line; an empty list prints the title and the footer only.
  void unavailablePrintout_data() {
    QTest::addColumn<bool>("empty");
    QTest::newRow("two lines") << false;
    QTest::newRow("empty") << true;
  }
  void unavailablePrintout() {
    QFETCH(bool, empty);
    using servicefixture::record;
    // C3 is available and must not be printed; B2 is written before A1 but printed after it,
    // because lines go by code.
    if (!empty) ed_->write({record("B2", {{"NonErogabile", kSi}}), record("A1", {{"NonErogabile", kSi}}), record("C3")});
    // A fixed clock makes the footer date predictable: 5 March 2024 prints as 05/03/2024.
    appclock::fixForTesting(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
    const QString pdf = out_.filePath(QStringLiteral("unavailable.pdf"));
    // The printer object is kept for the rest of the test; the printout is read back from pdf
    // afterwards.
    fixture::PdfPrinter printer(pdf);
    openFrom("cmdNonErogabile", "frmNonErogabili", [&](QWidget* m) {
      child<QPushButton>(m, "btnStampa")->click();
      // Printing leaves the list open; openFrom closes it afterwards.
      QVERIFY(m->isVisible());
    });
    // simplified() joins the whole PDF text with single spaces, so phrases match across line
    // breaks.
    const QString text = pdftext::all(pdf).simplified();
    QVERIFY2(text.startsWith(QStringLiteral("Riepilogo servizi non erogabili")), qPrintable(text));
    QVERIFY(text.endsWith(QStringLiteral("Stampa eseguita in data 05/03/2024")));
    QCOMPARE(text.contains(QStringLiteral("Cod. A1")), !empty);
    QCOMPARE(text.contains(QStringLiteral("Cod. B2")), !empty);
    QVERIFY(!text.contains(QStringLiteral("Cod. C3")));
    if (!empty) QVERIFY(text.indexOf(QStringLiteral("Cod. A1")) < text.indexOf(QStringLiteral("Cod. B2")));
    if (empty) QVERIFY(!text.contains(QStringLiteral("Cod.")));
  }

  // --- Card printout ----------------------------------------------------------------------------

  // The card on screen, unsaved, under its title; "Prezzo in euro:", no flag, the time of printing.
  void cardPrintout() {
    // Fixed to the second, because the card's footer also prints the time, 14:07:09.
    appclock::fixForTesting(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    const QString pdf = out_.filePath(QStringLiteral("card.pdf"));
    fixture::PdfPrinter printer(pdf);
    const QStringList values = {"SRV01", "Consulenza", "120,00", "Fiscale", "Urgenza", "un mese",
                                "tutto l'anno", "CUD", "Rossi", ""};
    // Each value is typed with two leading blanks; the last value is empty, so its expected line
    // is just "Note:" once the label and value are trimmed.
    for (int i = 0; i < 10; ++i) ed_->edit(servicefixture::kEdits[i].first)->setText(QStringLiteral("  ") + values[i]);
    // The flag is set on screen, yet the check below expects no flag text on the card.
    child<QCheckBox>(ed_->w, "chkNonErogabile")->setChecked(true);
    QString caption;
    QStringList pictures;
    QVERIFY(openFrom("cmdStampa", "frmStampaListino", [&](QWidget* m) {
      caption = m->windowTitle();
      for (const char* name : {"imgTitolo", "imgDescrizione", "imgIstruzioni"})
        pictures << child<QLabel>(m, name)->accessibleName();
      child<QPushButton>(m, "btnStampa")->click();
    }));
    QCOMPARE(caption, QStringLiteral(" Stampa scheda"));
    // The window's two pictures of text: the heading with its description, and the instruction.
    QCOMPARE(pictures, QStringList({QStringLiteral("Stampa scheda"),
                                    QStringLiteral("Questa operazione provveder\u00e0 a stampare la scheda corrente su "
                                                   "carta con i dati immessi dall'utente."),
                                    QStringLiteral("Premere il pulsante Stampa per dare avvio alla stampa oppure "
                                                   "premere Annulla per annullare l'operazione.")}));
    QVERIFY(ed_->messages.seen.isEmpty());
    const QStringList pages = pdftext::pages(pdf);
    QCOMPARE(pages.size(), 1);
    QStringList lines;
    for (const QString& l : pages.first().split(QLatin1Char('\n')))
      if (!l.simplified().isEmpty()) lines << l.simplified();
    const QStringList labels = {"Codice servizio:", "Descrizione:", "Prezzo in euro:", "Tipologia:", "Supplementi:",
                                "Tempi richiesti:", "Periodo erogazione:", "Documentazione:", "Responsabile:", "Note:"};
    // Twelve non-blank lines: the heading, one line per field (ten in all) and the footer.
    QCOMPARE(lines.size(), 12);
    QCOMPARE(lines.first(), QStringLiteral("SCHEDA SERVIZIO IN TARIFFARIO"));
    for (int i = 0; i < 10; ++i) QCOMPARE(lines[i + 1], (labels[i] + QLatin1Char(' ') + values[i]).trimmed());
    QCOMPARE(lines.last(), QStringLiteral("Stampa eseguita in data 05/03/2024 alle ore 14:07:09"));
    QVERIFY(!pages.first().contains(QStringLiteral("erogabile")));
    // The card was printed from the screen without being saved, so the archive holds no bytes.
    QVERIFY(ed_->folder.bytes(kFile).isEmpty());
  }

  // The template's objects: Memo1..Memo10 and the value objects named like the editor's edits.
  void cardTemplateObjects() {
    report::Report r = servicecard::makeTemplate();
    QCOMPARE(r.name, QStringLiteral("Scheda Servizio"));
    for (int i = 0; i < 10; ++i) {
      QVERIFY(r.findText(QStringLiteral("Memo") + QString::number(i + 1)));
      QVERIFY(r.findText(QLatin1String(servicefixture::kEdits[i].first)));
    }
    // Template objects are numbered without zero padding (Memo1), unlike the window's lblCampo01.
    QVERIFY(!r.findText(QStringLiteral("Memo01")));
  }

  // A print failure warns, then the window closes.
  void cardPrintFailure() {
    fixture::PdfPrinter printer(out_.filePath(QStringLiteral("missing/card.pdf")));
    // The window closes by itself even when printing did not succeed; the warning comes first.
    QVERIFY(openFrom("cmdStampa", "frmStampaListino",
                     [&](QWidget* m) { child<QPushButton>(m, "btnStampa")->click(); }));
    QCOMPARE(ed_->messages.seen.size(), 1);
    QCOMPARE(ed_->messages.seen[0].kind, msg::Kind::Warning);
    QCOMPARE(ed_->messages.seen[0].text,
             QStringLiteral("Attenzione: la stampa della scheda non \u00e8 andata a buon fine.\n\r\n\r"
                            "Si consiglia di controllare le impostazioni della stampante."));
  }

  // --- Export -----------------------------------------------------------------------------------

  // An empty archive: ten empty grid rows; the file has the sheet's name, the eleven headers with
  // their widths and ten rows of eleven empty cells, on one line.
  void exportEmptyArchive() {
    openFrom("cmdEsporta", "frmExpListino", [&](QWidget* m) {
      auto* exp = qobject_cast<ExportForm*>(m);
      QVERIFY(exp);
      QCOMPARE(m->windowTitle(), QStringLiteral(" Esporta tariffario servizi in Microsoft Excel"));
      // Ten blank rows stand in for an empty archive; the twelve columns are a row-number column
      // plus eleven fields.
      QCOMPARE(exp->model()->rowCount(), 10);
      QCOMPARE(exp->model()->columnCount(), 12);
      // These are the on-screen widths; the file's header widths below are different values.
      const int gridWidths[] = {60, 170, 250, 140, 200, 250, 200, 200, 300, 300, 300, 120};
      for (int c = 0; c < 12; ++c) QCOMPARE(exp->grid()->columnWidth(c), gridWidths[c]);
      for (int c = 0; c < 12; ++c) QCOMPARE(exp->model()->data(exp->model()->index(0, c)).toString(), QString());
      exp->cmdEsportaClick();
    });
    const QByteArray bytes = ed_->folder.bytes(QStringLiteral("Tariffario_Servizi.xls"));
    QVERIFY(bytes.contains("<x:Name>Listino Prezzi</x:Name>"));
    // No CR or LF anywhere, so the whole file is a single line.
    QVERIFY(!bytes.contains('\r'));
    QVERIFY(!bytes.contains('\n'));
    // The file has eleven headers, with no row-number column, each carrying its own width
    // attribute.
    const QList<std::pair<const char*, int>> headers = {
        {"Codice", 250},       {"Descrizione", 300},       {"Prezzo in euro", 250}, {"Tipologia", 250},
        {"Supplementi", 350},  {"Tempi richiesti", 250},   {"Periodo erogazione", 250},
        {"Documentazione", 350}, {"Responsabile", 350},    {"Note", 350},           {"Non erogabile", 150}};
    QByteArray headerRow = "<tr>";
    for (const auto& [h, w] : headers)
      headerRow += "<td style=\"text-align: left; font-weight: bold;\" width=" + QByteArray::number(w) + ">" + h + "</td>";
    headerRow += "</tr>";
    QVERIFY(bytes.contains(headerRow));
    const QList<QStringList> rows = exportfile::rows(bytes);
    // exportfile::rows returns the header row first, so an empty archive gives 1 + 10 rows.
    QCOMPARE(rows.size(), 11);
    for (int r = 1; r <= 10; ++r) QCOMPARE(rows[r], QStringList(11, QString()));
  }

  // Three records in file order, numbered; the flag as stored; an edited note reaches the file,
  // not the archive; the code cannot be edited; texts are escaped.
  void exportThreeRecords() {
    using servicefixture::record;
    // Z9 is written first to show that the export keeps file order; its manager's text contains &,
    // < and > to test escaping.
    ed_->write({record("Z9", {{"NonErogabile", kSi}, {"Responsabile", "Rossi & <C>"}}), record("A1"), record("M5")});
    // Snapshot of the archive before exporting, to show below that editing the grid does not write
    // back.
    const QByteArray archive = ed_->folder.bytes(kFile);
    openFrom("cmdEsporta", "frmExpListino", [&](QWidget* m) {
      auto* exp = qobject_cast<ExportForm*>(m);
      QAbstractItemModel* model = exp->grid()->model();
      QCOMPARE(model->rowCount(), 3);
      // Column 0 numbers the rows 1, 2, 3 in file order.
      for (int r = 0; r < 3; ++r) QCOMPARE(model->index(r, 0).data().toString(), QString::number(r + 1));
      QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("Z9"));
      QCOMPARE(model->index(0, 11).data().toString(), kSi);
      QStringList editable;
      for (int c = 0; c < 12; ++c)
        if (model->flags(model->index(0, c)) & Qt::ItemIsEditable)
          editable << model->headerData(c, Qt::Horizontal).toString();
      // Only these three columns accept edits; the other nine, including the code, do not.
      QCOMPARE(editable, (QStringList{"Periodo erogazione", "Note", "Non erogabile"}));
      QVERIFY(!model->setData(model->index(1, 1), QStringLiteral("cambiato")));
      // Row 1 is A1, and grid column 10 holds its note; the edit shows up in the file but not in
      // the archive.
      QVERIFY(model->setData(model->index(1, 10), QStringLiteral("nota nuova")));
      exp->cmdEsportaClick();
    });
    // The archive stays identical byte for byte after the export.
    QCOMPARE(ed_->folder.bytes(kFile), archive);
    const QByteArray bytes = ed_->folder.bytes(QStringLiteral("Tariffario_Servizi.xls"));
    // Matched as raw bytes: Z9's flag fills the last cell of its row exactly as stored.
    QVERIFY(bytes.contains("<td style=\"text-align: left;\">S\xEC</td></tr>"));
    QVERIFY(bytes.contains("Rossi &amp; &lt;C&gt;"));
    const QList<QStringList> rows = exportfile::rows(bytes);
    QCOMPARE(rows.size(), 4);
    // The file has no row-number column, so index 0 is the code, and file order is kept: Z9, A1,
    // M5.
    QCOMPARE(rows[1][0], QStringLiteral("Z9"));
    QCOMPARE(rows[2][0], QStringLiteral("A1"));
    QCOMPARE(rows[3][0], QStringLiteral("M5"));
    QCOMPARE(rows[2][9], QStringLiteral("nota nuova"));
    QCOMPARE(rows[2][1], QStringLiteral("Descrizione di A1"));
    QCOMPARE(rows[2][5], QStringLiteral("TempiRichiesti di A1"));
    // A1 was written without the flag, and its flag exports as "No".
    QCOMPARE(rows[2][10], QStringLiteral("No"));
  }

  // No to the first question writes nothing; a directory in the file's place gives the plain box.
  void exportRefusedOrFailing_data() {
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("message");
    QTest::newRow("No") << false << QString();
    QTest::newRow("directory") << true
                               << QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                                                 "Accertarsi che il file di Excel non sia gi\u00e0 aperto.");
  }
  void exportRefusedOrFailing() {
    QFETCH(bool, answer);
    QFETCH(QString, message);
    ed_->write({servicefixture::record("A1")});
    // Only the failing row puts a directory where the export file would go.
    if (!message.isEmpty()) QVERIFY(QDir(ed_->folder.path()).mkdir(QStringLiteral("Tariffario_Servizi.xls")));
    // The reply given to the confirmation question that the export asks first.
    ed_->messages.answer = answer;
    openFrom("cmdEsporta", "frmExpListino", [&](QWidget* m) { qobject_cast<ExportForm*>(m)->cmdEsportaClick(); });
    // Refusing ends after the question (one message); accepting over a directory adds the plain
    // box (two messages).
    QCOMPARE(ed_->messages.seen.size(), message.isEmpty() ? 1 : 2);
    QCOMPARE(ed_->messages.seen[0].kind, msg::Kind::Confirm);
    if (message.isEmpty()) {
      QVERIFY(!ed_->folder.exists(QStringLiteral("Tariffario_Servizi.xls")));
    } else {
      QCOMPARE(ed_->messages.seen[1].kind, msg::Kind::Plain);
      QCOMPARE(ed_->messages.seen[1].text, message);
    }
  }

  // The export's help page.
  void exportHelp() {
    QString title, text;
    openFrom("cmdEsporta", "frmExpListino", [&](QWidget* m) {
      // A second handler, nested inside the export window's handler, catches the help window that
      // opens on top of it.
      const auto answer = testing::onNextModal("frmGuida", [&](QWidget* help) {
        title = child<QLabel>(help, "lblTitolo")->text();
        help->close();
      });
      qobject_cast<ExportForm*>(m)->cmdGuidaClick();
    });
    QCOMPARE(title, QStringLiteral("Esportazione tariffario servizi in Microsoft Excel"));
  }

};

// Builds the test executable, which runs every private slot of TestPriceListDialogs with init()
// before and cleanup() after each test.
QTEST_MAIN(TestPriceListDialogs)
#include "test_pricelistdialogs.moc"
