// The price-list editor, driven through its controls in a fresh program folder.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

#include "common/helptexts.h"
#include "common/ui.h"
#include "fulldisk.h"
#include "servicefixture.h"

using servicefixture::kEdits;
using servicefixture::kFile;
using servicefixture::kSi;
using servicefixture::kSize;
using testing::child;

namespace {

const QString kAccess = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
const QStringList kRequired = {
    QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare il codice del servizio erogato."),
    QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare la descrizione del servizio erogato."),
    QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare il prezzo del servizio erogato."),
    QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare la tipologia del servizio erogato.")};

}  // namespace

class TestListino : public QObject {
  Q_OBJECT

  std::unique_ptr<servicefixture::Editor> ed_;
  QWidget* w_ = nullptr;

  QLineEdit* edit(const char* name) const { return ed_->edit(name); }
  QCheckBox* box() const { return child<QCheckBox>(w_, "chkNonErogabile"); }
  QString label(const char* name) const { return ed_->label(name); }
  void click(const char* name) { ed_->click(name); }
  QList<testing::Message>& seen() { return ed_->messages.seen; }
  void fillRequired() {
    edit("txtCodice")->setText(QStringLiteral("SRV01"));
    edit("txtDescrizione")->setText(QStringLiteral("Consulenza"));
    edit("txtPrezzo")->setText(QStringLiteral("120,00"));
    edit("txtTipologia")->setText(QStringLiteral("Fiscale"));
  }
  QList<QByteArray> records(int n) const {
    QList<QByteArray> out;
    for (int i = 1; i <= n; ++i) out << servicefixture::record(QStringLiteral("R%1").arg(i));
    return out;
  }

 private slots:
  void init() {
    ed_ = std::make_unique<servicefixture::Editor>();
    w_ = ed_->w;
    QVERIFY(w_);
    QVERIFY(ed_->show());
  }
  void cleanup() { ed_.reset(); }

  // A new card: every edit empty but the price, the box clear, the hidden labels and the position
  // empty, the focus on the code.
  void newCard() {
    QCOMPARE(w_->windowTitle(), QStringLiteral(" Corvalis - Tariffario Servizi"));
    ed_->write({servicefixture::record("A", {{"NonErogabile", kSi}})});
    click("cmdPrimo");
    QCOMPARE(label("lblFile01"), QStringLiteral("allegato_A.pdf"));
    QVERIFY(box()->isChecked());
    edit("txtNote")->setFocus();
    click("cmdNuovo");
    for (const auto& [e, field] : kEdits)
      QCOMPARE(edit(e)->text(), QLatin1String(e) == QLatin1String("txtPrezzo") ? QStringLiteral("0,00") : QString());
    QVERIFY(!box()->isChecked());
    for (const char* l : {"lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02", "lblDesc03", "lblPosizione"})
      QCOMPARE(label(l), QString());
    QCOMPARE(QApplication::focusWidget(), edit("txtCodice"));
    for (const char* l : {"lblFile01", "lblDesc03"}) QVERIFY(!child<QLabel>(w_, l)->isVisible());
  }

  // The box ticked: 2754 bytes, the flag at 1245, the attachments' names then their descriptions,
  // spare bytes zero.
  void savedBytes() {
    fillRequired();
    box()->setChecked(true);
    child<QLabel>(w_, "lblFile01")->setText(QStringLiteral("contratto.pdf"));
    child<QLabel>(w_, "lblDesc01")->setText(QStringLiteral("Contratto"));
    click("cmdSalva");
    const QByteArray b = ed_->folder.bytes(kFile);
    QCOMPARE(b.size(), kSize);
    QCOMPARE(b.mid(0, 6), QByteArray("\x05SRV01"));
    QCOMPARE(b.mid(77, 7), QByteArray("\x06" "120,00"));
    QCOMPARE(b.mid(1245, 3), QByteArray("\x02\x53\xEC"));
    QCOMPARE(b.mid(1248, 14), QByteArray("\x0D" "contratto.pdf"));
    QCOMPARE(b.mid(2001, 10), QByteArray("\x09" "Contratto"));
    QCOMPARE(b.mid(1262, 2001 - 1262), QByteArray(2001 - 1262, '\0'));
    QCOMPARE(b.mid(6, 15), QByteArray(15, '\0'));
    box()->setChecked(false);
    click("cmdSalva");
    QCOMPARE(ed_->folder.bytes(kFile).mid(1245, 3), QByteArray("\x02No"));
  }

  // On 12 records Save appends the 13th, then overwrites it.
  void appendThenOverwrite() {
    ed_->write(records(12));
    fillRequired();
    click("cmdSalva");
    QCOMPARE(ed_->folder.bytes(kFile).size(), 35802);
    QCOMPARE(label("lblPosizione"), QStringLiteral("13"));
    QCOMPARE(seen().size(), 1);
    QCOMPARE(seen()[0].kind, msg::Kind::Information);
    QCOMPARE(seen()[0].text, QStringLiteral("La scheda corrente \u00e8 stata inserita in archivio."));
    edit("txtNote")->setText(QStringLiteral("seconda"));
    click("cmdSalva");
    QCOMPARE(ed_->folder.bytes(kFile).size(), 35802);
    QCOMPARE(seen()[1].text, QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    QVERIFY(ed_->stored(13).contains("seconda"));
    QCOMPARE(ed_->stored(12), records(12).last());
  }

  // With all four blank only the code's warning; the others follow in turn, each with its focus.
  void requiredFields() {
    edit("txtPrezzo")->clear();
    edit("txtCodice")->setText(QStringLiteral("   "));
    const char* order[] = {"txtCodice", "txtDescrizione", "txtPrezzo", "txtTipologia"};
    for (int i = 0; i < 4; ++i) {
      edit("txtNote")->setFocus();
      click("cmdSalva");
      QCOMPARE(seen().size(), i + 1);
      QCOMPARE(seen()[i].kind, msg::Kind::Warning);
      QCOMPARE(seen()[i].text, kRequired[i]);
      QCOMPARE(QApplication::focusWidget(), edit(order[i]));
      edit(order[i])->setText(QStringLiteral("x"));
    }
    QVERIFY(!ed_->folder.exists(kFile) || ed_->folder.bytes(kFile).isEmpty());
    click("cmdSalva");
    QCOMPARE(ed_->folder.bytes(kFile).size(), kSize);
  }

  // Duplicate: refused on a new card; on record 4 of 4 the fields and the box stay, the
  // attachments and the position go; Save appends record 5 and leaves record 4 as it was.
  void duplicate() {
    click("cmdDuplica");
    QCOMPARE(seen().size(), 1);
    QCOMPARE(seen()[0].kind, msg::Kind::Warning);
    QCOMPARE(seen()[0].text, QStringLiteral("Attenzione: la duplicazione di una scheda pu\u00f2 avvenire soltanto dopo "
                                            "che questa \u00e8 stata inserita in archivio."));
    QList<QByteArray> recs = records(3);
    recs << servicefixture::record("R4", {{"NonErogabile", kSi}});
    ed_->write(recs);
    click("cmdUltimo");
    QCOMPARE(label("lblPosizione"), QStringLiteral("4"));
    edit("txtNote")->setFocus();
    click("cmdDuplica");
    QCOMPARE(seen().size(), 2);
    QCOMPARE(seen()[1].kind, msg::Kind::Information);
    QCOMPARE(seen()[1].text, QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                                            "Al termine premere Salva per inserire la scheda in archivio."));
    QCOMPARE(label("lblPosizione"), QString());
    QCOMPARE(label("lblFile01"), QString());
    QCOMPARE(label("lblDesc03"), QString());
    QCOMPARE(edit("txtCodice")->text(), QStringLiteral("R4"));
    QCOMPARE(edit("txtNote")->text(), QStringLiteral("Note di R4"));
    QVERIFY(box()->isChecked());
    QCOMPARE(QApplication::focusWidget(), edit("txtCodice"));
    click("cmdSalva");
    QCOMPARE(label("lblPosizione"), QStringLiteral("5"));
    QCOMPARE(ed_->stored(4), recs[3]);
    QCOMPARE(ed_->stored(5).mid(0, 1245), recs[3].mid(0, 1245));
    QCOMPARE(ed_->stored(5).mid(1245, 3), QByteArray("\x02\x53\xEC"));
    QCOMPARE(ed_->stored(5).mid(1248), QByteArray(kSize - 1248, '\0'));
  }

  // Duplicate opens the archive: when it cannot, the access error (of kind error) comes instead
  // of the information, the attachments and the position already cleared.
  void duplicateArchiveFailure() {
    ed_->write(records(2));
    click("cmdPrimo");
    QFile::remove(ed_->folder.file(kFile));
    QVERIFY(QDir(ed_->folder.path()).mkdir(kFile));
    click("cmdDuplica");
    QCOMPARE(seen().size(), 1);
    QCOMPARE(seen()[0].kind, msg::Kind::Error);
    QCOMPARE(seen()[0].text, kAccess);
    QCOMPARE(label("lblPosizione"), QString());
    QCOMPARE(label("lblFile01"), QString());
    QCOMPARE(edit("txtCodice")->text(), QStringLiteral("R1"));
  }

  // Navigation on an empty archive, from a new card, and a flag that is neither "Sì" nor "No".
  void navigation() {
    edit("txtNote")->setText(QStringLiteral("a mano"));
    click("cmdPrimo");
    QCOMPARE(seen().size(), 1);
    QCOMPARE(seen()[0].kind, msg::Kind::Information);
    QCOMPARE(seen()[0].text, QStringLiteral("L'archivio non contiene nessuna scheda."));
    QCOMPARE(edit("txtNote")->text(), QStringLiteral("a mano"));
    ed_->write({servicefixture::record("R1", {{"NonErogabile", QStringLiteral("si")}}), servicefixture::record("R2")});
    for (const char* command : {"cmdAvanti", "cmdIndietro"}) {
      click("cmdNuovo");
      box()->setChecked(true);
      click(command);
      QCOMPARE(label("lblPosizione"), QStringLiteral("1"));
      QCOMPARE(edit("txtCodice")->text(), QStringLiteral("R1"));
      QVERIFY(box()->isChecked());  // "si" leaves the box as it was
    }
    click("cmdAvanti");
    QCOMPARE(label("lblPosizione"), QStringLiteral("2"));
    QVERIFY(!box()->isChecked());
    QCOMPARE(edit("txtDurata")->text(), QStringLiteral("PeriodoErogazione di R2"));
    QCOMPARE(edit("txtLuogo")->text(), QStringLiteral("TempiRichiesti di R2"));
    QCOMPARE(edit("txtVincoli")->text(), QStringLiteral("Documentazione di R2"));
  }

  // A directory in the archive's place: Save and First give the access message of kind error, the
  // card keeps its texts and the directory is left alone.
  void archiveIsADirectory_data() {
    QTest::addColumn<QByteArray>("command");
    QTest::newRow("Save") << QByteArray("cmdSalva");
    QTest::newRow("First") << QByteArray("cmdPrimo");
  }
  void archiveIsADirectory() {
    QFETCH(QByteArray, command);
    QVERIFY(QDir(ed_->folder.path()).mkdir(kFile));
    fillRequired();
    click(command.constData());
    QCOMPARE(seen().size(), 1);
    QCOMPARE(seen()[0].kind, msg::Kind::Error);
    QCOMPARE(seen()[0].text, kAccess);
    QCOMPARE(edit("txtCodice")->text(), QStringLiteral("SRV01"));
    QCOMPARE(label("lblPosizione"), QString());
    QVERIFY(QFileInfo(ed_->folder.file(kFile)).isDir());
    QVERIFY(QDir(ed_->folder.file(kFile)).isEmpty());
  }

  // A Save the disk or a link refuses: the access message, and the archive (or the file the link
  // names, outside the program folder) keeps every byte, with nothing left beside it. A new card
  // appends; a card read back overwrites, which needs room for the record's old bytes first.
  void refusedSaveKeepsTheArchive_data() {
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<bool>("readBack");
    QTest::newRow("full disk, new card") << "full disk" << false;
    QTest::newRow("full disk, card read back") << "full disk" << true;
    QTest::newRow("link, new card") << "link" << false;
  }
  void refusedSaveKeepsTheArchive() {
    QFETCH(QString, refusal);
    QFETCH(bool, readBack);
    QByteArray before;
    for (const QByteArray& r : records(3)) before += r;
    QTemporaryDir outside;
    const QString stored = refusal == QLatin1String("link") ? outside.filePath(QStringLiteral("theirs.pro")) : ed_->folder.file(kFile);
    QFile f(stored);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(before) == before.size());
    f.close();
    if (refusal == QLatin1String("link")) QVERIFY(QFile::link(stored, ed_->folder.file(kFile)));
    const QStringList entries = QDir(ed_->folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    if (readBack) click("cmdUltimo");
    else fillRequired();
    edit("txtNote")->setText(QStringLiteral("modificata"));
    {
      testing::FullDisk disk(refusal == QLatin1String("full disk") ? (readBack ? kSize : before.size() + 1) : (1 << 30));
      QVERIFY(disk.active());
      click("cmdSalva");
    }
    QCOMPARE(seen().size(), 1);
    QCOMPARE(seen().last().kind, msg::Kind::Error);
    QCOMPARE(seen().last().text, kAccess);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
    QCOMPARE(QDir(ed_->folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), entries);
  }

  // A card whose record lies beyond the end of a replaced file is not written there.
  void saveBeyondTheEnd() {
    ed_->write(records(5));
    click("cmdUltimo");
    ed_->write(records(2));
    click("cmdSalva");
    QCOMPARE(seen().size(), 1);
    QCOMPARE(seen()[0].kind, msg::Kind::Error);
    QCOMPARE(seen()[0].text, kAccess);
    QCOMPARE(ed_->folder.bytes(kFile).size(), 2 * kSize);
    QCOMPARE(label("lblPosizione"), QStringLiteral("5"));
  }

  // Leaving the price gives it exactly two decimals; what cannot be read becomes "0,00".
  void priceOnExit_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    const QList<std::pair<const char*, const char*>> rows = {
        {"", "0,00"},       {",", "0,00"},        {"1,2,3", "0,00"},  {",,", "0,00"},      {"5", "5,00"},
        {"12,3", "12,30"},  {",5", "0,50"},       {"0,456", "0,46"},  {"007", "7,00"},     {"5,", "5,00"},
        {"2,675", "2,67"},  {"12345678", "12345678,00"}};
    for (const auto& [t, v] : rows) QTest::newRow(*t ? t : "empty") << QString::fromLatin1(t) << QString::fromLatin1(v);
  }
  void priceOnExit() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QLineEdit* price = edit("txtPrezzo");
    price->setFocus();
    price->clear();
    QTest::keyClicks(price, typed);
    QCOMPARE(price->text(), typed);
    QTest::keyClick(price, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), edit("txtTipologia"));
    QCOMPARE(price->text(), shown);
  }

  // The eleven characters of a normalised eight-digit price are cut to the field's ten by Save.
  void longPriceCutBySave() {
    fillRequired();
    QLineEdit* price = edit("txtPrezzo");
    price->setFocus();
    price->clear();
    QTest::keyClicks(price, QStringLiteral("12345678"));
    edit("txtNote")->setFocus();
    QCOMPARE(price->text(), QStringLiteral("12345678,00"));
    click("cmdSalva");
    QCOMPARE(ed_->stored(1).mid(77, 11), QByteArray("\x0A" "12345678,0"));
    QCOMPARE(price->text(), QStringLiteral("12345678,00"));
  }

  // Letters and other characters neither type nor paste.
  void priceKeysAndPaste() {
    QLineEdit* price = edit("txtPrezzo");
    price->setFocus();
    price->setText(QStringLiteral("4"));
    price->end(false);
    QTest::keyClicks(price, QStringLiteral("a.-5 ,"));
    QCOMPARE(price->text(), QStringLiteral("45,"));
    price->insert(QStringLiteral("12a"));
    QCOMPARE(price->text(), QStringLiteral("45,"));
    price->insert(QStringLiteral("25"));
    QCOMPARE(price->text(), QStringLiteral("45,25"));
  }

  // Save with the focus still in the price stores it as typed when it reads as a number, and
  // refuses it with the price's warning when it does not; the file is then untouched.
  void saveWithTheFocusInThePrice_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("stored");  // empty: refused
    QTest::newRow("readable") << "12,5" << QByteArray("\x04" "12,5");
    QTest::newRow("lone comma") << "," << QByteArray("\x01,");
    QTest::newRow("two commas") << "1,2,3" << QByteArray();
    QTest::newRow("commas only") << ",," << QByteArray();
  }
  void saveWithTheFocusInThePrice() {
    QFETCH(QString, typed);
    QFETCH(QByteArray, stored);
    ed_->write(records(1));
    fillRequired();
    QLineEdit* price = edit("txtPrezzo");
    price->setFocus();
    price->clear();
    QTest::keyClicks(price, typed);
    click("cmdSalva");
    QCOMPARE(price->text(), typed);
    QCOMPARE(seen().size(), 1);
    if (stored.isEmpty()) {
      QCOMPARE(seen()[0].kind, msg::Kind::Warning);
      QCOMPARE(seen()[0].text, kRequired[2]);
      QCOMPARE(QApplication::focusWidget(), price);
      QCOMPARE(ed_->folder.bytes(kFile), records(1).first());
      QCOMPARE(label("lblPosizione"), QString());
    } else {
      QCOMPARE(seen()[0].kind, msg::Kind::Information);
      QCOMPARE(ed_->stored(2).mid(77, stored.size()), stored);
    }
  }

  // An unreadable price comes after an empty code in the order of the warnings.
  void priceWarningInItsPlace() {
    edit("txtDescrizione")->setText(QStringLiteral("x"));
    edit("txtPrezzo")->setText(QStringLiteral("1,2,3"));
    click("cmdSalva");
    QCOMPARE(seen().size(), 1);
    QCOMPARE(seen()[0].text, kRequired[0]);
    edit("txtCodice")->setText(QStringLiteral("x"));
    click("cmdSalva");
    QCOMPARE(seen()[1].text, kRequired[2]);
  }

  // Enter moves along the ten edits, the last back to the first; the tab order is the same; the
  // box is in neither.
  void enterChainAndTabs() {
    for (int i = 0; i < 10; ++i) {
      QLineEdit* e = edit(kEdits[i].first);
      e->setFocus();
      QTest::keyClick(e, Qt::Key_Return);
      QCOMPARE(QApplication::focusWidget(), edit(kEdits[(i + 1) % 10].first));
    }
    auto nextTabStop = [](QWidget* w) {
      do w = w->nextInFocusChain();
      while (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisible());
      return w;
    };
    for (int i = 0; i + 1 < 10; ++i) QCOMPARE(nextTabStop(edit(kEdits[i].first)), edit(kEdits[i + 1].first));
    // The price's key filter swallows keys without a character, Tab among them.
    edit("txtPrezzo")->setFocus();
    QTest::keyClick(edit("txtPrezzo"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), edit("txtPrezzo"));
    QVERIFY(!(box()->focusPolicy() & Qt::TabFocus));
  }

  // Typing stops at the field widths; text set by code is not cut.
  void fieldWidths() {
    const int widths[] = {20, 55, 10, 50, 250, 50, 50, 250, 250, 250};
    for (int i = 0; i < 10; ++i) {
      QLineEdit* e = edit(kEdits[i].first);
      e->clear();
      e->setFocus();
      QTest::keyClicks(e, QString(widths[i] + 5, i == 2 ? u'1' : u'x'));
      QCOMPARE(e->text().size(), widths[i]);
    }
  }

  // The focused field is yellow, the others white.
  void highlight() {
    edit("txtDescrizione")->setFocus();
    QCOMPARE(edit("txtDescrizione")->palette().color(QPalette::Base), QColor(Qt::yellow));
    QCOMPARE(edit("txtCodice")->palette().color(QPalette::Base), QColor(Qt::white));
    edit("txtNote")->setFocus();
    QCOMPARE(edit("txtDescrizione")->palette().color(QPalette::Base), QColor(Qt::white));
  }

  // The fourteen commands and the box, each with its hint; the first information text.
  void hints_data() {
    QTest::addColumn<QByteArray>("control");
    QTest::addColumn<QString>("hint");
    const QList<std::pair<const char*, const char*>> rows = {
        {"cmdNuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
        {"cmdDuplica", "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
        {"cmdSalva", "Salva la scheda corrente in archivio."},
        {"cmdTrova", "Trova una scheda in archivio."},
        {"cmdPrimo", "Visualizza la prima scheda in archivio."},
        {"cmdIndietro", "Visualizza la scheda precedente in archivio."},
        {"cmdAvanti", "Visualizza la scheda successiva in archivio."},
        {"cmdUltimo", "Visualizza l'ultima scheda in archivio."},
        {"cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
        {"cmdStampa", "Stampa la scheda corrente."},
        {"cmdFile", "Allega file alla scheda corrente."},
        {"cmdNonErogabile", "Visualizza il riepilogo dei servizi attualmente non erogabili."},
        {"cmdGuida", "Visualizza la guida in linea."},
        {"cmdEsci", "Esci da questa schermata."},
        {"chkNonErogabile", "Spunta questa casella per indicare che attualmente il servizio non \u00e8 erogabile."}};
    for (const auto& [c, h] : rows) QTest::newRow(c) << QByteArray(c) << QString::fromUtf8(h);
  }
  void hints() {
    QFETCH(QByteArray, control);
    QFETCH(QString, hint);
    auto* panInfo = child<QLabel>(w_, "panInfo");
    QCOMPARE(panInfo->text(), QStringLiteral("Pronto per archiviare una nuova scheda..."));
    auto moveOver = [](QWidget* w) {
      QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                       Qt::NoModifier);
      QApplication::sendEvent(w, &move);
    };
    moveOver(child<QWidget>(w_, control.constData()));
    QCOMPARE(panInfo->text(), hint);
    moveOver(child<QWidget>(w_, "sfoCard"));
    QCOMPARE(panInfo->text(), QString());
  }

  // The help page: its title and seven paragraphs.
  void help() {
    QString title, text;
    const auto answer = testing::onNextModal("frmGuida", [&](QWidget* h) {
      title = child<QLabel>(h, "lblTitolo")->text();
      text = child<QPlainTextEdit>(h, "txtGuida")->toPlainText();
      h->close();
    });
    click("cmdGuida");
    QCOMPARE(title, QStringLiteral("App Tariffario Servizi"));
    const QStringList paragraphs = text.split(QStringLiteral("\n\n"));
    QCOMPARE(paragraphs.size(), 7);
    QVERIFY(paragraphs.first().startsWith(QStringLiteral("L'app Tariffario Servizi registra")));
    QVERIFY(paragraphs.last().endsWith(QStringLiteral("esportato in un foglio di Microsoft Excel.")));
  }

  // Esci goes back to the main menu.
  void exitShowsTheMenu() {
    click("cmdEsci");
    QVERIFY(!w_->isVisible());
    QVERIFY(testing::App::window(QStringLiteral("frmAvvio"))->isVisible());
  }
};

QTEST_MAIN(TestListino)
#include "test_listino.moc"
