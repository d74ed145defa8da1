/*
 * Builds the price-list picker that the invoice editor opens for one of its lines. It is a
 * filtered list of the service file's records, showing only those whose non-available flag is
 * exactly "No". Its hand-back copies the picked record's code, description and price into the
 * numbered edits of frmFatture. The caller's tag chooses the line: invoiceLineOfTag turns it into
 * 1 to 30, or into 0, which makes the hand-back return without writing.
 */
#include "invoices/importamagazzinofat.h"

#include "common/forms.h"
#include "common/handback.h"
#include "common/ui.h"
#include "core/layouts/service.h"
#include "core/text.h"

namespace {

const QString kTagPrefix = QStringLiteral("fat_art_");
constexpr int kLines = 30;

FilteredListForm::Params params() {
  RecordList list = RecordList::inFolder(service::kFileName, service::layout(), &ServiceListLine,
                                         kServiceLine, QStringLiteral("Servizi in tariffario"));
  list.handingBack([](const Record& rec, qint64, const QString& tag) {
    const int line = invoiceLineOfTag(tag);
    if (line == 0) return;
    // The price as the price list stores it: no field rule of the editor runs on these writes.
    writeControlTexts(globals::get(QStringLiteral("frmFatture")),
                      {{ui::numbered(QStringLiteral("txtCodice"), line), rec.text(service::Codice)},
                       {ui::numbered(QStringLiteral("txtDesc"), line), rec.text(service::Descrizione)},
                       {ui::numbered(QStringLiteral("txtPrezzo"), line), rec.text(service::Prezzo)}});
  });
  FilteredListForm::Params p{"frmImportaMagazzinoFat", QStringLiteral(" Importazione dati da tariffario servizi"),
                             QStringLiteral("TARIFFARIO SERVIZI"), std::move(list),
                             // Only the exact stored "No" is available; an empty or odd flag is not.
                             [](const Record& rec) { return rec.text(service::NonErogabile) == flag::No; }};
  p.tagged = true;
  return p;
}

}  // namespace

int invoiceLineOfTag(const QString& tag) {
  // The length test and the prefix test come before any parsing. "fat_art_07" has the prefix plus
  // exactly two characters and "07" is all digits, so 7 comes back. "fat_art_7" fails the length
  // test and "fat_art_31" fails the range test, so both give 0.
  if (tag.size() != kTagPrefix.size() + 2 || !tag.startsWith(kTagPrefix)) return 0;
  const QString nn = tag.right(2);
  if (!text::isAllDigits(nn)) return 0;
  const int n = nn.toInt();
  return n >= 1 && n <= kLines ? n : 0;
}

TfrmImportaMagazzinoFat::TfrmImportaMagazzinoFat(QWidget* owner) : FilteredListForm(owner, params()) {}
