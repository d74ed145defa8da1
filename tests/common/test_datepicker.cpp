// The date picker: it opens on today, writes the chosen date as "dd/mm/yyyy" into the field its
// tag names in the tag's window, and writes nothing for any other tag.
#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <cstdlib>
#include <memory>

#include "common/datepicker.h"
#include "common/forms.h"
#include "common/handback.h"
#include "common/openers.h"
#include "core/clock.h"
#include "testsupport.h"

using testing::child;
using testing::onNextModal;

namespace {

// Stands in for a window that takes dates, to see which window a tag reaches.
class DateWindow : public QWidget, public DateFieldTarget {
 public:
  explicit DateWindow(const char* name) { setObjectName(QLatin1String(name)); }
  QStringList got;
  void setDateField(const QString& tag, const QString& date) override { got << tag + QLatin1Char('=') + date; }
};

}  // namespace

class TestDatePicker : public QObject {
  Q_OBJECT
  std::unique_ptr<testing::Session> session_;
  testing::ProgramFolder* folder_ = nullptr;
  testing::Messages* messages_ = nullptr;

  QWidget* agenda() { return testing::App::window(QStringLiteral("frmArchivio_Scadenze")); }
  QLineEdit* txtData() { return child<QLineEdit>(agenda(), "txtData"); }

 private slots:
  void init() {
    appclock::fixForTesting(QDateTime(QDate(2024, 1, 5), QTime(9, 30)));
    session_ = std::make_unique<testing::Session>(testing::Session::Windows::Later);
    folder_ = &session_->folder;
    messages_ = &session_->messages;
  }
  void cleanup() {
    globals::clear();
    session_.reset();
    appclock::fixForTesting(QDateTime());
  }

  // Opened from the appointment's calendar picture over a field that already holds a date: the
  // picker shows today; "Importa" replaces the field's whole text, with two-digit day and month.
  void importFromTheAppointmentEditor_data() {
    QTest::addColumn<QDate>("pick");
    QTest::addColumn<int>("pages");  // turned with the calendar's arrows, forward when positive
    QTest::addColumn<QString>("written");
    QTest::newRow("today, a January date") << QDate() << 0 << "05/01/2024";
    QTest::newRow("a chosen date") << QDate(2024, 2, 29) << 0 << "29/02/2024";
    QTest::newRow("another year") << QDate(1999, 12, 31) << 0 << "31/12/1999";
    QTest::newRow("the first year") << QDate(1, 1, 1) << 0 << "01/01/0001";
    QTest::newRow("the last day") << QDate(9999, 12, 31) << 0 << "31/12/9999";
    // The calendar goes back no further than the year 1, so what it hands back is always a date.
    QTest::newRow("before the year 1") << QDate(-51, 3, 10) << 0 << "01/01/0001";
    // A turned page takes the chosen day along: the date handed back is in the month on screen.
    QTest::newRow("today, two pages on") << QDate() << 2 << "05/03/2024";
    QTest::newRow("into a shorter month") << QDate(2024, 1, 31) << 1 << "29/02/2024";
    QTest::newRow("back into a shorter month") << QDate(2023, 3, 31) << -1 << "28/02/2023";
    QTest::newRow("back over a year's end") << QDate(2024, 1, 15) << -1 << "15/12/2023";
  }
  void importFromTheAppointmentEditor() {
    QFETCH(QDate, pick);
    QFETCH(int, pages);
    QFETCH(QString, written);
    session_->startWindows();
    txtData()->setText(QStringLiteral("12/12/2020"));
    QString name, caption, tag;
    QDate shown;
    QWidget* owner = nullptr;
    bool modal = false, closed = false;
    const auto answer = onNextModal("frmCalendario", [&](QWidget* d) {
      name = d->objectName();
      caption = d->windowTitle();
      owner = d->parentWidget();
      modal = d->isModal();
      tag = child<QLabel>(d, "lblMemory")->text();
      auto* cal = child<QCalendarWidget>(d, "calAppuntamenti");
      shown = cal->selectedDate();
      if (pick.isValid()) cal->setSelectedDate(pick);
      auto* arrow = cal->findChild<QToolButton*>(pages > 0 ? "qt_calendar_nextmonth" : "qt_calendar_prevmonth");
      for (int i = 0; i < std::abs(pages); ++i) QTest::mouseClick(arrow, Qt::LeftButton);
      QTest::mouseClick(child<QPushButton>(d, "btnImportaData"), Qt::LeftButton);
      closed = !d->isVisible();
      if (!closed) d->close();
    });
    QTest::mouseClick(child<QWidget>(agenda(), "impData"), Qt::LeftButton);

    QCOMPARE(name, QStringLiteral("frmCalendario"));
    QCOMPARE(caption, QStringLiteral(" Importazione data"));
    QCOMPARE(owner, agenda());
    QVERIFY(modal);
    QCOMPARE(tag, QStringLiteral("data"));
    QCOMPARE(shown, QDate(2024, 1, 5));
    QVERIFY(closed);
    QCOMPARE(txtData()->text(), written);
    QVERIFY(agenda()->findChildren<TfrmCalendario*>().isEmpty());
    QVERIFY(messages_->seen.isEmpty());
  }

  void annullaWritesNothing() {
    session_->startWindows();
    txtData()->setText(QStringLiteral("12/12/2020"));
    const auto answer = onNextModal("frmCalendario", [&](QWidget* d) {
      child<QCalendarWidget>(d, "calAppuntamenti")->setSelectedDate(QDate(2024, 3, 1));
      QTest::mouseClick(child<QPushButton>(d, "btnAnnulla"), Qt::LeftButton);
    });
    openDatePicker(agenda(), QStringLiteral("data"));
    QCOMPARE(txtData()->text(), QStringLiteral("12/12/2020"));
  }

  // The tag is compared untrimmed and with its letter case: anything else writes nothing and
  // "Importa" leaves the dialog open; only "Annulla" closes it.
  void otherTagsWriteNothing_data() {
    QTest::addColumn<QString>("tag");
    QTest::newRow("leading blank") << " data";
    QTest::newRow("trailing blank") << "data ";
    QTest::newRow("capital") << "Data";
    QTest::newRow("upper case") << "DATAPRO";
    QTest::newRow("another app's tag") << "anagrafica";
    QTest::newRow("empty") << "";
  }
  void otherTagsWriteNothing() {
    QFETCH(QString, tag);
    DateWindow altri("frmAltri"), agenda("frmArchivio_Scadenze");
    globals::add(&altri);
    globals::add(&agenda);
    bool openAfterImporta = false, closedByAnnulla = false;
    const auto answer = onNextModal("frmCalendario", [&](QWidget* d) {
      QTest::mouseClick(child<QPushButton>(d, "btnImportaData"), Qt::LeftButton);
      openAfterImporta = d->isVisible();
      QTest::mouseClick(child<QPushButton>(d, "btnAnnulla"), Qt::LeftButton);
      closedByAnnulla = !d->isVisible();
      if (!closedByAnnulla) d->close();
    });
    openDatePicker(&agenda, tag);
    QVERIFY(openAfterImporta);
    QVERIFY(closedByAnnulla);
    QVERIFY(altri.got.isEmpty());
    QVERIFY(agenda.got.isEmpty());
  }

  // Each tag reaches its own window and only that one, with the tag that names the field.
  void tagsReachTheirWindow_data() {
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("window");
    QTest::newRow("production date") << "datapro" << "frmAltri";
    QTest::newRow("receipt date") << "datades" << "frmAltri";
    QTest::newRow("appointment date") << "data" << "frmArchivio_Scadenze";
  }
  void tagsReachTheirWindow() {
    QFETCH(QString, tag);
    QFETCH(QString, window);
    DateWindow altri("frmAltri"), agenda("frmArchivio_Scadenze");
    globals::add(&altri);
    globals::add(&agenda);
    const auto answer = onNextModal("frmCalendario", [&](QWidget* d) {
      // Reached by Tab and pressed with Enter, as on any focused command.
      auto* importa = child<QPushButton>(d, "btnImportaData");
      importa->setFocus();
      QTest::keyClick(importa, Qt::Key_Return);
      if (d->isVisible()) d->close();
    });
    openDatePicker(window == QLatin1String("frmAltri") ? static_cast<QWidget*>(&altri) : &agenda, tag);
    const QStringList expected{tag + QStringLiteral("=05/01/2024")};
    QCOMPARE(altri.got, window == QLatin1String("frmAltri") ? expected : QStringList());
    QCOMPARE(agenda.got, window == QLatin1String("frmArchivio_Scadenze") ? expected : QStringList());
  }
};

QTEST_MAIN(TestDatePicker)
#include "test_datepicker.moc"
