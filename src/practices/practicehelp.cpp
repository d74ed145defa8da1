/*
 * Builds the practices help pages: the editor's page as a title and seven paragraphs joined by
 * helptexts::join, and the export window's page from the shared helptexts::exportPage. The texts
 * describe behaviour implemented elsewhere, so renaming a button, a field or a status means
 * changing the matching words here.
 */
#include "practices/practicehelp.h"

namespace practicehelp {

// Paragraph order is the page order: overview, new practice, attachments and the documents list,
// the practice folder, urgent practices, search, and printing and export.
HelpPage editor() {
  // The quoted button name "Elenco documenti associati a pratica" matches the subtitle of the
  // documents-list printout. The folder paragraph's advice to save first matches the folder's need
  // for a positive record number.
  return {QStringLiteral("App Gestione Pratiche"),
          helptexts::join({
              QStringLiteral(
                  "L'app Gestione Pratiche consente di archiviare e gestire le pratiche relative ai servizi resi ai "
                  "clienti dello studio. Per ogni pratica è possibile registrare l'oggetto descritto per esteso, la "
                  "tipologia, il numero di protocollo, la data di apertura e la data di chiusura (da compilare quando "
                  "la pratica viene chiusa), lo stato di avanzamento (aperta, in lavorazione, sospesa, non saldata, "
                  "chiusa e saldata), la descrizione dei documenti principali, l'elenco dettagliato dei documenti "
                  "associati, il consulente o curatore, i dati del cliente, i pagamenti saldati e quelli da effettuare "
                  "e qualsiasi altra annotazione."),
              QStringLiteral(
                  "Per archiviare una nuova pratica è sufficiente fare clic sul pulsante Nuovo, compilare i campi "
                  "desiderati e premere Salva. Si consiglia di descrivere l'oggetto della pratica in modo preciso, "
                  "usando parole chiave che ne facilitino la ricerca in un secondo momento. I dati del cliente possono "
                  "essere importati dall'archivio anagrafico dei clienti con il pulsante posto a destra del campo del "
                  "nome."),
              QStringLiteral(
                  "A ogni pratica possono essere allegati file di qualsiasi tipo (ad esempio le versioni digitali dei "
                  "documenti principali). L'elenco dettagliato dei documenti della pratica si inserisce nella finestra "
                  "che si apre con il pulsante \"Elenco documenti associati a pratica\" e può essere visualizzato in "
                  "anteprima o stampato in qualsiasi momento."),
              QStringLiteral(
                  "Ogni pratica dispone inoltre di una cartella abbinata, nella quale conservare le copie acquisite con "
                  "lo scanner dei suoi documenti: dopo aver salvato la pratica e aperto la cartella con l'apposito "
                  "pulsante, è sufficiente copiarvi o trascinarvi i file. Lo spazio di una cartella è illimitato."),
              QStringLiteral(
                  "La casella Pratica urgente contrassegna le pratiche da trattare con priorità. Il riepilogo di tutte "
                  "le pratiche urgenti si visualizza e si stampa con il pulsante raffigurante un triangolo giallo con "
                  "un punto esclamativo."),
              QStringLiteral(
                  "La funzione di ricerca consente di trovare le pratiche in base all'oggetto, alla tipologia, al "
                  "numero di protocollo, alla data di apertura, allo stato di avanzamento, ai documenti principali, al "
                  "nome del cliente, al codice fiscale, al consulente o curatore e a qualsiasi parola contenuta nelle "
                  "note, anche usando più filtri contemporaneamente (ad esempio tutte le pratiche di una certa "
                  "tipologia che si trovano in un determinato stato)."),
              QStringLiteral(
                  "Gli appositi pulsanti consentono di stampare la scheda di una pratica o di visualizzarne "
                  "l'anteprima. L'elenco completo delle pratiche può essere stampato dalla finestra di ricerca oppure "
                  "esportato in Microsoft Excel, che permette anche di condividere i dati con chi non dispone di "
                  "Corvalis."),
          })};
}

HelpPage exportWindow() {
  // The first argument is a full sentence ending in a full stop, and the second is a lower-case
  // phrase with none; a replacement phrase should keep that form.
  return helptexts::exportPage(QStringLiteral("Esportazione archivio pratiche in Microsoft Excel."),
                               QStringLiteral("i dati di tutte le pratiche in archivio"));
}

}  // namespace practicehelp
