// The client picker: each caller tag writes its window's client controls, and nothing else of any
// window; unknown tags write nothing.
#include <QApplication>
#include <QCheckBox>
#include <QTest>

#include "../common/listfixture.h"
#include "common/clientpicker.h"
#include "common/ui.h"

using fixture::Fields;
using Texts = QMap<QString, QString>;

namespace {

// A caller window of its own for the tags whose real window is not built yet: the client controls,
// one control that must not change and a position label.
class FakeTarget : public QWidget, public ClientBlockTarget {
 public:
  FakeTarget(const char* name, const QStringList& edits) {
    setObjectName(QLatin1String(name));
    for (const QString& e : edits) {
      // Edits named txtProv… that end in neither 1 nor 2 become editable combos offering RM and
      // MI, so "txtProvRes" is a combo while "txtProv01" and "txtProv02" stay one-character edits.
      if (e.startsWith("txtProv") && !e.endsWith(QLatin1Char('1')) && !e.endsWith(QLatin1Char('2'))) {
        ui::combo(this, qPrintable(e), QRect(), {"RM", "MI"}, true);
      } else {
        ui::edit(this, qPrintable(e), QRect());
      }
    }
    // These three controls start with non-empty values ("resta", "7", checked), so any write that
    // clears or changes them shows up in the before/after comparison.
    ui::edit(this, "txtAltro", QRect())->setText("resta");
    ui::label(this, "lblPosizione", QRect(), "7");
    ui::check(this, "chkUrgente", QRect(), QString())->setChecked(true);
  }
  // The picker's texts go to writeControlTexts with this window as the target, the same path a
  // real caller window takes.
  void setClientBlock(const QList<ControlText>& texts) override { writeControlTexts(this, texts); }
};

// Every test snapshots all five windows, so a write that lands in the wrong window is caught as
// well as a missing one.
const QStringList kWindows = {"frmPratica", "frmCertificazioni", "frmArchivio_Scadenze", "frmMenuRiepCosti", "frmFatture"};

// Each named child maps to its text; a checkbox gives "1" or "0" through QString::number(bool).
// Unnamed children and Qt's internal "qt_" widgets are skipped, and a repeated name keeps the
// later child's text.
Texts snapshot(const QWidget* w) {
  Texts t;
  for (const QWidget* c : w->findChildren<QWidget*>()) {
    const QString name = c->objectName();
    if (name.isEmpty() || name.startsWith("qt_")) continue;
    const auto* box = qobject_cast<const QCheckBox*>(c);
    t.insert(name, box ? QString::number(box->isChecked()) : ui::textOf(c));
  }
  return t;
}

// The postcode is split into five one-digit boxes and the province into two letters. Windows with
// single fields expect them joined, for example "00184" and "RM".
const Fields kClient = {
    {"Nome", "Rossi Mario"}, {"Indirizzo", "Via Roma"}, {"Num", "12"},       {"Cap01", "0"},
    {"Cap02", "0"},          {"Cap03", "1"},            {"Cap04", "8"},       {"Cap05", "4"},
    {"Localita", "Roma"},    {"Prov01", "R"},           {"Prov02", "M"},      {"Tel", "06 123"},
    {"Email", "m@r.it"},     {"DataNasc", "01/02/1980"}, {"Sesso", "M"},      {"LuogoNasc", "Napoli"},
    {"CodFisc", "RSSMRA80B01F839X"}, {"PartitaIva", "12345678901"}, {"Cel", "333 1"}, {"Cittadinanza", "italiana"},
    {"Iban", "IT60X0542811101000000123456"}, {"Note", "nota"}, {"Questioni", "q"},
};

// Returns a changed copy in which every pair named `field` gets `value`. A field not in the list
// leaves the copy as it was.
Fields with(Fields f, const QString& field, const QString& value) {
  for (auto& p : f)
    if (p.first == field) p.second = value;
  return f;
}

}  // namespace

class TestClientPicker : public QObject {
  Q_OBJECT
  fixture::Session s_;
  std::unique_ptr<FakeTarget> pratica_;
  std::unique_ptr<FakeTarget> certificazioni_;

  QMap<QString, Texts> allTargets() const {
    QMap<QString, Texts> all;
    for (const QString& w : kWindows) all.insert(w, snapshot(globals::get(w)));
    return all;
  }

  // The picker as a caller opens it, a search with no criterion, and a double click on `row`.
  void pick(const QString& tag, int row = 0) {
    // The picker is always owned by frmFatture; only the tag in lblMemory decides which window it
    // writes.
    TfrmImportaAnagrafica w(globals::get(QStringLiteral("frmFatture")));
    w.lblMemory->setText(tag);
    w.show();
    QTest::mouseClick(w.btnCerca, Qt::LeftButton);
    fixture::doubleClick(w, row);
    // The double click must close the picker.
    QVERIFY(!w.isVisible());
  }

 private slots:
  void init() {
    s_.start();
    pratica_ = std::make_unique<FakeTarget>(
        "frmPratica", QStringList{"txtCliente", "txtRecapito", "txtIndirizzoRes", "txtComuneRes", "txtProvRes", "txtCapRes",
                                  "txtCodFisc", "txtPartitaIva"});
    certificazioni_ = std::make_unique<FakeTarget>(
        "frmCertificazioni",
        QStringList{"txtNome", "txtDataNasc", "txtSesso", "txtLuogoNasc", "txtCodFisc", "txtCittadinanza", "txtIndirizzo",
                    "txtNum", "txtCap01", "txtCap02", "txtCap03", "txtCap04", "txtCap05", "txtLocalita", "txtProv01",
                    "txtProv02", "txtTel"});
    globals::add(pratica_.get());
    globals::add(certificazioni_.get());
  }
  void cleanup() {
    s_.stop();  // takes the fakes out of the globals before they go
    pratica_.reset();
    certificazioni_.reset();
  }

  void tagsWriteTheirControls_data() {
    QTest::addColumn<QString>("tag");
    QTest::addColumn<Fields>("client");
    QTest::addColumn<QString>("window");
    QTest::addColumn<Texts>("written");
    const Texts fatture{{"txtCliente", "Rossi Mario"},      {"txtViaCliente", "Via Roma"}, {"txtCapCliente", "00184"},
                        {"txtCittaCliente", "Roma"},        {"txtProvCliente", "RM"},
                        {"txtCodFiscCliente", "RSSMRA80B01F839X"}, {"txtIvaCliente", "12345678901"}};
    QTest::newRow("fatture") << "fatture" << kClient << "frmFatture" << fatture;
    Texts blankBox = fatture;
    // With Cap03 blank, the remaining boxes "0", "0", "8", "4" give "0084": the empty box adds
    // nothing and takes no place.
    blankBox["txtCapCliente"] = "0084";
    QTest::newRow("fatture, blank postcode box") << "fatture" << with(kClient, "Cap03", "") << "frmFatture" << blankBox;
    QTest::newRow("pratica") << "pratica" << kClient << "frmPratica"
        << Texts{{"txtCliente", "Rossi Mario"}, {"txtRecapito", "06 123"},  {"txtIndirizzoRes", "Via Roma"},
                 {"txtComuneRes", "Roma"},      {"txtProvRes", "RM"},       {"txtCapRes", "00184"},
                 {"txtCodFisc", "RSSMRA80B01F839X"}, {"txtPartitaIva", "12345678901"}};
    QTest::newRow("certificazioni") << "certificazioni" << kClient << "frmCertificazioni"
        << Texts{{"txtNome", "Rossi Mario"}, {"txtDataNasc", "01/02/1980"}, {"txtSesso", "M"},
                 {"txtLuogoNasc", "Napoli"},  {"txtCodFisc", "RSSMRA80B01F839X"}, {"txtCittadinanza", "italiana"},
                 {"txtIndirizzo", "Via Roma"}, {"txtNum", "12"}, {"txtCap01", "0"}, {"txtCap02", "0"},
                 {"txtCap03", "1"}, {"txtCap04", "8"}, {"txtCap05", "4"}, {"txtLocalita", "Roma"},
                 {"txtProv01", "R"}, {"txtProv02", "M"}, {"txtTel", "06 123"}};
    QTest::newRow("scadenze") << "scadenze" << kClient << "frmArchivio_Scadenze"
        << Texts{{"txtContatto", "Rossi Mario"}, {"txtTel", "06 123"}, {"txtCel", "333 1"}, {"txtEmail", "m@r.it"}};
    const QString longName = QString(240, QLatin1Char('n'));
    // The tag carries blanks around it, and a 240-character name must arrive whole in txtCliente.
    QTest::newRow("riepilogo, long name whole") << " riepilogo " << with(kClient, "Nome", longName) << "frmMenuRiepCosti"
        << Texts{{"txtCliente", longName}};
  }
  // For each window, the changed set holds only the controls whose text differs after the pick. It
  // must equal `written` for the target window and be empty for every other window.
  void tagsWriteTheirControls() {
    QFETCH(QString, tag);
    QFETCH(Fields, client);
    QFETCH(QString, window);
    QFETCH(Texts, written);
    fixture::writeClients(*s_.folder, {client});
    const QMap<QString, Texts> before = allTargets();
    pick(tag);
    const QMap<QString, Texts> after = allTargets();
    for (const QString& w : kWindows) {
      Texts changed;
      // A key absent before reads as an empty QString through value(), so a control that gains
      // text counts as changed.
      for (auto it = after[w].cbegin(); it != after[w].cend(); ++it)
        if (before[w].value(it.key()) != it.value()) changed.insert(it.key(), it.value());
      QCOMPARE(changed, w == window ? written : Texts{});
    }
  }

  void unknownTagsWriteNothing_data() {
    QTest::addColumn<QString>("tag");
    // Each tag is close to a real one but not equal: a different letter case, a plural, an empty
    // tag, a control's name, an unused name and two tags joined.
    for (const char* t : {"Pratica", "pratiche", "", "lblMemory", "anagrafica", "fatture scadenze"}) QTest::newRow(t) << t;
  }
  void unknownTagsWriteNothing() {
    QFETCH(QString, tag);
    fixture::writeClients(*s_.folder, {kClient});
    const QMap<QString, Texts> before = allTargets();
    pick(tag);
    QCOMPARE(allTargets(), before);
    // An unknown tag also raises no message.
    QVERIFY(s_.messages->seen.isEmpty());
  }

  void identicalLinesGiveTheLaterClient() {
    // The two records differ only in Localita. Picking row 1 must write the second one's
    // "Seconda", not the first match.
    fixture::writeClients(*s_.folder, {with(kClient, "Localita", "Prima"), with(kClient, "Localita", "Seconda")});
    pick("fatture", 1);
    QCOMPARE(ui::textOf(testing::child(globals::get("frmFatture"), "txtCittaCliente")), QStringLiteral("Seconda"));
  }

  void openedFromTheInvoiceEditor() {
    // Two records, Verdi and Rossi: the "ROSSI" criterion must leave only one, so the count label
    // reads 1 and row 0 is Rossi Mario.
    fixture::writeClients(*s_.folder, {with(kClient, "Nome", "Verdi"), kClient});
    QWidget* fatture = globals::get("frmFatture");
    fatture->show();
    const auto answer = testing::onNextModal("frmImportaAnagrafica", [](QWidget* m) {
      QCOMPARE(m->objectName(), QStringLiteral("frmImportaAnagrafica"));
      QCOMPARE(m->windowTitle(), QStringLiteral(" Importa dati da archivio anagrafico"));
      QCOMPARE(ui::textOf(testing::child(m, "lblMemory")), QStringLiteral("fatture"));
      auto* w = static_cast<TfrmImportaAnagrafica*>(m);
      QTest::keyClicks(w->criteria.first(), "ROSSI");
      QTest::mouseClick(w->btnCerca, Qt::LeftButton);
      QCOMPARE(w->lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 1 schede"));
      fixture::doubleClick(*w, 0);
    });
    // The picker is opened from the editor's own impCliente button, and the modal handler above
    // works it while it is open.
    QTest::mouseClick(testing::child(fatture, "impCliente"), Qt::LeftButton);
    // No modal window stays open once the click returns.
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(ui::textOf(testing::child(fatture, "txtCliente")), QStringLiteral("Rossi Mario"));
    // The picker leaves frmFatture's lblPosizione empty.
    QCOMPARE(ui::textOf(testing::child(fatture, "lblPosizione")), QString());
    fatture->hide();
  }
};

QTEST_MAIN(TestClientPicker)
#include "test_clientpicker.moc"
