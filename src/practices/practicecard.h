#pragma once
// The two printouts of a practice, both filled from the practices editor's controls as they stand:
// the card "SCHEDA DETTAGLI PRATICA" of the editor's own print and preview buttons, and the list of
// associated documents of the documents-list window.
#include <functional>

#include "common/cardprintform.h"

class QWidget;

namespace practicecard {

// The editor's card: 24 titled rows, the titles written by the fill like the values.
CardFill card();
// The documents list: the practice's main data from the editor, then the 32 document names that
// `document(n)` gives (n = 1 ... 32), applied or not.
CardFill documents(std::function<QString(int n)> document);

// Print through the print dialog, or preview until the user closes it. A failure is reported with
// the card printout's warnings and changes nothing; closing the print dialog stays silent.
void print(const CardFill& fill, QWidget* parent);
void preview(const CardFill& fill, QWidget* parent);

}  // namespace practicecard
