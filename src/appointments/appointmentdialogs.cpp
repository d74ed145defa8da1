/*
 * Each function opens one appointment window modally, owned by the caller. The search alone goes
 * through showModalTagged, with the tag "scadenze"; every other window goes through
 * showModalFresh.
 */
#include "appointments/appointmentdialogs.h"

#include "appointments/appointmentlists.h"
#include "appointments/expscadenzario.h"
#include "appointments/stampascadenza.h"

// The tag "scadenze" is the same one that searchParams in appointmentlists.cpp puts on the
// search's record list.
void openAppointmentSearch(QWidget* owner) { showModalTagged<TfrmTrovaScadenze>(owner, QStringLiteral("scadenze")); }
void openAppointmentsToFulfil(QWidget* owner) { showModalFresh<TfrmConfermati>(owner); }
void openAppointmentsExpired(QWidget* owner) { showModalFresh<TfrmScaduti>(owner); }
void openAppointmentsFulfilled(QWidget* owner) { showModalFresh<TfrmAssolti>(owner); }
void openAppointmentExport(QWidget* owner) { showModalFresh<TfrmExpScadenzario>(owner); }
void openAppointmentCardPrint(QWidget* owner) { showModalFresh<TfrmStampaScadenza>(owner); }
void openAppointmentCardPreview(QWidget* owner) { showModalFresh<TfrmStartup>(owner); }
