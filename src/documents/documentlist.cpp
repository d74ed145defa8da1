/*
 * Defines the one line shown for a document in both document lists, and the RecordList that reads
 * the archive with that line.
 */
#include "documents/documentlist.h"

#include "core/layouts/document.h"
#include "core/text.h"

namespace {
constexpr auto& l = document::kLayout;
// Each column is a prefix, a field index resolved from the constexpr layout at compile time, and a
// width: 40 for the name, 10 for the date, 30 each for producer and recipient.
constexpr LineColumn kColumns[] = {{"", l.indexOf("Documento"), 40},   {"  Data: ", l.indexOf("DataPro"), 10},
                                   {"  Da: ", l.indexOf("Produttore"), 30}, {"  A: ", l.indexOf("Destinatario"), 30},
                                   {"  Prot. n. ", l.indexOf("Protocollo"), 0}};
}  // namespace

void DocumentListLine(const Record& rec, text::CodePageLine& out) { appendColumns(rec, out, kColumns); }

QString DocumentListLine(const Record& rec) { return lineText(&DocumentListLine, rec); }

namespace documentlist {

RecordList archive(const QString& printTitle) {
  return RecordList::inFolder(document::kFileName, document::layout(), &DocumentListLine, kColumns,
                              printTitle)
      .handingTo(QStringLiteral("frmAltri"));
}

}  // namespace documentlist
