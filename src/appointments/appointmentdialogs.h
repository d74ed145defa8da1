#pragma once
// The dialogs around the appointments editor, each created for one use with the editor as owner.
class QWidget;

void openAppointmentSearch(QWidget* owner);       // TfrmTrovaScadenze, caller tag "scadenze"
void openAppointmentsToFulfil(QWidget* owner);    // TfrmConfermati
void openAppointmentsExpired(QWidget* owner);     // TfrmScaduti
void openAppointmentsFulfilled(QWidget* owner);   // TfrmAssolti
void openAppointmentExport(QWidget* owner);       // TfrmExpScadenzario
void openAppointmentCardPrint(QWidget* owner);    // TfrmStampaScadenza
void openAppointmentCardPreview(QWidget* owner);  // TfrmStartup
