#pragma once
// The date picker: a calendar whose date goes into the caller's date field named by the tag.
#include "common/forms.h"

class QCalendarWidget;
class QLabel;

class TfrmCalendario : public FormDialog {
  Q_OBJECT
 public:
  explicit TfrmCalendario(QWidget* owner);
  QLabel* lblMemory() const { return lblMemory_; }
  // Writes the chosen date into the tag's field and closes; an unknown tag leaves it open.
  void btnImportaDataClick();

 private:
  QCalendarWidget* calendar_;
  QLabel* lblMemory_;
};
