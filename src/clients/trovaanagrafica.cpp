/*
 * Sets up the client search: the client archive list is tagged "anagrafica" and aimed at
 * frmAnagrafica, then given to SearchForm with the client criteria.
 */
#include "clients/trovaanagrafica.h"

#include "common/clientpicker.h"

namespace {
SearchForm::Params params() {
  RecordList list = clientlist::archive();
  list.tag = QStringLiteral("anagrafica");
  list.target = QStringLiteral("frmAnagrafica");
  return {"frmTrovaAnagrafica", QStringLiteral(" Trova clienti in archivio"), std::move(list), clientlist::criteria(),
          QStringLiteral(" schede")};
}
}  // namespace

TfrmTrovaAnagrafica::TfrmTrovaAnagrafica(QWidget* owner) : SearchForm(owner, params()) {}
