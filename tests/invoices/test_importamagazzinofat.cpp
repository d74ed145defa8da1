// The invoice's price-list picker: the available services, and the hand-back into one invoice line.
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

#include "../common/listfixture.h"
#include "../pricelist/servicefixture.h"
#include "common/forms.h"
#include "common/windowfactory.h"
#include "core/text.h"
#include "invoices/importamagazzinofat.h"

using servicefixture::kSi;
using testing::child;

namespace {

// Stands in for the invoice editor: the controls the picker writes, and the ones it must leave.
class InvoiceLines : public QWidget {
 public:
  // Each of the 30 lines gets five fields named with a two-digit number, such as txtCodice07, all
  // holding "prima". A total is added as well. Any write by the picker therefore shows up as a
  // difference in all().
  InvoiceLines() {
    setObjectName(QStringLiteral("frmFatture"));
    for (int n = 1; n <= 30; ++n)
      for (const char* prefix : {"txtCodice", "txtDesc", "txtPrezzo", "txtQuant", "txtImporto"}) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(prefix) + QString::number(n).rightJustified(2, u'0'));
        e->setText(QStringLiteral("prima"));
      }
    auto* total = new QLineEdit(this);
    total->setObjectName(QStringLiteral("txtTotFattura"));
    total->setText(QStringLiteral("100,00"));
  }
  QString text(const QString& name) const { return findChild<QLineEdit*>(name)->text(); }
  // Every control's text, name by name.
  QMap<QString, QString> all() const {
    // The map is keyed by object name: 30 × 5 + 1 = 151 entries.
    QMap<QString, QString> out;
    for (const QLineEdit* e : findChildren<QLineEdit*>()) out.insert(e->objectName(), e->text());
    return out;
  }
};

}  // namespace

class TestImportaMagazzinoFat : public QObject {
  Q_OBJECT

  std::unique_ptr<servicefixture::Editor> ed_;
  std::unique_ptr<InvoiceLines> invoice_;

  // The picker as the invoice editor opens it, with `tag` in its lblMemory; `act` runs on it.
  void pick(const QString& tag, const std::function<void(RecordListDialog&)>& act) {
    // `ran` proves the modal hook actually ran. A picker that never opened would otherwise pass
    // silently.
    bool ran = false;
    // The handler is kept in `answer` until pick() returns. It runs `act` on the dialog, then
    // closes the dialog if `act` left it open.
    const auto answer = testing::onNextModal("frmImportaMagazzinoFat", [&](QWidget* m) {
      auto* list = qobject_cast<RecordListDialog*>(m);
      QVERIFY(list);
      ran = true;
      act(*list);
      if (m->isVisible()) m->close();
    });
    // The setup callback writes the tag into lblMemory before the dialog runs.
    QVERIFY(windows::openModal(QStringLiteral("frmImportaMagazzinoFat"), invoice_.get(), [&](QDialog* d) {
      child<QLabel>(d, "lblMemory")->setText(tag);
    }));
    QVERIFY(ran);
  }
  QStringList pickerCodes() {
    QStringList out;
    pick(QStringLiteral("fat_art_01"), [&](RecordListDialog& w) {
      // Characters 5 to 24 of each list line, trimmed, hold the service code.
      for (const QString& l : fixture::lines(w)) out << text::trim(l.mid(5, 20));
    });
    return out;
  }

 private slots:
  void init() {
    ed_ = std::make_unique<servicefixture::Editor>();
    invoice_ = std::make_unique<InvoiceLines>();
    globals::add(invoice_.get());
  }
  void cleanup() {
    invoice_.reset();
    ed_.reset();
  }

  // The window's own words; no count label.
  void window() {
    pick(QStringLiteral("fat_art_01"), [](RecordListDialog& w) {
      QCOMPARE(w.objectName(), QStringLiteral("frmImportaMagazzinoFat"));
      QCOMPARE(w.windowTitle(), QStringLiteral(" Importazione dati da tariffario servizi"));
      QCOMPARE(w.size(), QSize(862, 560));
      QCOMPARE(w.recordList().printTitle, QStringLiteral("Servizi in tariffario"));
      QVERIFY(!w.findChild<QLabel*>(QStringLiteral("lblTrovate")));
      QCOMPARE(child<QLabel>(&w, "lblRigo03")->text(),
               QStringLiteral("Fare doppio clic su una voce in elenco per richiamare la scheda"));
    });
  }

  // Only the exact "No" is listed, in code order.
  void onlyAvailable() {
    using servicefixture::record;
    // The six availability values differ only in case and blanks.
    ed_->write({record("Z1", {{"NonErogabile", "No"}}), record("S1", {{"NonErogabile", kSi}}),
                record("E1", {{"NonErogabile", ""}}), record("n1", {{"NonErogabile", "no"}}),
                record("N2", {{"NonErogabile", "NO"}}), record("a1", {{"NonErogabile", " No "}})});
    // " No " is listed, so surrounding blanks are ignored, while "no" and "NO" are not listed. a1
    // comes before Z1, which a plain character-code order would reverse.
    QCOMPARE(pickerCodes(), (QStringList{"a1", "Z1"}));
  }

  // Tag fat_art_07: code, whole description and stored price of the clicked record into line 7;
  // quantity, amount, totals and the other lines stay.
  void fillsItsLine() {
    const QString desc = QStringLiteral("Dichiarazione dei redditi con quadro RW e IVIE IVA");
    QCOMPARE(desc.size(), 50);
    ed_->write({servicefixture::record("SRV07", {{"Descrizione", desc}, {"Prezzo", "12,5"}})});
    const QMap<QString, QString> before = invoice_->all();
    pick(QStringLiteral(" fat_art_07 "), [](RecordListDialog& w) {
      QCOMPARE(w.model()->rowCount(), 1);
      QVERIFY(w.model()->lines().first().contains(QStringLiteral("Dichiarazione dei redditi con quadro RW e   Tipo:")));
      fixture::doubleClick(w, 0);
      QVERIFY(!w.isVisible());
    });
    QMap<QString, QString> expected = before;
    expected[QStringLiteral("txtCodice07")] = QStringLiteral("SRV07");
    expected[QStringLiteral("txtDesc07")] = desc;
    // The price is copied as stored, "12,5", with no formatting.
    expected[QStringLiteral("txtPrezzo07")] = QStringLiteral("12,5");
    // Only three of the 151 entries differ from before.
    QCOMPARE(invoice_->all(), expected);
  }

  // Two records giving one line: each line copies its own record's description.
  void equalLinesCopyTheirOwnRecord_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("ending");
    QTest::newRow("first") << 0 << "uno";
    QTest::newRow("second") << 1 << "due";
  }
  void equalLinesCopyTheirOwnRecord() {
    QFETCH(int, row);
    QFETCH(QString, ending);
    // The descriptions share this 43-character prefix, so the cut-short list lines of both records
    // come out identical.
    const QString common = QStringLiteral("Assistenza per la compilazione del modello ");  // 43 characters
    const servicefixture::Fields same = {{"Codice", "SRV"}, {"Tipologia", "Fiscale"}, {"TempiRichiesti", "subito"}};
    ed_->write({servicefixture::record("x", same + servicefixture::Fields{{"Descrizione", common + "uno"}}),
                servicefixture::record("y", same + servicefixture::Fields{{"Descrizione", common + "due"}})});
    pick(QStringLiteral("fat_art_30"), [&](RecordListDialog& w) {
      QCOMPARE(w.model()->rowCount(), 2);
      QCOMPARE(w.model()->lines()[0], w.model()->lines()[1]);
      // The double-clicked row decides which record's full description is copied.
      fixture::doubleClick(w, row);
    });
    QCOMPARE(invoice_->text(QStringLiteral("txtDesc30")), common + ending);
    QCOMPARE(invoice_->text(QStringLiteral("txtCodice30")), QStringLiteral("SRV"));
  }

  // A tag outside fat_art_01..fat_art_30 writes nothing; the window still closes.
  void otherTagsWriteNothing_data() {
    QTest::addColumn<QString>("tag");
    // These tags are out of range (31, 00), lack the leading zero, are upper-cased, are empty, or
    // are unrelated words.
    for (const char* t : {"fat_art_31", "fat_art_7", "", "fat_art_00", "FAT_ART_01", "fatture"})
      QTest::newRow(*t ? t : "empty") << QString::fromLatin1(t);
  }
  void otherTagsWriteNothing() {
    QFETCH(QString, tag);
    // One record, so row 0 exists to be double-clicked.
    ed_->write({servicefixture::record("SRV")});
    const QMap<QString, QString> before = invoice_->all();
    bool closed = false;
    pick(tag, [&](RecordListDialog& w) {
      fixture::doubleClick(w, 0);
      closed = !w.isVisible();
    });
    // The window closes even though nothing is written.
    QVERIFY(closed);
    QCOMPARE(invoice_->all(), before);
  }

  void tagsOfTheLines() {
    // invoiceLineOfTag gives the line number, or 0 when the suffix is not a plain number.
    QCOMPARE(invoiceLineOfTag(QStringLiteral("fat_art_01")), 1);
    QCOMPARE(invoiceLineOfTag(QStringLiteral("fat_art_30")), 30);
    QCOMPARE(invoiceLineOfTag(QStringLiteral("fat_art_3a")), 0);
    QCOMPARE(invoiceLineOfTag(QStringLiteral("fat_art_-1")), 0);
  }

  // An empty list: Trova says so in a plain box.
  void findOnAnEmptyList() {
    pick(QStringLiteral("fat_art_01"), [](RecordListDialog& w) {
      QCOMPARE(w.model()->rowCount(), 0);
      // Trova on a list with no rows raises a single plain message box, which the checks below
      // read.
      child<QPushButton>(&w, "btnTrova")->click();
    });
    QCOMPARE(ed_->messages.seen.size(), 1);
    QCOMPARE(ed_->messages.seen[0].kind, msg::Kind::Plain);
    QCOMPARE(ed_->messages.seen[0].text, QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
  }
};

QTEST_MAIN(TestImportaMagazzinoFat)
#include "test_importamagazzinofat.moc"
