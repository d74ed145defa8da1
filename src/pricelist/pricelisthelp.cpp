/*
 * Holds the price-list help content: the editor page is built from fixed Italian paragraphs, and
 * the export page comes from the shared export template.
 */
#include "pricelist/pricelisthelp.h"

namespace pricelisthelp {

// Returns the title and the seven paragraphs joined by helptexts::join, in display order. The
// paragraphs cover the card fields, New and Save, Duplica, Trova, the attachments, the unavailable
// flag, printing and the Excel export. The three-file limit and the claim that invoices offer only
// available services describe behaviour outside these paragraphs, so they must change along with
// it.
HelpPage editor() {
  return {QStringLiteral("App Tariffario Servizi"),
          helptexts::join({
              QStringLiteral(
                  "L'app Tariffario Servizi registra tutti i servizi erogati dallo studio, in modo da rendere pi\u00f9 "
                  "veloce la compilazione delle fatture proforma: le voci del tariffario possono infatti essere "
                  "importate direttamente nelle righe della fattura."),
              QStringLiteral(
                  "Ogni scheda contiene il codice del servizio, la descrizione, il prezzo in euro, la tipologia, gli "
                  "eventuali supplementi, i tempi richiesti per l'erogazione, il periodo dell'anno in cui il servizio "
                  "pu\u00f2 essere erogato, la documentazione che il cliente deve produrre, il responsabile "
                  "all'interno dello studio ed eventuali note."),
              QStringLiteral(
                  "Per creare una nuova scheda \u00e8 sufficiente fare clic sul pulsante Nuovo, compilare i campi e "
                  "premere Salva. Per modificare una scheda gi\u00e0 archiviata bisogna richiamarla con la funzione "
                  "di ricerca oppure con le frecce di scorrimento dell'archivio, apportare le modifiche e premere "
                  "nuovamente Salva."),
              QStringLiteral(
                  "Il pulsante Duplica serve a registrare tariffe diverse dello stesso servizio, concordate con "
                  "clienti diversi: basta richiamare la scheda, fare clic su Duplica, modificare il prezzo e i campi "
                  "desiderati e premere Salva."),
              QStringLiteral(
                  "Il pulsante Trova consente di cercare le schede usando pi\u00f9 filtri contemporaneamente, mentre "
                  "il pulsante Allega file permette di associare a ogni scheda fino a tre file di qualsiasi tipo."),
              QStringLiteral(
                  "Un servizio che al momento non pu\u00f2 essere erogato si contrassegna con la casella Non "
                  "erogabile: il pulsante con il triangolo giallo mostra l'elenco di tutti questi servizi, e "
                  "l'importazione nelle fatture proforma propone soltanto i servizi erogabili."),
              QStringLiteral(
                  "Ogni scheda pu\u00f2 essere stampata su carta, mentre l'intero tariffario pu\u00f2 essere "
                  "esportato in un foglio di Microsoft Excel."),
          })};
}

// Only the page title and the phrase naming the archive are given here; helptexts::exportPage
// builds the rest of the page from them.
HelpPage exportWindow() {
  return helptexts::exportPage(QStringLiteral("Esportazione tariffario servizi in Microsoft Excel"),
                               QStringLiteral("il tariffario dei servizi"));
}

}  // namespace pricelisthelp
