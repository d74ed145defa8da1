/*
 * Builds the documents archive's two help pages. The editor page is a title plus paragraphs joined
 * by helptexts::join. The export page comes from the shared helptexts::exportPage, given a heading
 * and the archive's name.
 */
#include "documents/documenthelp.h"

namespace documenthelp {

HelpPage editor() {
  return {QStringLiteral("App Archivio Documenti"),
          helptexts::join({
              QStringLiteral(
                  "L'app Archivio Documenti \u00e8 un database per l'archiviazione di documenti di qualsiasi genere, "
                  "singoli o facenti parte di un fascicolo pi\u00f9 ampio: contratti, atti legali, direttive, "
                  "circolari, corrispondenza o altro materiale cartaceo."),
              QStringLiteral(
                  "Ogni scheda pu\u00f2 contenere il nome del documento, il numero di protocollo, il produttore con "
                  "il suo indirizzo e la data di produzione, il destinatario con il suo indirizzo e la data di "
                  "ricezione, l'oggetto, il tipo di documento, la classificazione, il fascicolo che lo contiene, il "
                  "formato, il numero di pagine, gli allegati, i riferimenti ad altra documentazione, il livello di "
                  "riservatezza, il software di produzione, il luogo di conservazione dell'originale cartaceo, i "
                  "soggetti citati nel documento, le note e la copia digitale del documento."),
              QStringLiteral(
                  "Per creare una nuova scheda \u00e8 sufficiente fare clic sul pulsante Nuovo, compilare i campi "
                  "desiderati e premere Salva. Il nome del documento, il produttore e la data di produzione sono "
                  "obbligatori."),
              QStringLiteral(
                  "Per modificare una scheda gi\u00e0 archiviata bisogna richiamarla con la funzione di ricerca "
                  "oppure con le frecce di scorrimento dell'archivio, apportare le modifiche e premere nuovamente "
                  "Salva."),
              QStringLiteral(
                  "Con il pulsante Sfoglia... \u00e8 possibile allegare alla scheda la copia digitale del documento "
                  "acquisita con lo scanner; al termine bisogna salvare o aggiornare la scheda."),
              QStringLiteral(
                  "Il pulsante Duplica serve a registrare documenti con dati molto simili: basta richiamare la "
                  "scheda gi\u00e0 archiviata, fare clic su Duplica, modificare i campi desiderati e premere Salva."),
              QStringLiteral(
                  "Il pulsante Allega file consente di associare alla scheda file di qualsiasi tipo contenenti "
                  "materiale digitale a cui il documento fa riferimento."),
              QStringLiteral(
                  "La casella Da completare segnala un documento su cui si sta ancora lavorando; l'elenco di questi "
                  "documenti si apre con il pulsante raffigurante un foglio con una matita."),
              QStringLiteral(
                  "Il pulsante Trova cerca le schede usando uno o pi\u00f9 campi come filtri, ad esempio tutti i "
                  "documenti di un produttore oppure di un certo tipo."),
              QStringLiteral(
                  "La scheda di ciascun documento pu\u00f2 essere stampata su carta mentre l'intero archivio pu\u00f2 "
                  "essere esportato in un file di Microsoft Excel."),
          })};
}

// Shown by TfrmExpAltri through the help member of its Params.
HelpPage exportWindow() {
  return helptexts::exportPage(QStringLiteral("Esportazione archivio documenti in Microsoft Excel."),
                               QStringLiteral("l'archivio dei documenti"));
}

}  // namespace documenthelp
