/*
 * Dialog of six further invoice texts, each edit named after one of the invoice editor's hidden
 * labels in invoicecard::kOtherInformation (memX becomes txtX, its caption titX). The edits are
 * laid out two per row. The opener writes the current texts into them, and "Applica e chiudi"
 * copies them back to those labels only when lblMemory holds "fatture".
 */
#include "invoices/datifattura.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/cardinput.h"
#include "common/handback.h"
#include "common/ui.h"
#include "invoices/invoicecard.h"
#include "core/text.h"

namespace {

// Reading order: two columns, three rows, each caption above its edit.
const char* const kCaptions[] = {"Spese accessorie:",  "Sconti applicati:", "Scadenza pagamento:",
                                 "Pagamenti insoluti:", "Nome operatore:",   "Raccomandazioni:"};

// The edit of the dialog for the editor's hidden label memX is txtX.
QString editFor(const char* label) { return QStringLiteral("txt") + QLatin1String(label).mid(3); }

}  // namespace

TfrmDatiFattura::TfrmDatiFattura(QWidget* owner)
    : FormDialog(owner, "frmDatiFattura", QStringLiteral(" Altre informazioni"), QSize(654, 363)) {
  QFrame* pan = container();
  QLabel* header = ui::label(pan, "lblIstruzioni", QRect(20, 12, 614, 36),
                             QStringLiteral("Inserire i dati, fare clic su Applica e chiudi e poi sul pulsante Salva per "
                                            "salvare le modifiche."),
                             ui::verdana(9, true));
  header->setWordWrap(true);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // Even indexes go left (x 20) and odd ones right (x 337), with rows 78 pixels apart: the sixth
    // field (i = 5) sits at x 337, y 214, its edit from y 238 to 270, above the buttons at 303.
    const int x = i % 2 == 0 ? 20 : 337, y = 58 + int(i / 2) * 78;
    const QString name = editFor(invoicecard::kOtherInformation[i][1]);
    ui::label(pan, qPrintable(QStringLiteral("tit") + name.mid(3)), QRect(x, y, 297, 20), QString::fromUtf8(kCaptions[i]),
              ui::verdana(9, true));
    fields[i] = ui::edit(pan, qPrintable(name), QRect(x, y + 24, 297, 32), kWidth);
    input::focusRect(fields[i]);
    // Saved into the invoice record with the rest of the card.
    input::windows1252Only(fields[i]);
  }
  btnAnnulla = ui::button(pan, "btnAnnulla", QRect(20, 303, 180, 42), QStringLiteral("Annulla"));
  btnApplica = ui::button(pan, "btnApplica", QRect(454, 303, 180, 42), QStringLiteral("Applica e chiudi"));
  lblMemory = ui::hiddenLabel(pan, "lblMemory");

  for (std::size_t i = 0; i < fields.size(); ++i) {
    // Enter moves to the next field and from the last back to the first ((5 + 1) % 6 = 0); Tab
    // runs through the fields in order, then to Annulla and Applica.
    input::enterTo(fields[i], fields[(i + 1) % fields.size()]);
    if (i > 0) setTabOrder(fields[i - 1], fields[i]);
  }
  setTabOrder(fields.back(), btnAnnulla);
  setTabOrder(btnAnnulla, btnApplica);
  connect(btnAnnulla, &QPushButton::clicked, this, &QWidget::close);
  connect(btnApplica, &QPushButton::clicked, this, &TfrmDatiFattura::btnApplicaClick);
}

void TfrmDatiFattura::formShow() { fields[0]->setFocus(Qt::OtherFocusReason); }

void TfrmDatiFattura::btnApplicaClick() {
  // Any other tag, or none, closes the dialog without writing anything.
  if (text::trim(lblMemory->text()) == QLatin1String("fatture")) {
    QList<ControlText> texts;
    for (std::size_t i = 0; i < fields.size(); ++i)
      texts.append({QLatin1String(invoicecard::kOtherInformation[i][1]), text::trim(fields[i]->text())});
    // The trimmed texts go back, by label name, to the window registered as "frmFatture".
    writeControlTexts(globals::get(QStringLiteral("frmFatture")), texts);
  }
  close();
}
