#pragma once
// The folder of a practice, Pratica_<record number> in the program folder, created the first time
// it is opened.
#include <QLabel>

#include "common/forms.h"

namespace practicefolder {
// The folder of the record number written in `number`; empty unless it is a positive whole number,
// so that no other text can lead the path out of the program folder.
QString pathFor(const QString& number);
}  // namespace practicefolder

class TfrmCartella : public FormDialog {
  Q_OBJECT
 public:
  explicit TfrmCartella(QWidget* owner);

  void btnApriCartellaClick();

  QLabel* lblMemory = nullptr;  // the practice's record number
};
