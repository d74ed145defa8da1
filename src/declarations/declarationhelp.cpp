/*
 * Builds the self-certification editor's help page and the help page of its export window. The
 * editor page joins paragraphs on importing the declarant, saving and editing cards, the fields to
 * fill, duplicating, the delivered flag and its list, searching, up to three attachments, printing
 * and exporting. The export page is made by the shared helptexts builder from a title and a name
 * for the archive.
 */
#include "declarations/declarationhelp.h"

namespace declarationhelp {

// The editor's help button calls this with no arguments, so the page is rebuilt each time it is
// asked for.
HelpPage editor() {
  return {QStringLiteral("App Dichiarazioni Sostitutive"),
          helptexts::join({
              QStringLiteral(
                  "Questa app consente di compilare rapidamente le dichiarazioni sostitutive di certificazione, "
                  "importando i dati del dichiarante dall'archivio anagrafico dei clienti con il pulsante a freccia "
                  "verde posto a destra del campo del nome."),
              QStringLiteral(
                  "Per archiviare una nuova scheda \u00e8 sufficiente premere Nuovo, compilare i campi e premere "
                  "Salva. Per modificare una scheda gi\u00e0 archiviata occorre visualizzarla con le frecce di "
                  "scorrimento o con la ricerca, apportare le modifiche e premere di nuovo Salva."),
              QStringLiteral(
                  "Del dichiarante vanno indicati il nome e cognome, il sesso, la data e il luogo di nascita, il "
                  "codice fiscale, la cittadinanza, l'indirizzo di residenza e il recapito telefonico. Il testo della "
                  "dichiarazione si scrive nel grande campo centrale; l'oggetto ne riassume brevemente il contenuto e "
                  "compare nei risultati della ricerca. In fondo alla scheda si indicano il luogo e la data di "
                  "emissione."),
              QStringLiteral(
                  "Il pulsante Duplica \u00e8 utile quando si devono preparare due o pi\u00f9 dichiarazioni con dati "
                  "molto simili, ad esempio per i familiari del dichiarante: si visualizza la scheda archiviata, si "
                  "preme Duplica, si inseriscono i nuovi dati e si preme Salva."),
              QStringLiteral(
                  "La casella Consegnata si spunta quando la dichiarazione \u00e8 stata consegnata all'ufficio "
                  "pubblico o privato che l'ha richiesta. Il pulsante con il triangolo giallo elenca le dichiarazioni "
                  "ancora in attesa di consegna."),
              QStringLiteral(
                  "Il pulsante con la lente d'ingrandimento consente di cercare nell'archivio con uno o pi\u00f9 filtri "
                  "contemporaneamente, ad esempio tutte le dichiarazioni di una stessa persona oppure tutte quelle con "
                  "lo stesso oggetto rese da persone diverse."),
              QStringLiteral(
                  "Con Allega file si possono associare a ogni dichiarazione fino a tre file di qualsiasi tipo, ad "
                  "esempio la copia digitale del documento d'identit\u00e0 del dichiarante o della pratica a cui la "
                  "dichiarazione si riferisce, ciascuno con una descrizione; il pulsante Apri li visualizza."),
              QStringLiteral(
                  "La dichiarazione pu\u00f2 essere visualizzata in anteprima o stampata direttamente su un foglio A4. "
                  "Il modulo richiama le sanzioni previste per le dichiarazioni mendaci e contiene il consenso al "
                  "trattamento dei dati personali per le finalit\u00e0 della dichiarazione; poich\u00e9 la firma non "
                  "richiede autenticazione, non sono dovuti l'imposta di bollo n\u00e9 i diritti di segreteria."),
              QStringLiteral(
                  "Il pulsante con l'icona di Excel esporta l'archivio in un foglio di lavoro di Microsoft Excel."),
          })};
}

// Only the title and the archive's description differ from the other export pages built by
// exportPage.
HelpPage exportWindow() {
  return helptexts::exportPage(QStringLiteral("Esportazione archivio autocertificazioni in Microsoft Excel"),
                               QStringLiteral("l'archivio delle autocertificazioni"));
}

}  // namespace declarationhelp
