/*
 * Builds the archive search window for documents tagged "altri". params takes the archive summary
 * list, retags it and names ten text boxes, each with its caption and the field it searches. The
 * constructor passes that set to SearchForm.
 */
#include "documents/trovaaltri.h"

#include "documents/documentlist.h"

namespace {
SearchForm::Params params() {
  RecordList list = documentlist::archive(QStringLiteral("Riepilogo documenti"));
  // The tag is assigned after documentlist::archive returns, so it replaces whatever tag that list
  // came with.
  list.tag = QStringLiteral("altri");
  // Two columns of five, the Enter chain row by row.
  return {"frmTrovaAltri",
          QStringLiteral(" Trova documenti in archivio"),
          std::move(list),
          {
              {"txtDocumento", QStringLiteral("Documento:"), "Documento"},
              {"txtProtocollo", QStringLiteral("Protocollo n."), "Protocollo"},
              {"txtProduttore", QStringLiteral("Produttore:"), "Produttore"},
              {"txtDataPro", QStringLiteral("Data produzione (gg/mm/aaaa):"), "DataPro"},
              {"txtDestinatario", QStringLiteral("Destinatario:"), "Destinatario"},
              {"txtOggetto", QStringLiteral("Oggetto:"), "Oggetto"},
              {"txtTipo", QStringLiteral("Tipo documento:"), "Tipo"},
              {"txtClassificazione", QStringLiteral("Classificazione:"), "Classificazione"},
              {"txtRiferimenti", QStringLiteral("Riferimenti:"), "Riferimenti"},
              {"txtNote", QStringLiteral("Note:"), "Note"},
          },
          QStringLiteral(" schede.")};
}
}  // namespace

// params() runs again at each construction, so every window gets its own copy of the list and
// fields.
TfrmTrovaAltri::TfrmTrovaAltri(QWidget* owner) : SearchForm(owner, params()) {}
