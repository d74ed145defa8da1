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
  RecordList l;
  l.fileName = document::kFileName;
  l.layout = &document::layout();
  l.line = &DocumentListLine;
  l.printTitle = printTitle;
  l.target = QStringLiteral("frmAltri");
  return l;
}

}  // namespace documentlist
