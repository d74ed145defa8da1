/*
 * Defines the 13 rows of the appointment card and the template built from them. It hands both,
 * together with the editor's object name, to the print form and the preview form.
 */
#include "appointments/stampascadenza.h"

namespace appointmentcard {

// Each row gives a caption, a key and an optional pattern of {control} names. "Ora" joins the two
// pick-lists, so "09" and "30" print as "09:30". The list is built once and returned by reference.
const QList<report::CardField>& fields() {
  static const QList<report::CardField> rows = {
      {QStringLiteral("Data appuntamento:"), QStringLiteral("txtData"), {}, {}},
      {QStringLiteral("Ora:"), QStringLiteral("txtOra"), QStringLiteral("{txtOreApp}:{txtMinutiApp}"), {}},
      {QStringLiteral("Tipologia:"), QStringLiteral("txtTipologia"), {}, {}},
      {QStringLiteral("Causale:"), QStringLiteral("txtCausale"), {}, {}},
      {QStringLiteral("Dettagli:"), QStringLiteral("txtDettagli"), {}, {}},
      {QStringLiteral("Persona / Ditta:"), QStringLiteral("txtContatto"), {}, {}},
      {QStringLiteral("Telefono:"), QStringLiteral("txtTel"), {}, {}},
      {QStringLiteral("Cellulare:"), QStringLiteral("txtCel"), {}, {}},
      {QStringLiteral("E-mail:"), QStringLiteral("txtEmail"), {}, {}},
      {QStringLiteral("Luogo:"), QStringLiteral("txtLuogo"), {}, {}},
      {QStringLiteral("Importo:"), QStringLiteral("txtImporto"), {}, {}},
      {QStringLiteral("Note:"), QStringLiteral("txtNote"), {}, {}},
      {QStringLiteral("Impegno assolto:"), QStringLiteral("txtOttemperata"), QStringLiteral("{chkOttemperata}"), {}},
  };
  return rows;
}

report::Report makeTemplate() {
  // The footer bar stands at 76 mm, a little below the last row.
  return report::rowCardReport(QStringLiteral("Scheda Appuntamento"), QStringLiteral("SCHEDA INFORMATIVA APPUNTAMENTO"),
                               fields(), 76);
}

// "frmArchivio_Scadenze" is the object name the appointments editor is created with.
CardFill fill() {
  return CardFill{.editor = QStringLiteral("frmArchivio_Scadenze"), .makeTemplate = &makeTemplate, .fields = fields()};
}

}  // namespace appointmentcard

// Print and preview share the same fill, so both show identical rows.
TfrmStampaScadenza::TfrmStampaScadenza(QWidget* owner)
    : CardPrintForm(owner, "frmStampaScadenza", appointmentcard::fill()) {}

TfrmStartup::TfrmStartup(QWidget* owner) : CardPreviewForm(owner, "frmStartup", appointmentcard::fill()) {}
