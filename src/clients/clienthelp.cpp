/*
 * Builds the help pages of the client registry. The editor's page is made from nine paragraphs
 * joined by helptexts::join, and the export window's page comes from the shared export template
 * given a title and the archive's name. The texts name buttons and fields of the editor, so
 * renaming or moving one of those means changing the text here too.
 */
#include "clients/clienthelp.h"

namespace clienthelp {

// Rebuilt on each call; the result is the title and the joined body.
HelpPage registry() {
  // The paragraphs point at editor controls. The triangle button is cmdQuestioni. The three
  // attachments match lblFile01 to lblFile03. The four check buttons are btnCodFisc, btnCarta,
  // btnIban and btnPartitaIva, and the button beside E-mail is btnEmail. "Servizi di interesse"
  // matches the editor's caption, while the print card calls the field "Prodotti di interesse".
  return {QStringLiteral("App Anagrafica Clienti"),
          helptexts::join({
              QStringLiteral(
                  "Lo scopo principale dell'app Anagrafica Clienti è velocizzare la compilazione delle altre aree di "
                  "lavoro del software, che possono importare in pochi istanti i dati dei clienti già archiviati. "
                  "L'app è inoltre una rubrica elettronica completa, che consente di inviare messaggi di posta "
                  "elettronica e di controllare la correttezza del codice fiscale, della partita IVA, del codice IBAN "
                  "bancario e del numero della carta di credito."),
              QStringLiteral(
                  "Per inserire una nuova scheda è sufficiente fare clic sul pulsante Nuovo, compilare i campi "
                  "desiderati e premere Salva. Per modificare una scheda già archiviata bisogna visualizzarla con le "
                  "frecce di scorrimento dell'archivio oppure con la funzione di ricerca, apportare le modifiche e "
                  "premere nuovamente Salva."),
              QStringLiteral(
                  "Ogni scheda consente di registrare cognome e nome, sesso, data e luogo di nascita, cittadinanza, "
                  "occupazione, stato civile, indirizzo di residenza, numeri di telefono, indirizzo e-mail, PEC, "
                  "codice fiscale, partita IVA, numero della carta di credito con la relativa scadenza, codice IBAN, "
                  "gli estremi di un documento di riconoscimento, i servizi richiesti abitualmente dal cliente ed "
                  "eventuali ulteriori annotazioni."),
              QStringLiteral(
                  "Il campo Questioni in sospeso permette di annotare i problemi ancora da risolvere: la scheda di un "
                  "cliente che contiene un testo in questo campo entra automaticamente nell'elenco di tutti i clienti "
                  "con questioni in sospeso, utile ad esempio per richiamarli quando il problema è stato risolto. "
                  "L'elenco si apre con il pulsante raffigurante un triangolo giallo."),
              QStringLiteral(
                  "Il pulsante Duplica è utile per inserire schede con dati molto simili, come quelle dei componenti "
                  "di una famiglia che abitano allo stesso indirizzo: basta visualizzare la scheda già archiviata, "
                  "fare clic su Duplica, inserire i nuovi dati e premere Salva."),
              QStringLiteral(
                  "La funzione di ricerca consente di trovare le schede usando uno o più filtri contemporaneamente: "
                  "ad esempio tutti i clienti di una località, quelli che richiedono abitualmente un determinato "
                  "servizio, quelli con certe questioni in sospeso oppure quelli che riportano una certa parola nelle "
                  "note."),
              QStringLiteral(
                  "Con il pulsante Allega file è possibile associare a ogni scheda fino a tre file di qualsiasi tipo "
                  "(ad esempio la copia digitale di un documento di riconoscimento oppure un file di Word con le "
                  "richieste del cliente), ciascuno con una breve descrizione. I file allegati possono essere aperti "
                  "in qualsiasi momento con il pulsante \"Apri\"."),
              QStringLiteral(
                  "I pulsanti di controllo verificano la correttezza del codice fiscale, del numero della carta di "
                  "credito, del codice IBAN e della partita IVA; per una partita IVA corretta viene indicato anche "
                  "l'ufficio provinciale che l'ha rilasciata. Il pulsante accanto al campo \"E-mail\" avvia il "
                  "programma di posta elettronica del computer con il destinatario già compilato."),
              QStringLiteral(
                  "La scheda di ciascun cliente può essere stampata, e l'intero archivio anagrafico può essere "
                  "esportato in un file di Microsoft Excel con pochi clic."),
          })};
}

// Passes only a title and a noun phrase naming the archive; the rest of the page text comes from
// helptexts::exportPage.
HelpPage exportWindow() {
  return helptexts::exportPage(QStringLiteral("Esportazione archivio anagrafico in Microsoft Excel"),
                               QStringLiteral("l'archivio anagrafico dei clienti"));
}

}  // namespace clienthelp
