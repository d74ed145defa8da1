#include "declarations/certificazioni.h"

TfrmCertificazioni::TfrmCertificazioni() : AppWindow("frmCertificazioni", QStringLiteral(" Corvalis - Dichiarazioni Sostitutive"), QSize(1000, 700)) {}
