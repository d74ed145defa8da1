#include "declarations/certlists.h"

#include "core/layouts/certification.h"
#include "core/text.h"

QString CertificationListLine(const Record& rec) {
  static const auto f = fieldIndexes(certification::layout(), u"Nome", u"CodFisc", u"Tel", u"Oggetto", u"Data");
  return text::padToWidth(rec.text(f[0]), 28) + QStringLiteral("  C.F. ") + text::padToWidth(rec.text(f[1]), 16) +
         QStringLiteral("  Tel. ") + text::padToWidth(rec.text(f[2]), 18) + QStringLiteral("  Oggetto: ") +
         text::padToWidth(rec.text(f[3]), 48) + QStringLiteral("  Data: ") + rec.text(f[4]);
}

namespace {

const QString kTag = QStringLiteral("certificazioni");

RecordList certifications(const QString& printTitle) {
  return RecordList::inFolder(certification::kFileName, certification::layout(), &CertificationListLine, printTitle)
      .handingTo(QStringLiteral("frmCertificazioni"));
}

SearchForm::Params searchParams() {
  RecordList list = certifications(QStringLiteral("Riepilogo autocertificazioni"));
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
