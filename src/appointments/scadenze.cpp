#include "appointments/scadenze.h"

#include "common/cardinput.h"
#include "common/openers.h"

TfrmArchivio_Scadenze::TfrmArchivio_Scadenze()
    : AppWindow("frmArchivio_Scadenze", QStringLiteral(" Corvalis - Archivio Appuntamenti"), QSize(1000, 700)) {
  QWidget* p = container();
  ui::label(p, "lblData", QRect(20, 20, 200, 20), QStringLiteral("DATA:"));
  txtData = ui::edit(p, "txtData", QRect(20, 42, 140, 28), 10);
  impData = ui::picture(p, "impData", QRect(166, 42, 28, 28), QPixmap());
  ui::label(p, "lblContatto", QRect(20, 80, 300, 20), QStringLiteral("CONTATTO:"));
  txtContatto = ui::edit(p, "txtContatto", QRect(20, 102, 500, 28), 250);
  impContatto = ui::picture(p, "impContatto", QRect(526, 102, 28, 28), QPixmap());
  txtTel = ui::edit(p, "txtTel", QRect(20, 150, 240, 28), 30);
  txtCel = ui::edit(p, "txtCel", QRect(280, 150, 240, 28), 50);
  txtEmail = ui::edit(p, "txtEmail", QRect(20, 198, 500, 28), 120);
  lblPosizione = ui::label(p, "lblPosizione", QRect(600, 20, 80, 24), QString());
  input::trimTyping(txtEmail);
  input::dateFieldCalendarKeys(txtData, [this] { openDatePicker(this, QStringLiteral("data")); });
  connect(impContatto, &PictureButton::clicked, this, [this] { openClientPicker(this, QStringLiteral("scadenze")); });
  connect(impData, &PictureButton::clicked, this, [this] { openDatePicker(this, QStringLiteral("data")); });
}

void TfrmArchivio_Scadenze::setDateField(const QString& tag, const QString& date) {
  if (tag == QLatin1String("data")) txtData->setText(date);
}
