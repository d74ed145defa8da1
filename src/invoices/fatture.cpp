#include "invoices/fatture.h"

#include "common/cardinput.h"
#include "common/openers.h"
#include "core/provinces.h"
#include "core/text.h"

TfrmMenuFatture::TfrmMenuFatture()
    : AppWindow("frmMenuFatture", QStringLiteral(" Corvalis - Emissione fatture proforma"), QSize(1000, 700)) {
  lblMemory = ui::hiddenLabel(container(), "lblMemory", QStringLiteral("avvio"));
}

void TfrmMenuFatture::formShow() { lblMemory->setText(QStringLiteral("avvio")); }

void TfrmMenuFatture::formClose() {
  const QString next = text::trim(lblMemory->text());
  const char* target = next == QLatin1String("fatture")           ? "frmFatture"
                       : next == QLatin1String("statistiche_fat") ? "frmStatistiche"
                       : next == QLatin1String("avvio")           ? "frmAvvio"
                                                                  : nullptr;
  if (QWidget* w = target ? globals::get(QLatin1String(target)) : nullptr) showAppForm(w, nullptr);
  hide();
}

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
  input::resetComboIndex(txtProvCliente);
  connect(impCliente, &PictureButton::clicked, this, [this] { openClientPicker(this, QStringLiteral("fatture")); });
}
