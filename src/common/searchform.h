#pragma once
// SearchForm: up to ten criteria over the fields of one archive, the sorted list of the records that
// match, and the double click that loads the chosen record into the caller's window. A member is a
// set of parameters.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>

#include "common/listform.h"

// One criterion edit: its label above it, the record field it is matched against, its highlight
// rectangle (eff<Field> of the edit's name when not given) and the label's name (lbl<Field> when
// not given).
struct Criterion {
  const char* edit;   // "txtNome"
  QString label;      // "Nome, cognome o Ragione sociale:"
  const char* field;  // "Nome"
  const char* highlight = nullptr;
  const char* labelName = nullptr;
  bool wide = false;  // across both columns, in a row of its own
};

class SearchForm : public RecordListDialog {
  Q_OBJECT
 public:
  struct Params {
    const char* name;           // "frmTrovaAnagrafica"
    QString caption;            // " Trova clienti in archivio"
    RecordList list;            // with tag and target
    QList<Criterion> criteria;  // in the order of the Enter chain; the first gets the focus
    QString countEnding;        // " schede" or " schede."
    QString countStart = QStringLiteral("Il presente riepilogo contiene ");
    QString instructions{};      // the criteria panel's instruction picture; the pattern's words when empty
    QString findInstructions{};  // the result panel's, likewise
    const char* picture = "icoTrova01";  // the decorative picture beside the criteria
  };

  SearchForm(QWidget* owner, Params params);

  QFrame* panAvvio = nullptr;
  QFrame* panContainer = nullptr;
  QLabel* lblConta = nullptr;
  QLabel* lblAttendere = nullptr;
  QLabel* lblTrovate = nullptr;
  QPushButton* btnAnnulla = nullptr;
  QPushButton* btnCerca = nullptr;
  QList<QLineEdit*> criteria;  // in Enter-chain order

  void MultiFilterSearch();
  void ResetSearchForm();

 protected:
  void formShow() override { ResetSearchForm(); }
  void formClose() override;  // CloseSearchForm
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  QList<int> fields_;  // record field of each criterion
  QString countStart_;
  QString countEnding_;
};

// ShowModalTagged: a new window of class T owned by `owner`, the tag in its lblMemory, shown
// modally, freed when it closes.
template <typename T>
void showModalTagged(QWidget* owner, const QString& tag) {
  T w(owner);
  w.lblMemory->setText(tag);
  w.exec();
}
