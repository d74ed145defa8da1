/*
 * Builds the one-line summary of a declaration and the two windows that list declarations: the
 * multi-filter search and the list of declarations not yet delivered. Both read the certification
 * archive through the same RecordList, which shows CertificationListLine and hands the chosen
 * record to frmCertificazioni. The not-delivered window keeps only the records that pass its
 * filter on the delivered field.
 */
#include "declarations/certlists.h"

#include "core/layouts/certification.h"
#include "core/text.h"

namespace {
constexpr auto& l = certification::kLayout;
// Each column gives a prefix, a field index resolved from the layout at compile time, and a width.
// The final date column's width of 0 is passed on as given.
constexpr LineColumn kColumns[] = {{"", l.indexOf("Nome"), 28},          {"  C.F. ", l.indexOf("CodFisc"), 16},
                                   {"  Tel. ", l.indexOf("Tel"), 18},     {"  Oggetto: ", l.indexOf("Oggetto"), 48},
                                   {"  Data: ", l.indexOf("Data"), 0}};
}  // namespace

void CertificationListLine(const Record& rec, text::CodePageLine& out) { appendColumns(rec, out, kColumns); }

// The QString overload builds on the CodePageLine overload by way of lineText.
QString CertificationListLine(const Record& rec) { return lineText(&CertificationListLine, rec); }

namespace {

const QString kTag = QStringLiteral("certificazioni");

RecordList certifications(const QString& printTitle) {
  return RecordList::inFolder(certification::kFileName, certification::layout(), &CertificationListLine,
                              kColumns, printTitle)
      .handingTo(QStringLiteral("frmCertificazioni"));
}

SearchForm::Params searchParams() {
  RecordList list = certifications(QStringLiteral("Riepilogo autocertificazioni"));
  // The tag ties this search to the editor, which opens it under the same name.
  list.tag = kTag;
  // Two columns of five, read row by row: the Enter chain.
  return {"frmTrovaCert",
          QStringLiteral(" Trova autocertificazioni in archivio"),
          std::move(list),
          {
              {"txtNome", QStringLiteral("Nome e cognome:"), "Nome"},
              {"txtLocalita", QStringLiteral("Citt\u00e0 di residenza:"), "Localita"},
              {"txtTel", QStringLiteral("Recapito telefonico:"), "Tel"},
              {"txtDataNasc", QStringLiteral("Data di nascita:"), "DataNasc"},
              {"txtCodFisc", QStringLiteral("Codice fiscale:"), "CodFisc"},
              {"txtCittadinanza", QStringLiteral("Cittadinanza:"), "Cittadinanza"},
              {"txtLuogoNasc", QStringLiteral("Luogo di nascita:"), "LuogoNasc"},
              {"txtSesso", QStringLiteral("Sesso (M / F):"), "Sesso"},
              {"txtOggetto", QStringLiteral("Oggetto autocertificazione:"), "Oggetto"},
              {"txtData", QStringLiteral("Data emissione (gg/mm/aaaa):"), "Data"},
          },
          QStringLiteral(" schede")};
}

FilteredListForm::Params notDeliveredParams() {
  return {"frmCertDaConsegnare", QStringLiteral(" Riepilogo autocertificazioni non consegnate"),
          QStringLiteral("AUTOCERTIFICAZIONI NON CONSEGNATE"),
          certifications(QStringLiteral("Riepilogo autocertificazioni non consegnate")),
          // "No", an empty or any other text: only the editor's "OK" counts as delivered.
          [](const Record& rec) { return rec.text(u"Consegnata") != QLatin1String("OK"); }};
}

}  // namespace

TfrmTrovaCert::TfrmTrovaCert(QWidget* owner) : SearchForm(owner, searchParams()) {}

TfrmCertDaConsegnare::TfrmCertDaConsegnare(QWidget* owner) : FilteredListForm(owner, notDeliveredParams()) {}
