#pragma once
// Shared dialogs that apps open by caller tag. Each writes its result into the caller's window.
#include <QString>

class QWidget;

// The client picker with its caller tag ("pratica", "certificazioni", "scadenze", "riepilogo", "fatture").
void openClientPicker(QWidget* owner, const QString& tag);
// The date picker with its caller tag ("datapro", "datades", "data").
void openDatePicker(QWidget* owner, const QString& tag);
// The attach-files dialog with its caller tag; the owner is the editor whose attachments it edits.
void OpenAttachDialog(QWidget* owner, const QString& tag);
