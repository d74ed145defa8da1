#pragma once
// The four check dialogs (tax code, VAT number, IBAN, payment card), pre-filled by their caller.
#include <QString>

#include "core/checks.h"

class QWidget;

// Opens the check dialog of `which` modally with `text` in its edit; the card is not changed.
void OpenCheckDialog(QWidget* owner, checks::Code which, const QString& text);
