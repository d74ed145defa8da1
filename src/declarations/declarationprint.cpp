/*
 * Both the print and preview dialogs take declaration::cardFill, so they build and fill the same
 * report.
 */
#include "declarations/declarationprint.h"

#include "declarations/declarationreport.h"

TfrmStampaCert::TfrmStampaCert(QWidget* owner) : CardPrintForm(owner, "frmStampaCert", declaration::cardFill()) {}

TfrmAnteprimaCert::TfrmAnteprimaCert(QWidget* owner)
    : CardPreviewForm(owner, "frmAnteprimaCert", declaration::cardFill()) {}
