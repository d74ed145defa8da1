#include "documents/documentlist.h"

#include "core/layouts/document.h"
#include "core/text.h"

QString DocumentListLine(const Record& rec) {
  return text::padToWidth(rec.text(u"Documento"), 40) + QStringLiteral("  Data: ") +
         text::padToWidth(rec.text(u"DataPro"), 10) + QStringLiteral("  Da: ") +
         text::padToWidth(rec.text(u"Produttore"), 30) + QStringLiteral("  A: ") +
         text::padToWidth(rec.text(u"Destinatario"), 30) + QStringLiteral("  Prot. n. ") + rec.text(u"Protocollo");
}

namespace documentlist {

RecordList archive(const QString& printTitle) {
  return RecordList::inFolder(document::kFileName, document::layout(), &DocumentListLine, printTitle)
      .handingTo(QStringLiteral("frmAltri"));
}

}  // namespace documentlist
