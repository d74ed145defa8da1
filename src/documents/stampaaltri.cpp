/*
 * Defines the document card printout. A fixed table of labels and editor control names becomes the
 * rows of a row-card report. TfrmStampaAltri hands CardPrintForm that report builder and those
 * rows, along with the editor's object name, frmAltri.
 */
#include "documents/stampaaltri.h"

namespace documentcard {

const QList<report::CardField>& fields() {
  // The table is built once, by an immediately invoked lambda. Its control names must match the
  // object names in TfrmAltri. Some labels are shorter than the editor's captions, and neither the
  // to-complete flag nor the digital copy is printed.
  static const QList<report::CardField> rows = [] {
    const std::pair<const char*, const char*> table[] = {
        {"Documento:", "txtDocumento"},
        {"Protocollo n.", "txtProtocollo"},
        {"Produttore:", "txtProduttore"},
        {"Indirizzo produttore:", "txtIndirizzoPro"},
        {"Data produzione:", "txtDataPro"},
        {"Destinatario:", "txtDestinatario"},
        {"Indirizzo destinatario:", "txtIndirizzoDes"},
        {"Data ricezione:", "txtDataDes"},
        {"Oggetto:", "txtOggetto"},
        {"Tipo documento:", "txtTipo"},
        {"Classificazione:", "txtClassificazione"},
        {"Fascicolo contenitore:", "txtFascicolo"},
        {"Formato:", "txtFormato"},
        {"N. pagine:", "txtPagine"},
        {"Allegati:", "txtAllegati"},
        {"Riferimenti:", "txtRiferimenti"},
        {"Livello di riservatezza:", "txtLivello"},
        {"Software di produzione:", "txtSoftware"},
        {"Luogo conservazione:", "txtLuogo"},
        {"Soggetti citati:", "txtSoggetti"},
        {"Note:", "txtNote"},
    };
    QList<report::CardField> out;
    for (const auto& [label, control] : table) out.append({QLatin1String(label), QLatin1String(control), {}, {}});
    return out;
  }();
  return rows;
}

report::Report makeTemplate() {
  return report::rowCardReport(QStringLiteral("Scheda Documento"), QStringLiteral("SCHEDA RIASSUNTIVA DEL DOCUMENTO"),
                               fields());
}

}  // namespace documentcard

TfrmStampaAltri::TfrmStampaAltri(QWidget* owner)
    : CardPrintForm(owner, "frmStampaAltri",
                    CardFill{.editor = QStringLiteral("frmAltri"),
                             .makeTemplate = &documentcard::makeTemplate,
                             .fields = documentcard::fields()}) {}
