#pragma once
// The spreadsheet export window: a grid of an archive's records, filled when the window is shown,
// and its export to a ".xls" file in the program folder, offered for opening afterwards. Members
// differ only in their parameters; a member that needs more overrides fillGrid().
#include <QList>
#include <QStringList>

#include <functional>

#include "common/exportgrid.h"
#include "common/forms.h"
#include "common/helptexts.h"
#include "core/record.h"
#include "core/xlsexport.h"
#include "records/recordfunction.h"
#include "records/scan.h"

class QLabel;
class QTableView;
class QToolButton;

class ExportForm : public FormDialog {
  Q_OBJECT
 public:
  // What a filtered member does with a record: list it, leave it out, or end the fill there (the
  // rows listed so far stay, unsorted).
  enum class Pick { Keep, Skip, Stop };
  using Choice = RecordFunction<Pick(const Record& record)>;

  struct Params {
    const char* name = nullptr;               // the class name without its T ("frmExpAnagrafica")
    QString caption{};                        // " Esporta archivio anagrafico in Microsoft Excel"
    QString archive{};                        // archive file in the program folder ("Anagrafica.pro")
    std::function<QString()> archivePath{};   // set instead when the archive's full path is known only when read
    const RecordLayout* layout = nullptr;
    QString exportFile{};                     // "Anagrafica.xls", written into the program folder
    QString sheetName{};                      // "Archivio Anagrafico"
    QList<xlsexport::ExportColumn> columns{};  // the exported columns, after "N."
    HelpPage help{};
    QString banner = QStringLiteral("ESPORTAZIONE IN EXCEL");  // the header strip's title picture
    // Filtered members: made as the fill starts (with the values it needs copied in), it decides
    // per record on the pool over chunks of the archive, and no cells are made for the records it
    // leaves out; the grid then holds only the kept rows, none at all when nothing is kept.
    std::function<Choice()> choose{};
    int sortColumn = -1;  // grid column whose text orders the rows after the fill
  };

  ExportForm(QWidget* owner, Params params);

  // The pattern's commands.
  void cmdEsportaClick();
  void cmdGuidaClick();
  void cmdEsciClick();

  QTableView* grid() const { return grdRecords_; }
  ExportGridModel* model() const { return model_; }
  QLabel* panInfo() const { return panInfo_; }
  const Params& params() const { return params_; }

  static const QString kAskExport;
  static const QString kAskOpen;
  static const QString kExportFailure;
  static const QString kStatusText;

 protected:
  // Runs once, when the window is shown: reads the archive into the grid, each row keeping its
  // cells' bytes (another program's later change to the archive shows nowhere). False when the
  // archive cannot be opened or read whole, and the window then shows the access message and
  // closes without writing anything.
  virtual bool fillGrid();
  void formShow() override;

 private:
  // The rows of a member that chooses its records (Params::choose), or of every record: read in
  // chunks at once. How the read ended; `stopped` when a choice ended it.
  ListRead readRows(const QString& path, qint64 count, bool& stopped);

  Params params_;
  ExportGridModel* model_;
  QTableView* grdRecords_;
  QLabel* panInfo_;
  bool filled_ = false;
  bool readable_ = true;
};
