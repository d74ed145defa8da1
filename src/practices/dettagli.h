#pragma once
// The list of the 32 documents associated with a practice, edited over the editor's hidden labels
// lblDoc01-32; nothing reaches the archive before the editor's next Save.
#include <QLineEdit>
#include <array>

#include "common/forms.h"
#include "common/handback.h"

class TfrmDettagli : public FormDialog {
  Q_OBJECT
 public:
  static constexpr int kDocuments = 32;
  static constexpr int kWidth = 50;

  // Opens on the documents of `target`, which "Applica e chiudi" writes back.
  TfrmDettagli(QWidget* owner, DocumentListTarget* target);

  void btnChiudiClick();     // "Applica e chiudi"
  void btnAnteprimaClick();
  void btnStampaClick();

  // Document edit n, 1-based.
  QLineEdit* document(int n) const { return docs_[std::size_t(n - 1)]; }

 private:
  DocumentListTarget* target_;
  std::array<QLineEdit*, kDocuments> docs_{};
};
