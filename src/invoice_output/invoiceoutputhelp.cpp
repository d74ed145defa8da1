/*
 * Builds the help pages of the invoice summary, export and revenue chart windows as Italian texts.
 * Two pages pair a title with paragraphs merged by helptexts::join. The export page instead hands
 * a title, a description of what is exported and a file extension to helptexts::exportPage, which
 * composes the body.
 */
#include "invoice_output/invoiceoutputhelp.h"

namespace invoiceoutputhelp {

// Explains the M, T and A buttons, the choice of a month or quarter inside the open year, and the
// Visualizza list with its four totals. It also covers the repeated Trova search and Stampa
// riepilogo. The four totals it names match the imponibile, imposta, esente and total labels that
// the summary windows fill.
HelpPage summaries() {
  // The first member is the page heading, and the second is the single body that join builds from
  // the paragraphs in the order listed.
  return {QStringLiteral("Riepiloghi fatture proforma emesse."),
          helptexts::join({
              QStringLiteral("Corvalis consente di ottenere i riepiloghi mensili, trimestrali e annuali delle fatture "
                             "proforma emesse utilizzando i pulsanti contraddistinti, rispettivamente, dalle lettere M, "
                             "T e A."),
              QStringLiteral(
                  "Dopo aver premuto il pulsante relativo alla tipologia di riepilogo prescelta, bisogna selezionare un "
                  "mese o un trimestre all'interno dell'archivio annuale aperto dall'utente. Ovviamente, se si vuole "
                  "ottenere il riepilogo di tutte le fatture proforma emesse nell'anno solare non bisogner\u00e0 "
                  "effettuare nessuna selezione. A questo punto, facendo clic sul pulsante Visualizza, si ottiene "
                  "l'elenco completo di tutti i documenti emessi nell'intervallo di tempo selezionato con in calce il "
                  "totale dell'imponibile, dell'imposta, delle operazioni esenti da IVA e della somma incassata o spesa "
                  "al lordo dell'IVA."),
              QStringLiteral(
                  "Per rintracciare una certa fattura proforma nell'elenco del riepilogo si pu\u00f2 utilizzare la "
                  "funzione di ricerca presente in cima alla schermata di lavoro. A tal fine, si pu\u00f2, ad esempio, "
                  "indicare il nome del cliente e premere il pulsante Trova. Cos\u00ec facendo, la prima fattura "
                  "proforma in elenco riferita al cliente indicato apparir\u00e0 selezionata nella parte visibile "
                  "dell'elenco. Per spostarsi sulla fattura proforma successiva intestata allo stesso cliente, "
                  "baster\u00e0 fare nuovamente clic sul pulsante Trova."),
              QStringLiteral("Il pulsante Stampa riepilogo permette di ottenere su carta il riepilogo visualizzato in "
                             "quel momento."),
          })};
}

// The second argument is a phrase placed into the shared export text, and the third is the
// extension of the exported file. How they are worded into the page is left to exportPage.
HelpPage exportWindow() {
  return helptexts::exportPage(QStringLiteral("Esportazione archivio fatture proforma in Microsoft Excel."),
                               QStringLiteral("tutte le fatture proforma emesse in un anno solare"),
                               QStringLiteral(".XLS"));
}

// Describes the yearly revenue chart: a four-digit year opened with Apri, and twelve monthly bars
// of gross takings rounded to the euro. It also covers switching between bar and pie views and
// printing with a number of copies and a choice of printer.
HelpPage statistics() {
  return {QStringLiteral("App Statistiche Fatturato"),
          helptexts::join({
              QStringLiteral(
                  "L'app Statistiche Fatturato consente di visualizzare e stampare grafici statistici sulle entrate "
                  "mensili derivanti dalle fatture proforma emesse nell'anno solare scelto. Il grafico, a barre "
                  "tridimensionali oppure a torta, riporta per ciascun mese gli incassi al lordo dell'IVA, con gli "
                  "importi arrotondati all'euro."),
              QStringLiteral(
                  "La prima operazione da eseguire per visualizzare i grafici statistici consiste nell'indicare l'anno "
                  "solare con quattro cifre e nel premere il pulsante Apri: il programma legge le fatture proforma di "
                  "quell'anno e mostra il grafico."),
              QStringLiteral(
                  "Il grafico che appare è costituito da dodici barre tridimensionali, una per ciascun mese dell'anno: "
                  "più alta è la barra, maggiore è l'incasso del mese. Il pulsante Visualizza grafico a torta mostra "
                  "gli stessi dati sotto forma di torta, mentre il pulsante Visualizza grafico a barre riporta il "
                  "grafico alle barre."),
              QStringLiteral(
                  "Il pulsante Stampa grafico consente di ottenere su carta il grafico visualizzato, con gli incassi di "
                  "ciascun mese e la legenda: dopo la conferma si indica il numero di copie da stampare e si sceglie la "
                  "stampante. Per rappresentare un altro anno basta chiudere la finestra e riaprirla dal menu delle "
                  "fatture."),
          })};
}

}  // namespace invoiceoutputhelp
