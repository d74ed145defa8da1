#pragma once
// How the document windows read Archivio_Documenti.pro as a list.
#include "common/listmodel.h"
#include "core/record.h"

// The line of one document in the search results and in the list of documents to complete: name,
// production date, producer, recipient and protocol number. The hand-back finds the chosen record by
// building the same line again, so both lists use this one routine.
void DocumentListLine(const Record& rec, text::CodePageLine& out);
QString DocumentListLine(const Record& rec);

namespace documentlist {
// The archive with its line, its hand-back into frmAltri and a printout title.
RecordList archive(const QString& printTitle);
}  // namespace documentlist
