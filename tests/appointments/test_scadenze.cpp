// The appointments editor, driven through its controls in a fresh program folder.
#include <QCalendarWidget>
#include <QDir>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "../common/listfixture.h"
#include "appointmentfixture.h"
#include "common/handback.h"
#include "common/searchform.h"
#include "common/ui.h"
#include "core/clock.h"
#include "core/text.h"

using namespace testing;
using appointmenttest::Fields;
using appointmenttest::kFile;
using appointmenttest::kSize;

namespace {
const QString kSi = QStringLiteral("S\u00ec");
const QStringList kWarnings = {
    QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare la data dell'appuntamento."),
    QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare i giorni di preavviso rispetto alla "
                   "data dell'appuntamento."),
    QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare la tipologia di impegno."),
    QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare la causale dell'appuntamento."),
    QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare il nome del contatto."),
};
}  // namespace

class TestScadenze : public appointmenttest::EditorTest {
  Q_OBJECT

  QString focused() const {
    QWidget* f = QApplication::focusWidget();
    while (f && f->objectName().isEmpty()) f = f->parentWidget();  // a combo's own edit
    return f ? f->objectName() : QString();
  }
  // The five required fields filled on the card, the date as the picker writes it.
  void fillRequired() {
    dynamic_cast<DateFieldTarget*>(ed)->setDateField(QStringLiteral("data"), QStringLiteral("05/03/2024"));
    e("txtTipologia")->setText(QStringLiteral("Visita"));
    e("txtCausale")->setText(QStringLiteral("Visita fiscale"));
    e("txtContatto")->setText(QStringLiteral("Mario Rossi"));
  }
  void leave(QWidget* w) {
    w->setFocus();
    e("txtNote")->setFocus();
  }

 private slots:
  void init() {
    appclock::fixForTesting(QDateTime(QDate(2024, 3, 10), QTime(9, 0)));
    start();
  }
  void cleanup() {
    stop();
    appclock::fixForTesting(QDateTime());
  }

  // Showing the editor gives an empty card: "00" with no item, notice "0", amount "0,00"; the
  // window, its caption and the status line as they start.
  void emptyCard() {
    QCOMPARE(ed->windowTitle(), QStringLiteral(" Corvalis - Archivio Appuntamenti"));
    QCOMPARE(label("panInfo"), QStringLiteral("Pronto per archiviare una nuova scheda..."));
    QCOMPARE(focused(), QStringLiteral("txtData"));
    for (const char* c : {"txtOreApp", "txtMinutiApp"}) {
      QCOMPARE(combo(c)->currentText(), QStringLiteral("00"));
      QCOMPARE(combo(c)->currentIndex(), -1);
    }
    QCOMPARE(combo("txtOreApp")->count(), 24);
    QCOMPARE(combo("txtOreApp")->itemText(23), QStringLiteral("23"));
    QCOMPARE(combo("txtMinutiApp")->count(), 60);
    QCOMPARE(combo("txtMinutiApp")->itemText(59), QStringLiteral("59"));
    QCOMPARE(e("txtAvviso")->text(), QStringLiteral("0"));
    QCOMPARE(e("txtImporto")->text(), QStringLiteral("0,00"));
    QCOMPARE(e("txtData")->text(), QString());
    QVERIFY(e("txtData")->isReadOnly());
    QVERIFY(!check()->isChecked());
    QCOMPARE(pos(), QString());
    QVERIFY(!child<QLabel>(ed, "lblOra")->isVisible());
    QVERIFY(!child<QPushButton>(ed, "btnFocus")->isVisible());
    QCOMPARE(e("txtData")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(e("txtAvviso")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(e("txtImporto")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
  }

  // New and every show by code empty the card but leave lblOra; a restore from minimised does not.
  void newAndShowClearTheCard() {
    appointmenttest::writeAppointments(*folder, {{{"Data", "01/02/2024"}, {"Ora", "10:20"}, {"OreApp", "10"},
                                                  {"MinutiApp", "20"}, {"Avviso", "5"}, {"Causale", "C"},
                                                  {"Importo", "9,00"}, {"Ottemperata", kSi}}});
    click("cmdPrimo");
    QCOMPARE(label("lblOra"), QStringLiteral("10:20"));
    QVERIFY(check()->isChecked());
    ed->showMinimized();
    ed->showNormal();
    QCOMPARE(pos(), QStringLiteral("1"));
    click("cmdNuovo");
    QCOMPARE(pos(), QString());
    QCOMPARE(e("txtCausale")->text(), QString());
    QCOMPARE(e("txtAvviso")->text(), QStringLiteral("0"));
    QCOMPARE(combo("txtMinutiApp")->currentText(), QStringLiteral("00"));
    QVERIFY(!check()->isChecked());
    QCOMPARE(label("lblOra"), QStringLiteral("10:20"));
    click("cmdPrimo");
    ed->hide();
    open();
    QCOMPARE(e("txtData")->text(), QString());
    QCOMPARE(e("txtImporto")->text(), QStringLiteral("0,00"));
    QCOMPARE(label("lblOra"), QStringLiteral("10:20"));
  }

  // The Enter chain and the tab order follow the record's fields (without the hidden time and the
  // flag); Enter in the date opens the picker instead, the notes go back to the date.
  void enterChainAndTabOrderFollowTheRecord() {
    QStringList fields;
    for (int i = 0; i < appointment::layout().fieldCount(); ++i) {
      const QString f = QLatin1String(appointment::layout().field(i).name);
      if (f != QLatin1String("Ora") && f != QLatin1String("Ottemperata")) fields << QStringLiteral("txt") + f;
    }
    QCOMPARE(fields.size(), 14);
    QCOMPARE(enterChain(combo("txtOreApp"), 13), fields.mid(1) + QStringList{QStringLiteral("txtData")});
    QCOMPARE(tabChain(e("txtData"), 14), fields + QStringList{QStringLiteral("chkOttemperata")});
  }

  // Typing stops at the field widths.
  void maximumLengths() {
    const std::pair<const char*, int> widths[] = {{"txtAvviso", 3},   {"txtTipologia", 50}, {"txtCausale", 250},
                                                  {"txtDettagli", 250}, {"txtContatto", 50}, {"txtTel", 30},
                                                  {"txtCel", 30},     {"txtEmail", 50},     {"txtLuogo", 250},
                                                  {"txtImporto", 15}, {"txtNote", 250}};
    for (const auto& [name, width] : widths) {
      QLineEdit* edit = e(name);
      edit->clear();
      QTest::keyClicks(edit, QString(width + 5, QLatin1Char('1')));
      QVERIFY2(edit->text().size() == width, name);
    }
  }

  // A new card goes in once, then is overwritten in place.
  void saveAppendsThenOverwrites() {
    fillRequired();
    click("cmdSalva");
    QCOMPARE(messages->seen.size(), 1);
    QCOMPARE(messages->seen[0].kind, msg::Kind::Information);
    QCOMPARE(messages->seen[0].text, QStringLiteral("La scheda corrente \u00e8 stata inserita in archivio."));
    QCOMPARE(pos(), QStringLiteral("1"));
    QCOMPARE(folder->bytes(kFile).size(), kSize);
    const Record r = storedRecord(1);
    QCOMPARE(r.text(u"Ora"), QStringLiteral("00:00"));
    QCOMPARE(r.text(u"Avviso"), QStringLiteral("0"));
    QCOMPARE(r.text(u"Importo"), QStringLiteral("0,00"));
    QCOMPARE(stored(1).right(3), QByteArray("\x02No"));
    QCOMPARE(label("lblOra"), QStringLiteral("00:00"));

    check()->setChecked(true);
    click("cmdSalva");
    QCOMPARE(messages->lastText(), QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    QCOMPARE(folder->bytes(kFile).size(), kSize);
    QCOMPARE(stored(1).right(3), QByteArray("\x02\x53\xEC"));
  }

  // The five warnings in order, the focus on each field; nothing is written.
  void requiredFieldsInOrder() {
    e("txtAvviso")->setText(QString());
    e("txtTipologia")->setText(QStringLiteral("   "));
    const char* fields[] = {"txtData", "txtAvviso", "txtTipologia", "txtCausale", "txtContatto"};
    for (int i = 0; i < 5; ++i) {
      e("txtNote")->setFocus();
      click("cmdSalva");
      QCOMPARE(messages->seen.size(), i + 1);
      QCOMPARE(messages->seen[i].kind, msg::Kind::Warning);
      QCOMPARE(messages->seen[i].text, kWarnings[i]);
      QCOMPARE(focused(), QString::fromLatin1(fields[i]));
      if (i == 0) dynamic_cast<DateFieldTarget*>(ed)->setDateField(QStringLiteral("data"), QStringLiteral("05/03/2024"));
      if (i == 1) e("txtAvviso")->setText(QStringLiteral("2"));
      if (i == 2) e("txtTipologia")->setText(QStringLiteral("Visita"));
      if (i == 3) e("txtCausale")->setText(QStringLiteral("Visita fiscale"));
    }
    QCOMPARE(folder->bytes(kFile).size(), 0);
  }

  // Leaving the notice empty gives "0"; a notice emptied while its field has the focus is restored
  // by Save before the required test.
  void noticeDays() {
    fillRequired();
    QLineEdit* avviso = e("txtAvviso");
    avviso->setFocus();
    QTest::keyClick(avviso, Qt::Key_Backspace);
    QCOMPARE(avviso->text(), QString());
    click("cmdSalva");
    QCOMPARE(messages->lastText(), msg::kInserted);
    QCOMPARE(storedRecord(1).text(u"Avviso"), QStringLiteral("0"));
    // Letters and pasted non-digits do not enter.
    avviso->clear();
    QTest::keyClicks(avviso, QStringLiteral("1a2,"));
    QCOMPARE(avviso->text(), QStringLiteral("12"));
    avviso->selectAll();
    avviso->insert(QStringLiteral("4x"));
    QCOMPARE(avviso->text(), QStringLiteral("12"));
  }

  // The amount: normalised on leaving, an emptied one stored as "0,00", fifteen nines shown with two
  // decimals and stored cut to the fifteen digits; pasted letters or points do not enter.
  void amount() {
    QLineEdit* importo = e("txtImporto");
    importo->setFocus();
    importo->clear();
    QTest::keyClicks(importo, QStringLiteral(",5"));
    e("txtNote")->setFocus();
    QCOMPARE(importo->text(), QStringLiteral("0,50"));

    fillRequired();
    importo->clear();
    click("cmdSalva");
    QCOMPARE(importo->text(), QStringLiteral("0,00"));
    QCOMPARE(stored(1).mid(995, 5), QByteArray("\x04" "0,00"));

    importo->setFocus();
    importo->clear();
    QTest::keyClicks(importo, QStringLiteral("999999999999999"));
    e("txtNote")->setFocus();
    QCOMPARE(importo->text(), QStringLiteral("999999999999999,00"));
    click("cmdSalva");
    QCOMPARE(stored(1).mid(995, 16), QByteArray("\x0F" "999999999999999"));
    QCOMPARE(folder->bytes(kFile).size(), kSize);

    importo->clear();
    importo->insert(QStringLiteral("1.5"));
    QCOMPARE(importo->text(), QString());
    importo->insert(QStringLiteral("12,5"));
    importo->insert(QStringLiteral("e3"));
    QCOMPARE(importo->text(), QStringLiteral("12,5"));
  }

  // The hour and minute pick-lists take no key; a text that is no item is emptied on leaving, and
  // Save then stores the time with the colon.
  void pickListsTakeNoKeys() {
    QComboBox* ore = combo("txtOreApp");
    QComboBox* minuti = combo("txtMinutiApp");
    ore->setFocus();
    for (auto key : {Qt::Key_1, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Space, Qt::Key_Up, Qt::Key_Tab, Qt::Key_Backtab})
      QTest::keyClick(QApplication::focusWidget(), key);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
    QCOMPARE(ore->currentText(), QStringLiteral("00"));
    QCOMPARE(focused(), QStringLiteral("txtOreApp"));  // Tab does not move on either
    minuti->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(focused(), QStringLiteral("txtMinutiApp"));
    ore->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(focused(), QStringLiteral("txtMinutiApp"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(focused(), QStringLiteral("txtAvviso"));

    fillRequired();
    ore->setCurrentIndex(9);
    QCOMPARE(ore->currentText(), QStringLiteral("09"));
    minuti->setEditText(QStringLiteral("30"));
    leave(minuti);
    QCOMPARE(minuti->currentText(), QStringLiteral("30"));  // an item stays
    minuti->setEditText(QStringLiteral("7"));
    leave(minuti);
    QCOMPARE(minuti->currentText(), QString());
    // Taking the focus drops the selected item, not the text.
    ore->setFocus();
    QCOMPARE(ore->currentIndex(), -1);
    QCOMPARE(ore->currentText(), QStringLiteral("09"));
    click("cmdSalva");
    QCOMPARE(stored(1).mid(17, 4), QByteArray("\x03" "09:"));
    QCOMPARE(stored(1).mid(14, 3), QByteArray("\x00\x00\x00", 3));
  }

  // Save runs the exit check of the pick-list that has the focus.
  void saveChecksTheFocusedPickList() {
    fillRequired();
    combo("txtOreApp")->setEditText(QStringLiteral("24"));
    combo("txtOreApp")->setFocus();
    click("cmdSalva");
    QCOMPARE(storedRecord(1).text(u"Ora"), QStringLiteral(":00"));
    QCOMPARE(storedRecord(1).text(u"OreApp"), QString());
  }

  // Duplicate: a new card only warns; a stored one keeps all but date and time, and the next Save
  // appends the copy.
  void duplicate() {
    click("cmdDuplica");
    QCOMPARE(messages->seen.size(), 1);
    QCOMPARE(messages->seen[0].kind, msg::Kind::Warning);
    QCOMPARE(messages->seen[0].text, QStringLiteral("Attenzione: la duplicazione di una scheda pu\u00f2 avvenire soltanto "
                                                    "dopo che questa \u00e8 stata inserita in archivio."));
    QVERIFY(!folder->exists(kFile) || folder->bytes(kFile).isEmpty());

    appointmenttest::writeAppointments(
        *folder, {{{"Data", "01/02/2024"}, {"OreApp", "10"}, {"MinutiApp", "20"}, {"Ora", "10:20"}, {"Avviso", "5"},
                   {"Tipologia", "T"}, {"Causale", "C"}, {"Dettagli", "D"}, {"Contatto", "P"}, {"Tel", "1"},
                   {"Cel", "2"}, {"Email", "e@x.it"}, {"Luogo", "L"}, {"Importo", "3,00"}, {"Note", "N"},
                   {"Ottemperata", kSi}}});
    const QByteArray first = folder->bytes(kFile);
    click("cmdPrimo");
    messages->clear();
    click("cmdDuplica");
    QCOMPARE(messages->seen.size(), 1);
    QCOMPARE(messages->seen[0].kind, msg::Kind::Information);
    QCOMPARE(messages->seen[0].text, QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                                                    "Al termine premere Salva per inserire la scheda in archivio."));
    QCOMPARE(pos(), QString());
    QCOMPARE(e("txtData")->text(), QString());
    QCOMPARE(focused(), QStringLiteral("txtData"));
    for (const char* c : {"txtOreApp", "txtMinutiApp"}) {
      QCOMPARE(combo(c)->currentText(), QStringLiteral("00"));
      QCOMPARE(combo(c)->currentIndex(), -1);
    }
    const std::pair<const char*, const char*> kept[] = {{"txtAvviso", "5"}, {"txtTipologia", "T"}, {"txtCausale", "C"},
                                                         {"txtDettagli", "D"}, {"txtContatto", "P"}, {"txtTel", "1"},
                                                         {"txtCel", "2"}, {"txtEmail", "e@x.it"}, {"txtLuogo", "L"},
                                                         {"txtImporto", "3,00"}, {"txtNote", "N"}};
    for (const auto& [control, value] : kept) QCOMPARE(e(control)->text(), QString::fromLatin1(value));
    QVERIFY(check()->isChecked());
    QCOMPARE(label("lblOra"), QStringLiteral("10:20"));

    dynamic_cast<DateFieldTarget*>(ed)->setDateField(QStringLiteral("data"), QStringLiteral("08/02/2024"));
    click("cmdSalva");
    QCOMPARE(messages->lastText(), msg::kInserted);
    QCOMPARE(folder->bytes(kFile).size(), 2 * kSize);
    QCOMPARE(stored(1), first);
    QCOMPARE(storedRecord(2).text(u"Data"), QStringLiteral("08/02/2024"));
    QCOMPARE(storedRecord(2).text(u"Ora"), QStringLiteral("00:00"));
    QCOMPARE(storedRecord(2).text(u"Note"), QStringLiteral("N"));
  }

  // Navigation on an empty archive tells so; an archive that cannot be opened is reported as an
  // error and left as it was.
  void emptyAndUnopenableArchive() {
    click("cmdPrimo");
    QCOMPARE(messages->seen.size(), 1);
    QCOMPARE(messages->seen[0].kind, msg::Kind::Information);
    QCOMPARE(messages->seen[0].text, QStringLiteral("L'archivio non contiene nessuna scheda."));

    appointmenttest::writeAppointments(*folder, {{{"Data", "01/02/2024"}, {"OreApp", "10"}, {"MinutiApp", "20"},
                                                  {"Ora", "10:20"}, {"Avviso", "5"}, {"Causale", "C"}}});
    click("cmdPrimo");
    QFile::remove(QDir(folder->path()).filePath(kFile));
    QVERIFY(QDir(folder->path()).mkdir(kFile));
    messages->clear();
    // Duplicate has emptied the position before the archive failed; date and time stay.
    click("cmdDuplica");
    QCOMPARE(pos(), QString());
    QCOMPARE(e("txtData")->text(), QStringLiteral("01/02/2024"));
    QCOMPARE(combo("txtOreApp")->currentText(), QStringLiteral("10"));
    fillRequired();
    for (const char* command : {"cmdPrimo", "cmdUltimo", "cmdSalva"}) click(command);
    click("cmdNuovo");
    QCOMPARE(messages->seen.size(), 4);
    for (const Message& m : std::as_const(messages->seen)) {
      QCOMPARE(m.kind, msg::Kind::Error);
      QCOMPARE(m.text, msg::kAccessError);
    }
    QVERIFY(QFileInfo(QDir(folder->path()).filePath(kFile)).isDir());
  }

  // The date field: Enter opens the date picker with the tag "data" and its choice lands there;
  // Backspace empties it.
  void dateField() {
    QString tag;
    const auto answer = onNextModal("frmCalendario", [&](QWidget* d) {
      tag = child<QLabel>(d, "lblMemory")->text();
      child<QCalendarWidget>(d, "calAppuntamenti")->setSelectedDate(QDate(2024, 3, 21));
      QTest::mouseClick(child<QPushButton>(d, "btnImportaData"), Qt::LeftButton);
    });
    e("txtData")->setFocus();
    QTest::keyClick(e("txtData"), Qt::Key_Return);
    QCOMPARE(tag, QStringLiteral("data"));
    QCOMPARE(e("txtData")->text(), QStringLiteral("21/03/2024"));
    ed->activateWindow();
    e("txtData")->setFocus();
    QTest::keyClick(e("txtData"), Qt::Key_Backspace);
    QCOMPARE(e("txtData")->text(), QString());
  }

  // Every key but Backspace, Delete, Tab and Shift+Tab opens the picker in the date field.
  void dateFieldKeysOpenThePicker_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("letter") << int(Qt::Key_A);
    QTest::newRow("digit") << int(Qt::Key_5);
    QTest::newRow("Space") << int(Qt::Key_Space);
  }
  void dateFieldKeysOpenThePicker() {
    QFETCH(int, key);
    QString opened;
    const auto answer = onNextModal("frmCalendario", [&](QWidget* d) {
      opened = d->objectName();
      QTest::mouseClick(child<QPushButton>(d, "btnAnnulla"), Qt::LeftButton);
    });
    e("txtData")->setText(QStringLiteral("01/02/2024"));
    e("txtData")->setFocus();
    QTest::keyClick(e("txtData"), Qt::Key(key));
    QCOMPARE(opened, QStringLiteral("frmCalendario"));
    QCOMPARE(e("txtData")->text(), QStringLiteral("01/02/2024"));
    ed->activateWindow();
  }

  // Tab and Shift+Tab leave the date field, back and on, also once the picker opened by Enter was
  // cancelled and the focus came back: the keyboard is never held there.
  void tabLeavesTheDateField() {
    const auto answer =
        onNextModal("the date picker", [](QWidget* d) { QTest::mouseClick(child<QPushButton>(d, "btnAnnulla"), Qt::LeftButton); });
    e("txtData")->setFocus();
    QTest::keyClick(e("txtData"), Qt::Key_Return);
    ed->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(ed));
    QTRY_COMPARE(focused(), QStringLiteral("txtData"));
    int pickers = 0;
    QTimer unanswered;  // would close a picker opened by Tab, which nobody else answers
    connect(&unanswered, &QTimer::timeout, [&pickers] {
      if (QWidget* m = QApplication::activeModalWidget()) pickers += m->close();
    });
    unanswered.start(20);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    const QString before = focused();
    QVERIFY(before != QStringLiteral("txtData"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(focused(), QStringLiteral("txtData"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(focused(), QStringLiteral("txtOreApp"));
    QCOMPARE(pickers, 0);
  }

  // The client picker under "scadenze" fills the contact block only.
  void contactImport() {
    fixture::writeClients(*folder, {{{"Nome", "Rossi Mario"}, {"Tel", "06 123"}, {"Cel", "333 1"}, {"Email", "m@r.it"},
                                     {"Localita", "Roma"}, {"Note", "nota"}}});
    e("txtLuogo")->setText(QStringLiteral("resta"));
    QString tag;
    const auto answer = onNextModal("the client picker", [&](QWidget* m) {
      auto* picker = static_cast<SearchForm*>(m);
      tag = picker->lblMemory->text();
      QTest::mouseClick(picker->btnCerca, Qt::LeftButton);
      fixture::doubleClick(*picker, 0);
    });
    QTest::mouseClick(child<QWidget>(ed, "impContatto"), Qt::LeftButton);
    QCOMPARE(tag, QStringLiteral("scadenze"));
    QCOMPARE(e("txtContatto")->text(), QStringLiteral("Rossi Mario"));
    QCOMPARE(e("txtTel")->text(), QStringLiteral("06 123"));
    QCOMPARE(e("txtCel")->text(), QStringLiteral("333 1"));
    QCOMPARE(e("txtEmail")->text(), QStringLiteral("m@r.it"));
    QCOMPARE(e("txtLuogo")->text(), QStringLiteral("resta"));
    QCOMPARE(e("txtNote")->text(), QString());
  }

  // The hints of the commands and small buttons; the e-mail button mails the trimmed address, the
  // bare "mailto:" when there is none.
  void hintsAndMail() {
    const std::pair<const char*, const char*> hints[] = {
        {"cmdNuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
        {"cmdDuplica", "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
        {"cmdSalva", "Salva la scheda corrente in archivio."},
        {"cmdTrova", "Trova una scheda in archivio."},
        {"cmdAnteprima", "Visualizza l'anteprima di stampa della scheda corrente."},
        {"cmdStampa", "Stampa la scheda corrente."},
        {"cmdEsporta", "Esporta l'archivio in un file di Excel."},
        {"cmdAssolti", "Visualizza il riepilogo degli impegni assolti."},
        {"cmdDaAssolvere", "Visualizza il riepilogo degli impegni da assolvere, sia scaduti che non."},
        {"cmdScaduti", "Visualizza il riepilogo degli impegni scaduti e non assolti."},
        {"cmdGuida", "Visualizza la guida in linea."},
        {"cmdEsci", "Esci da questa schermata di lavoro."},
        {"cmdPrimo", "Visualizza la prima scheda in archivio."},
        {"cmdIndietro", "Visualizza la scheda precedente in archivio."},
        {"cmdAvanti", "Visualizza la scheda successiva in archivio."},
        {"cmdUltimo", "Visualizza l'ultima scheda in archivio."},
        {"impData", "Importa la data dal calendario."},
        {"impContatto", "Importa i dati dall'archivio anagrafico dei contatti."},
        {"btnEmail", "Invia una e-mail all'indirizzo indicato."},
        {"chkOttemperata", "Spunta questa casella per indicare che l'impegno \u00e8 stato assolto."},
    };
    auto moveOver = [](QWidget* w) {
      QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                       Qt::NoModifier);
      QApplication::sendEvent(w, &move);
    };
    for (const auto& [name, hint] : hints) {
      moveOver(child<QWidget>(ed, name));
      QCOMPARE(label("panInfo"), QString::fromUtf8(hint));
      moveOver(e("txtCausale"));  // an edit leaves the hint
      QCOMPARE(label("panInfo"), QString::fromUtf8(hint));
      moveOver(child<QWidget>(ed, "shpContattoCard"));
      QCOMPARE(label("panInfo"), QString());
    }
    click("btnEmail");
    e("txtEmail")->setText(QStringLiteral("mario@rossi.it"));
    click("btnEmail");
    QCOMPARE(shell->opened.size(), 2);
    QCOMPARE(shell->opened[0].toString(), QStringLiteral("mailto:"));
    QCOMPARE(shell->opened[1].toString(), QStringLiteral("mailto:mario@rossi.it"));
    QTest::keyClicks(e("txtEmail"), QStringLiteral(" "));
    QCOMPARE(e("txtEmail")->text(), QStringLiteral("mario@rossi.it"));
  }

  // The help window's title and its ten paragraphs.
  void help() {
    QString title, body;
    const auto answer = onNextModal("frmGuida", [&](QWidget* h) {
      title = child<QLabel>(h, "lblTitolo")->text();
      body = ui::textOf(child<QWidget>(h, "txtGuida"));
      h->close();
    });
    click("cmdGuida");
    QCOMPARE(title, QStringLiteral("App Archivio Appuntamenti"));
    // The memo shows each CR LF CR LF join as one blank line.
    const QStringList paragraphs = body.split(QStringLiteral("\n\n"));
    QCOMPARE(paragraphs.size(), 10);
    for (const QString& p : paragraphs) QVERIFY(!p.isEmpty() && !p.contains(QLatin1Char('\n')) && p == text::trim(p));
  }

  // Closing the editor shows the main menu, not the agenda.
  void closeShowsTheMainMenu() {
    click("cmdEsci");
    QVERIFY(!ed->isVisible());
    QVERIFY(App::window(QStringLiteral("frmAvvio"))->isVisible());
    QVERIFY(!App::window(QStringLiteral("frmAgenda"))->isVisible());
  }
};

QTEST_MAIN(TestScadenze)
#include "test_scadenze.moc"
