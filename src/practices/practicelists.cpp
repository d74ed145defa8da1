#include "practices/practicelists.h"

#include "core/layouts/practice.h"
#include "core/text.h"

namespace practicelist {

QString line(const Record& rec) {
  static const auto f = fieldIndexes(practice::layout(), u"Oggetto", u"Protocollo", u"Apertura", u"Cliente",
                                     u"Recapito", u"Stato");
  return text::padToWidth(rec.text(f[0]), 42) + QStringLiteral("  Prot. ") + text::padToWidth(rec.text(f[1]), 16) +
         QStringLiteral("  Data: ") + text::padToWidth(rec.text(f[2]), 10) + QStringLiteral("  ") +
         text::padToWidth(rec.text(f[3]), 28) + QStringLiteral("  Tel. ") + text::padToWidth(rec.text(f[4]), 14) +
         QStringLiteral("  ") + rec.text(f[5]);
}

RecordList archive(const QString& printTitle) {
  return RecordList::inFolder(practice::kFileName, practice::layout(), &line, printTitle)
      .handingTo(QStringLiteral("frmPratica"));
}

}  // namespace practicelist

namespace {

SearchForm::Params searchParams() {
  RecordList list = practicelist::archive(QStringLiteral("Riepilogo Pratiche"));
  list.tag = QStringLiteral("pratica");
  return {"frmTrovaPratica",
          QStringLiteral(" Trova pratiche in archivio"),
          std::move(list),
          {
              {"txtOggetto", QStringLiteral("Oggetto pratica:"), "Oggetto", "effCampo01"},
              {"txtTipologia", QStringLiteral("Tipologia:"), "Tipologia", "effCampo02"},
              {"txtProtocollo", QStringLiteral("Protocollo n."), "Protocollo", "effCampo09"},
              {"txtApertura", QStringLiteral("Data apertura (gg/mm/aaaa):"), "Apertura", "effCampo10"},
              {"txtStato", QStringLiteral("Stato avanzamento:"), "Stato", "effCampo05"},
              {"txtDocumenti", QStringLiteral("Documenti principali:"), "Documenti", "effCampo06"},
              {"txtCliente", QStringLiteral("Cliente:"), "Cliente", "effCampo07"},
              {"txtCodFisc", QStringLiteral("Codice fiscale:"), "CodFisc", "effCampo08"},
              {"txtConsulente", QStringLiteral("Consulente o curatore:"), "Consulente", "effCampo03"},
              {"txtNote", QStringLiteral("Note:"), "Note", "effCampo04"},
          },
          QStringLiteral(" schede.")};
}

FilteredListForm::Params urgentParams() {
  return {"frmUrgenti", QStringLiteral(" Riepilogo pratiche urgenti"), QStringLiteral("PRATICHE URGENTI"),
          practicelist::archive(QStringLiteral("Riepilogo pratiche urgenti")),
          [](const Record& rec) { return rec.text(u"Urgente") == flag::Si; }};
}

}  // namespace

TfrmTrovaPratica::TfrmTrovaPratica(QWidget* owner) : SearchForm(owner, searchParams()) {}

TfrmUrgenti::TfrmUrgenti(QWidget* owner) : FilteredListForm(owner, urgentParams()) {}
