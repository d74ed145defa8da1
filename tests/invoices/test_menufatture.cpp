// The invoice menu: the year handed to the editor, the close dispatch, the year's input rules.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

#include "common/forms.h"
#include "core/clock.h"
#include "invoices/menufatture.h"
#include "testsupport.h"

using testing::child;

// Each test builds a fresh testing::Session in init and drops it in cleanup, and the window
// pointers are looked up again every time, so no pointer is carried from one test's session into
// the next.
class TestMenuFatture : public QObject {
  Q_OBJECT
  std::unique_ptr<testing::Session> session_;
  // Points into session_, so it is only valid from init until cleanup resets the session.
  testing::ProgramFolder* folder_ = nullptr;
  testing::Messages* messages_ = nullptr;
  TfrmMenuFatture* menu_ = nullptr;
  QWidget* editor_ = nullptr;
  QWidget* main_ = nullptr;

  // Hides every top-level window first so that the menu is the only one visible and can become
  // active. The editor, main and statistics windows are then checked against this clean start.
  // Every test shows the menu through here, so the reset that happens on showing is exercised each
  // time.
  void showMenu() {
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    menu_->show();
    menu_->activateWindow();
    // QVERIFY returns only from this helper. The test that called it is marked failed but keeps
    // running.
    QVERIFY(QTest::qWaitForWindowActive(menu_));
  }

 private slots:
  void init() {
    session_ = std::make_unique<testing::Session>();
    folder_ = &session_->folder;
    messages_ = &session_->messages;
    // The cast gives null if the window named frmMenuFatture is not a TfrmMenuFatture, and the
    // combined QVERIFY below reports it.
    menu_ = dynamic_cast<TfrmMenuFatture*>(testing::App::window(QStringLiteral("frmMenuFatture")));
    editor_ = testing::App::window(QStringLiteral("frmFatture"));
    main_ = testing::App::window(QStringLiteral("frmAvvio"));
    QVERIFY(menu_ && editor_ && main_);
    // The clock is fixed at 3 January 2026, so the year the menu proposes on showing is 2026 in
    // every test here.
    appclock::fixForTesting(QDateTime(QDate(2026, 1, 3), QTime(10, 0)));
  }
  void cleanup() {
    // Passes an empty QDateTime, the counterpart of the fixed date set in init, before the session
    // is dropped.
    appclock::fixForTesting(QDateTime());
    session_.reset();
  }

  // Typing 2024 and clicking Apri gives the editor the path folder/2024.fat, the year label and a
  // title ending in the year. The menu hides and no message appears.
  void yearOpensTheEditor() {
    showMenu();
    QCOMPARE(menu_->txtAnnoFatture->text(), QStringLiteral("2026"));
    QCOMPARE(menu_->lblMemory->text(), QStringLiteral("avvio"));
    // The year field must hold the focus right after showing, so typing goes straight into it.
    QCOMPARE(menu_->focusWidget(), menu_->txtAnnoFatture);
    menu_->txtAnnoFatture->setText(QStringLiteral("2024"));
    QTest::mouseClick(menu_->btnApriFatture, Qt::LeftButton);
    QCOMPARE(child<QLabel>(editor_, "lblFile")->text(), folder_->path() + QStringLiteral("/2024.fat"));
    QCOMPARE(child<QLabel>(editor_, "lblAnno")->text(), QStringLiteral("2024"));
    QCOMPARE(editor_->windowTitle(), QStringLiteral(" Corvalis - Emissione fatture proforma anno 2024"));
    QVERIFY(editor_->isVisible());
    QVERIFY(!menu_->isVisible());
    // Opening alone must not create the year's file.
    QVERIFY(!folder_->exists(QStringLiteral("2024.fat")));
    QVERIFY(messages_->seen.isEmpty());

    // Shown again: the current year, whatever was typed before.
    showMenu();
    // The 2024 typed before is replaced by the clock's 2026 on the second show.
    QCOMPARE(menu_->txtAnnoFatture->text(), QStringLiteral("2026"));
    QCOMPARE(menu_->lblMemory->text(), QStringLiteral("avvio"));
  }

  // Enter in the year moves the focus to "Apri" and shows it there with the frame the keyboard's
  // Tab draws.
  void enterShowsTheFocusFrame() {
    showMenu();
    QPushButton* apri = menu_->btnApriFatture;
    // The button's rendered pixels are compared because the focus frame exists only in the
    // drawing, not in any property.
    const auto looks = [apri] { return apri->grab().toImage(); };
    const QImage unfocused = looks();
    menu_->txtAnnoFatture->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(menu_->txtAnnoFatture, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), apri);
    const QImage afterEnter = looks();
    // The same focus without the frame: as a click or the program gives it.
    menu_->setAttribute(Qt::WA_KeyboardFocusChange, false);
    menu_->txtAnnoFatture->setFocus(Qt::OtherFocusReason);
    apri->setFocus(Qt::OtherFocusReason);
    const QImage withoutFrame = looks();
    // Back to it from the next command by the keyboard (the year itself takes no Tab).
    menu_->btnApriRiepStats->setFocus(Qt::OtherFocusReason);
    // Backtab is a keyboard focus change, so Qt sets WA_KeyboardFocusChange again and the frame
    // comes back.
    QTest::keyClick(menu_->btnApriRiepStats, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), apri);
    const QImage afterTab = looks();
    // The keyboard look differs from the mouse look, Enter draws exactly what Backtab draws, and
    // the focused look differs from the unfocused one.
    QVERIFY(afterTab != withoutFrame);
    QVERIFY(afterEnter == afterTab);
    QVERIFY(afterEnter != unfocused);
    QVERIFY(messages_->seen.isEmpty());
  }

  // A three-digit year and an empty field both reach the same four-digit warning.
  void yearOfOtherLengthsWarns_data() {
    QTest::addColumn<QString>("year");
    QTest::newRow("three digits") << "202";
    QTest::newRow("empty") << "";
  }
  // A refused year gives exactly one warning, keeps the menu open with the editor hidden, and
  // leaves lblMemory unchanged. The focus goes back to the year field for correction.
  void yearOfOtherLengthsWarns() {
    QFETCH(QString, year);
    showMenu();
    menu_->txtAnnoFatture->setText(year);
    QTest::mouseClick(menu_->btnApriFatture, Qt::LeftButton);
    QCOMPARE(messages_->seen.size(), 1);
    QCOMPARE(messages_->seen[0].kind, msg::Kind::Warning);
    QCOMPARE(messages_->lastText(), QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
    QVERIFY(menu_->isVisible());
    QVERIFY(!editor_->isVisible());
    QCOMPARE(menu_->lblMemory->text(), QStringLiteral("avvio"));
    QCOMPARE(menu_->focusWidget(), menu_->txtAnnoFatture);
  }

  void yearTakesDigitsOnly() {
    showMenu();
    QLineEdit* e = menu_->txtAnnoFatture;
    e->clear();
    // Of "2a0 -2.58", the letter, blank, minus and point are dropped. The digits 2, 0, 2, 5 are
    // kept, and the final 8 is refused as a fifth digit.
    QTest::keyClicks(e, QStringLiteral("2a0 -2.58"));
    QCOMPARE(e->text(), QStringLiteral("2025"));  // a fifth digit is refused too
    QTest::keyClick(e, Qt::Key_Backspace);
    QCOMPARE(e->text(), QStringLiteral("202"));
    QApplication::clipboard()->setText(QStringLiteral("../x"));
    // Pasting goes through the same rule: nothing of "../x" reaches the field.
    e->paste();
    QCOMPARE(e->text(), QStringLiteral("202"));
    // Enter on a three-digit year only moves the focus to Apri; the length check waits for the
    // button, so there is no warning yet.
    QTest::keyClick(e, Qt::Key_Return);
    QCOMPARE(menu_->focusWidget(), menu_->btnApriFatture);
    QVERIFY(messages_->seen.isEmpty());
    QVERIFY(menu_->isVisible());
    // A second Enter presses Apri: the three-digit year is refused.
    QTest::keyClick(menu_->btnApriFatture, Qt::Key_Return);
    QCOMPARE(messages_->seen.size(), 1);
    QVERIFY(menu_->isVisible());
  }

  // The exit image and close() both return to the start window. The statistics button instead
  // stores "statistiche_fat" in lblMemory and shows frmStatistiche. Every case hides the menu.
  void closingDispatches() {
    showMenu();
    // imgEsci is found by object name as a plain QWidget and receives a mouse click like any
    // widget.
    QTest::mouseClick(child<QWidget>(menu_, "imgEsci"), Qt::LeftButton);
    QVERIFY(main_->isVisible());
    QVERIFY(!menu_->isVisible());

    showMenu();
    menu_->close();
    QVERIFY(main_->isVisible());
    QVERIFY(!menu_->isVisible());

    showMenu();
    QTest::mouseClick(menu_->btnApriRiepStats, Qt::LeftButton);
    QCOMPARE(menu_->lblMemory->text(), QStringLiteral("statistiche_fat"));
    QVERIFY(testing::App::window(QStringLiteral("frmStatistiche"))->isVisible());
    QVERIFY(!menu_->isVisible());
  }

  void helpPage() {
    showMenu();
    QString title, text;
    // The handler reads the help window's title and text, then closes it, so the modal does not
    // stay open over the rest of the test.
    const auto answer = testing::onNextModal("frmGuida", [&](QWidget* w) {
      title = child<QLabel>(w, "lblTitolo")->text();
      text = child<QPlainTextEdit>(w, "txtGuida")->toPlainText();
      w->close();
    });
    QTest::mouseClick(child<QWidget>(menu_, "imgGuida"), Qt::LeftButton);
    QCOMPARE(title, QStringLiteral("App Emissione Fatture Proforma"));
    // The help paragraphs are separated by blank lines, so splitting on "\n\n" must give ten. Only
    // the first, third and last are checked.
    const QStringList paragraphs = text.split(QStringLiteral("\n\n"));
    QCOMPARE(paragraphs.size(), 10);
    QVERIFY(paragraphs[0].startsWith(QStringLiteral("L'app Emissione Fatture Proforma mette a disposizione un ambiente di lavoro")));
    QCOMPARE(paragraphs[2], QStringLiteral("Le informazioni riguardanti la propria ditta sono salvate in automatico alla "
                                           "chiusura della schermata di lavoro."));
    QVERIFY(paragraphs[9].startsWith(QStringLiteral("L'app Statistiche Fatturato consente di visualizzare e stampare grafici statistici")));
  }
};

QTEST_MAIN(TestMenuFatture)
#include "test_menufatture.moc"
