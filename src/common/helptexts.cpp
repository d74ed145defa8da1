/*
 * Builds and splits the text of help pages. join and paragraphs undo each other over the CR LF CR
 * LF separator, so a page's text turns back into the paragraph list that the manual prints;
 * exportPage fills the three paragraphs that export windows share.
 */
#include "common/helptexts.h"

namespace helptexts {

QString join(const QStringList& paragraphs) { return paragraphs.join(kParagraphJoin); }

// A paragraph that itself holds CR LF CR LF comes back as two; an empty text gives one empty
// paragraph.
QStringList paragraphs(const HelpPage& page) { return page.text.split(kParagraphJoin); }

// whatIsExported goes only into the first paragraph and formatName only into the second; the third
// is fixed.
HelpPage exportPage(const QString& title, const QString& whatIsExported, const QString& formatName) {
  return {title,
          join({
              QStringLiteral("Il pulsante Esporta archivio consente di esportare ") + whatIsExported +
                  QStringLiteral(
                      " in un foglio di lavoro di Microsoft Excel, che potrà essere aperto con qualsiasi software in "
                      "grado di gestire i file in formato XLS (ad esempio, con Open Office, Libre Office o Microsoft "
                      "Office)."),
              QStringLiteral(
                  "Dopo aver aperto la finestra contenente la griglia dei dati, bisogna fare clic sull'icona di Excel. "
                  "Questa operazione crea in tempo reale un file in formato ") +
                  formatName +
                  QStringLiteral(
                      " contenente le schede in archivio, che potrà essere aperto immediatamente rispondendo "
                      "affermativamente al messaggio di domanda che appare."),
              QStringLiteral(
                  "A questo punto è sufficiente salvare il file sul proprio disco fisso assegnandogli un nome "
                  "qualsiasi."),
          })};
}

}  // namespace helptexts
