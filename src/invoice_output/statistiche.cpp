#include "invoice_output/statistiche.h"

TfrmStatistiche::TfrmStatistiche()
    : AppWindow("frmStatistiche", QStringLiteral(" Corvalis - Statistiche Fatturato"), QSize(1000, 700)) {}
