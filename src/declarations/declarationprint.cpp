#include "declarations/declarationprint.h"

#include "declarations/declarationdialogs.h"
#include "declarations/declarationreport.h"

TfrmStampaCert::TfrmStampaCert(QWidget* owner) : CardPrintForm(owner, "frmStampaCert", declaration::cardFill()) {}

TfrmAnteprimaCert::TfrmAnteprimaCert(QWidget* owner)
    : CardPreviewForm(owner, "frmAnteprimaCert", declaration::cardFill()) {}

void openDeclarationPrint(QWidget* owner) {
  TfrmStampaCert w(owner);
  w.exec();
}

void openDeclarationPreview(QWidget* owner) {
  TfrmAnteprimaCert w(owner);
  w.exec();
}
