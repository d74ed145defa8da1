/*
 * Supplies the invoice app's help page: a title plus ten paragraphs of Italian text, handed to
 * helptexts::join in the order they are shown. Nothing in the text is computed from the program.
 * Several paragraphs describe behaviour that other files implement: the 297x184 logo box of the
 * logo dialog, the start number and year suffix of the numbering dialog, the six other-information
 * fields listed in invoicecard, and the per-line import from the service price list. When one of
 * those changes, the matching paragraph must be edited by hand to stay true.
 */
#include "invoices/invoicehelp.h"

namespace invoicehelp {

// Builds a new HelpPage on each call. The menu's help icon passes the result straight to
// ShowHelpPage.
HelpPage editor() {
  // Each QStringLiteral below is one paragraph, in display order. Inserting, removing or
  // reordering an entry changes the page in the same way, and the list needs no count kept in step
  // with it.
  return {QStringLiteral("App Emissione Fatture Proforma"),
          helptexts::join({
              QStringLiteral(
                  "L'app Emissione Fatture Proforma mette a disposizione un ambiente di lavoro per emettere fatture "
                  "proforma, documenti di cortesia che permettono al cliente di controllare importi e articoli prima "
                  "dell'emissione della fattura elettronica fiscale. I dati del cliente si importano dall'anagrafica "
                  "e i servizi dal tariffario; una fattura proforma errata non richiede una nota di credito per "
                  "essere annullata, e la numerazione è indipendente da quella delle fatture fiscali."),
              QStringLiteral(
                  "E' possibile utilizzare un logo personalizzato e scegliere il numero da cui parte la "
                  "numerazione. Il totale e l'IVA sono calcolati in automatico a partire dall'aliquota indicata; gli "
                  "articoli esenti da IVA vanno contrassegnati con l'apposita casella. Gli importi sono espressi in "
                  "euro con un massimo di quattro decimali e il totale è arrotondato al centesimo."),
              QStringLiteral(
                  "Le informazioni riguardanti la propria ditta sono salvate in automatico alla chiusura della "
                  "schermata di lavoro."),
              QStringLiteral(
                  "Per inserire un nuovo documento in archivio bisogna fare clic sul pulsante Nuovo: il programma "
                  "propone il numero che segue le fatture già archiviate, partendo da 1 in un archivio vuoto. Per "
                  "partire da un numero più alto si usa la funzione di numerazione. Per modificare una fattura "
                  "archiviata la si visualizza, si apportano le modifiche e si preme Salva."),
              QStringLiteral(
                  "Il pulsante con l'icona della freccia verde, a destra di ogni riga, importa un servizio dal "
                  "tariffario. La finestra Altre informazioni raccoglie sei ulteriori testi (spese accessorie, sconti "
                  "applicati, scadenza del pagamento, pagamenti insoluti, nome dell'operatore e raccomandazioni), "
                  "stampati in fondo alla fattura."),
              QStringLiteral(
                  "E' possibile numerare i documenti adottando la semplice numerazione progressiva annuale oppure "
                  "facendo seguire al numero l'anno di emissione. Si possono indicare sia la partita IVA sia il "
                  "codice fiscale. In fondo alla stampa si precisa che i dati del cliente servono soltanto "
                  "all'erogazione del servizio e non vengono ceduti a terzi, e che il documento non ha valore "
                  "fiscale."),
              QStringLiteral(
                  "Per caricare il logo della propria ditta si usa il collegamento \"Imposta logo Ditta\" della "
                  "schermata iniziale dell'app: il logo è un'immagine JPEG o bitmap di 297x184 pixel; le immagini più "
                  "grandi vengono ridotte mantenendone le proporzioni."),
              QStringLiteral(
                  "La casella Saldata va spuntata quando il cliente ha pagato la fattura: un apposito pulsante elenca "
                  "le fatture non ancora saldate. Per ogni articolo si può indicare una percentuale di sconto."),
              QStringLiteral(
                  "La funzione Trova permette di ottenere riepiloghi combinando più criteri, per esempio un giorno "
                  "dell'anno, un cliente o i clienti di una località. Si possono inoltre visualizzare e stampare "
                  "riepiloghi mensili, trimestrali e annuali."),
              QStringLiteral(
                  "L'app Statistiche Fatturato consente di visualizzare e stampare grafici statistici degli incassi "
                  "di ogni mese dell'anno scelto, al lordo dell'IVA e arrotondati all'euro, sotto forma di torta o "
                  "di barre tridimensionali."),
          })};
}

}  // namespace invoicehelp
