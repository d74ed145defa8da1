#include "invoices/fatture.h"

#include "common/cardinput.h"
#include "common/openers.h"
#include "core/provinces.h"
#include "core/text.h"

TfrmFatture::TfrmFatture() : AppWindow("frmFatture", QStringLiteral(" Corvalis - Emissione Fatture Proforma"), QSize(1000, 700)) {
  QWidget* p = container();
  ui::label(p, "lblCliente", QRect(20, 20, 300, 20), QStringLiteral("CLIENTE:"));
  txtCliente = ui::edit(p, "txtCliente", QRect(20, 42, 500, 28), 250);
  impCliente = ui::picture(p, "impCliente", QRect(526, 42, 28, 28), QPixmap());
  txtViaCliente = ui::edit(p, "txtViaCliente", QRect(20, 80, 500, 28), 250);
  txtCapCliente = ui::edit(p, "txtCapCliente", QRect(20, 118, 100, 28), 5);
  txtCittaCliente = ui::edit(p, "txtCittaCliente", QRect(130, 118, 300, 28), 120);
  txtProvCliente = ui::combo(p, "txtProvCliente", QRect(440, 118, 80, 28), provinceCodes(), true);
  txtCodFiscCliente = ui::edit(p, "txtCodFiscCliente", QRect(20, 156, 240, 28), 16);
  txtIvaCliente = ui::edit(p, "txtIvaCliente", QRect(280, 156, 240, 28), 11);
  lblPosizione = ui::label(p, "lblPosizione", QRect(600, 20, 80, 24), QString());
  lblFile = ui::hiddenLabel(p, "lblFile");
  lblAnno = ui::hiddenLabel(p, "lblAnno");
  input::resetComboIndex(txtProvCliente);
  connect(impCliente, &PictureButton::clicked, this, [this] { openClientPicker(this, QStringLiteral("fatture")); });
}

void TfrmFatture::openYear(const QString& path, const QString& year) {
  lblFile->setText(path);
  lblAnno->setText(year);
  setWindowTitle(QStringLiteral(" Corvalis - Emissione fatture proforma anno ") + year);
}
