#include "practices/pratica.h"

TfrmPratica::TfrmPratica() : AppWindow("frmPratica", QStringLiteral(" Corvalis - Gestione Pratiche"), QSize(1000, 700)) {}
