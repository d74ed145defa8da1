/*
 * Builds the record lists over the appointments file and the windows that show them. archive()
 * serves the three status lists and the search, each with its own title. imminent() serves the
 * agenda and adds AgendaLinesKey as its order. The status windows differ only in name, title,
 * banner and the RecordTest each record must pass.
 */
#include "appointments/appointmentlists.h"

#include "appointments/appointmentrules.h"
#include "appointments/appointmentstatus.h"
#include "core/clock.h"
#include "core/layouts/appointment.h"

namespace appointmentlist {

// Lines are drawn by AppointmentListLine, and the printout title varies per caller, so each window
// prints under its own heading.
RecordList archive(const QString& printTitle) {
  return RecordList::inFolder(appointment::kFileName, appointment::layout(), &AppointmentListLine,
                              AppointmentListColumns(), printTitle)
      .handingTo(QStringLiteral("frmArchivio_Scadenze"));
}

RecordList imminent() {
  RecordList list = RecordList::inFolder(appointment::kFileName, appointment::layout(), &AgendaListLine,
                                         AgendaListFields(), QStringLiteral("Riepilogo appuntamenti imminenti"));
  // Without this key the imminent lines keep the archive's order. writeAgendaKey leads each line
  // with the year-month-day-hour-minute key, so the list reads by date and time.
  list.key = AgendaLinesKey();
  return list;
}

}  // namespace appointmentlist

namespace {

// The window caption gets a leading space, while the list's printout title uses the bare title.
FilteredListForm::Params statusList(const char* name, const QString& title, const QString& banner,
                                    RecordTest rule) {
  return {name, QLatin1Char(' ') + title, banner, appointmentlist::archive(title), std::move(rule)};
}

SearchForm::Params searchParams() {
  RecordList list = appointmentlist::archive(QStringLiteral("Riepilogo appuntamenti in archivio"));
  // This is the same tag openAppointmentSearch passes when the editor opens the search.
  list.tag = QStringLiteral("scadenze");
  // Labels and highlights keep the numbers of their place on the panel, not of the chain.
  SearchForm::Params params{"frmTrovaScadenze",
      QStringLiteral(" Trova appuntamenti in archivio"),
      std::move(list),
      {
          {"txtData", QStringLiteral("Data appuntamento (gg/mm/aaaa):"), "Data", "effCampo01", "lblCampo01"},
          {"txtOra", QStringLiteral("Ora (hh:mm):"), "Ora", "effCampo02", "lblCampo02"},
          {"txtTipologia", QStringLiteral("Tipologia:"), "Tipologia", "effCampo09", "lblCampo09"},
          {"txtCausale", QStringLiteral("Causale:"), "Causale", "effCampo10", "lblCampo10"},
          {"txtDettagli", QStringLiteral("Dettagli:"), "Dettagli", "effCampo05", "lblCampo05"},
          {"txtContatto", QStringLiteral("Persona / Ditta:"), "Contatto", "effCampo06", "lblCampo06"},
          {"txtTel", QStringLiteral("Telefono:"), "Tel", "effCampo07", "lblCampo07"},
          {"txtCel", QStringLiteral("Cellulare:"), "Cel", "effCampo08", "lblCampo08"},
          {"txtLuogo", QStringLiteral("Luogo:"), "Luogo", "effCampo03", "lblCampo03"},
          {"txtNote", QStringLiteral("Note:"), "Note", "effCampo04", "lblCampo04"},
      },
      QStringLiteral(" schede.")};
  params.picture = "imgTrova01";
  return params;
}

}  // namespace

TfrmConfermati::TfrmConfermati(QWidget* owner)
    : FilteredListForm(owner, statusList("frmConfermati", QStringLiteral("Riepilogo impegni da assolvere"),
                                         QStringLiteral("IMPEGNI DA ASSOLVERE"), &IsToFulfil)) {}

TfrmScaduti::TfrmScaduti(QWidget* owner)
    : FilteredListForm(owner, statusList("frmScaduti", QStringLiteral("Riepilogo impegni scaduti e non assolti"),
                                         QStringLiteral("IMPEGNI SCADUTI E NON ASSOLTI"),
                                         RecordTest(&IsExpiredOn, appclock::today()))) {}

TfrmAssolti::TfrmAssolti(QWidget* owner)
    : FilteredListForm(owner, statusList("frmAssolti", QStringLiteral("Riepilogo impegni assolti"),
                                         QStringLiteral("IMPEGNI ASSOLTI"), &IsFulfilled)) {}

TfrmTrovaScadenze::TfrmTrovaScadenze(QWidget* owner) : SearchForm(owner, searchParams()) {}
