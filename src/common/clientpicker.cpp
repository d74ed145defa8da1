/*
 * Builds the client search list and the picker that copies a chosen client into the window that
 * asked for it. Each list line is written by line() from the kLine column table, and archive()
 * hands that writer and table to the client archive under a printout title. The picker wraps that
 * archive with a hand-back callback. On a pick, the callback looks up the caller's tag in a fixed
 * table and builds one text per target control. It then passes the texts to the global window
 * registered under the tag's window name. An unknown tag or an absent window writes nothing.
 */
#include "common/clientpicker.h"

#include "common/forms.h"
#include "common/openers.h"
#include "core/layouts/client.h"
#include "core/text.h"

namespace clientlist {

namespace {
// Four fixed-width columns and a fifth of width 0 after "  Note: ", which carries the Note field
// whole.
constexpr auto kLine = columnsThen("  Note: ", client::kLayout.indexOf("Note"));
}  // namespace

void line(const Record& rec, text::CodePageLine& out) { appendColumns(rec, out, kLine); }

// The QString form hands the code-page writer above to lineText.
QString line(const Record& rec) { return lineText(&line, rec); }

// Each entry pairs a search edit's object name and label with the client field it searches.
QList<Criterion> criteria() {
  return {
      {"txtNome", QStringLiteral("Nome, cognome o Ragione sociale:"), "Nome"},
      {"txtLocalita", QStringLiteral("Localit\u00e0:"), "Localita"},
      {"txtTel", QStringLiteral("Tel."), "Tel"},
      {"txtDataNasc", QStringLiteral("Data di nascita:"), "DataNasc"},
      {"txtCodFisc", QStringLiteral("Codice fiscale:"), "CodFisc"},
      {"txtPartitaIva", QStringLiteral("Partita IVA:"), "PartitaIva"},
      {"txtOccupazione", QStringLiteral("Occupazione:"), "Occupazione"},
      {"txtProdotti", QStringLiteral("Servizi di interesse:"), "Prodotti"},
      {"txtQuestioni", QStringLiteral("Questioni in sospeso:"), "Questioni"},
      {"txtNote", QStringLiteral("Note:"), "Note"},
  };
}

// The same writer and column table go in together, so the listed lines and the printout agree.
RecordList archive() {
  return RecordList::inFolder(client::kFileName, client::layout(), &line, kLine,
                              QStringLiteral("Riepilogo clienti"));
}

}  // namespace clientlist

namespace {

// One target control and the client fields whose trimmed texts, joined, it receives.
struct Copy {
  const char* control;
  QList<const char16_t*> fields;
};
// `tag` is matched exactly against the caller's tag; `window` names the global window that
// receives the copies.
struct Caller {
  const char* tag;
  const char* window;
  QList<Copy> copies;
};

// Built once on first use and kept for the program's life.
const QList<Caller>& callers() {
  static const QList<Caller> table = {
      {"certificazioni",
       "frmCertificazioni",
       {{"txtNome", {u"Nome"}},
        {"txtDataNasc", {u"DataNasc"}},
        {"txtSesso", {u"Sesso"}},
        {"txtLuogoNasc", {u"LuogoNasc"}},
        {"txtCodFisc", {u"CodFisc"}},
        {"txtCittadinanza", {u"Cittadinanza"}},
        {"txtIndirizzo", {u"Indirizzo"}},
        {"txtNum", {u"Num"}},
        {"txtCap01", {u"Cap01"}},
        {"txtCap02", {u"Cap02"}},
        {"txtCap03", {u"Cap03"}},
        {"txtCap04", {u"Cap04"}},
        {"txtCap05", {u"Cap05"}},
        {"txtLocalita", {u"Localita"}},
        {"txtProv01", {u"Prov01"}},
        {"txtProv02", {u"Prov02"}},
        {"txtTel", {u"Tel"}}}},
      // The street goes without its house number into the practice and the invoice.
      {"pratica",
       "frmPratica",
       {{"txtCliente", {u"Nome"}},
        {"txtRecapito", {u"Tel"}},
        {"txtIndirizzoRes", {u"Indirizzo"}},
        {"txtComuneRes", {u"Localita"}},
        {"txtProvRes", {u"Prov01", u"Prov02"}},
        {"txtCapRes", {u"Cap01", u"Cap02", u"Cap03", u"Cap04", u"Cap05"}},
        {"txtCodFisc", {u"CodFisc"}},
        {"txtPartitaIva", {u"PartitaIva"}}}},
      {"scadenze",
       "frmArchivio_Scadenze",
       {{"txtContatto", {u"Nome"}}, {"txtTel", {u"Tel"}}, {"txtCel", {u"Cel"}}, {"txtEmail", {u"Email"}}}},
      {"riepilogo", "frmMenuRiepCosti", {{"txtCliente", {u"Nome"}}}},
      {"fatture",
       "frmFatture",
       {{"txtCliente", {u"Nome"}},
        {"txtViaCliente", {u"Indirizzo"}},
        {"txtCapCliente", {u"Cap01", u"Cap02", u"Cap03", u"Cap04", u"Cap05"}},
        {"txtCittaCliente", {u"Localita"}},
        {"txtProvCliente", {u"Prov01", u"Prov02"}},
        {"txtCodFiscCliente", {u"CodFisc"}},
        {"txtIvaCliente", {u"PartitaIva"}}}},
  };
  return table;
}

}  // namespace

// Linear scan of the table: the first exact, case-sensitive tag match wins. An unknown tag returns
// an empty list and leaves `window` untouched.
QList<ControlText> clientBlockFor(const QString& tag, const Record& rec, QString* window) {
  for (const Caller& c : callers()) {
    if (tag != QLatin1String(c.tag)) continue;
    // `window` is written only when a pointer is given.
    if (window) *window = QLatin1String(c.window);
    QList<ControlText> texts;
    for (const Copy& copy : c.copies) {
      QString joined;
      // Pieces are appended with no separator.
      for (const char16_t* f : copy.fields) joined += rec.text(QStringView(f));
      texts.append({QLatin1String(copy.control), joined});
    }
    return texts;
  }
  return {};
}

// Params are built by a lambda called on the spot, so the base class receives them whole.
TfrmImportaAnagrafica::TfrmImportaAnagrafica(QWidget* owner)
    : SearchForm(owner, [] {
        RecordList list = clientlist::archive();
        // The record number is not used; only the record and the tag decide what is copied.
        list.handingBack([](const Record& rec, qint64, const QString& tag) {
          QString window;
          const QList<ControlText> texts = clientBlockFor(tag, rec, &window);
          if (texts.isEmpty()) return;
          // If no window is registered under that name, the pick is dropped silently.
          if (auto* target = globals::get<ClientBlockTarget>(window)) target->setClientBlock(texts);
        });
        return Params{"frmImportaAnagrafica", QStringLiteral(" Importa dati da archivio anagrafico"), std::move(list),
                      clientlist::criteria(), QStringLiteral(" schede")};
      }()) {}

void openClientPicker(QWidget* owner, const QString& tag) { showModalTagged<TfrmImportaAnagrafica>(owner, tag); }
