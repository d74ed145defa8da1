#include "documents/documentlist.h"

#include "core/layouts/document.h"
#include "core/text.h"

QString DocumentListLine(const Record& rec) {
  static const auto f = fieldIndexes(document::layout(), u"Documento", u"DataPro", u"Produttore", u"Destinatario",
                                     u"Protocollo");
  return text::padToWidth(rec.text(f[0]), 40) + QStringLiteral("  Data: ") + text::padToWidth(rec.text(f[1]), 10) +
         QStringLiteral("  Da: ") + text::padToWidth(rec.text(f[2]), 30) + QStringLiteral("  A: ") +
         text::padToWidth(rec.text(f[3]), 30) + QStringLiteral("  Prot. n. ") + rec.text(f[4]);
}

namespace documentlist {

RecordList archive(const QString& printTitle) {
  return RecordList::inFolder(document::kFileName, document::layout(), &DocumentListLine, printTitle)
      .handingTo(QStringLiteral("frmAltri"));
}

}  // namespace documentlist
