#pragma once
#include "common/listform.h"

// The price-list picker of the invoice lines: the available services of Tariffario_Servizi.pro.
//
// How the invoice editor opens it: each line-import button impMagNN (NN = 01..30) calls
//   windows::openModal("frmImportaMagazzinoFat", editor,
//                      [](QDialog* d) { d->findChild<QLabel*>("lblMemory")->setText("fat_art_NN"); });
// A double click then writes the chosen service's trimmed code, description (whole, up to 55
// characters) and price (as stored) into txtCodiceNN, txtDescNN and txtPrezzoNN of frmFatture with
// setText, and nothing else. Those writes emit textChanged, not textEdited: an editor rule that
// empties the line's amount or the totals must listen to user input only, or a pick would blank them.
// A tag other than "fat_art_01".."fat_art_30" writes nothing.
class TfrmImportaMagazzinoFat : public FilteredListForm {
  Q_OBJECT
 public:
  explicit TfrmImportaMagazzinoFat(QWidget* owner);
};

// The invoice line a caller tag names: 1 to 30 for "fat_art_01".."fat_art_30", else 0.
int invoiceLineOfTag(const QString& tag);
