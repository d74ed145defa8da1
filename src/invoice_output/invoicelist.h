#pragma once
// How the invoice lists, the search and the summaries read the editor's year file: the list line of
// one stored invoice and the few fields they decode, their indexes looked up once.
#include <QString>

#include "common/listmodel.h"
#include "core/record.h"

namespace invoicelist {

// The fields the lists read, by index in the invoice record.
struct Fields {
  int numFatt, data, cliente, ivaCliente, riferimenti;
  int totImponibile, totImposta, totEsente, totFattura, saldata;
};
const Fields& fields();

// The year file (a full path) and the year open in the invoice editor; empty without the editor.
QString editorYearFile();
QString editorYear();

// The editor's year file, in file order, with the invoice line,
// the print title, and the hand-back of the chosen record into the editor.
RecordList archive(const QString& printTitle);

}  // namespace invoicelist

// The fixed-width line of one stored invoice: 140 characters, then the stored document total.
void InvoiceListLine(const Record& rec, text::CodePageLine& line);
QString InvoiceListLine(const Record& rec);
// The fields it reads.
QList<int> InvoiceListFields();
