/*
 * Shows a calendar set to today and writes the chosen date into a caller's date field.
 * openDatePicker stores the caller's tag in a hidden label before the modal run, and the Importa
 * click reads it back from there. The tag is looked up in a fixed table to find the registered
 * target window, which receives the tag and the date as text. The dialog closes only after such a
 * write; otherwise it stays open.
 */
#include "common/datepicker.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QPushButton>

#include "common/handback.h"
#include "common/openers.h"
#include "common/ui.h"
#include "core/clock.h"

namespace {

struct DateTag {
  const char* tag;
  const char* window;
};
// Two tags share frmAltri, so the target tells its fields apart by the tag it is given.
constexpr DateTag kTags[] = {
    {"datapro", "frmAltri"},
    {"datades", "frmAltri"},
    {"data", "frmArchivio_Scadenze"},
};

}  // namespace

TfrmCalendario::TfrmCalendario(QWidget* owner)
    : FormDialog(owner, "frmCalendario", QStringLiteral(" Importazione data"), QSize(253, 294)) {
  QFrame* pan = container();
  pan->setStyleSheet(QStringLiteral(
      "#panContainer { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 white, stop:1 #4682B4); }"));
  ui::label(pan, "lblCampo001", QRect(24, 12, 205, 22), QStringLiteral("Importare una data:"), ui::verdana(10, true));
  ui::panel(pan, "bkgCalendario", QRect(23, 40, 206, 188), QColor(0xD6, 0xDC, 0xE1));
  // Always today, whatever the field holds.
  calendar_ = ui::calendar(pan, "calAppuntamenti", QRect(35, 52, 182, 164), appclock::today());
  calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  calendar_->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
  auto* importa = ui::button(pan, "btnImportaData", QRect(23, 244, 100, 34), QStringLiteral("Importa"));
  auto* annulla = ui::button(pan, "btnAnnulla", QRect(129, 244, 100, 34), QStringLiteral("Annulla"));
  lblMemory_ = ui::hiddenLabel(pan, "lblMemory");
  setTabOrder(calendar_, importa);
  setTabOrder(importa, annulla);
  connect(importa, &QPushButton::clicked, this, &TfrmCalendario::btnImportaDataClick);
  connect(annulla, &QPushButton::clicked, this, &QWidget::close);
}

void TfrmCalendario::btnImportaDataClick() {
  // The tag is compared as it stands: blanks and letter case count.
  const QString tag = lblMemory_->text();
  for (const DateTag& t : kTags) {
    if (tag != QLatin1String(t.tag)) continue;
    auto* target = globals::get<DateFieldTarget>(QLatin1String(t.window));
    // The window is not registered: return without writing and without closing.
    if (!target) return;
    target->setDateField(tag, datetext::date(calendar_->selectedDate()));
    close();
    return;
  }
}

void openDatePicker(QWidget* owner, const QString& tag) {
  // The dialog lives on the stack for the length of exec(); the tag must be set before exec()
  // starts.
  TfrmCalendario dlg(owner);
  dlg.lblMemory()->setText(tag);
  dlg.exec();
}
