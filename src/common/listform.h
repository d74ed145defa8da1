#pragma once
// The record lists: the results panel that the search windows and the flagged-record lists share
// (find box, fixed-pitch list, list printout, double click that hands the chosen record back), and
// the flagged-record list pattern built on it. A member is a set of parameters.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

#include "common/forms.h"
#include "common/listmodel.h"

class LinesView;

class RecordListDialog : public FormDialog {
  Q_OBJECT
 public:
  QLineEdit* txtTrova = nullptr;
  QPushButton* btnTrova = nullptr;
  QListView* lstRecords = nullptr;
  QLabel* lblRigo03 = nullptr;
  QPushButton* btnChiudi = nullptr;
  QPushButton* btnStampa = nullptr;
  QLabel* lblMemory = nullptr;  // the caller tag, in the members that take one

  ListLinesModel* model() const { return model_; }
  const RecordList& recordList() const { return list_; }
  int selectedRow() const;

  // The pattern's routines, run by the window's own events.
  void FindNextInList();
  void PrintListReport();
  void HandBackSelection();

 protected:
  RecordListDialog(QWidget* owner, const char* name, const QString& caption, const QString& banner, RecordList list);

  // The rows into the list (in their order), item width and scroll bars as after a fill.
  void showRows(ListRows rows);
  void selectRow(int row);
  // LastFindText and the find box emptied, the list at line 0.
  void resetFind();
  // The words of the find box's instruction picture, when a member has its own.
  void setFindHelp(const QString& words);
  QString callerTag() const;

  void formClose() override;  // ClearListOnClose
  void paintEvent(QPaintEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  RecordList list_;
  ListLinesModel* model_;
  LinesView* lines_ = nullptr;
  QLabel* icoIstruzioni_;
  QString lastFindText_;
};

// FilteredListForm: every record of one archive that passes the member's filter, listed as the
// window opens.
class FilteredListForm : public RecordListDialog {
  Q_OBJECT
 public:
  struct Params {
    const char* name;   // "frmQuestioni"
    QString caption;    // " Riepilogo questioni in sospeso"
    QString banner;     // the banner picture's words, "QUESTIONI IN SOSPESO"
    RecordList list;
    RecordTest filter;  // none: every record
    bool fillWhenCreated = false;  // the list of documents to complete fills at creation, not at show
    bool tagged = false;           // has lblMemory (the invoice's price-list picker)
    QString findHelp{};            // the find box's instruction picture; the pattern's words when empty
  };

  FilteredListForm(QWidget* owner, Params params);

  // FillFilteredList: find state reset, list filled from the archive; a record that cannot be read
  // ends the fill silently with the lines read so far. An archive that cannot be opened at all is
  // reported with the access message when the window is shown, and the window closes.
  void FillFilteredList();

 protected:
  void formShow() override;

 private:
  RecordTest filter_;
  bool fillWhenCreated_;
  bool unreadable_ = false;
};

// ShowModalFresh: a new window of class T owned by `owner`, shown modally, freed when it closes.
template <typename T>
void showModalFresh(QWidget* owner) {
  T w(owner);
  w.exec();
}
