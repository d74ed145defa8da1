#include "appointments/agenda.h"

#include "common/cardinput.h"
#include "common/openers.h"

TfrmAgenda::TfrmAgenda() : AppWindow("frmAgenda", QStringLiteral(" Corvalis - Agenda Impegni"), QSize(1000, 700)) {}

TfrmMenuRiepCosti::TfrmMenuRiepCosti()
    : AppWindow("frmMenuRiepCosti", QStringLiteral(" Corvalis - Riepiloghi Appuntamenti"), QSize(1000, 700)) {
  QWidget* p = container();
  ui::label(p, "lblCliente", QRect(20, 20, 300, 20), QStringLiteral("CONTATTO:"));
  txtCliente = ui::edit(p, "txtCliente", QRect(20, 42, 500, 28), 250);
  impCliente = ui::picture(p, "impCliente", QRect(526, 42, 28, 28), QPixmap());
  connect(impCliente, &PictureButton::clicked, this, [this] { openClientPicker(this, QStringLiteral("riepilogo")); });
}
