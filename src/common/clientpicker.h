#pragma once
// The client picker: the client search of the registry, whose double click copies the chosen
// client's data, by caller tag, into the client fields of the window that opened it.
#include <QList>

#include <array>

#include "common/handback.h"
#include "core/layouts/client.h"
#include "common/searchform.h"

// What the client lists share: the client search, the picker and the pending-issues list.
namespace clientlist {
// Every client line: name, tax code, telephone and mobile in their fixed-width columns, then
// `before` and one more field whole; the list reads the fields of this table.
constexpr std::array<LineColumn, 5> columnsThen(const char* before, int field) {
  constexpr auto& l = client::kLayout;
  return {{{"", l.indexOf("Nome"), 28},
           {"  CF: ", l.indexOf("CodFisc"), 16},
           {"  Tel. ", l.indexOf("Tel"), 15},
           {"  Cel. ", l.indexOf("Cel"), 15},
           {before, field, 0}}};
}
// ClientListLine: the columns, then "  Note: " and the trimmed note.
void line(const Record& rec, text::CodePageLine& out);
QString line(const Record& rec);
// The ten criteria of the client search, in the order of the Enter chain.
QList<Criterion> criteria();
// Anagrafica.pro with the client line, sorted, under the printout title "Riepilogo clienti".
RecordList archive();
}  // namespace clientlist

// The controls a caller tag writes and their texts from the client record (field texts trimmed,
// pieces joined without separator); `window` gets the tag's global window. Empty for an unknown tag.
QList<ControlText> clientBlockFor(const QString& tag, const Record& rec, QString* window = nullptr);

class TfrmImportaAnagrafica : public SearchForm {
  Q_OBJECT
 public:
  explicit TfrmImportaAnagrafica(QWidget* owner);
};
