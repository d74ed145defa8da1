/*
 * Supplies the program's built-in user manual, written in Italian, as a single help page. The body
 * is a list of paragraph literals that helptexts::join assembles, and the title is a fixed string.
 * The paragraphs follow a fixed order: the system as a whole and its apps, then the client
 * registry, practices, documents archive, self-certifications, agenda and appointments,
 * appointment summaries, price list, proforma invoices, revenue statistics, and closing notes on
 * the whole system. Nothing is read from files or settings, so every figure in the text is written
 * into the code.
 */
#include "app/apphelp.h"

namespace apphelp {

// Returns a HelpPage built by brace initialisation: the first value is the title and the second is
// the joined body. The page is rebuilt from literals on each call, so callers get the same content
// every time. To add a paragraph, insert a QStringLiteral into the list below the matching group
// comment. Its position in the list sets where it appears in the joined text.
HelpPage manual() {
  // The limits stated in the text (up to three attached files per record, a 297 x 184 pixel JPEG
  // or bitmap logo, amounts with at most four decimals and totals rounded to the cent, invoice
  // numbering starting from 1 in an empty archive) are plain prose. If those behaviours change in
  // the apps, these sentences must be edited by hand. The group comments inside the list only mark
  // sections for maintainers and add nothing to the page.
  return {QStringLiteral("Uno sguardo a Corvalis"),
          helptexts::join({
              // What the system is and its apps.
              QStringLiteral(
                  "Corvalis è uno strumento semplice e completo per gestire le pratiche dei clienti, il protocollo "
                  "dei documenti, le autocertificazioni, gli appuntamenti e la contabilità dello studio. È pensato "
                  "per consulenti del lavoro, commercialisti, patronati, uffici tecnici, studi legali e tributari e, "
                  "in generale, per tutti i professionisti che seguono un gran numero di clienti."),
              QStringLiteral(
                  "Il software è formato da un insieme di app che interagiscono tra loro: l'anagrafica dei clienti, "
                  "la gestione delle pratiche, il protocollo dei documenti (compresa la corrispondenza), le "
                  "dichiarazioni sostitutive, l'agenda degli impegni con avvisi sonori e visivi, il tariffario dei "
                  "servizi, le fatture proforma compilate a partire dal tariffario e i grafici del fatturato."),
              // Client registry.
              QStringLiteral(
                  "L'app Anagrafica Clienti serve soprattutto a velocizzare il lavoro nelle altre app, che ne "
                  "importano i dati con un semplice clic. È inoltre una vera e propria rubrica, che consente di "
                  "inviare e-mail e di controllare il codice fiscale, la partita IVA, il codice IBAN e il numero della "
                  "carta di credito."),
              QStringLiteral(
                  "Per inserire la scheda di un cliente basta fare clic su Nuovo, compilare i campi e premere Salva. "
                  "Per modificarla occorre trovarla con le frecce di scorrimento oppure con la funzione di ricerca, "
                  "apportare le modifiche e premere di nuovo Salva."),
              QStringLiteral(
                  "La scheda del cliente registra il nome e il cognome o la ragione sociale, i dati di nascita, "
                  "l'indirizzo, i recapiti telefonici, l'e-mail e la PEC, il codice fiscale, la partita IVA, la carta "
                  "di credito, il codice IBAN, i dati del documento di riconoscimento, i servizi richiesti "
                  "abitualmente e le note."),
              QStringLiteral(
                  "Se nel campo Questioni in sospeso si scrive un testo, il cliente entra nel riepilogo delle "
                  "questioni in sospeso, che si apre con il pulsante raffigurante un triangolo giallo."),
              QStringLiteral(
                  "Il pulsante Duplica serve a creare schede simili, ad esempio quelle dei componenti di una famiglia "
                  "che abitano allo stesso indirizzo: si visualizza una scheda già salvata, si fa clic su Duplica, si "
                  "modificano i dati e si preme Salva."),
              QStringLiteral(
                  "La ricerca dei clienti permette di combinare più filtri, come la località, il servizio richiesto, "
                  "una questione in sospeso oppure una parola contenuta nelle note."),
              QStringLiteral(
                  "Con Allega file si possono associare a ogni scheda fino a tre file di qualsiasi tipo, ciascuno con "
                  "una descrizione; i file si aprono con il pulsante Apri."),
              QStringLiteral(
                  "Appositi pulsanti controllano il codice fiscale, il numero della carta di credito, il codice IBAN e "
                  "la partita IVA; per una partita IVA valida viene indicato anche l'ufficio provinciale che l'ha "
                  "rilasciata. Il pulsante dell'e-mail apre il programma di posta con l'indirizzo già compilato."),
              QStringLiteral(
                  "La scheda di un cliente può essere stampata e l'intero archivio anagrafico può essere esportato in "
                  "Microsoft Excel."),
              // Practices.
              QStringLiteral(
                  "L'app Gestione Pratiche si apre con la sua icona nel menu principale. Per ogni pratica è possibile "
                  "registrare l'oggetto, la tipologia, il numero di protocollo, le date di apertura e di chiusura, lo "
                  "stato (aperta, in lavorazione, sospesa, non saldata, chiusa e saldata), i documenti principali, "
                  "l'elenco dettagliato dei documenti, il consulente incaricato, il cliente, i pagamenti effettuati e "
                  "quelli da effettuare e le note."),
              QStringLiteral(
                  "Per inserire una pratica si fa clic su Nuovo e si compilano i campi. Conviene descrivere l'oggetto "
                  "della pratica in modo preciso, usando parole chiave che ne facilitino la ricerca. I dati del "
                  "cliente si importano dall'anagrafica con il pulsante a destra del campo del nome."),
              QStringLiteral(
                  "A ogni pratica si possono allegare dei file. L'elenco dettagliato dei documenti si compila nella "
                  "finestra che si apre con il pulsante \"Elenco documenti associati a pratica\" e può essere "
                  "visualizzato in anteprima o stampato."),
              QStringLiteral(
                  "La funzione Associa cartella gestisce una cartella per ogni pratica, destinata ad esempio ai "
                  "documenti acquisiti con lo scanner: dopo aver salvato la pratica e aperto la sua cartella, vi si "
                  "possono copiare o trascinare file senza alcun limite."),
              QStringLiteral(
                  "La casella Urgente segnala le pratiche da trattare con priorità; il riepilogo delle pratiche "
                  "urgenti si visualizza e si stampa con il pulsante raffigurante un triangolo giallo con un punto "
                  "esclamativo."),
              QStringLiteral(
                  "La ricerca delle pratiche può usare come chiave l'oggetto, la tipologia, il protocollo, la data di "
                  "apertura, lo stato, i documenti principali, il nome e il codice fiscale del cliente, il consulente "
                  "oppure una parola contenuta nelle note, anche più chiavi contemporaneamente."),
              QStringLiteral(
                  "La scheda di una pratica può essere stampata o visualizzata in anteprima; l'elenco completo si "
                  "stampa dalla finestra di ricerca oppure si esporta in Excel, un modo comodo anche per condividere "
                  "i dati con chi non dispone del software."),
              // Documents archive.
              QStringLiteral(
                  "L'app Archivio Documenti consente di archiviare documenti di qualsiasi genere, singoli o facenti "
                  "parte di un fascicolo più ampio: contratti, atti legali, direttive, circolari, corrispondenza."),
              QStringLiteral(
                  "La scheda di un documento registra il nome, il protocollo, il produttore e il suo indirizzo, la "
                  "data di produzione, il destinatario e il suo indirizzo, la data di ricezione, l'oggetto, la "
                  "tipologia, la classificazione, il riferimento al fascicolo, il formato, il numero di pagine, gli "
                  "allegati, i riferimenti, il livello di riservatezza, il software utilizzato, il luogo in cui si "
                  "trova l'originale cartaceo, le persone citate e le note."),
              QStringLiteral(
                  "Per creare la scheda di un documento si fa clic su Nuovo, si compilano i campi e si preme Salva; il "
                  "nome del documento, il produttore e la data di produzione sono obbligatori."),
              QStringLiteral(
                  "Per modificare una scheda la si visualizza con le frecce di scorrimento o con la ricerca, si "
                  "apportano le modifiche e si preme Salva."),
              QStringLiteral(
                  "La copia digitale del documento, ad esempio quella ottenuta con lo scanner, si allega con il "
                  "pulsante Sfoglia; dopo averla scelta occorre salvare la scheda."),
              QStringLiteral(
                  "Il pulsante Duplica è utile per archiviare un documento molto simile a uno già presente in "
                  "archivio."),
              QStringLiteral(
                  "Con Allega file si possono associare alla scheda altri file digitali a cui il documento fa "
                  "riferimento."),
              QStringLiteral(
                  "La casella Da completare segnala i documenti la cui scheda deve essere ancora completata; il loro "
                  "elenco si apre con il pulsante raffigurante un foglio e una matita."),
              QStringLiteral(
                  "Il pulsante Trova cerca i documenti in base a uno o più campi, ad esempio un produttore o una "
                  "tipologia."),
              QStringLiteral(
                  "La scheda di un documento può essere stampata e l'intero archivio può essere esportato in Excel."),
              // Self-certifications.
              QStringLiteral(
                  "L'app Dichiarazioni Sostitutive compila le dichiarazioni importando i dati dall'anagrafica dei "
                  "clienti con il pulsante a freccia verde posto a destra del nome del dichiarante."),
              QStringLiteral(
                  "Per inserire una dichiarazione si fa clic su Nuovo, si compilano i campi e si preme Salva; per "
                  "modificarla la si visualizza con le frecce o con la ricerca, si apportano le modifiche e si preme "
                  "di nuovo Salva."),
              QStringLiteral(
                  "Nella parte superiore si indicano i dati del dichiarante; il testo della dichiarazione si scrive "
                  "nel grande campo centrale, mentre l'oggetto, che ne riassume il contenuto, compare nei risultati "
                  "della ricerca. In fondo si indicano il luogo e la data di rilascio."),
              QStringLiteral(
                  "Il pulsante Duplica serve a preparare dichiarazioni simili, ad esempio per i componenti di una "
                  "stessa famiglia."),
              QStringLiteral(
                  "Dopo la consegna si spunta la casella Consegnata; l'elenco delle dichiarazioni ancora da "
                  "consegnare si apre con il pulsante raffigurante un triangolo giallo."),
              QStringLiteral(
                  "Il pulsante con la lente d'ingrandimento avvia la ricerca con più filtri, ad esempio una persona o "
                  "un oggetto."),
              QStringLiteral("Con Allega file si possono associare a ogni dichiarazione fino a tre file."),
              QStringLiteral(
                  "La dichiarazione può essere visualizzata in anteprima e stampata su un foglio A4. Il modulo "
                  "richiama le sanzioni previste per le dichiarazioni mendaci e contiene il consenso al trattamento "
                  "dei dati personali; l'imposta di bollo non è dovuta, poiché la firma non viene autenticata."),
              QStringLiteral("Il pulsante di Excel esporta l'archivio delle autocertificazioni."),
              // Agenda and appointments.
              QStringLiteral(
                  "L'app Agenda Impegni tiene traccia di impegni di qualsiasi tipo (riunioni, appuntamenti con i "
                  "clienti, visite mediche, serate con gli amici), ciascuno con un motivo e un contatto: è utile per "
                  "il lavoro e per la vita di tutti i giorni."),
              QStringLiteral(
                  "La schermata iniziale dell'agenda mostra gli appuntamenti imminenti e i riepiloghi di un giorno o "
                  "di un mese; le modifiche si apportano nell'app Archivio Appuntamenti, che si apre con l'apposito "
                  "pulsante."),
              QStringLiteral(
                  "All'apertura un messaggio accompagnato da un breve suono avvisa se ci sono appuntamenti "
                  "imminenti; questi vengono elencati e possono essere stampati ed esportati, e la griglia che si apre "
                  "con \"Esporta in Excel\" ne mostra tutti i dettagli."),
              QStringLiteral(
                  "L'agenda è in sola lettura: il suo calendario permette di scegliere un giorno o un mese di "
                  "qualsiasi anno, e due pulsanti mostrano gli appuntamenti di quel giorno o di quel mese."),
              QStringLiteral(
                  "L'elenco degli appuntamenti imminenti tiene conto dei giorni di preavviso di ciascun "
                  "appuntamento, perciò può mostrare anche appuntamenti lontani nel tempo."),
              QStringLiteral(
                  "Nella griglia esportabile gli appuntamenti imminenti sono ordinati per data e ora, qualunque sia "
                  "l'ordine in cui sono stati inseriti."),
              QStringLiteral(
                  "L'app Archivio Appuntamenti registra e modifica gli appuntamenti; l'agenda avvisa poi quando la "
                  "loro data si avvicina. Gli appuntamenti possono essere esportati in Excel in ordine cronologico."),
              QStringLiteral(
                  "Un nuovo appuntamento richiede almeno la data e l'ora, i giorni di preavviso, la tipologia e il "
                  "motivo; i dati del contatto possono essere importati dall'anagrafica dei clienti."),
              QStringLiteral(
                  "Non c'è limite al numero di appuntamenti in uno stesso giorno. Ogni appuntamento registra la data "
                  "e l'ora, la tipologia, il motivo e i dettagli, l'importo da pagare, il contatto con i suoi "
                  "telefoni e l'e-mail, il luogo, le note e i giorni di preavviso."),
              QStringLiteral(
                  "Per gli appuntamenti ricorrenti il pulsante Duplica copia tutti i dati, tranne la data e l'ora, in "
                  "una nuova scheda."),
              QStringLiteral(
                  "La ricerca avanzata combina più criteri, come la tipologia, il contatto o il motivo; l'elenco dei "
                  "risultati può essere stampato."),
              QStringLiteral(
                  "Gli appuntamenti imminenti vengono segnalati da un messaggio e da un suono all'apertura "
                  "dell'agenda."),
              QStringLiteral(
                  "Quando un impegno è stato svolto si spunta la casella Impegno assolto e si salva la scheda: "
                  "l'impegno non compare più tra quelli imminenti."),
              QStringLiteral(
                  "I pulsanti Assolti, Da assolvere e Scaduti elencano rispettivamente gli impegni assolti, quelli "
                  "ancora da assolvere e quelli scaduti senza essere stati assolti."),
              QStringLiteral(
                  "Ricapitolando, per segnare un impegno come assolto lo si trova in uno degli elenchi, lo si apre con "
                  "un doppio clic, si spunta la casella e si preme Salva; gli impegni assolti in anticipo non "
                  "compaiono più tra quelli imminenti."),
              QStringLiteral(
                  "La scheda di un appuntamento può essere visualizzata in anteprima o stampata; il pulsante Esporta "
                  "archivio esporta tutti gli appuntamenti in Excel."),
              // Appointment summaries.
              QStringLiteral(
                  "L'app Riepiloghi Appuntamenti elenca gli impegni di un qualsiasi periodo dell'anno scelto, "
                  "filtrati per contatto e/o per motivo."),
              QStringLiteral(
                  "Si compilano il contatto e il motivo, si indicano la prima e l'ultima data del periodo e si preme "
                  "Visualizza riepilogo."),
              QStringLiteral(
                  "Il riepilogo mostra per ogni appuntamento il motivo, la data e l'ora, il contatto, il numero di "
                  "cellulare e l'importo in euro, con il totale in fondo."),
              QStringLiteral(
                  "Lasciando vuoti i campi di ricerca il riepilogo comprende tutti i contatti e tutti i motivi; il "
                  "riepilogo può essere stampato."),
              // Price list.
              QStringLiteral(
                  "L'app Tariffario Servizi registra i servizi offerti dallo studio, che le fatture proforma possono "
                  "importare."),
              QStringLiteral(
                  "La scheda di un servizio registra il codice, la descrizione, il prezzo in euro, la tipologia, le "
                  "maggiorazioni, il tempo necessario, il periodo di disponibilità, la documentazione richiesta al "
                  "cliente, il responsabile e le note."),
              QStringLiteral(
                  "Per inserire un servizio si fa clic su Nuovo, si compilano i campi e si preme Salva; per "
                  "modificarlo lo si visualizza, si apportano le modifiche e si preme di nuovo Salva."),
              QStringLiteral(
                  "Il pulsante Duplica serve a registrare tariffe diverse di uno stesso servizio, secondo gli accordi "
                  "presi con il cliente."),
              QStringLiteral(
                  "Il pulsante Trova cerca i servizi con più filtri; a ogni servizio si possono allegare fino a tre "
                  "file."),
              QStringLiteral(
                  "La casella Non erogabile segnala i servizi momentaneamente non disponibili, il cui elenco si apre "
                  "con il pulsante raffigurante un triangolo giallo; alle fatture vengono proposti soltanto i servizi "
                  "erogabili."),
              QStringLiteral(
                  "La scheda di un servizio può essere stampata e il tariffario può essere esportato in Excel."),
              // Proforma invoices.
              QStringLiteral(
                  "L'app Fatture Proforma compila e stampa, su carta o in formato PDF, le fatture proforma, documenti "
                  "di cortesia emessi prima della fattura elettronica, importando i dati dei clienti e dei servizi. "
                  "La loro numerazione è indipendente da quella delle fatture fiscali."),
              QStringLiteral(
                  "È possibile impostare un logo personalizzato e il numero da cui parte la numerazione automatica; i "
                  "totali e l'IVA all'aliquota indicata sono calcolati automaticamente ed è prevista la casella per "
                  "le operazioni esenti. Gli importi sono in euro con un massimo di quattro decimali e il totale è "
                  "arrotondato al centesimo."),
              QStringLiteral(
                  "I dati della propria ditta vengono salvati automaticamente alla chiusura della finestra."),
              QStringLiteral(
                  "Il pulsante Nuovo assegna alla fattura il numero che segue le fatture già archiviate, partendo da "
                  "1 in un archivio vuoto; un numero iniziale più alto si imposta con la funzione di numerazione. "
                  "Per modificare una fattura la si visualizza, si apportano le modifiche e si preme Salva."),
              QStringLiteral(
                  "Il pulsante a freccia verde di ogni riga importa un servizio dal tariffario; Altre informazioni "
                  "apre una finestra per le spese accessorie, gli sconti, la scadenza del pagamento, i pagamenti non "
                  "saldati, l'operatore e le raccomandazioni, che vengono stampati in fondo alla fattura."),
              QStringLiteral(
                  "La numerazione è progressiva per anno, con o senza l'indicazione dell'anno; sulla fattura "
                  "compaiono la partita IVA e il codice fiscale. La stampa precisa che i dati del cliente servono "
                  "soltanto all'erogazione del servizio e non vengono ceduti a terzi, e che il documento non ha "
                  "valore fiscale."),
              QStringLiteral(
                  "Il logo si carica con il collegamento \"Imposta logo Ditta\" in alto a destra nella schermata "
                  "iniziale dell'app: deve essere un'immagine JPEG o bitmap di 297 x 184 pixel; le immagini più "
                  "grandi vengono ridotte mantenendone le proporzioni."),
              QStringLiteral(
                  "La casella Saldata indica che il cliente ha pagato la fattura; un pulsante elenca le fatture "
                  "proforma non ancora saldate. Ogni riga della fattura può riportare una percentuale di sconto."),
              QStringLiteral(
                  "Il pulsante Trova combina più criteri (un giorno, un cliente, i clienti di una località); è "
                  "possibile visualizzare e stampare riepiloghi mensili, trimestrali e annuali."),
              // Revenue statistics.
              QStringLiteral(
                  "L'app Statistiche Fatturato rappresenta in un grafico gli incassi mensili dell'anno scelto, al "
                  "lordo dell'IVA e arrotondati all'euro, sotto forma di torta o di barre tridimensionali."),
              QStringLiteral("Si indica l'anno e si preme Apri per aprire la finestra del grafico."),
              QStringLiteral(
                  "Il grafico mostra dodici barre tridimensionali, una per ogni mese; un pulsante passa al grafico a "
                  "torta e un altro torna alle barre."),
              QStringLiteral(
                  "Il pulsante Stampa grafico stampa il grafico visualizzato insieme agli importi di ogni mese."),
              // The whole system.
              QStringLiteral(
                  "Ogni archivio può essere esportato in Excel; i file XLS si aprono con qualsiasi programma in grado "
                  "di leggerli (Open Office, Libre Office, Microsoft Office)."),
              QStringLiteral(
                  "Il software può funzionare in una rete locale, in modo che più postazioni di lavoro condividano "
                  "gli stessi archivi."),
              QStringLiteral(
                  "L'accesso è protetto da una password che l'utente può cambiare in qualsiasi momento; per il primo "
                  "accesso la password è \"permessolibero\", da scrivere senza le virgolette."),
              QStringLiteral(
                  "Corvalis funziona anche da una chiavetta USB: basta copiarvi la cartella del programma e avviare "
                  "l'applicazione da lì. Copiare la cartella è anche il modo più rapido per fare una copia di "
                  "sicurezza di tutti gli archivi."),
              QStringLiteral(
                  "In conclusione, Corvalis è lo strumento ideale per i professionisti che gestiscono servizi, "
                  "fatturato, protocollo dei documenti, autocertificazioni, scadenze e appuntamenti, e si impara a "
                  "usarlo quasi senza bisogno di studio."),
          })};
}

}  // namespace apphelp
