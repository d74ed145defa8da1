/*
 * Builds the numbering dialog and moves its two values between the edits and the invoice settings.
 * formShow loads them only when the caller has tagged the dialog "fatture", and records in read_
 * whether that load succeeded. Apply writes them back through invoicesettings::update under the
 * same tag. The start number passes through amounts::normalizeStartNumber each time the edit loses
 * focus and once more at Apply, so what is written has been through that rule.
 */
#include "invoices/numerazionefat.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/cardinput.h"
#include "common/ui.h"
#include "core/amounts.h"
#include "core/invoicesettings.h"
#include "core/record.h"
#include "core/text.h"
#include "platform/messages.h"

TfrmNumerazioneFat::TfrmNumerazioneFat(QWidget* owner)
    : FormDialog(owner, "frmNumerazioneFat", QStringLiteral(" Impostazione inizio numerazione"), QSize(420, 373)) {
  QFrame* pan = container();
  QLabel* info = ui::label(pan, "lblIstruzioni", QRect(20, 16, 380, 60),
                           QStringLiteral("Indicare il numero da cui far partire la numerazione delle fatture proforma."));
  info->setWordWrap(true);
  auto* grp = new QGroupBox(QStringLiteral(" Inizia numerazione da: "), pan);
  grp->setObjectName(QStringLiteral("grpNumerazione"));
  grp->setGeometry(20, 84, 380, 110);
  grp->setFont(ui::verdana(10, true));
  txtInizio = ui::edit(grp, "txtInizio", QRect(130, 44, 120, 34), 5);
  txtInizio->setAlignment(Qt::AlignCenter);
  // An untagged dialog opens on "1".
  txtInizio->setText(QStringLiteral("1"));
  input::focusRect(txtInizio);
  // Its caption is wider than the dialog: on two lines.
  chkTipo = ui::wrappedCheck(pan, "chkTipo", QRect(20, 212, 380, 44),
                             QStringLiteral("Indica l'anno solare dopo il numero progressivo del documento"));
  btnAnnulla = ui::button(pan, "btnAnnulla", QRect(20, 300, 170, 44), QStringLiteral("Annulla"));
  btnApplica = ui::button(pan, "btnApplica", QRect(230, 300, 170, 44), QStringLiteral("Applica e chiudi"));
  // Pressing it takes the focus from the number, whose exit rule then runs before the write.
  btnApplica->setFocusPolicy(Qt::StrongFocus);
  lblMemory = ui::hiddenLabel(pan, "lblMemory");

  input::digitsOnly(txtInizio, btnApplica);
  input::onExit(txtInizio, [this] { txtInizioExit(); });
  connect(btnAnnulla, &QPushButton::clicked, this, &QWidget::close);
  connect(btnApplica, &QPushButton::clicked, this, &TfrmNumerazioneFat::btnApplicaClick);
  setTabOrder(txtInizio, chkTipo);
  setTabOrder(chkTipo, btnAnnulla);
  setTabOrder(btnAnnulla, btnApplica);
}

bool TfrmNumerazioneFat::tagged() const { return text::trim(lblMemory->text()) == QLatin1String("fatture"); }

void TfrmNumerazioneFat::formShow() {
  if (tagged()) {
    invoicesettings::Settings s;
    // read_ is set only here. An untagged show keeps the previous value, which Apply never
    // consults, because Apply writes only when tagged.
    read_ = s.load();
    txtInizio->setText(s.start());
    chkTipo->setChecked(s.yearSuffix() == flag::Si);
  }
  // An empty start number, whether read from the settings or left blank, shows as "1".
  if (text::trim(txtInizio->text()).isEmpty()) txtInizio->setText(QStringLiteral("1"));
  txtInizio->setFocus(Qt::OtherFocusReason);
}

void TfrmNumerazioneFat::txtInizioExit() { txtInizio->setText(amounts::normalizeStartNumber(txtInizio->text())); }

void TfrmNumerazioneFat::btnApplicaClick() {
  // Moving the focus first lets the edit's exit rule run from the focus change before the explicit
  // call below.
  btnApplica->setFocus(Qt::MouseFocusReason);
  // The exit rule again, for a window that is not the active one: it leaves a normalised text as it is.
  txtInizioExit();
  if (tagged()) {
    // Settings that could not be read were never shown: the numbers would begin again.
    const bool saved = read_ && invoicesettings::update([this](invoicesettings::Settings& s) {
      s.setValue(invoicesettings::kNumbering, invoicesettings::kStart, text::trim(txtInizio->text()));
      s.setValue(invoicesettings::kNumbering, invoicesettings::kYearSuffix, chkTipo->isChecked() ? flag::Si : flag::No);
    });
    // A failed or refused write keeps the dialog open, so the user can try again or cancel. When
    // untagged, Apply simply closes without writing anything.
    if (!saved) {
      msg::warning(this, kNumberingNotSaved);
      return;
    }
  }
  close();
}
