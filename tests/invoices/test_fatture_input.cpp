// The invoice editor's fields as a user types into them: the Enter chain, the highlights, the header
// typing rules, the figures that empty the amounts and are tidied on leaving, the prices.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QtTest>

#include <memory>

#include "core/clock.h"
#include "core/layouts/invoice.h"
#include "core/record.h"
#include "editorsession.h"

using testing::child;

namespace {
// The header's Enter cycle, in order.
const QStringList kHeaderCycle = {
    "txtNumFatt",  "txtData",         "txtPagamento",  "txtBanca",        "txtIban",          "txtNote",
    "txtDitta",    "txtViaDitta",     "txtCapDitta",   "txtCittaDitta",   "txtProvDitta",     "txtIvaDitta",
    "txtCodFiscDitta", "txtLibero01", "txtLibero02",   "txtCliente",      "txtViaCliente",    "txtCapCliente",
    "txtCittaCliente", "txtProvCliente", "txtIvaCliente", "txtCodFiscCliente", "txtRiferimenti"};
const QStringList kAmounts07 = {"txtImporto07", "txtTotImponibile", "txtTotImposta", "txtTotIva", "txtTotEsente", "txtTotFattura"};
}  // namespace

// Each test gets a fresh EditorSession from init(), with the application clock fixed. cleanup()
// fails the test if any message box was raised along the way.
class TestFattureInput : public QObject {
  Q_OBJECT
  std::unique_ptr<EditorSession> s_;
  // Borrowed from s_. It stays valid only until cleanup() resets the session.
  TfrmFatture* ed_ = nullptr;

  // Looks up a line edit by object name. Header combos need text() or child<QComboBox> instead.
  QLineEdit* edit(const QString& name) { return child<QLineEdit>(ed_, qPrintable(name)); }
  // Reads any widget through ui::textOf, so it works for the province combos as well as plain line
  // edits.
  QString text(const QString& name) { return ui::textOf(child<QWidget>(ed_, qPrintable(name))); }
  // Climbs from the focus widget to the first ancestor that has an object name. A combo's inner
  // editor therefore reports the combo's name. It returns an empty string when nothing has focus.
  QString focused() {
    QWidget* w = QApplication::focusWidget();
    while (w && w->objectName().isEmpty() && w->parentWidget()) w = w->parentWidget();
    return w ? w->objectName() : QString();
  }
  // Puts the focus on `name` and then on `then`: the first field is left as a user leaves it.
  void passThrough(const QString& name, const QString& then = QStringLiteral("txtNote")) {
    // Both moves use MouseFocusReason, as a click would. The focus-out sent to `name` when `then`
    // takes focus is what triggers the editor's tidying on leaving.
    child<QWidget>(ed_, qPrintable(name))->setFocus(Qt::MouseFocusReason);
    child<QWidget>(ed_, qPrintable(then))->setFocus(Qt::MouseFocusReason);
  }
  // Only frames named "eff…" that are currently visible count. The tests compare the result
  // against lists of zero or one name.
  QStringList visibleHighlights() {
    QStringList names;
    for (QFrame* f : ed_->findChildren<QFrame*>())
      if (f->objectName().startsWith(QLatin1String("eff")) && f->isVisible()) names << f->objectName();
    return names;
  }
  // Two priced lines, 06 and 07, calculated.
  void calculated() {
    for (const char* n : {"06", "07"}) {
      edit(QStringLiteral("txtQuant") + QLatin1String(n))->setText(QStringLiteral("2"));
      edit(QStringLiteral("txtPrezzo") + QLatin1String(n))->setText(QStringLiteral("5,00"));
    }
    edit(QStringLiteral("txtPercIva"))->setText(QStringLiteral("10"));
    // The click, not a direct call, runs the calculation the way a user does. The checks that
    // follow make sure there is something for later keys to empty.
    QTest::mouseClick(child<QWidget>(ed_, "cmdCalcola"), Qt::LeftButton);
    for (const QString& a : kAmounts07) QVERIFY2(!text(a).isEmpty(), qPrintable(a));
    QCOMPARE(text(QStringLiteral("txtImporto06")), QStringLiteral("10,00"));
  }

 private slots:
  void init() {
    s_ = std::make_unique<EditorSession>();
    // A fixed clock makes the date written by the today button predictable. cleanup() restores the
    // real clock by passing a null QDateTime.
    appclock::fixForTesting(QDateTime(QDate(2026, 1, 3), QTime(9, 30)));
    ed_ = s_->ed;
    QVERIFY(ed_);
    QVERIFY(s_->open());
  }
  // An empty message log is a condition of every test. The clock is reset before the session is
  // destroyed.
  void cleanup() {
    QVERIFY(s_->messages.seen.isEmpty());
    appclock::fixForTesting(QDateTime());
    s_.reset();
  }

  void headerEnterCycle() {
    for (qsizetype i = 0; i < kHeaderCycle.size(); ++i) {
      // The cycle has 23 fields, so 23 Enter steps return to the start and the walk has 24 names.
      // For example, i = 1 gives txtData…txtRiferimenti (22 names) plus txtNumFatt and txtData.
      const QStringList walked = testing::enterChain(child<QWidget>(ed_, qPrintable(kHeaderCycle[i])), 23);
      QCOMPARE(walked, kHeaderCycle.mid(i) + kHeaderCycle.mid(0, i + 1));
    }
  }

  void enterSteps_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QStringList>("walk");
    // A repeated name means Enter left the focus where it was. For example, the line's check box
    // keeps it.
    QTest::newRow("rate joins at the note") << "txtPercIva" << QStringList{"txtNote", "txtDitta"};
    QTest::newRow("town to province") << "txtCittaCliente" << QStringList{"txtProvCliente"};
    QTest::newRow("line 5 ends at its box") << "txtQuant05"
                                            << QStringList{"txtCodice05", "txtDesc05", "txtPrezzo05", "txtPercSconto05", "chkEs05", "chkEs05"};
    QTest::newRow("line 17") << "txtDesc17" << QStringList{"txtPrezzo17", "txtPercSconto17", "chkEs17", "chkEs17"};
    QTest::newRow("line 30") << "txtQuant30" << QStringList{"txtCodice30"};
  }
  void enterSteps() {
    QFETCH(QString, from);
    QFETCH(QStringList, walk);
    const int line = from.right(2).toInt();
    if (line > 0) ed_->showPage((line - 1) / 5 + 1);
    const int page = ed_->currentPage();
    // enterChain starts at `from` and takes walk.size() Enter steps, so the expected list is
    // `from` followed by the walk.
    QCOMPARE(testing::enterChain(child<QWidget>(ed_, qPrintable(from)), int(walk.size())), QStringList{from} + walk);
    // Enter never flips the page, even from the last fields of a page.
    QCOMPARE(ed_->currentPage(), page);
    // An empty lblPosizione is the sign that no default button reacted to the Enter.
    QCOMPARE(ed_->lblPosizione->text(), QString());  // no default command fired
  }

  void tabFollowsTheTabOrderInPlainFields() {
    // In an unfiltered field Tab follows the widget tab order. txtQuant03 below behaves
    // differently.
    edit(QStringLiteral("txtCodice03"))->setFocus();
    QTest::keyClick(edit(QStringLiteral("txtCodice03")), Qt::Key_Tab);
    QCOMPARE(focused(), QStringLiteral("txtDesc03"));
    // In a filtered field Tab is one more key that types nothing.
    edit(QStringLiteral("txtQuant03"))->setFocus();
    QTest::keyClick(edit(QStringLiteral("txtQuant03")), Qt::Key_Tab);
    QCOMPARE(focused(), QStringLiteral("txtQuant03"));
    QCOMPARE(text(QStringLiteral("txtQuant03")), QString());
  }

  void highlights() {
    QStringList names;
    for (QFrame* f : ed_->findChildren<QFrame*>())
      if (f->objectName().startsWith(QLatin1String("eff"))) names << f->objectName();
    // The total count of highlight frames. The negative checks that follow show that Saldata, the
    // exemption check boxes and the line amounts have none.
    QCOMPARE(names.size(), 174);
    QVERIFY(names.contains(QStringLiteral("effProvCliente")));
    QVERIFY(names.contains(QStringLiteral("effData")));
    QVERIFY(names.contains(QStringLiteral("effPercIva")));
    QVERIFY(!names.contains(QStringLiteral("effSaldata")));
    QVERIFY(!names.contains(QStringLiteral("effEs03")));
    QVERIFY(!names.contains(QStringLiteral("effImporto03")));
    // A freshly opened card has its focus on txtCliente.
    QCOMPARE(visibleHighlights(), QStringList{"effCliente"});  // the empty card's focus

    edit(QStringLiteral("txtCodice03"))->setFocus();
    QCOMPARE(visibleHighlights(), QStringList{"effCodice03"});
    // Return moves the highlight together with the focus.
    QTest::keyClick(edit(QStringLiteral("txtCodice03")), Qt::Key_Return);
    QCOMPARE(visibleHighlights(), QStringList{"effDesc03"});
    QWidget* e = edit(QStringLiteral("txtDesc03"));
    QWidget* r = child<QWidget>(ed_, "effDesc03");
    QCOMPARE(r->parentWidget(), e->parentWidget());
    // The highlight is a sibling of its field, 4 pixels larger on every side.
    QCOMPARE(r->geometry(), e->geometry().adjusted(-4, -4, 4, 4));
    // Being earlier in the parent's child list, the frame is painted beneath the field.
    QVERIFY(r->parentWidget()->children().indexOf(r) < r->parentWidget()->children().indexOf(e));
    QTest::mouseClick(child<QCheckBox>(ed_, "chkEs03"), Qt::LeftButton);
    // A focused check box shows no highlight at all.
    child<QCheckBox>(ed_, "chkEs03")->setFocus(Qt::MouseFocusReason);
    QCOMPARE(visibleHighlights(), QStringList());
    child<QWidget>(ed_, "txtProvCliente")->setFocus();
    QCOMPARE(visibleHighlights(), QStringList{"effProvCliente"});
  }

  void headerTyping() {
    QLineEdit* cf = edit(QStringLiteral("txtCodFiscCliente"));
    cf->setFocus();
    // Letters are upper-cased, and a space typed at the end is refused.
    QTest::keyClicks(cf, QStringLiteral("rss "));
    QCOMPARE(cf->text(), QStringLiteral("RSS"));
    // è is kept as typed; it is not upper-cased. The space in " a" is refused again.
    QTest::sendKeyEvent(QTest::Click, cf, Qt::Key_Egrave, QStringLiteral("\u00e8"), Qt::NoModifier);
    QTest::keyClicks(cf, QStringLiteral(" a"));
    QCOMPARE(cf->text(), QStringLiteral("RSS\u00e8A"));
    cf->setCursorPosition(3);
    // A space typed inside the text, here after "RSS", is accepted.
    QTest::keyClick(cf, Qt::Key_Space);
    QCOMPARE(cf->text(), QStringLiteral("RSS \u00e8A"));

    QLineEdit* iva = edit(QStringLiteral("txtIvaDitta"));
    iva->setFocus();
    // The VAT number takes digits only: "12a3" becomes "123".
    QTest::keyClicks(iva, QStringLiteral("12a3"));
    QCOMPARE(iva->text(), QStringLiteral("123"));
    iva->setCursorPosition(1);
    // Home, End, Up, Down and Tab are all swallowed. The cursor stays at 1 and the focus stays in
    // the field.
    for (Qt::Key k : {Qt::Key_Home, Qt::Key_End, Qt::Key_Up, Qt::Key_Down, Qt::Key_Tab}) {
      QTest::keyClick(iva, k);
      QCOMPARE(iva->cursorPosition(), 1);
      QCOMPARE(focused(), QStringLiteral("txtIvaDitta"));
    }
    // Right moves the cursor to 2, and Backspace removes the "2", leaving "13".
    QTest::keyClick(iva, Qt::Key_Right);
    QTest::keyClick(iva, Qt::Key_Backspace);
    QCOMPARE(iva->text(), QStringLiteral("13"));
    QApplication::clipboard()->setText(QStringLiteral("4x"));
    // A paste holding any non-digit is refused whole. The result is not "134".
    iva->paste();
    QCOMPARE(iva->text(), QStringLiteral("13"));
    // Enter goes on to the next header field in the cycle.
    QTest::keyClick(iva, Qt::Key_Return);
    QCOMPARE(focused(), QStringLiteral("txtCodFiscDitta"));

    for (const char* name : {"txtProvDitta", "txtProvCliente"}) {
      auto* c = child<QComboBox>(ed_, name);
      c->setFocus();
      // Typing in a province combo is upper-cased and stays free text. It matches no item, so the
      // current index is −1.
      QTest::keyClicks(c, QStringLiteral("zz"));
      QCOMPARE(c->currentText(), QStringLiteral("ZZ"));
      QCOMPARE(c->currentIndex(), -1);
    }
    QLineEdit* cap = edit(QStringLiteral("txtCapCliente"));
    cap->setFocus();
    // The postcode field takes blanks and letters as typed.
    QTest::keyClicks(cap, QStringLiteral(" ab1"));
    QCOMPARE(cap->text(), QStringLiteral(" ab1"));

    // Text set by code is tidied only in the client's province, once the focus has passed.
    ed_->txtProvDitta->setEditText(QStringLiteral("mi"));
    ed_->txtProvCliente->setEditText(QStringLiteral(" mi"));
    // Text set by code is untouched until the focus leaves the field.
    QCOMPARE(text(QStringLiteral("txtProvCliente")), QStringLiteral(" mi"));
    passThrough(QStringLiteral("txtProvDitta"));
    passThrough(QStringLiteral("txtProvCliente"));
    // Leaving trims and upper-cases the client's province only. The firm's province keeps its
    // lower case.
    QCOMPARE(text(QStringLiteral("txtProvDitta")), QStringLiteral("mi"));
    QCOMPARE(text(QStringLiteral("txtProvCliente")), QStringLiteral("MI"));
  }

  void todayButton() {
    // An impossible date is in the field before the click, to show that the button overwrites it.
    edit(QStringLiteral("txtData"))->setText(QStringLiteral("31/02/2022"));
    edit(QStringLiteral("txtBanca"))->setFocus();
    QLabel* info = ed_->panInfo;
    QWidget* oggi = child<QWidget>(ed_, "impOggi");
    // The button may sit beyond the offscreen screen's width, so it is scrolled into view first.
    ed_->findChild<QScrollArea*>()->ensureWidgetVisible(oggi);  // right of a small screen
    // Moving the mouse away first makes the next move an entry onto the button. That entry is what
    // sets the hint.
    QTest::mouseMove(ed_, QPoint(1, 1));
    QTest::mouseMove(oggi);
    QCOMPARE(info->text(), QStringLiteral("Inserisci la data corrente."));
    QTest::mouseClick(child<QWidget>(ed_, "impOggi"), Qt::LeftButton);
    // The date comes from the clock fixed in init(), written as day/month/four-digit year.
    QCOMPARE(text(QStringLiteral("txtData")), QStringLiteral("03/01/2026"));
    // The button does not take the focus from txtBanca.
    QCOMPARE(focused(), QStringLiteral("txtBanca"));
    // The date field takes any text and checks nothing on leaving.
    QLineEdit* data = edit(QStringLiteral("txtData"));
    data->clear();
    data->setFocus();
    QTest::keyClicks(data, QStringLiteral("ieri x"));
    passThrough(QStringLiteral("txtData"));
    QCOMPARE(data->text(), QStringLiteral("ieri x"));
  }

  void figuresOnLeaving_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("left");
    // Figures are rounded to four decimals when the field is left, then trailing zeros are
    // dropped. For example, ",12346" → 0,1235 and ",99999" → 1.
    QTest::newRow("rounded at the fifth decimal") << ",12346" << "0,1235";
    QTest::newRow("lone comma") << "," << "0";
    QTest::newRow("no integer part") << ",5" << "0,5";
    QTest::newRow("no decimals") << "5," << "5";
    QTest::newRow("trailing zero") << "1,50" << "1,5";
    QTest::newRow("whole") << "22" << "22";
    QTest::newRow("leading zeros") << "007" << "7";
    QTest::newRow("rounded away") << ",00004" << "0";
    QTest::newRow("rounded up") << ",99999" << "1";
    // Two or more commas empty the field. Blanks only, or an empty field, are left unchanged.
    QTest::newRow("two commas") << "1,5,5" << "";
    QTest::newRow("only commas") << ",," << "";
    QTest::newRow("blanks") << "   " << "   ";
    QTest::newRow("empty") << "" << "";
  }
  void figuresOnLeaving() {
    QFETCH(QString, typed);
    QFETCH(QString, left);
    // The same rules hold for quantity, discount and VAT rate. Each field is set by code and then
    // left.
    for (const char* name : {"txtQuant04", "txtPercSconto04", "txtPercIva"}) {
      edit(QLatin1String(name))->setText(typed);
      passThrough(QLatin1String(name));
      QCOMPARE(text(QLatin1String(name)), left);
    }
    edit(QStringLiteral("txtPercIva"))->setText(QStringLiteral("1,23456"));
    // Leaving toward txtCliente tidies just as leaving toward the default txtNote does.
    passThrough(QStringLiteral("txtPercIva"), QStringLiteral("txtCliente"));
    QCOMPARE(text(QStringLiteral("txtPercIva")), QStringLiteral("1,2346"));
  }

  void pricesOnLeaving_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("left");
    QTest::newRow("empty") << "" << "";
    // Unlike figures, a price of blanks is emptied, and a price with two commas becomes "0,00"
    // rather than empty.
    QTest::newRow("blanks") << "   " << "";
    QTest::newRow("lone comma") << "," << "0,00";
    QTest::newRow("no integer part") << ",5" << "0,50";
    QTest::newRow("whole") << "12" << "12,00";
    QTest::newRow("one decimal") << "1,5" << "1,50";
    // Prices keep at least two and at most four decimals. For example, "1,205" stays, "1,23456" →
    // 1,2346 and "1,99996" → 2,00.
    QTest::newRow("three decimals") << "1,205" << "1,205";
    QTest::newRow("rounded") << "1,23456" << "1,2346";
    QTest::newRow("rounded up") << "1,99996" << "2,00";
    QTest::newRow("rounded away") << "0,00004" << "0,00";
    QTest::newRow("two commas") << "1,2,3" << "0,00";
    QTest::newRow("ten digits") << "1234567890" << "1234567890,00";
    QTest::newRow("tidy already") << "12,50" << "12,50";
  }
  void pricesOnLeaving() {
    QFETCH(QString, typed);
    QFETCH(QString, left);
    edit(QStringLiteral("txtPrezzo04"))->setText(typed);
    passThrough(QStringLiteral("txtPrezzo04"));
    QCOMPARE(text(QStringLiteral("txtPrezzo04")), left);
  }

  void enterInAPriceTidiesIt() {
    ed_->showPage(2);
    QLineEdit* p = edit(QStringLiteral("txtPrezzo07"));
    p->setFocus();
    QTest::keyClicks(p, QStringLiteral("3,5"));
    // Enter tidies the price ("3,5" → "3,50") and then moves on to the line's discount.
    QTest::keyClick(p, Qt::Key_Return);
    QCOMPARE(p->text(), QStringLiteral("3,50"));
    QCOMPARE(focused(), QStringLiteral("txtPercSconto07"));
    // What the price-list picker writes stays as written until the field is left.
    edit(QStringLiteral("txtPrezzo08"))->setText(QStringLiteral("12,5"));
    QCOMPARE(text(QStringLiteral("txtPrezzo08")), QStringLiteral("12,5"));
    edit(QStringLiteral("txtPrezzo09"))->setText(QStringLiteral("12,50"));
    passThrough(QStringLiteral("txtPrezzo09"));
    QCOMPARE(text(QStringLiteral("txtPrezzo09")), QStringLiteral("12,50"));
    // No exit while the field's own context menu is open.
    p->setText(QStringLiteral("4"));
    p->setFocus();
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    // A focus-out caused by a popup is sent directly. The text stays "4", not "4,00".
    QCoreApplication::sendEvent(p, &popup);
    QCOMPARE(p->text(), QStringLiteral("4"));
  }

  void keysEmptyTheAmounts_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    QTest::newRow("Left in a quantity") << "txtQuant07" << int(Qt::Key_Left) << "" << "2";
    QTest::newRow("a letter") << "txtQuant07" << 0 << "a" << "2";
    QTest::newRow("a point") << "txtQuant07" << 0 << "." << "2";
    QTest::newRow("a minus") << "txtPercSconto07" << 0 << "-" << "";
    QTest::newRow("Backspace in an empty discount") << "txtPercSconto07" << int(Qt::Key_Backspace) << "" << "";
    // The cursor is put at the end first, so the digit goes after "5,00".
    QTest::newRow("a digit in a price") << "txtPrezzo07" << 0 << "1" << "5,001";
    QTest::newRow("a comma") << "txtQuant07" << 0 << "," << "2,";
    QTest::newRow("Shift alone") << "txtPrezzo07" << int(Qt::Key_Shift) << "" << "5,00";
    // Enter also moves the focus away, which the test checks.
    QTest::newRow("Enter") << "txtQuant07" << int(Qt::Key_Return) << "" << "2";
    QTest::newRow("keypad Enter") << "txtPrezzo07" << int(Qt::Key_Enter) << "" << "5,00";
  }
  void keysEmptyTheAmounts() {
    QFETCH(QString, field);
    QFETCH(int, key);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    ed_->showPage(2);
    calculated();
    QLineEdit* e = edit(field);
    e->setFocus();
    // end(false) moves the cursor without selecting, so a typed character is appended rather than
    // replacing the text.
    e->end(false);
    if (key) QTest::keyClick(e, Qt::Key(key));
    else QTest::keyClicks(e, typed);
    QCOMPARE(text(field), after);
    if (key == Qt::Key_Return || key == Qt::Key_Enter) QVERIFY(focused() != field);
    for (const QString& a : kAmounts07) QCOMPARE(text(a), QString());
    QCOMPARE(text(QStringLiteral("txtImporto06")), QStringLiteral("10,00"));
  }

  void theRateEmptiesTheTotalsOnly() {
    calculated();
    QLineEdit* iva = edit(QStringLiteral("txtPercIva"));
    iva->setFocus();
    QTest::keyClick(iva, Qt::Key_Right);
    QCOMPARE(text(QStringLiteral("txtImporto07")), QStringLiteral("10,00"));
    for (const QString& a : kAmounts07.mid(1)) QCOMPARE(text(a), QString());
  }

  void editsWithoutAKeyEmptyToo() {
    ed_->showPage(2);
    calculated();
    // As the context menu's Delete does.
    QLineEdit* q = edit(QStringLiteral("txtQuant07"));
    q->selectAll();
    q->del();
    QCOMPARE(q->text(), QString());
    for (const QString& a : kAmounts07) QCOMPARE(text(a), QString());
    QCOMPARE(text(QStringLiteral("txtImporto06")), QStringLiteral("10,00"));
    // A paste passes the figure's own test: digits and commas only.
    QApplication::clipboard()->setText(QStringLiteral("1.5"));
    // "1.5" holds a point, which figures refuse, so the paste leaves the field empty.
    q->paste();
    QCOMPARE(q->text(), QString());
    QApplication::clipboard()->setText(QStringLiteral("1,5"));
    q->paste();
    QCOMPARE(q->text(), QStringLiteral("1,5"));
    // Text set by code empties nothing: the calculation's own, a normaliser's, a loaded record's.
    QTest::mouseClick(child<QWidget>(ed_, "cmdCalcola"), Qt::LeftButton);
    QCOMPARE(text(QStringLiteral("txtImporto07")), QStringLiteral("7,50"));
    edit(QStringLiteral("txtPrezzo07"))->setText(QStringLiteral("5"));
    passThrough(QStringLiteral("txtPrezzo07"));
    // Setting the price by code and then tidying it on leaving ("5" → "5,00") does not empty the
    // amount or the totals.
    QCOMPARE(text(QStringLiteral("txtPrezzo07")), QStringLiteral("5,00"));
    QCOMPARE(text(QStringLiteral("txtImporto07")), QStringLiteral("7,50"));
    QVERIFY(!text(QStringLiteral("txtTotFattura")).isEmpty());
  }

  void line02CutsOnKeyRelease() {
    for (const char* n : {"02", "03"}) {
      const QString name = QStringLiteral("txtPrezzo") + QLatin1String(n);
      QLineEdit* p = edit(name);
      p->setFocus();
      QTest::keyClicks(p, QStringLiteral("12345678"));
      passThrough(name);
      QCOMPARE(p->text(), QStringLiteral("12345678,00"));
      p->setFocus();
      QTest::keyClick(p, Qt::Key_Left);
      QCOMPARE(p->text(), QLatin1String(n) == QLatin1String("02") ? QStringLiteral("12345678,0") : QStringLiteral("12345678,00"));
      passThrough(name);
      QCOMPARE(p->text(), QStringLiteral("12345678,00"));
    }
  }

  void saveCommitsThePriceInUse() {
    edit(QStringLiteral("txtCliente"))->setText(QStringLiteral("Rossi"));
    edit(QStringLiteral("txtNumFatt"))->setText(QStringLiteral("1"));
    edit(QStringLiteral("txtData"))->setText(QStringLiteral("05/03/2025"));
    QLineEdit* p = edit(QStringLiteral("txtPrezzo01"));
    p->setFocus();
    QTest::keyClicks(p, QStringLiteral("1,5"));
    // The price typed in txtPrezzo01 was never left. Saving still stores it tidied.
    QTest::mouseClick(child<QWidget>(ed_, "cmdSalva"), Qt::LeftButton);
    QCOMPARE(s_->messages.lastText(), QStringLiteral("La scheda corrente \u00e8 stata inserita in archivio."));
    s_->messages.clear();
    const Record stored(invoice::layout(), s_->folder.bytes(QStringLiteral("2025.fat")));
    // The stored record holds the price "1,50", a quantity of 1 and an amount of 1,50, although
    // only the price was typed.
    QCOMPARE(stored.text(QStringLiteral("Prezzo01")), QStringLiteral("1,50"));
    QCOMPARE(stored.text(QStringLiteral("Quant01")), QStringLiteral("1"));
    QCOMPARE(stored.text(QStringLiteral("Importo01")), QStringLiteral("1,50"));
    // Save ends the edit; it presses nothing.
    edit(QStringLiteral("txtNumFatt"))->setText(QStringLiteral(" 1 "));
    QTest::mouseClick(child<QWidget>(ed_, "cmdSalva"), Qt::LeftButton);
    s_->messages.clear();
    QCOMPARE(text(QStringLiteral("txtNumFatt")), QStringLiteral(" 1 "));
    QCOMPARE(Record(invoice::layout(), s_->folder.bytes(QStringLiteral("2025.fat"))).text(QStringLiteral("NumFatt")), QStringLiteral("1"));
  }
};

QTEST_MAIN(TestFattureInput)
#include "test_fatture_input.moc"
