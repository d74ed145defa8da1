/*
 * Configures the service search window. params() assembles the SearchForm parameters from the
 * service archive, ten searchable fields and the instruction texts. The constructor passes them
 * straight to SearchForm. Each field entry pairs an editor control with a label, a name and the
 * effCampo and lblCampo controls numbered 01 to 10. The find-box text is the one the service list
 * shares.
 */
#include "pricelist/trovalistino.h"

#include "pricelist/servicelist.h"

namespace {
SearchForm::Params params() {
  // The tag is set on this local list after archive() returns, so it belongs to this search's
  // parameters alone.
  RecordList list = servicelist::archive(QStringLiteral("Tariffario servizi"));
  list.tag = QStringLiteral("listino_prezzi");
  // The rows follow the order of servicecard::fields(), but the price label is the editor's
  // "Prezzo: €" rather than the printout's text.
  SearchForm::Params p{"frmTrovaListino",
                       QStringLiteral(" Trova servizio in tariffario"),
                       std::move(list),
                       {
                           // Free text, the price too: it is matched against the stored text.
                           {"txtCodice", QStringLiteral("Codice servizio:"), "Codice", "effCampo01", "lblCampo01"},
                           {"txtDescrizione", QStringLiteral("Descrizione:"), "Descrizione", "effCampo02", "lblCampo02"},
                           {"txtPrezzo", QStringLiteral("Prezzo: \u20ac"), "Prezzo", "effCampo03", "lblCampo03"},
                           {"txtTipologia", QStringLiteral("Tipologia:"), "Tipologia", "effCampo04", "lblCampo04"},
                           {"txtSupplementi", QStringLiteral("Supplementi:"), "Supplementi", "effCampo05", "lblCampo05"},
                           {"txtLuogo", QStringLiteral("Tempi richiesti:"), "TempiRichiesti", "effCampo06", "lblCampo06"},
                           {"txtDurata", QStringLiteral("Periodo erogazione:"), "PeriodoErogazione", "effCampo07",
                            "lblCampo07"},
                           {"txtVincoli", QStringLiteral("Documentazione:"), "Documentazione", "effCampo08", "lblCampo08"},
                           {"txtResponsabile", QStringLiteral("Responsabile:"), "Responsabile", "effCampo09", "lblCampo09"},
                           {"txtNote", QStringLiteral("Note:"), "Note", "effCampo10", "lblCampo10"},
                       },
                       QStringLiteral(" schede.")};
  p.instructions = QStringLiteral(
      "Immettere nei campi prescelti una o pi\u00f9 parole consecutive presenti nelle schede da trovare e premere il "
      "pulsante Cerca. Lasciare in bianco tutti gli altri campi. Per ogni ricerca \u00e8 possibile utilizzare uno o "
      "pi\u00f9 campi contemporaneamente.");
  p.findInstructions = servicelist::kFindInstructions;
  return p;
}
}  // namespace

// params() runs for each window, so every search builds its own archive list before SearchForm is
// constructed.
TfrmTrovaListino::TfrmTrovaListino(QWidget* owner) : SearchForm(owner, params()) {}
