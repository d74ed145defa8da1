#pragma once
// SummaryListForm: a read-only list built from one archive, with running totals under it, a find
// field, a printout that adds the totals and a help page. Created fresh, shown modally and
// maximised, it hands nothing back. A member is a set of parameters plus its own controls.
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>

#include <array>
#include <functional>

#include "common/forms.h"
#include "common/helptexts.h"
#include "common/linesview.h"
#include "common/listmodel.h"
#include "core/record.h"
#include "records/recordfunction.h"
#include "platform/messages.h"

class PictureButton;

class SummaryListForm : public FormDialog {
  Q_OBJECT
 public:
  // The most totals a member shows.
  static constexpr int kMaxTotals = kMaxSums;
  // What one record gives (RowValues): one amount per total, in the order of the totals, as its
  // field's bytes (Record::trimmedBytes); marked when the record calls for the member's side step
  // (afterScan), listed or not.
  using Entry = RowValues;
  // List the record, leave it out, or end the build there.
  using Step = RowStep;
  enum class Build { NotRun, Done, Stopped, NoAccess };
  // What one record gives, the record's alone: a large archive is read in chunks at once.
  using Pick = RowPick;

  struct Total {
    const char* name;  // "lblTotCosti"
    QString caption;   // "Totale importi: \u20ac"
  };

  struct Params {
    const char* name = nullptr;  // "frmRiepCosti"
    QString caption{};
    QString archive{};                        // in the program folder
    std::function<QString()> archivePath{};   // set instead when the path is read at build time
    const RecordLayout* layout = nullptr;

    // Built when shown, or on btnVisualizza of a selection panel that gives way to the list only
    // after a completed build.
    bool buildOnCommand = false;
    QString selectionInstruction{};  // the selection panel's line
    QStringList selectionItems{};    // cboSelezione, the first chosen when shown

    QString titleCaption{};  // the fixed text before titTipologia
    QString titleText{};     // titTipologia's design text

    // Runs on the window's thread as the build starts (titles, filter counts) and gives the pick of
    // that build: a function of the record and of the values read here, run on any thread.
    std::function<Pick()> prepare{};
    // Runs on the window's thread once the archive is read: whether a record the build kept was
    // marked (a title set at every dated record, say).
    std::function<void(bool marked)> afterScan{};
    ListLine line = nullptr;  // of a listed record, written when it is shown
    QList<int> lineFields{};  // the fields the line reads
    LineKey key{};            // RecordList::key
    bool sorted = true;       // by line text; false: file order
    int itemWidth = ListLinesModel::kItemWidth;

    QList<Total> totals{};
    int decimals = 2;         // of the totals once the build completes
    QString totalPrefix{};    // before each completed total ("\u20ac ")
    bool stoppedKeepsSums = false;  // a stopped build shows the sums so far, else every total "0,00"

    // The period label (name, fixed text before it, design text) and its text after a completed build.
    const char* periodName = nullptr;
    QString periodCaption{};
    QString periodDesign{};
    std::function<QString()> periodText{};
    // The count line panInfo, when the member has one: its design text and text for n lines.
    std::function<QString(int lines)> countLine{};
    QString countDesign{};  // the count line before a build, when it is not countLine(0)

    msg::Kind emptyFindKind = msg::Kind::Plain;
    bool buildClearsFind = false;  // LastFindText of the kind (kept for the run) emptied at each build

    std::function<QString()> printTitle{};
    std::function<QStringList()> printExtraLines{};  // after the list lines (rule, totals, period)
    bool refuseEmptyPrint = false;
    QString askBeforePrint{};  // a question first, when not empty

    HelpPage help{};
    std::function<void()> closeSteps{};
    // The archive can be neither opened nor created: what the member does (by default nothing).
    std::function<void(SummaryListForm&)> noAccess{};
  };

  SummaryListForm(QWidget* owner, Params params);

  QFrame* panContainer = nullptr;
  QFrame* panSelezione = nullptr;  // command-built members only
  QComboBox* cboSelezione = nullptr;
  QLabel* lblAnno = nullptr;
  QPushButton* btnVisualizza = nullptr;
  PictureButton* icoGuida = nullptr;
  PictureButton* icoEsci = nullptr;

  QLabel* titTipologia = nullptr;
  QLineEdit* txtTrova = nullptr;
  QPushButton* btnTrova = nullptr;
  PictureButton* imgGuida = nullptr;
  LinesView* lstRecords = nullptr;
  QList<QLabel*> totalLabels;
  QLabel* lblPeriod = nullptr;
  QLabel* panInfo = nullptr;
  QPushButton* btnStampa = nullptr;
  QPushButton* btnEsci = nullptr;

  ListLinesModel* model() const { return model_; }
  const Params& params() const { return params_; }
  // The archive as the summary reads it (its layout set).
  RecordList recordList() const;
  Build lastBuild() const { return lastBuild_; }

  // The pattern's commands.
  Build BuildSummary();
  void FindNextInList();
  void PrintListReport();
  void ShowHelp();

  // The last find of a window kind, kept for the whole run.
  static QString& lastFindText(const QString& kind);
  // A total's text rounded to `decimals` and completed to two decimals at least.
  static QString normalizeTotal(const QString& text, int decimals);

 protected:
  void formShow() override;
  void formClose() override;
  void paintEvent(QPaintEvent* e) override;

 private:
  Params params_;
  ListLinesModel* model_;
  Build lastBuild_ = Build::NotRun;
};
