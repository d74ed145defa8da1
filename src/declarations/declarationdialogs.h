#pragma once
// The dialogs the self-certification editor opens, each created fresh with the editor as owner,
// shown modally and destroyed.
class QWidget;

void openCertificationSearch(QWidget* owner);  // TfrmTrovaCert, tag "certificazioni"
void openNotDelivered(QWidget* owner);         // TfrmCertDaConsegnare
void openCertificationExport(QWidget* owner);  // TfrmExpCert
void openDeclarationPrint(QWidget* owner);     // TfrmStampaCert
void openDeclarationPreview(QWidget* owner);   // TfrmAnteprimaCert
