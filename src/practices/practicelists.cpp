/*
 * Builds the practice lists over the practice archive: kColumns lays out one text line per record,
 * and archive() wraps that line into a RecordList that hands the chosen record back to frmPratica.
 * The search window and the urgent list differ only in the Params built for them. Each constructor
 * builds its Params afresh, so every window gets its own RecordList.
 */
#include "practices/practicelists.h"

#include "core/layouts/practice.h"
#include "core/text.h"

namespace practicelist {

namespace {
constexpr auto& l = practice::kLayout;
// Each entry is a leading text, a field index looked up by name in practice::kLayout, and a
// number; Apertura's 10 fits a gg/mm/aaaa date. The same table goes to appendColumns in line() and
// to the RecordList, so the line and the list stay aligned.
constexpr LineColumn kColumns[] = {{"", l.indexOf("Oggetto"), 42},     {"  Prot. ", l.indexOf("Protocollo"), 16},
                                   {"  Data: ", l.indexOf("Apertura"), 10}, {"  ", l.indexOf("Cliente"), 28},
                                   {"  Tel. ", l.indexOf("Recapito"), 14}, {"  ", l.indexOf("Stato"), 0}};
}  // namespace

void line(const Record& rec, text::CodePageLine& out) { appendColumns(rec, out, kColumns); }

RecordList archive(const QString& printTitle) {
  return RecordList::inFolder(practice::kFileName, practice::layout(), &line, kColumns, printTitle)
      .handingTo(QStringLiteral("frmPratica"));
}

}  // namespace practicelist

namespace {

SearchForm::Params searchParams() {
  RecordList list = practicelist::archive(QStringLiteral("Riepilogo Pratiche"));
  // The tag "pratica" matches the one cmdTrovaClick passes when it opens this search.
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

// Only records whose Urgente text equals flag::Si exactly are listed; any other spelling, or an
// empty flag, leaves the practice out.
FilteredListForm::Params urgentParams() {
  return {"frmUrgenti", QStringLiteral(" Riepilogo pratiche urgenti"), QStringLiteral("PRATICHE URGENTI"),
          practicelist::archive(QStringLiteral("Riepilogo pratiche urgenti")),
          [](const Record& rec) { return rec.text(u"Urgente") == flag::Si; }};
}

}  // namespace

TfrmTrovaPratica::TfrmTrovaPratica(QWidget* owner) : SearchForm(owner, searchParams()) {}

TfrmUrgenti::TfrmUrgenti(QWidget* owner) : FilteredListForm(owner, urgentParams()) {}
