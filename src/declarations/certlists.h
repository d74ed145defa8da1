#pragma once
// The windows that list self-certifications: the search and the list of declarations not yet
// delivered. Both show CertificationListLine and hand the chosen record back to frmCertificazioni.
#include "common/listform.h"
#include "common/searchform.h"

// Name, tax code, telephone, subject and issue date of one declaration, in fixed widths.
void CertificationListLine(const Record& rec, text::CodePageLine& out);
QString CertificationListLine(const Record& rec);

class TfrmTrovaCert : public SearchForm {
  Q_OBJECT
 public:
  explicit TfrmTrovaCert(QWidget* owner);
};

class TfrmCertDaConsegnare : public FilteredListForm {
  Q_OBJECT
 public:
  explicit TfrmCertDaConsegnare(QWidget* owner);
};
