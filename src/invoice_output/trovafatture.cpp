/*
 * Sets up the invoice search window by handing SearchForm one parameter set: the archive list of
 * issued invoices, and one search box per record field, each with its object name, caption and the
 * layout field it matches.
 */
#include "invoice_output/trovafatture.h"

#include "invoice_output/invoicelist.h"

namespace {
SearchForm::Params params() {
  // "fatture" is the same tag the invoice editor writes into this window's lblMemory when it opens
  // it.
  RecordList list = invoicelist::archive(QStringLiteral("Riepilogo fatture emesse"));
  list.tag = QStringLiteral("fatture");
  SearchForm::Params p{"frmTrovaFatture",
                       QStringLiteral(" Trova fatture in archivio"),
                       std::move(list),
                       {
                           {"txtNumFatt", QStringLiteral("Fattura Proforma n."), "NumFatt"},
                           {"txtData", QStringLiteral("Data emissione (gg/mm/aaaa):"), "Data"},
                           {"txtCliente", QStringLiteral("Cliente:"), "Cliente"},
                           {"txtViaCliente", QStringLiteral("Via e numero civico:"), "ViaCliente"},
                           {"txtCittaCliente", QStringLiteral("Citt\u00e0:"), "CittaCliente"},
                           {"txtPagamento", QStringLiteral("Pagamento:"), "Pagamento"},
                           {"txtIvaCliente", QStringLiteral("Partita IVA:"), "IvaCliente"},
                           {"txtCodFiscCliente", QStringLiteral("Codice fiscale:"), "CodFiscCliente"},
                           {"txtRiferimenti", QStringLiteral("Riferimenti:"), "Riferimenti", nullptr, nullptr, true},
                           {"txtNote", QStringLiteral("Note:"), "Note", nullptr, nullptr, true},
                       },
                       QStringLiteral(" schede.")};
  p.countStart = QStringLiteral("Il presente elenco contiene ");
  return p;
}
}  // namespace

// params() is evaluated before the SearchForm base is built, so the base receives the complete
// set.
TfrmTrovaFatture::TfrmTrovaFatture(QWidget* owner) : SearchForm(owner, params()) {}
