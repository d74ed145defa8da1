/*
 * Builds the help pages of the appointments app. Each page is a title paired with Italian
 * paragraphs, which helptexts::join combines into one body. Every call assembles its page anew
 * from literals and keeps no state. Several paragraphs describe behaviour carried out in
 * appointmentrules.cpp and appointmentlists.cpp: the imminence test, the date-and-time order and
 * the three status lists.
 */
#include "appointments/appointmenthelp.h"

namespace appointmenthelp {

// The notice paragraph follows IsImminent. A record counts when its date minus its notice days is
// not after today and its Ottemperata field trims to exactly "No". Example, with today 1 March: an
// appointment on 15 April with 45 days of notice gives 1 March, so it is listed six weeks early.
// With 10 days of notice it gives 5 April, which is after today, so it is not listed.
HelpPage agenda() {
  return {QStringLiteral("App Agenda Impegni"),
          helptexts::join({
              QStringLiteral(
                  "L'Agenda Impegni tiene sotto controllo impegni di ogni genere, dalle riunioni di lavoro agli "
                  "appuntamenti con i clienti, e avvisa quando la loro data si avvicina. Ogni appuntamento ha una "
                  "tipologia, una causale e un contatto."),
              QStringLiteral(
                  "La schermata iniziale dell'agenda segnala gli appuntamenti imminenti e permette di consultare gli "
                  "appuntamenti di un giorno o di un mese. Per inserire o modificare un appuntamento si apre "
                  "l'archivio con il pulsante ARCHIVIO APPUNTAMENTI."),
              QStringLiteral(
                  "All'apertura dell'agenda un avviso, accompagnato da un breve suono, indica se ci sono appuntamenti "
                  "imminenti. Questi sono elencati in un riepilogo che si pu\u00f2 stampare o esportare: la griglia "
                  "che si apre con Esporta in Excel ne mostra tutti i dettagli."),
              QStringLiteral(
                  "L'agenda si limita a mostrare gli appuntamenti. Con il calendario si sceglie un giorno o un mese "
                  "di qualsiasi anno, i cui appuntamenti compaiono premendo i due pulsanti sotto di esso."),
              QStringLiteral(
                  "L'elenco degli appuntamenti imminenti tiene conto dei giorni di preavviso di ciascun appuntamento: "
                  "pu\u00f2 quindi comprendere anche appuntamenti ancora lontani, se si \u00e8 chiesto di essere "
                  "avvisati con largo anticipo."),
              QStringLiteral(
                  "La griglia degli appuntamenti imminenti \u00e8 ordinata per data e ora, qualunque sia l'ordine in "
                  "cui gli appuntamenti sono stati registrati."),
          })};
}

// The ordering paragraph rests on the key that AgendaLinesKey gives the imminent list. The key is
// year, month and day taken by position from the date, then the trimmed hour and minute. So
// "05/03/2024" with OreApp "09" and MinutiApp "30" gives a line that begins 202403050930, whatever
// order the records were stored in.
HelpPage grids() {
  return {QStringLiteral("Visualizzazione appuntamenti."),
          helptexts::join({
              QStringLiteral(
                  "Gli appuntamenti imminenti compaiono da soli nell'agenda e il pulsante Esporta in Excel li mostra "
                  "in una griglia esportabile. Un impegno gi\u00e0 svolto esce dall'elenco degli imminenti quando "
                  "nella sua scheda si spunta la casella Impegno assolto e si salva."),
              QStringLiteral(
                  "L'elenco degli imminenti tiene conto dei giorni di preavviso di ciascun appuntamento, perci\u00f2 "
                  "pu\u00f2 mostrare anche appuntamenti ancora lontani."),
              QStringLiteral(
                  "I due pulsanti sotto il calendario dell'agenda richiamano gli appuntamenti del giorno o del mese "
                  "selezionato."),
              QStringLiteral(
                  "La griglia \u00e8 ordinata per data e ora, qualunque sia l'ordine in cui gli appuntamenti sono "
                  "stati registrati."),
              QStringLiteral(
                  "Per esportare la griglia si fa clic sull'icona di Excel: il file XLS viene scritto subito e "
                  "pu\u00f2 essere aperto rispondendo s\u00ec alla domanda che segue."),
          })};
}

// The row described here holds the same data that AppointmentSummaryLine writes: reason, date,
// time, contact padded to 24, cellphone padded to 12, and Importo after the euro sign.
// AppointmentSummaryFields is the agenda's field list with Importo added.
HelpPage summary() {
  return {QStringLiteral("App Riepiloghi Appuntamenti"),
          helptexts::join({
              QStringLiteral(
                  "L'app Riepiloghi Appuntamenti elenca gli appuntamenti di un qualsiasi intervallo di tempo "
                  "all'interno dell'anno solare scelto, filtrandoli, se si vuole, per nome del contatto e/o per "
                  "causale."),
              QStringLiteral(
                  "Si compilano i campi del contatto e della causale, si indicano la data di inizio e quella di fine "
                  "dell'intervallo e si preme Visualizza riepilogo. Lasciando vuoti i campi di ricerca il riepilogo "
                  "comprende tutti i contatti e tutte le causali dell'intervallo."),
              QStringLiteral(
                  "Ogni riga del riepilogo riporta la causale, la data e l'ora, il contatto con il suo numero di "
                  "cellulare e, quando l'appuntamento prevede un pagamento, l'importo in euro; in calce compare il "
                  "totale degli importi."),
              QStringLiteral("Il riepilogo visualizzato pu\u00f2 essere stampato con l'apposito pulsante."),
          })};
}

// The three status lists named near the end are the windows whose banners read IMPEGNI ASSOLTI,
// IMPEGNI DA ASSOLVERE and IMPEGNI SCADUTI E NON ASSOLTI. They are filtered by IsFulfilled,
// IsToFulfil and IsExpiredOn against today. On the agenda side, the fulfilled paragraph is
// IsImminent, which keeps only records whose Ottemperata trims to exactly "No".
HelpPage editor() {
  return {QStringLiteral("App Archivio Appuntamenti"),
          helptexts::join({
              QStringLiteral(
                  "L'app Archivio Appuntamenti registra gli eventi da ricordare, gli impegni presi con i clienti, "
                  "le riunioni e le scadenze dello studio. Con l'avvicinarsi della data di ciascun appuntamento "
                  "l'agenda lo segnala, in modo che nessun impegno venga dimenticato."),
              QStringLiteral(
                  "L'archivio pu\u00f2 essere esportato in un foglio di lavoro di Microsoft Excel, mentre l'agenda "
                  "presenta gli appuntamenti in ordine cronologico per data e ora."),
              QStringLiteral(
                  "Per registrare un nuovo appuntamento bisogna fare clic su Nuovo, compilare la scheda e premere "
                  "Salva. La data e l'ora, i giorni di preavviso, la tipologia di impegno e la causale sono "
                  "obbligatori, come il nome del contatto; i dati del contatto possono essere importati "
                  "dall'archivio anagrafico dei clienti con il piccolo pulsante posto accanto al campo."),
              QStringLiteral(
                  "Ogni giorno pu\u00f2 contenere un numero qualsiasi di appuntamenti. Ciascuna scheda riporta la "
                  "data e l'ora, i giorni di preavviso, la tipologia, la causale e i dettagli dell'impegno, la "
                  "persona o la ditta da incontrare con i suoi recapiti, il luogo, l'eventuale importo e le note."),
              QStringLiteral(
                  "Il pulsante Duplica copia una scheda gi\u00e0 salvata con tutti i suoi dati tranne la data e "
                  "l'ora: \u00e8 il modo pi\u00f9 rapido per registrare gli appuntamenti che si ripetono. Scelta la "
                  "nuova data, basta premere Salva."),
              QStringLiteral(
                  "Il pulsante Trova cerca gli appuntamenti usando uno o pi\u00f9 campi come filtri nello stesso "
                  "momento; l'elenco delle schede trovate pu\u00f2 essere stampato."),
              QStringLiteral(
                  "All'apertura dell'agenda gli appuntamenti imminenti vengono segnalati con un messaggio e con un "
                  "avviso sonoro."),
              QStringLiteral(
                  "Quando un impegno \u00e8 stato assolto bisogna spuntare la casella Impegno assolto e salvare la "
                  "scheda: l'appuntamento esce cos\u00ec dall'elenco degli imminenti."),
              QStringLiteral(
                  "I pulsanti Assolti, Da assolvere e Scaduti aprono gli elenchi degli impegni in ciascuno stato; "
                  "un doppio clic su una voce richiama la scheda dell'appuntamento."),
              QStringLiteral(
                  "La scheda corrente pu\u00f2 essere visualizzata in anteprima o stampata, e l'intero archivio "
                  "pu\u00f2 essere esportato in Microsoft Excel con il pulsante Esporta archivio."),
          })};
}

// Unlike the other pages, this one writes no paragraphs of its own. It passes
// helptexts::exportPage only a title and the phrase naming what is exported.
HelpPage exportWindow() {
  return helptexts::exportPage(QStringLiteral("Esportazione archivio appuntamenti in Microsoft Excel."),
                               QStringLiteral("l'archivio degli appuntamenti"));
}

}  // namespace appointmenthelp
