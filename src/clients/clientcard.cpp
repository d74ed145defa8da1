/*
 * Lists the 26 rows of the client card in print order and builds the "Scheda Anagrafica" report
 * from them.
 */
#include "clients/clientcard.h"

namespace clientcard {

// Each row gives a caption, a key and an optional pattern of {control} names. The patterns join
// split controls: the address and number with a space, and the five CAP boxes with nothing
// between, so "1","2","3","4","5" print as "12345". The locality is followed by the two province
// letters. The print order differs from the card's Enter order, and every card field appears once.
// The list is built once and returned by reference.
const QList<report::CardField>& fields() {
  static const QList<report::CardField> rows = {
      {QStringLiteral("Cognome, nome o Rag. soc."), QStringLiteral("txtNome"), {}, {}},
      {QStringLiteral("Codice fiscale:"), QStringLiteral("txtCodFisc"), {}, {}},
      {QStringLiteral("Sesso:"), QStringLiteral("txtSesso"), {}, {}},
      {QStringLiteral("Data di nascita:"), QStringLiteral("txtDataNasc"), {}, {}},
      {QStringLiteral("Luogo di nascita:"), QStringLiteral("txtLuogoNasc"), {}, {}},
      {QStringLiteral("Partita IVA:"), QStringLiteral("txtPartitaIva"), {}, {}},
      {QStringLiteral("Via e numero civico:"), QStringLiteral("txtIndirizzo"), QStringLiteral("{txtIndirizzo} {txtNum}"), {}},
      {QStringLiteral("CAP:"), QStringLiteral("txtCap"),
       QStringLiteral("{txtCap01}{txtCap02}{txtCap03}{txtCap04}{txtCap05}"), {}},
      {QStringLiteral("Localit\u00e0:"), QStringLiteral("txtLocalita"),
       QStringLiteral("{txtLocalita} {txtProv01}{txtProv02}"), {}},
      {QStringLiteral("Stato civile:"), QStringLiteral("txtCivile"), {}, {}},
      {QStringLiteral("Tel."), QStringLiteral("txtTel"), {}, {}},
      {QStringLiteral("E-mail:"), QStringLiteral("txtEmail"), {}, {}},
      {QStringLiteral("IBAN:"), QStringLiteral("txtIban"), {}, {}},
      {QStringLiteral("PEC:"), QStringLiteral("txtPec"), {}, {}},
      {QStringLiteral("Carta di credito n."), QStringLiteral("txtCarta"), {}, {}},
      {QStringLiteral("Scadenza carta di credito:"), QStringLiteral("txtScadeCarta"), {}, {}},
      {QStringLiteral("Tel. cellulare:"), QStringLiteral("txtCel"), {}, {}},
      {QStringLiteral("Cittadinanza:"), QStringLiteral("txtCittadinanza"), {}, {}},
      {QStringLiteral("Occupazione:"), QStringLiteral("txtOccupazione"), {}, {}},
      {QStringLiteral("Documento (tipo e numero):"), QStringLiteral("txtTipoDoc"), {}, {}},
      {QStringLiteral("Ente di rilascio:"), QStringLiteral("txtEnteRil"), {}, {}},
      {QStringLiteral("Data di rilascio:"), QStringLiteral("txtDataRil"), {}, {}},
      {QStringLiteral("Data di scadenza:"), QStringLiteral("txtDataSca"), {}, {}},
      {QStringLiteral("Prodotti di interesse:"), QStringLiteral("txtProdotti"), {}, {}},
      {QStringLiteral("Questioni in sospeso:"), QStringLiteral("txtQuestioni"), {}, {}},
      {QStringLiteral("Note:"), QStringLiteral("txtNote"), {}, {}},
  };
  return rows;
}

// No footer position is passed here, unlike the appointment card, which places its footer at 76
// mm.
report::Report report() {
  return report::rowCardReport(QStringLiteral("Scheda Anagrafica"), QStringLiteral("SCHEDA ANAGRAFICA"), fields());
}

}  // namespace clientcard
