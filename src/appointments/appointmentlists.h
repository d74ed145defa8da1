#pragma once
// The windows that list appointments from Archivio_Appuntamenti.pro and load the chosen one into
// the appointments editor: the three status lists and the search.
#include "common/listform.h"
#include "common/searchform.h"

namespace appointmentlist {
// The archive with AppointmentListLine, sorted, handed back into frmArchivio_Scadenze.
RecordList archive(const QString& printTitle);
// The archive with AgendaListLine, in its printout title: the agenda's list of imminent ones.
RecordList imminent();
}  // namespace appointmentlist

// Appointments not yet fulfilled, past and future.
class TfrmConfermati : public FilteredListForm {
  Q_OBJECT
 public:
  explicit TfrmConfermati(QWidget* owner);
};

// Appointments dated before today and not fulfilled.
class TfrmScaduti : public FilteredListForm {
  Q_OBJECT
 public:
  explicit TfrmScaduti(QWidget* owner);
};

// Appointments fulfilled.
class TfrmAssolti : public FilteredListForm {
  Q_OBJECT
 public:
  explicit TfrmAssolti(QWidget* owner);
};

// The appointment search, opened by the editor with the tag "scadenze".
class TfrmTrovaScadenze : public SearchForm {
  Q_OBJECT
 public:
  explicit TfrmTrovaScadenze(QWidget* owner);
};
