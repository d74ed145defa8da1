/*
 * Sets up the service card printout. A fixed table of ten label and control pairs becomes the
 * card's rows, each given a Memo name numbered in table order. The print form fills that template
 * from the frmListino_Prezzi controls. fields() builds the list once, and both makeTemplate and
 * the form share it.
 */
#include "pricelist/stampalistino.h"

namespace servicecard {

const QList<report::CardField>& fields() {
  // Built on the first call and kept for the program's life, so the form and every template get
  // the same list by reference.
  static const QList<report::CardField> rows = [] {
    const std::pair<const char*, const char*> table[] = {
        {"Codice servizio:", "txtCodice"},
        {"Descrizione:", "txtDescrizione"},
        {"Prezzo in euro:", "txtPrezzo"},  // the editor's label reads "Prezzo: €"
        {"Tipologia:", "txtTipologia"},
        {"Supplementi:", "txtSupplementi"},
        {"Tempi richiesti:", "txtLuogo"},
        {"Periodo erogazione:", "txtDurata"},
        {"Documentazione:", "txtVincoli"},
        {"Responsabile:", "txtResponsabile"},
        {"Note:", "txtNote"},
    };
    QList<report::CardField> out;
    int n = 0;
    // The pre-increment numbers rows from 1, so the first pair gets Memo1 and the tenth gets
    // Memo10; the third slot of each row is left empty.
    for (const auto& [label, control] : table)
      out.append({QLatin1String(label), QLatin1String(control), {}, QStringLiteral("Memo") + QString::number(++n)});
    return out;
  }();
  return rows;
}

report::Report makeTemplate() {
  return report::rowCardReport(QStringLiteral("Scheda Servizio"), QStringLiteral("SCHEDA SERVIZIO IN TARIFFARIO"),
                               fields());
}

}  // namespace servicecard

TfrmStampaListino::TfrmStampaListino(QWidget* owner)
    : CardPrintForm(owner, "frmStampaListino",
                    CardFill{.editor = QStringLiteral("frmListino_Prezzi"),
                             .makeTemplate = &servicecard::makeTemplate,
                             .fields = servicecard::fields()},
                    [] {
                      // Starts from the shared print texts and replaces only the description and
                      // the instruction.
                      Texts t = Texts::print();
                      t.description = QStringLiteral(
                          "Questa operazione provveder\u00e0 a stampare la scheda corrente su carta con i dati "
                          "immessi dall'utente.");
                      t.instruction = QStringLiteral(
                          "Premere il pulsante Stampa per dare avvio alla stampa oppure premere Annulla per "
                          "annullare l'operazione.");
                      return t;
                    }()) {}
