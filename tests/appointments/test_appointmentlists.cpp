// Around the appointments editor: the three status lists, the search, the card printout and
// preview, and the export; what the user sees, what the files hold.
#include <QAction>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include "../common/exportfile.h"
#include "../common/listfixture.h"
#include "../reports/pdftext.h"
#include "appointmentfixture.h"
#include "appointments/appointmentlists.h"
#include "appointments/expscadenzario.h"
#include "appointments/stampascadenza.h"
#include "common/cardprintform.h"
#include "common/exportform.h"
#include "core/clock.h"
#include "core/text.h"

using namespace testing;
using appointmenttest::Fields;

namespace {

// The fulfilled flag as the lists and the rules expect it, with the accented ì; the lower-case
// "si" used below is a different text and puts its record in none of the three lists.
const QString kSi = QStringLiteral("S\u00ec");

// Builds one record's fields from fixed defaults. The entries of more are appended after them, and
// the tests rely on those later entries taking effect: an Ora of 11:15 given in more is what
// lblOra shows after loading.
Fields appointmentOf(const QString& date, const QString& reason, const QString& flagText, const Fields& more = {}) {
  Fields f{{"Data", date}, {"OreApp", "09"}, {"MinutiApp", "30"}, {"Ora", "09:30"}, {"Avviso", "0"},
           {"Tipologia", "Visita"}, {"Causale", reason}, {"Contatto", "Mario Rossi"}, {"Importo", "0,00"},
           {"Ottemperata", flagText}};
  return f + more;
}

// The reason column (54 characters from the 40th) of each line, trimmed.
QStringList reasons(const RecordListDialog& w) {
  // Each list line begins with "Data: dd/mm/yyyy  Ora: hh:mm  Causale: ", which is 39 characters:
  // 6 + 10 + 2 + 5 + 5 + 2 + 9. The reason therefore starts at index 39, and the
  // orderAndMalformedDate test checks that same prefix.
  QStringList out;
  for (const QString& l : fixture::lines(w)) out << l.mid(39, 54).trimmed();
  return out;
}

}  // namespace

// Each test starts a fresh editor in init and tears it down in cleanup. The shared fixture
// provides folder, messages, shell and ed, along with the helpers that click, read and store.
class TestAppointmentLists : public appointmenttest::EditorTest {
  Q_OBJECT
  QTemporaryDir pdfDir;

  // Writes the records into the appointment file in the fixture's folder, in the given order, so
  // record numbers follow list positions from 1.
  void writeAppointments(const QList<Fields>& list) { appointmenttest::writeAppointments(*folder, list); }
  template <typename T>
  std::unique_ptr<T> shown(const QString& tag = QString()) {
    // Opens a dialog of type T over the editor and hands it back. The search tests pass a tag, and
    // the window only loads a picked record into the editor when that tag matches.
    return fixture::shown<T>(ed, tag);
  }
  // The PDFs live in a temporary folder that is removed together with the test object.
  QString pdfPath(const QString& name) { return pdfDir.filePath(name); }
  // The editor's print command, then the dialog's "Stampa".
  void printCard() {
    // The handler is registered before the click because the print dialog is modal and runs inside
    // the click; btnStampa is what ends it.
    const auto answer = onNextModal("frmStampaScadenza", [](QWidget* m) {
      child<QPushButton>(m, "btnStampa")->click();
    });
    click("cmdStampa");
  }

 private slots:
  void init() {
    // Fixes now at 10/03/2024 18:45:12. This is the today that decides which lists a record falls
    // into, and it is also the date and time the printout footer shows.
    start();
    appclock::fixForTesting(QDateTime(QDate(2024, 3, 10), QTime(18, 45, 12)));
  }
  void cleanup() {
    // Cleanup undoes the clock and the print-dialog hook so that no later test inherits a fixed
    // time or a forced answer from the print dialog.
    appclock::fixForTesting(QDateTime());
    report::setPrintDialogForTesting({});
    stop();
  }

  // Each command opens its list with its caption and banner; each list holds what its rule passes.
  void statusLists_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("banner");
    QTest::addColumn<QStringList>("listed");
    // Today's and yesterday's unfulfilled records are still to fulfil. Only yesterday's is
    // expired, because today does not count as past. Only the exact "Sì" record counts as
    // fulfilled, and the "si" record shows nowhere.
    QTest::newRow("to fulfil") << "cmdDaAssolvere" << "frmConfermati" << " Riepilogo impegni da assolvere"
                               << "IMPEGNI DA ASSOLVERE" << QStringList{"Ieri", "Oggi"};
    QTest::newRow("expired") << "cmdScaduti" << "frmScaduti" << " Riepilogo impegni scaduti e non assolti"
                             << "IMPEGNI SCADUTI E NON ASSOLTI" << QStringList{"Ieri"};
    QTest::newRow("fulfilled") << "cmdAssolti" << "frmAssolti" << " Riepilogo impegni assolti" << "IMPEGNI ASSOLTI"
                               << QStringList{"Assolto"};
  }
  void statusLists() {
    QFETCH(QString, command);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, banner);
    QFETCH(QStringList, listed);
    writeAppointments({
        appointmentOf("10/03/2024", "Oggi", "No"),
        appointmentOf("09/03/2024", "Ieri", "No"),
        appointmentOf("01/01/2024", "Assolto", kSi),
        appointmentOf("01/01/2024", "Minuscolo", "si"),
    });
    // The dialog has closed by the time click returns, so everything to check is captured inside
    // the handler.
    QString seenName, seenCaption, seenBanner;
    QStringList seen;
    // Starts as true so the check below also fails if the handler never runs.
    bool tagged = true;
    const auto answer = onNextModal(qPrintable(name), [&](QWidget* m) {
      seenName = m->objectName();
      seenCaption = m->windowTitle();
      seenBanner = child<QLabel>(m, "imgLogo")->text();
      // The status lists carry no lblMemory label, unlike the search window, which shows its tag
      // there.
      tagged = m->findChild<QWidget*>(QStringLiteral("lblMemory"));
      seen = reasons(*static_cast<RecordListDialog*>(m));
      // Closing ends the modal loop, which lets click return.
      child<QPushButton>(m, "btnChiudi")->click();
    });
    click(qPrintable(command));
    QCOMPARE(seenName, name);
    QCOMPARE(seenCaption, caption);
    QCOMPARE(seenBanner, banner);
    QVERIFY(!tagged);
    QCOMPARE(seen, listed);
  }

  // Lines sort by their text, so by the day of the month first; a malformed date is skipped by the
  // expired list, not the end of it.
  void orderAndMalformedDate() {
    writeAppointments({
        appointmentOf("02/01/2023", "Gennaio", "No"),
        appointmentOf("31/02/2024", "Malformata", "No"),
        appointmentOf("", "Senza data", "No"),
        appointmentOf("01/12/2023", "Dicembre", "No"),
        appointmentOf("05/03/2024", "Marzo", "No"),
    });
    auto expired = shown<TfrmScaduti>();
    // Lines sort by their text, so the day comes first: 01/12/2023, then 02/01/2023, then
    // 05/03/2024, whatever the year. The expired list leaves out both 31/02/2024 and the empty
    // date.
    QCOMPARE(reasons(*expired), (QStringList{"Dicembre", "Gennaio", "Marzo"}));
    auto toFulfil = shown<TfrmConfermati>();
    // The to-fulfil list keeps both of them. With an empty date the line reads "Data:  ", and a
    // blank sorts before any digit, so "Senza data" comes first. "31/02/2024" starts with the
    // highest day, so "Malformata" comes last.
    QCOMPARE(reasons(*toFulfil), (QStringList{"Senza data", "Dicembre", "Gennaio", "Marzo", "Malformata"}));
    QCOMPARE(fixture::lines(*toFulfil).at(1).left(39),
             QStringLiteral("Data: 01/12/2023  Ora: 09:30  Causale: "));
  }

  // A double click loads all seventeen targets: the time into lblOra, the flag by its rule, the
  // position; the list closes.
  void handBackFillsTheCard() {
    writeAppointments({
        appointmentOf("01/01/2024", "Prima", kSi),
        appointmentOf("05/03/2024", "Visita fiscale", kSi,
                      {{"OreApp", "11"}, {"MinutiApp", "15"}, {"Ora", "11:15"}, {"Avviso", "3"}, {"Tipologia", "Fisco"},
                       {"Dettagli", "Portare i documenti"}, {"Contatto", "Studio Bianchi"}, {"Tel", "06 123"},
                       {"Cel", "333 1"}, {"Email", "a@b.it"}, {"Luogo", "Roma"}, {"Importo", "150,00"},
                       {"Note", "Nota"}}),
    });
    // Unchecked first, so the checked box after loading can only come from the record's "Sì".
    check()->setChecked(false);
    auto w = shown<TfrmAssolti>();
    QCOMPARE(reasons(*w), (QStringList{"Prima", "Visita fiscale"}));
    // Row 1 is the second line, "Visita fiscale", which is record 2 in the file.
    fixture::doubleClick(*w, 1);
    QVERIFY(!w->isVisible());
    const std::pair<const char*, const char*> expected[] = {
        {"txtData", "05/03/2024"}, {"txtAvviso", "3"},     {"txtTipologia", "Fisco"},  {"txtCausale", "Visita fiscale"},
        {"txtDettagli", "Portare i documenti"},            {"txtContatto", "Studio Bianchi"}, {"txtTel", "06 123"},
        {"txtCel", "333 1"},       {"txtEmail", "a@b.it"}, {"txtLuogo", "Roma"},       {"txtImporto", "150,00"},
        {"txtNote", "Nota"},
    };
    for (const auto& [control, value] : expected) QCOMPARE(e(control)->text(), QString::fromLatin1(value));
    QCOMPARE(combo("txtOreApp")->currentText(), QStringLiteral("11"));
    QCOMPARE(combo("txtMinutiApp")->currentText(), QStringLiteral("15"));
    QCOMPARE(label("lblOra"), QStringLiteral("11:15"));
    QVERIFY(check()->isChecked());
    // The position shown is the record's number in the file, not its row in the list.
    QCOMPARE(pos(), QStringLiteral("2"));
  }

  // Equal lines of records 2 and 5: the second line loads record 5, and Save then overwrites
  // record 5 only.
  void equalLinesLoadTheirOwnRecord() {
    const Fields twin = appointmentOf("05/03/2024", "Gemelli", "No");
    // Records 1, 3 and 4 are fulfilled, so only records 2 and 5 reach the to-fulfil list. Their
    // lines match because the list line does not show Note.
    writeAppointments({appointmentOf("01/03/2024", "Uno", kSi), twin, appointmentOf("02/03/2024", "Tre", kSi),
                       appointmentOf("03/03/2024", "Quattro", kSi), twin + Fields{{"Note", "il secondo"}}});
    // Taken before anything loads, so the save can be checked byte by byte afterwards.
    const QByteArray before = folder->bytes(appointmenttest::kFile);
    auto w = shown<TfrmConfermati>();
    QCOMPARE(fixture::lines(*w).size(), 2);
    QCOMPARE(fixture::lines(*w).at(0), fixture::lines(*w).at(1));
    fixture::doubleClick(*w, 1);
    // Row 1 maps to record 5 even though record 2 has an identical line, so rows are tied to their
    // records rather than found again by text.
    QCOMPARE(pos(), QStringLiteral("5"));
    QCOMPARE(e("txtNote")->text(), QStringLiteral("il secondo"));
    e("txtLuogo")->setText(QStringLiteral("Milano"));
    click("cmdSalva");
    QCOMPARE(messages->lastText(), msg::kSaved);
    const QByteArray after = folder->bytes(appointmenttest::kFile);
    // Same size, so the save rewrote a record in place and did not append one.
    QCOMPARE(after.size(), before.size());
    // The first four records, kSize bytes each, are unchanged, so record 2 was left alone.
    QCOMPARE(after.left(4 * appointmenttest::kSize), before.left(4 * appointmenttest::kSize));
    QCOMPARE(storedRecord(5).text(u"Luogo"), QStringLiteral("Milano"));
  }

  // The editor opens the search with its tag; labels and highlights carry the numbers of the panel,
  // the Enter chain goes in the order of the criteria and back to the first.
  void searchWindow() {
    QString name, caption, tag, focus;
    QStringList edits, labels, highlights, chain;
    bool picture = false;
    const auto answer = onNextModal("frmTrovaScadenze", [&](QWidget* m) {
      name = m->objectName();
      // True only when the search window carries the imgTrova01 picture and no icoTrova01 label.
      picture = m->findChild<QLabel*>(QStringLiteral("imgTrova01")) && !m->findChild<QLabel*>(QStringLiteral("icoTrova01"));
      caption = m->windowTitle();
      tag = child<QLabel>(m, "lblMemory")->text();
      focus = m->focusWidget() ? m->focusWidget()->objectName() : QString();
      // Criteria are taken in the order SearchForm holds them, which is also the order the Enter
      // chain is checked in.
      for (QLineEdit* c : static_cast<SearchForm*>(m)->criteria) {
        edits << c->objectName();
        const QRect g = c->geometry();
        for (int i = 1; i <= 10; ++i) {
          // Panel numbers are two digits, from "01" to "10".
          const QString nn = QString::number(i).rightJustified(2, QLatin1Char('0'));
          auto* l = m->findChild<QLabel*>(QStringLiteral("lblCampo") + nn);
          auto* h = m->findChild<QWidget*>(QStringLiteral("effCampo") + nn);
          // A label belongs to a criterion when they share a left edge and the label ends above
          // the edit with a gap of less than 10 pixels.
          if (l && l->geometry().left() == g.left() && l->geometry().bottom() < g.top() && g.top() - l->geometry().bottom() < 10)
            labels << nn + QLatin1Char(' ') + l->text();
          if (h && h->geometry().contains(g)) highlights << nn;
        }
      }
      // Each criterion gets the focus, then Return, and the widget that ends up with the focus is
      // recorded.
      for (QLineEdit* c : static_cast<SearchForm*>(m)->criteria) {
        c->setFocus();
        QTest::keyClick(c, Qt::Key_Return);
        chain << (m->focusWidget() ? m->focusWidget()->objectName() : QString());
      }
      // Cancelling ends the modal loop.
      child<QPushButton>(m, "btnAnnulla")->click();
    });
    click("cmdTrova");
    QCOMPARE(name, QStringLiteral("frmTrovaScadenze"));
    QCOMPARE(caption, QStringLiteral(" Trova appuntamenti in archivio"));
    QCOMPARE(tag, QStringLiteral("scadenze"));
    QVERIFY(picture);
    QCOMPARE(focus, QStringLiteral("txtData"));
    const QStringList order{"txtData", "txtOra",  "txtTipologia", "txtCausale", "txtDettagli",
                            "txtContatto", "txtTel", "txtCel", "txtLuogo", "txtNote"};
    QCOMPARE(edits, order);
    // Enter moves to the next criterion in order, and from the last one, txtNote, it goes back to
    // txtData.
    QCOMPARE(chain, order.mid(1) + QStringList{"txtData"});
    // The panel numbers do not follow the criteria order. For example, txtTipologia sits under
    // panel 09 and txtLuogo under panel 03. Each criterion's highlight carries the same number as
    // its label.
    QCOMPARE(labels, (QStringList{"01 Data appuntamento (gg/mm/aaaa):", "02 Ora (hh:mm):", "09 Tipologia:", "10 Causale:",
                                  "05 Dettagli:", "06 Persona / Ditta:", "07 Telefono:", "08 Cellulare:", "03 Luogo:",
                                  "04 Note:"}));
    QCOMPARE(highlights, (QStringList{"01", "02", "09", "10", "05", "06", "07", "08", "03", "04"}));
  }

  void search_data() {
    QTest::addColumn<QString>("criterion");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("found");
    // " rossi" matches "Mario Rossi" but not "Rossi Mario", so the leading blank is kept while the
    // letter case is ignored.
    QTest::addRow("leading blank") << "txtContatto" << " rossi" << QStringList{"Uno"};
    QTest::addRow("without blank") << "txtContatto" << "rossi" << QStringList{"Uno", "Due"};
    // "/03/" matches March in both 2024 and 2023.
    QTest::addRow("March of every year") << "txtData" << "/03/" << QStringList{"Uno", "Tre"};
    // "09:" matches the 09:30 of Uno and Due, but not Tre's 10:00.
    QTest::addRow("nine o'clock") << "txtOra" << "09:" << QStringList{"Uno", "Due"};
    // Although "rossi" finds "Rossi", "è" finds nothing against "È urgente".
    QTest::addRow("accent is not folded") << "txtNote" << QStringLiteral("\u00e8") << QStringList{};
    // Blanks alone select everything, just as an empty field does, and lblConta counts no
    // criterion for them.
    QTest::addRow("blanks only") << "txtLuogo" << "   " << QStringList{"Uno", "Due", "Tre"};
    QTest::addRow("nothing typed") << "txtLuogo" << "" << QStringList{"Uno", "Due", "Tre"};
  }
  void search() {
    QFETCH(QString, criterion);
    QFETCH(QString, typed);
    QFETCH(QStringList, found);
    writeAppointments({
        appointmentOf("05/03/2024", "Uno", "No", {{"Contatto", "Mario Rossi"}, {"Note", QStringLiteral("\u00c8 urgente")}}),
        appointmentOf("06/04/2024", "Due", kSi, {{"Contatto", "Rossi Mario"}}),
        appointmentOf("07/03/2023", "Tre", "No", {{"Contatto", "Bianchi"}, {"Ora", "10:00"}}),
    });
    auto w = shown<TfrmTrovaScadenze>(QStringLiteral("scadenze"));
    auto* edit = w->findChild<QLineEdit*>(criterion);
    // Typed one character at a time through key events, so the edit receives the text as
    // keystrokes. The comparison below confirms that leading and lone blanks survive.
    for (QChar c : typed) QTest::sendKeyEvent(QTest::KeyAction::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    QCOMPARE(edit->text(), typed);
    QTest::mouseClick(w->btnCerca, Qt::LeftButton);
    QCOMPARE(reasons(*w), found);
    QCOMPARE(w->lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(found.size()));
    // lblConta shows how many criteria are in use, so here 1 if the trimmed text is non-empty and
    // 0 otherwise.
    QCOMPARE(w->lblConta->text(), text::trim(typed).isEmpty() ? QStringLiteral("0") : QStringLiteral("1"));
  }

  // The result list prints exactly its lines in list order; a foreign tag loads nothing.
  void searchPrintAndForeignTag() {
    writeAppointments({appointmentOf("05/03/2024", "Uno", "No"), appointmentOf("04/03/2024", "Due", "No"),
                       appointmentOf("06/03/2024", "Tre", "No", {{"Contatto", "Bianchi"}})});
    // The window is opened under a tag other than "scadenze"; its print still works, but picking a
    // line loads nothing.
    auto w = shown<TfrmTrovaScadenze>(QStringLiteral("agenda"));
    QTest::keyClicks(w->findChild<QLineEdit*>(QStringLiteral("txtContatto")), QStringLiteral("rossi"));
    QTest::mouseClick(w->btnCerca, Qt::LeftButton);
    const QStringList lines = fixture::lines(*w);
    // Due (04/03) comes before Uno (05/03), because the lines sort by their text. Tre has another
    // contact and is left out.
    QCOMPARE(reasons(*w), (QStringList{"Due", "Uno"}));
    const QString pdf = pdfPath(QStringLiteral("search.pdf"));
    {
      // The printer lives in its own block, which ends before the PDF is read below.
      fixture::PdfPrinter printer(pdf);
      w->btnStampa->click();
    }
    const QString printed = pdftext::all(pdf);
    QVERIFY(printed.contains(QStringLiteral("Riepilogo appuntamenti in archivio")));
    QStringList printedLines;
    // Only the list lines in the PDF start with "Data: ", which keeps the title and footer out of
    // the comparison.
    for (const QString& l : printed.split(QLatin1Char('\n')))
      if (l.trimmed().startsWith(QLatin1String("Data: "))) printedLines << text::trim(l);
    QCOMPARE(printedLines.size(), 2);
    for (int i = 0; i < 2; ++i)
      QCOMPARE(printedLines[i].simplified(), lines[i].simplified());

    // With the foreign tag, the list hides but the editor stays empty: it has no position and no
    // reason.
    fixture::doubleClick(*w, 0);
    QVERIFY(!w->isVisible());
    QCOMPARE(pos(), QString());
    QCOMPARE(e("txtCausale")->text(), QString());
  }

  // An empty new card: the title, the 13 labels, the time from the pick-lists, the flag as "No",
  // the footer with now; nothing is asked or said.
  void emptyCardPrintout() {
    const QString pdf = pdfPath(QStringLiteral("empty.pdf"));
    {
      fixture::PdfPrinter printer(pdf);
      // A fresh editor with no record loaded prints an empty card.
      printCard();
    }
    QVERIFY(messages->seen.isEmpty());
    const QString text = pdftext::all(pdf);
    for (const char* l : {"SCHEDA INFORMATIVA APPUNTAMENTO", "Data appuntamento:", "Ora:", "Tipologia:", "Causale:",
                          "Dettagli:", "Persona / Ditta:", "Telefono:", "Cellulare:", "E-mail:", "Luogo:", "Importo:",
                          "Note:", "Impegno assolto:"})
      QVERIFY2(text.contains(QLatin1String(l)), l);
    // The printed time comes from the two pick-lists, which read 00 and 00 on a new card.
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Ora: +00:00\\n"))), qPrintable(text));
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("Impegno assolto: +No\\n"))));
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("Importo: +0,00\\n"))));
    QVERIFY(!text.contains(QStringLiteral("preavviso")));
    // The footer uses the clock fixed in init.
    QVERIFY(text.contains(QStringLiteral("Stampa eseguita in data 10/03/2024 alle ore 18:45:12")));
  }

  // Unsaved changes print; a minute emptied by its check prints "09:"; the flag prints "Sì".
  void changedCardPrintout() {
    // The blanks around the reason are dropped on the printout.
    e("txtCausale")->setText(QStringLiteral("  Visita fiscale  "));
    // Index 9 gives the hour "09", as the printed "09:" shows.
    combo("txtOreApp")->setCurrentIndex(9);
    combo("txtMinutiApp")->setEditText(QStringLiteral("7"));
    combo("txtMinutiApp")->setFocus();
    // Moving the focus away runs the minute's check, which empties the unlisted "7".
    e("txtNote")->setFocus();
    QCOMPARE(combo("txtMinutiApp")->currentText(), QString());
    check()->setChecked(true);
    const QString pdf = pdfPath(QStringLiteral("changed.pdf"));
    {
      fixture::PdfPrinter printer(pdf);
      printCard();
    }
    const QString text = pdftext::all(pdf);
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Causale: +Visita fiscale\\n"))), qPrintable(text));
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("Ora: +09:\\n"))));
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("Impegno assolto: +S\u00ec\\n"))));
    // The unsaved changes are printed, but nothing is written to the archive.
    QVERIFY(!folder->bytes(appointmenttest::kFile).size());
  }

  // Closing the print dialog prints nothing and says nothing; a failed print is reported.
  void printCancelAndFailure() {
    QString name, caption;
    // A hook returning false stands for the user closing the print dialog.
    report::setPrintDialogForTesting([](QPrinter&) { return false; });
    const auto answer = onNextModal("frmStampaScadenza", [&](QWidget* m) {
      name = m->objectName();
      caption = m->windowTitle();
      child<QPushButton>(m, "btnStampa")->click();
    });
    click("cmdStampa");
    QCOMPARE(name, QStringLiteral("frmStampaScadenza"));
    QCOMPARE(caption, QStringLiteral(" Stampa scheda"));
    QVERIFY(messages->seen.isEmpty());

    // The dialog is accepted, but the output path cannot be created, so the print itself fails.
    report::setPrintDialogForTesting([](QPrinter& p) {
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(QStringLiteral("/nonexistent-folder/x/card.pdf"));
      return true;
    });
    printCard();
    QCOMPARE(messages->seen.size(), 1);
    // A failed card print is a Warning, while a failed list print is an Error.
    QCOMPARE(messages->seen[0].kind, msg::Kind::Warning);
    QCOMPARE(messages->seen[0].text, cardtexts::kPrintFailure);
  }

  // The card's template: its report name, the title and the gold footer bar at 76 mm.
  void cardTemplate() {
    report::Report r = appointmentcard::makeTemplate();
    QCOMPARE(r.name, QStringLiteral("Scheda Appuntamento"));
    QVERIFY(r.findRect(QStringLiteral("shpCalce")));
    // The box is in millimetres: 1 from the left, 76 down, 188 wide and 5.8 high.
    QCOMPARE(r.findRect(QStringLiteral("shpCalce"))->box, QRectF(1, 76, 188, 5.8));
    // Matches the 13 labels the empty card prints.
    QCOMPARE(appointmentcard::fields().size(), 13);
    QCOMPARE(r.findText(QStringLiteral("txtCalce"))->text, QStringLiteral("Data e ora stampa"));
  }

  // A list printout that fails is reported; the list stays open.
  void listPrintFailure() {
    writeAppointments({appointmentOf("05/03/2024", "Uno", "No")});
    auto w = shown<TfrmConfermati>();
    report::setPrintDialogForTesting([](QPrinter& p) {
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(QStringLiteral("/nonexistent-folder/x/list.pdf"));
      return true;
    });
    child<QPushButton>(w.get(), "btnStampa")->click();
    QCOMPARE(messages->seen.size(), 1);
    QCOMPARE(messages->seen[0].kind, msg::Kind::Error);
    QCOMPARE(messages->seen[0].text, msg::kListPrintFailed);
    // The failure leaves the list open, so the user can retry.
    QVERIFY(w->isVisible());
  }

  // The preview shows the card on screen; printing from it gives the same page.
  void cardPreview() {
    e("txtContatto")->setText(QStringLiteral("Mario Rossi"));
    const QString pdf = pdfPath(QStringLiteral("preview.pdf"));
    // The printer stays in place for the whole test, so the print triggered from the preview also
    // goes to this PDF.
    fixture::PdfPrinter printer(pdf);
    QString dialog, caption, action, preview;
    const auto answer = onNextModal("frmStampaScadenza", [&](QWidget* m) {
      dialog = m->objectName();
      caption = m->windowTitle();
      action = child<QPushButton>(m, "btnStampa")->text();
      // The preview opens modally from inside the print dialog, so its handler must be registered
      // before btnStampa is clicked.
      const auto inner = onNextModal("frmPreview", [&](QWidget* p) {
        preview = p->objectName();
        if (auto* print = p->findChild<QAction*>(QStringLiteral("actPrint"))) print->trigger();
        p->close();
      });
      child<QPushButton>(m, "btnStampa")->click();
    });
    click("cmdAnteprima");
    // The preview's dialog is named frmStartup, not frmStampaScadenza, and its button reads
    // "Mostra anteprima".
    QCOMPARE(dialog, QStringLiteral("frmStartup"));
    QCOMPARE(caption, QStringLiteral(" Anteprima di stampa"));
    QCOMPARE(action, QStringLiteral("Mostra anteprima"));
    QCOMPARE(preview, QStringLiteral("frmPreview"));
    QVERIFY(messages->seen.isEmpty());
    QVERIFY(pdftext::all(pdf).contains(QRegularExpression(QStringLiteral("Persona / Ditta: +Mario Rossi"))));
  }

  // An empty archive exports the header and the grid's ten empty design rows.
  void exportEmptyArchive() {
    QString name, caption;
    const auto answer = onNextModal("frmExpScadenzario", [&](QWidget* m) {
      name = m->objectName();
      caption = m->windowTitle();
      // Answers yes to every question asked during the export.
      messages->answer = true;
      static_cast<ExportForm*>(m)->cmdEsportaClick();
      m->close();
    });
    messages->answer = false;  // the last question: do not open the file
    click("cmdEsporta");
    QCOMPARE(name, QStringLiteral("frmExpScadenzario"));
    QCOMPARE(caption, QStringLiteral(" Esportazione archivio appuntamenti"));
    const QByteArray bytes = folder->bytes(QStringLiteral("Riepilogo_Appuntamenti.xls"));
    QVERIFY(bytes.contains("<x:Name>Riepilogo Appuntamenti</x:Name>"));
    QVERIFY(bytes.contains(
        "<tr><td style=\"text-align: left; font-weight: bold;\" width=180>Data appuntamento</td>"
        "<td style=\"text-align: left; font-weight: bold;\" width=150>Ora</td>"));
    const QList<QStringList> rows = exportfile::rows(bytes);
    // The header plus ten rows, because the grid has ten empty design rows even with no records.
    QCOMPARE(rows.size(), 11);
    QCOMPARE(rows[0], (QStringList{"Data appuntamento", "Ora", "Tipologia", "Causale", "Dettagli", "Persona o Ditta",
                                   "Telefono", "Cellulare", "E-mail", "Luogo", "Importo", "Impegno assolto", "Note"}));
    for (int i = 1; i <= 10; ++i) QCOMPARE(rows[i], QStringList(13, QString()));
  }

  // The grid: the record number, the stored texts, three editable columns; "Sì" is written as the
  // bytes 53 EC and cell texts are escaped.
  void exportGridAndFile() {
    // The reason holds <, > and & so that cell escaping can be checked.
    writeAppointments({appointmentOf("05/03/2024", "Visita <fiscale> & altro", kSi,
                                     {{"Dettagli", "Det"}, {"Contatto", "Rossi"}, {"Tel", "06"}, {"Cel", "333"},
                                      {"Email", "a@b.it"}, {"Luogo", "Roma"}, {"Importo", "12,50"}, {"Note", "N"}})});
    // Built straight over the editor without a modal, so its grid and model can be inspected.
    TfrmExpScadenzario w(ed);
    w.show();
    const QList<QStringList>& grid = w.model()->rows();
    QCOMPARE(grid.size(), 1);
    // The first column is the record number, followed by the 13 stored texts with the flag exactly
    // as stored.
    QCOMPARE(grid[0], (QStringList{"1", "05/03/2024", "09:30", "Visita", "Visita <fiscale> & altro", "Det", "Rossi", "06",
                                   "333", "a@b.it", "Roma", "12,50", kSi, "N"}));
    QStringList editable;
    for (int c = 0; c < w.model()->columnCount(); ++c)
      if (w.model()->flags(w.model()->index(0, c)) & Qt::ItemIsEditable)
        editable << w.model()->headerData(c, Qt::Horizontal, ExportGridModel::kColumnNameRole).toString();
    // Only details, contact and phone can be edited in the grid.
    QCOMPARE(editable, (QStringList{"colDettagli", "colContatto", "colTel"}));
    const int widths[] = {60, 130, 100, 250, 300, 300, 250, 150, 150, 200, 250, 180, 150, 300};
    for (int c = 0; c < 14; ++c) QCOMPARE(w.grid()->columnWidth(c), widths[c]);
    QCOMPARE(w.params().help.title, QStringLiteral("Esportazione archivio appuntamenti in Microsoft Excel."));
    // Column 6 is colContatto, and the edited cell is what gets exported.
    w.model()->setData(w.model()->index(0, 6), QStringLiteral("Bianchi"));
    messages->answer = true;
    w.cmdEsportaClick();
    const QByteArray bytes = folder->bytes(QStringLiteral("Riepilogo_Appuntamenti.xls"));
    // Written as the single byte 0xEC, so the file uses a one-byte code page.
    QVERIFY(bytes.contains("<td style=\"text-align: left;\">S\xEC</td>"));
    QVERIFY(bytes.contains("Visita &lt;fiscale&gt; &amp; altro"));
    QVERIFY(bytes.contains(">Bianchi<"));
    // The yes answer also opens the file, exactly once, through the shell.
    QCOMPARE(shell->opened.size(), 1);
    // The grid edit reaches the file only, and the archive keeps "Rossi".
    QCOMPARE(storedRecord(1).text(u"Contatto"), QStringLiteral("Rossi"));
  }
};

QTEST_MAIN(TestAppointmentLists)
#include "test_appointmentlists.moc"
