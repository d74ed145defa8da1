// The invoice lists over the editor's year file: the list line, the unpaid invoices, the search and
// the annual, monthly and quarterly summaries, as the invoice editor opens them and a user sees them.
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include <optional>

#include "../common/listfixture.h"
#include "../reports/pdftext.h"
#include "common/ui.h"
#include "core/layouts/invoice.h"
#include "invoice_output/invoicelist.h"
#include "invoice_output/riepfatture.h"
#include "invoice_output/sospesefat.h"
#include "invoice_output/trovafatture.h"
#include "invoices/fatture.h"
#include "testsupport.h"

using namespace testing;

namespace {

// init opens this file through the editor with year "2024"; write() replaces its contents before a
// window is shown.
const QString kYearFile = QStringLiteral("2024.fat");
// Text shown when FindNextInList runs over a list with no entries.
const QString kEmptyList = QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");
const QString kPrintFailed = QStringLiteral("Errore di stampa: il riepilogo non \u00e8 stato stampato.");

// Field list for one invoice. TotImponibile, TotImposta and TotIva are plain integers, while
// TotFattura defaults to "122,00". Two of these invoices therefore sum to € 200,00 imponibile and
// € 44,00 imposta.
Fields invoiceFields(const QString& num, const QString& date, const QString& client, const QString& paid,
                     const QString& total = QStringLiteral("122,00")) {
  return {{"NumFatt", num},      {"Data", date},          {"Cliente", client},      {"IvaCliente", "01234567890"},
          {"Riferimenti", "Rif"}, {"TotImponibile", "100"}, {"TotImposta", "22"},     {"TotIva", "122"},
          {"TotEsente", "0"},    {"TotFattura", total},   {"Saldata", paid}};
}

// Works on a copy: replaces the first field with that name, or appends the field if none has it.
// Calls can therefore be nested to change several fields.
Fields with(Fields f, const QString& name, const QString& value) {
  for (auto& [n, v] : f)
    if (n == name) {
      v = value;
      return f;
    }
  f.append({name, value});
  return f;
}

// Criteria as typed: edit name and text.
using Typed = QList<QPair<QString, QString>>;

// Record over the invoice layout, built from the given fields, for calling InvoiceListLine without
// a year file.
Record recordOf(const Fields& f) { return Record(invoice::layout(), recordBytes(invoice::layout(), f)); }

// A list line starts with "Fatt. n. " (9 characters) followed by a 25-character number-and-date
// piece. mid(9, 25) takes that piece and the text before " del " is the number, e.g. "7 del
// 05/03/2024" gives "7".
QStringList numbersOf(const QStringList& lines) {
  QStringList out;
  for (const QString& l : lines) out << l.mid(9, 25).section(QStringLiteral(" del "), 0, 0);
  return out;
}

}  // namespace

class TestInvoiceLists : public QObject {
  Q_OBJECT
  std::optional<Session> s;
  // The editor that opens the year file, owns the list windows and receives a record handed back
  // by a double click.
  TfrmFatture* editor = nullptr;

  // Replaces the year file with an archive of the records in the given order. Each test writes
  // before showing the window that reads the file.
  void write(const QList<Fields>& records) { s->folder.write(kYearFile, archiveBytes(invoice::layout(), records)); }
  // Destination for FakePrintDialog; pdftext reads the printed text back from it.
  QString pdf() const { return s->folder.file(QStringLiteral("printed.pdf")); }

  // Creates a list window under the editor. A non-null tag is written into lblMemory before
  // showing; a null tag keeps the window's own.
  template <typename T>
  std::unique_ptr<T> shown(const QString& tag = QString()) {
    auto w = std::make_unique<T>(editor);
    if (!tag.isNull()) w->lblMemory->setText(tag);
    w->show();
    return w;
  }
  // Types each criterion into the edit with that object name, then clicks Cerca. The default tag
  // "fatture" is the one under which a double click loads the record into the editor.
  std::unique_ptr<TfrmTrovaFatture> search(const Typed& typed,
                                           const QString& tag = QStringLiteral("fatture")) {
    auto w = shown<TfrmTrovaFatture>(tag);
    for (const auto& [edit, value] : typed) child<QLineEdit>(w.get(), qPrintable(edit))->setText(value);
    QTest::mouseClick(w->btnCerca, Qt::LeftButton);
    return w;
  }
  // Annual windows have no lblAnno, so the pointer is tested first. When a period is given, it is
  // chosen in the combo and Visualizza is clicked; without one the window stays on its selection
  // panel.
  template <typename T>
  std::unique_ptr<T> summary(const QString& period = QString()) {
    auto w = std::make_unique<T>(editor);
    if (w->lblAnno) w->lblAnno->setText(QStringLiteral("2024"));  // as the editor writes it; the annual has none
    w->show();
    if (!period.isNull()) {
      w->cboSelezione->setCurrentText(period);
      QTest::mouseClick(w->btnVisualizza, Qt::LeftButton);
    }
    return w;
  }
  QString editorText(const char* name) const { return ui::textOf(child(editor, name)); }

 private slots:
  void init() {
    s.emplace();
    editor = qobject_cast<TfrmFatture*>(App::window(QStringLiteral("frmFatture")));
    QVERIFY(editor);
    // Opens the year through the editor with the full path and the year text, as the editor's own
    // commands expect.
    editor->openYear(s->folder.file(kYearFile), QStringLiteral("2024"));
  }
  void cleanup() { s.reset(); }

  // ---- the list line

  void lineOfSixFields() {
    const QString line =
        InvoiceListLine(recordOf(with(invoiceFields("7", "05/03/2024", "Rossi Mario", "No"), "Riferimenti", "Ordine 12")));
    // Worked lengths: 9 ("Fatt. n. ") + 25 + 2 + 35 + 25 ("  P.I. 01234567890  Rif. ") + 35 + 9 ("
    // Tot. € ") = 140. The total therefore starts at 140, and "122,00" brings the length to 146.
    QCOMPARE(line.size(), 146);
    QCOMPARE(line.indexOf(QStringLiteral("122,00")), 140);
    QCOMPARE(line, QStringLiteral("Fatt. n. ") + QStringLiteral("7 del 05/03/2024").leftJustified(25) +
                       QStringLiteral("  ") + QStringLiteral("Rossi Mario").leftJustified(35) +
                       QStringLiteral("  P.I. 01234567890  Rif. ") + QStringLiteral("Ordine 12").leftJustified(35) +
                       QStringLiteral("  Tot. \u20ac 122,00"));
  }

  // No number leaves " del 05/03/2024" padded to 25. A number of exactly 25 characters fills the
  // piece so no date shows. A longer number is cut to 25, and a 40-character client to 35.
  void lineCutsAndPads_data() {
    QTest::addColumn<QString>("num");
    QTest::addColumn<QString>("client");
    QTest::addColumn<QString>("piece2");
    QTest::addColumn<QString>("piece4");
    QTest::newRow("no number") << "" << "Rossi" << QStringLiteral(" del 05/03/2024          ")
                               << QStringLiteral("Rossi").leftJustified(35);
    QTest::newRow("25 characters") << "N123456789012345678901234" << "Rossi"
                                   << QStringLiteral("N123456789012345678901234") << QStringLiteral("Rossi").leftJustified(35);
    QTest::newRow("longer number") << "N1234567890123456789012345678" << QString(40, u'x')
                                   << QStringLiteral("N123456789012345678901234") << QString(35, u'x');
  }
  void lineCutsAndPads() {
    QFETCH(QString, num);
    QFETCH(QString, client);
    QFETCH(QString, piece2);
    QFETCH(QString, piece4);
    const QString line = InvoiceListLine(recordOf(invoiceFields(num, "05/03/2024", client, "No", " 9,5 ")));
    QCOMPARE(line.mid(9, 25), piece2);
    // The client piece starts at 9 + 25 + 2 = 36.
    QCOMPARE(line.mid(36, 35), piece4);
    // The total " 9,5 " shows trimmed but not normalised: "9,5", not "9,50".
    QCOMPARE(line.mid(140), QStringLiteral("9,5"));
  }

  // ---- the unpaid invoices

  void unpaidOnlyExactNo() {
    // Only the exact text "No" counts as unpaid. flag::Si, lower-case "no" and an empty flag are
    // all left out.
    write({invoiceFields("1", "01/03/2024", "A", "No"), invoiceFields("2", "02/03/2024", "B", flag::Si),
           invoiceFields("3", "03/03/2024", "C", "No"), invoiceFields("4", "04/03/2024", "D", "no"),
           invoiceFields("5", "05/03/2024", "E", "")});
    auto w = shown<TfrmSospeseFat>();
    QCOMPARE(w->objectName(), QStringLiteral("frmSospeseFat"));
    QCOMPARE(w->windowTitle(), QStringLiteral(" Riepilogo fatture non saldate"));
    QCOMPARE(numbersOf(w->model()->lines()), (QStringList{"1", "3"}));
    QCOMPARE(w->model()->lines().first(),
             InvoiceListLine(recordOf(invoiceFields("1", "01/03/2024", "A", "No"))));
    QCOMPARE(ui::textOf(child(w.get(), "lblRigo03")),
             QStringLiteral("Fare doppio clic su una voce in elenco per richiamare la scheda"));
  }

  // Equal lines at records 2, 3 and 4, the first of them paid: each line loads its own record.
  void eachLineHandsBackItsOwnRecord() {
    // Records 3 and 4 give identical lines. Double-clicking list row 2 must load record 4 and row
    // 1 record 3, so each line keeps its own record position and is not looked up by its text.
    const Fields twin = invoiceFields("9", "09/03/2024", "Verdi", "No");
    write({invoiceFields("1", "01/03/2024", "A", "No"), with(with(twin, "Saldata", flag::Si), "Note", "pagata"),
           with(twin, "Note", "terza"), with(twin, "Note", "quarta")});
    auto w = shown<TfrmSospeseFat>();
    QCOMPARE(numbersOf(w->model()->lines()), (QStringList{"1", "9", "9"}));
    QCOMPARE(w->model()->lines().at(1), w->model()->lines().at(2));
    fixture::doubleClick(*w, 2);
    // A double click closes the list after handing the record to the editor; lblPosizione shows
    // the record's position in the file, counted from 1.
    QVERIFY(!w->isVisible());
    QCOMPARE(editorText("lblPosizione"), QStringLiteral("4"));
    QCOMPARE(editorText("txtNote"), QStringLiteral("quarta"));
    QCOMPARE(editorText("txtNumFatt"), QStringLiteral("9"));

    auto again = shown<TfrmSospeseFat>();
    fixture::doubleClick(*again, 1);
    QCOMPARE(editorText("lblPosizione"), QStringLiteral("3"));
    QCOMPARE(editorText("txtNote"), QStringLiteral("terza"));
  }

  // A year file of several megabytes is read in chunks at once: the unpaid list and a search
  // still give each invoice once in file order, and each line hands back its own record.
  void largeYearFileLists() {
    QList<Fields> records;
    QStringList unpaid, rossi;
    // Every third invoice is paid and every fifth is Rossi. The expected lists are built in the
    // same loop, so they follow file order.
    for (int i = 1; i <= 2000; ++i) {
      const bool paid = i % 3 == 0;
      const QString client = i % 5 ? QStringLiteral("Bianchi") : QStringLiteral("Rossi");
      records << invoiceFields(QString::number(i), QStringLiteral("05/03/2024"), client, paid ? flag::Si : QStringLiteral("No"));
      if (!paid) unpaid << QString::number(i);
      if (i % 5 == 0) rossi << QString::number(i);
    }
    write(records);
    auto w = shown<TfrmSospeseFat>();
    QCOMPARE(numbersOf(w->model()->lines()), unpaid);
    // Record i carries number i, so the 1000th unpaid line must load the record whose position and
    // number both equal unpaid.at(1000).
    fixture::doubleClick(*w, 1000);
    QCOMPARE(editorText("lblPosizione"), unpaid.at(1000));
    QCOMPARE(editorText("txtNumFatt"), unpaid.at(1000));
    auto found = search({{"txtCliente", "rossi"}});
    QCOMPARE(numbersOf(found->model()->lines()), rossi);
  }

  void emptyUnpaidList() {
    // Sends every print to pdf(); a later answer(BrokenPrinter) makes printing fail.
    FakePrintDialog printer(pdf());
    auto w = shown<TfrmSospeseFat>();
    QVERIFY(s->folder.exists(kYearFile));  // a missing year file is created empty
    QCOMPARE(w->model()->rowCount(), 0);
    // On an empty list the search step shows the empty-list text as a Plain message.
    w->FindNextInList();
    QCOMPARE(s->messages.seen.size(), 1);
    QCOMPARE(s->messages.seen.first().kind, msg::Kind::Plain);
    QCOMPARE(s->messages.lastText(), kEmptyList);
    // An empty list still prints its title and print-date line, and raises no further message: the
    // count stays at 1.
    w->PrintListReport();
    const QString printed = pdftext::all(pdf());
    QVERIFY2(printed.contains(QStringLiteral("Riepilogo fatture non saldate")), qPrintable(printed));
    QVERIFY(printed.contains(QStringLiteral("Stampa eseguita in data")));
    QCOMPARE(s->messages.seen.size(), 1);
  }

  void printedUnpaidList() {
    write({invoiceFields("1", "01/03/2024", "Rossi Mario", "No")});
    FakePrintDialog printer(pdf());
    auto w = shown<TfrmSospeseFat>();
    w->PrintListReport();
    const QString printed = pdftext::all(pdf()).simplified();
    QVERIFY2(printed.contains(QStringLiteral("Fatt. n. 1 del 01/03/2024 Rossi Mario")), qPrintable(printed));
    printer.answer(FakePrintDialog::BrokenPrinter);
    w->PrintListReport();
    QCOMPARE(s->messages.lastText(), kPrintFailed);
  }

  // A year file that exists and cannot be opened is no year without unpaid invoices.
  void unreadableYearFileInTheLists() {
    // A directory with the year file's name exists but cannot be read as a file. The list then
    // shows the access error and closes; QTRY_VERIFY waits for the close.
    QVERIFY(QDir(s->folder.path()).mkdir(kYearFile));
    auto w = shown<TfrmSospeseFat>();
    QTRY_VERIFY(!w->isVisible());
    QCOMPARE(s->messages.seen.size(), 1);
    QCOMPARE(s->messages.seen.first().kind, msg::Kind::Plain);
    QCOMPARE(s->messages.lastText(), msg::kAccessError);
  }

  // ---- the search

  void searchCriteria_data() {
    // Criteria are substrings. "/03/" matches 05/03 and 15/03 but not 05/04. Lower case finds
    // "Rossi", but "è" does not find "Èlite". " rossi" matches only "Mario Rossi", where a blank
    // precedes it. A blank-only criterion is ignored, and two criteria must both match.
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("none") << Typed{} << QStringList{"1", "2", "3"};
    QTest::newRow("march") << Typed{{"txtData", "/03/"}} << QStringList{"1", "3"};
    QTest::newRow("lower case finds capitals") << Typed{{"txtCliente", "rossi"}} << QStringList{"1", "3"};
    QTest::newRow("accents compared as they are") << Typed{{"txtCliente", QStringLiteral("\u00e8")}} << QStringList{};
    QTest::newRow("leading blank") << Typed{{"txtCliente", " rossi"}} << QStringList{"3"};
    QTest::newRow("blank criterion takes no part") << Typed{{"txtCliente", "rossi"}, {"txtCittaCliente", " "}}
                                                   << QStringList{"1", "3"};
    QTest::newRow("two criteria") << Typed{{"txtCliente", "rossi"}, {"txtNote", "urgente"}} << QStringList{"3"};
  }
  void searchCriteria() {
    QFETCH(Typed, typed);
    QFETCH(QStringList, found);
    write({with(invoiceFields("1", "05/03/2024", "Rossi Mario", "No"), "CittaCliente", "Citta di Castello"),
           with(invoiceFields("2", "05/04/2024", QStringLiteral("\u00c8lite srl"), flag::Si), "CittaCliente",
                "San Marino"),
           with(with(invoiceFields("3", "15/03/2024", "Mario Rossi", flag::Si), "Note", "Urgente"), "CittaCliente",
                "Roma")});
    auto w = search(typed);
    // After a search the results container is shown in place of the start panel.
    QVERIFY(w->panContainer->isVisible());
    QVERIFY(!w->panAvvio->isVisible());
    QCOMPARE(numbersOf(w->model()->lines()), found);
    QCOMPARE(w->lblTrovate->text(),
             QStringLiteral("Il presente elenco contiene ") + QString::number(found.size()) + QStringLiteral(" schede."));
  }

  // Ten criteria edits in this order. Pressing Enter ten times from the first visits each in turn
  // and wraps back to txtNumFatt without starting a search.
  void searchShape() {
    auto w = shown<TfrmTrovaFatture>(QStringLiteral("fatture"));
    QCOMPARE(w->windowTitle(), QStringLiteral(" Trova fatture in archivio"));
    const QStringList edits{"txtNumFatt",     "txtData",       "txtCliente",        "txtViaCliente",  "txtCittaCliente",
                            "txtPagamento",   "txtIvaCliente", "txtCodFiscCliente", "txtRiferimenti", "txtNote"};
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QCOMPARE(enterChain(w->criteria.first(), 10), edits + QStringList{"txtNumFatt"});
    QVERIFY(w->panAvvio->isVisible());  // Enter never searches
    const QStringList labels{"Fattura Proforma n.", "Data emissione (gg/mm/aaaa):", "Cliente:",
                             "Via e numero civico:", QStringLiteral("Citt\u00e0:"), "Pagamento:", "Partita IVA:",
                             "Codice fiscale:", "Riferimenti:", "Note:"};
    for (int i = 0; i < edits.size(); ++i) {
      // Drops "txt", so "txtCliente" gives the label lblCliente and the marker effCliente.
      const QString field = edits.at(i).mid(3);
      QCOMPARE(ui::textOf(child(w.get(), qPrintable(QStringLiteral("lbl") + field))), labels.at(i));
      QWidget* eff = child(w.get(), qPrintable(QStringLiteral("eff") + field));
      QVERIFY(eff);
      w->criteria.at(i)->setFocus();
      // Each edit's eff marker shows while that edit has focus.
      QVERIFY(eff->isVisible());
    }
    // Two columns of four rows; 9 and 10 below them across both, every row above the buttons.
    const auto at = [&](int i) { return w->criteria.at(i)->geometry(); };
    QCOMPARE(at(1).top(), at(0).top());
    QVERIFY(at(2).top() > at(0).top());
    QCOMPARE(at(7).top(), at(6).top());
    for (int i : {8, 9}) {
      QCOMPARE(at(i).left(), at(0).left());
      QCOMPARE(at(i).right(), at(1).right());
    }
    QVERIFY(at(8).top() > at(6).bottom());
    QVERIFY(at(9).top() > at(8).bottom());
    QVERIFY(at(9).bottom() < w->btnCerca->geometry().top());
  }

  // Under the tag "altri" a double click closes the list but leaves the editor empty. Under
  // "fatture" it loads record 2 (Bianchi).
  void searchHandsBackOnlyUnderItsTag() {
    write({invoiceFields("1", "05/03/2024", "Rossi Mario", "No"), invoiceFields("2", "06/03/2024", "Bianchi", "No")});
    auto other = search({}, QStringLiteral("altri"));
    fixture::doubleClick(*other, 1);
    QVERIFY(!other->isVisible());
    QCOMPARE(editorText("lblPosizione"), QString());
    QCOMPARE(editorText("txtCliente"), QString());

    auto w = search({});
    fixture::doubleClick(*w, 1);
    QVERIFY(!w->isVisible());
    QCOMPARE(editorText("lblPosizione"), QStringLiteral("2"));
    QCOMPARE(editorText("txtCliente"), QStringLiteral("Bianchi"));
  }

  // On an unreadable year file the search shows one access error, stays on its start panel with
  // the waiting label hidden, and keeps the typed criterion.
  void searchOverAnUnreadableYearFile() {
    QVERIFY(QDir(s->folder.path()).mkdir(kYearFile));
    auto w = search({{"txtCliente", "rossi"}});
    QCOMPARE(s->messages.seen.size(), 1);
    QCOMPARE(s->messages.seen.first().kind, msg::Kind::Plain);
    QCOMPARE(s->messages.lastText(), msg::kAccessError);
    QVERIFY(w->panAvvio->isVisible());
    QVERIFY(w->lblAttendere->isHidden());
    QCOMPARE(child<QLineEdit>(w.get(), "txtCliente")->text(), QStringLiteral("rossi"));
  }

  // ---- the summaries

  void summaryTotals_data() {
    // The amount fills TotFattura, TotImponibile and TotEsente. Sums show a comma, at least two
    // decimals and at most four, rounded: 1500 → 1500,00, 1234,5 → 1234,50, 12,34567 → 12,3457.
    // 0,10 + 0,20 must give exactly 0,30.
    QTest::addColumn<QStringList>("amounts");
    QTest::addColumn<QString>("total");
    QTest::newRow("whole") << QStringList{"1500"} << QStringLiteral("\u20ac 1500,00");
    QTest::newRow("one decimal") << QStringList{"1234,5"} << QStringLiteral("\u20ac 1234,50");
    QTest::newRow("five decimals") << QStringList{"12,34567"} << QStringLiteral("\u20ac 12,3457");
    QTest::newRow("sum") << QStringList{"0,10", "0,20"} << QStringLiteral("\u20ac 0,30");
    QTest::newRow("negative") << QStringList{"-12,34567"} << QStringLiteral("\u20ac -12,3457");
  }
  void summaryTotals() {
    QFETCH(QStringList, amounts);
    QFETCH(QString, total);
    QList<Fields> records;
    for (const QString& a : amounts)
      records << with(with(invoiceFields("1", "05/03/2024", "Rossi", "No", a), "TotImponibile", a), "TotEsente", a);
    write(records);
    auto w = summary<TfrmRiepAnnuale>();
    QCOMPARE(w->lblTotImponibile->text(), total);
    QCOMPARE(w->lblTotEsente->text(), total);
    QCOMPARE(w->lblTotale->text(), total);
    // The list line keeps the stored text, e.g. "1234,5", while the labels show the formatted sum.
    QCOMPARE(w->model()->lines().first().mid(140), amounts.first());  // the stored total, not normalised
  }

  void emptySummaries() {
    auto a = summary<TfrmRiepAnnuale>();
    for (QLabel* l : a->totalLabels) QCOMPARE(l->text(), QStringLiteral("\u20ac 0,00"));
    // With no records every total reads € 0,00 and the title is the generic one for the calendar
    // year.
    QCOMPARE(a->panInfo->text(), QStringLiteral("Il presente riepilogo contiene 0 fatture proforma."));
    QCOMPARE(a->titTipologia->text(), QStringLiteral("Fatture proforma emesse nell'anno solare."));
    QCOMPARE(a->windowTitle(), QStringLiteral(" Corvalis - Riepilogo annuale fatture proforma emesse"));
    a->FindNextInList();
    QCOMPARE(s->messages.seen.last().kind, msg::Kind::Information);
    QCOMPARE(s->messages.lastText(), kEmptyList);

    // The monthly summary opens on its selection panel at GENNAIO, with a combo that cannot be
    // typed into. Visualizza swaps that panel for the list and changes both texts.
    auto m = summary<TfrmRiepMensile>();
    QVERIFY(m->panSelezione->isVisible());
    QCOMPARE(m->cboSelezione->currentText(), QStringLiteral("GENNAIO"));
    QVERIFY(!m->cboSelezione->isEditable());
    QCOMPARE(m->panInfo->text(), QStringLiteral("Il presente riepilogo contiene 0 fatture."));
    QTest::mouseClick(m->btnVisualizza, Qt::LeftButton);
    QCOMPARE(m->titTipologia->text(), QStringLiteral("Fatture emesse nel mese."));
    QCOMPARE(m->panInfo->text(), QStringLiteral("Il presente riepilogo contiene 0 fatture proforma."));
    QVERIFY(!m->panSelezione->isVisible());
    QVERIFY(m->panContainer->isVisible());
  }

  void monthAndQuarter() {
    // Invoice 2, dated "05-03-2024 ore 9", counts as March 2024. Invoice 3, written "5/3/2024",
    // does not. Invoice 4 (2023) and invoice 5 (undated) are left out. Invoice 6 adds February for
    // the quarter.
    write({invoiceFields("1", "15/03/2024", "A", "No"), invoiceFields("2", "05-03-2024 ore 9", "B", flag::Si),
           invoiceFields("3", "5/3/2024", "C", "No"), invoiceFields("4", "15/03/2023", "D", "No"),
           invoiceFields("5", "", "E", "No"), invoiceFields("6", "01/02/2024", "F", "No")});
    auto m = summary<TfrmRiepMensile>(QStringLiteral("MARZO"));
    QCOMPARE(numbersOf(m->model()->lines()), (QStringList{"1", "2"}));
    QCOMPARE(m->titTipologia->text(), QStringLiteral("Fatture proforma emesse nel mese di marzo 2024"));
    QCOMPARE(m->panInfo->text(), QStringLiteral("Il presente riepilogo contiene 2 fatture proforma."));
    // Two March invoices of 122,00 each make € 244,00.
    QCOMPARE(m->lblTotale->text(), QStringLiteral("\u20ac 244,00"));

    auto q = summary<TfrmRiepTrimestrale>(QStringLiteral("GENNAIO, FEBBRAIO, MARZO"));
    QCOMPARE(numbersOf(q->model()->lines()), (QStringList{"1", "2", "6"}));
    QCOMPARE(q->titTipologia->text(),
             QStringLiteral("Fatture proforma emesse nel trimestre di gennaio, febbraio, marzo 2024"));

    // A month with no invoices still names that month and the year in its title.
    auto none = summary<TfrmRiepMensile>(QStringLiteral("DICEMBRE"));
    QCOMPARE(none->model()->rowCount(), 0);
    QCOMPARE(none->titTipologia->text(), QStringLiteral("Fatture proforma emesse nel mese di dicembre 2024"));

    auto a = summary<TfrmRiepAnnuale>();
    QCOMPARE(numbersOf(a->model()->lines()), (QStringList{"1", "2", "6"}));
    QCOMPARE(a->titTipologia->text(), QStringLiteral("Fatture proforma emesse nell'anno 2024"));
  }

  // An invoice whose totals cannot be read is left out; the count and totals cover the lines shown.
  void unreadableTotalsAreLeftOut() {
    // An empty TotImposta drops invoice 2 from the list, the count and every total: imposta is 2 ×
    // 22 = 44 and imponibile 2 × 100 = 200.
    write({invoiceFields("1", "05/03/2024", "A", "No"),
           with(invoiceFields("2", "06/03/2024", "B", "No"), "TotImposta", ""),
           invoiceFields("3", "07/03/2024", "C", "No")});
    auto a = summary<TfrmRiepAnnuale>();
    QCOMPARE(numbersOf(a->model()->lines()), (QStringList{"1", "3"}));
    QCOMPARE(a->lblTotImposta->text(), QStringLiteral("\u20ac 44,00"));
    QCOMPARE(a->lblTotImponibile->text(), QStringLiteral("\u20ac 200,00"));
    QCOMPARE(a->panInfo->text(), QStringLiteral("Il presente riepilogo contiene 2 fatture proforma."));
  }

  // A year file of several megabytes is read in chunks at once: the summary still lists each
  // included invoice once in file order, totals exactly those, and sets its title only when some
  // invoice of the file is dated, wherever it lies.
  void largeYearFileSummary() {
    QList<Fields> records;
    QStringList listed;
    // Every seventh invoice is dated 2023 and every eleventh has no TotImposta; either one leaves
    // it out. i = 77 matches both and is left out once. The expected imposta is 22 for each listed
    // invoice.
    for (int i = 1; i <= 2000; ++i) {
      Fields f = invoiceFields(QString::number(i), i % 7 ? QStringLiteral("05/03/2024") : QStringLiteral("05/03/2023"),
                               QStringLiteral("Rossi"), QStringLiteral("No"));
      if (i % 11 == 0) f = with(f, "TotImposta", "");
      else if (i % 7) listed << QString::number(i);
      records << f;
    }
    write(records);
    auto a = summary<TfrmRiepAnnuale>();
    QCOMPARE(numbersOf(a->model()->lines()), listed);
    QCOMPARE(a->lblTotImposta->text(), QStringLiteral("\u20ac %1,00").arg(22 * listed.size()));
    QCOMPARE(a->panInfo->text(), QStringLiteral("Il presente riepilogo contiene %1 fatture proforma.").arg(listed.size()));
    QCOMPARE(a->titTipologia->text(), QStringLiteral("Fatture proforma emesse nell'anno 2024"));

    // With every date empty the title falls back to the calendar year.
    for (Fields& f : records) f = with(f, "Data", "");
    write(records);
    QCOMPARE(summary<TfrmRiepAnnuale>()->titTipologia->text(), QStringLiteral("Fatture proforma emesse nell'anno solare."));
    // Only the last record is dated, and with 2020. The title still names 2024, but no row is
    // listed, since that date is not in 2024.
    records.last() = with(records.last(), "Data", "01/01/2020");
    write(records);
    auto last = summary<TfrmRiepAnnuale>();
    QCOMPARE(last->titTipologia->text(), QStringLiteral("Fatture proforma emesse nell'anno 2024"));
    QCOMPARE(last->model()->rowCount(), 0);
  }

  void emptySummaryPrintsWithoutAQuestion() {
    FakePrintDialog printer(pdf());
    auto a = summary<TfrmRiepAnnuale>();
    // An empty summary prints straight away, with no question, and with zero totals under a dashed
    // rule.
    a->PrintListReport();
    QVERIFY(s->messages.seen.isEmpty());
    const QString printed = pdftext::all(pdf());
    for (const QString& line :
         {QStringLiteral("Tipologia riepilogo: Fatture proforma emesse nell'anno solare."), QString(26, u'-'),
          QStringLiteral("Imponibile:   \u20ac 0,00"), QStringLiteral("Imposta:      \u20ac 0,00"),
          QStringLiteral("Esente:       \u20ac 0,00"), QStringLiteral("TOTALE:       \u20ac 0,00")})
      QVERIFY2(printed.contains(line), qPrintable(line + QStringLiteral("\n") + printed));
    printer.answer(FakePrintDialog::BrokenPrinter);
    a->PrintListReport();
    QCOMPARE(s->messages.lastText(), kPrintFailed);
  }

  // Both the annual and the monthly summary close over an unreadable year file; each adds one
  // access-error message.
  void summaryOverAnUnreadableYearFile() {
    QVERIFY(QDir(s->folder.path()).mkdir(kYearFile));
    auto a = summary<TfrmRiepAnnuale>();
    QTRY_VERIFY(!a->isVisible());
    QCOMPARE(s->messages.seen.size(), 1);
    QCOMPARE(s->messages.seen.first().kind, msg::Kind::Plain);
    QCOMPARE(s->messages.lastText(), msg::kAccessError);

    auto m = summary<TfrmRiepMensile>(QStringLiteral("MARZO"));
    QTRY_VERIFY(!m->isVisible());
    QCOMPARE(s->messages.seen.size(), 2);
    QCOMPARE(s->messages.lastText(), msg::kAccessError);
  }

  void summaryHelp() {
    auto a = summary<TfrmRiepAnnuale>();
    QString title, text;
    // The handler is registered before ShowHelp because the help window opens modally. It reads
    // lblTitolo and txtGuida, then closes the window.
    const auto answer = onNextModal("frmGuida", [&](QWidget* h) {
      for (QLabel* l : h->findChildren<QLabel*>())
        if (l->objectName() == QLatin1String("lblTitolo")) title = l->text();
      if (auto* t = h->findChild<QPlainTextEdit*>(QStringLiteral("txtGuida"))) text = t->toPlainText();
      h->close();
    });
    a->ShowHelp();
    QCOMPARE(title, QStringLiteral("Riepiloghi fatture proforma emesse."));
    QVERIFY(text.startsWith(QStringLiteral("Corvalis consente di ottenere i riepiloghi mensili")));
    QVERIFY(text.endsWith(QStringLiteral("riepilogo visualizzato in quel momento.")));
  }

  // ---- opened by the editor's commands

  void openedByTheEditor_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("value");
    // Each editor command opens its window modally. The check reads one control as the editor
    // leaves it: the search gets tag "fatture", and the monthly and quarterly summaries get "2024"
    // from openYear.
    QTest::newRow("unpaid") << "cmdSospese" << "frmSospeseFat" << "lblRigo03"
                            << "Fare doppio clic su una voce in elenco per richiamare la scheda";
    QTest::newRow("search") << "cmdTrova" << "frmTrovaFatture" << "lblMemory" << "fatture";
    QTest::newRow("annual") << "cmdRiepAnnuale" << "frmRiepAnnuale" << "titTipologia"
                            << "Fatture proforma emesse nell'anno solare.";
    QTest::newRow("monthly") << "cmdRiepMensile" << "frmRiepMensile" << "lblAnno" << "2024";
    QTest::newRow("quarterly") << "cmdRiepTrimestrale" << "frmRiepTrimestrale" << "lblAnno" << "2024";
  }
  void openedByTheEditor() {
    QFETCH(QString, command);
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, value);
    QString seen, text;
    const auto answer = onNextModal(qPrintable(window), [&](QWidget* w) {
      seen = w->objectName();
      text = ui::textOf(child(w, qPrintable(control)));
      w->close();
    });
    // Clicking the editor's tool button must open exactly the window named in the row; the modal
    // handler records its name and the control's text.
    child<QToolButton>(editor, qPrintable(command))->click();
    QCOMPARE(seen, window);
    QCOMPARE(text, value);
  }
};

QTEST_MAIN(TestInvoiceLists)
#include "test_invoicelists.moc"
