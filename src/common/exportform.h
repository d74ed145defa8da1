#pragma once
// The spreadsheet export window: a grid of an archive's records, filled when the window is shown,
// and its export to a ".xls" file in the program folder, offered for opening afterwards. Members
// differ only in their parameters; a member that needs more overrides fillGrid().
#include <QAbstractTableModel>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QStringList>

#include <functional>
#include <vector>

#include "common/forms.h"
#include "common/helptexts.h"
#include "core/record.h"
#include "core/xlsexport.h"
#include "records/recordfunction.h"
#include "records/scan.h"

class QLabel;
class QTableView;
class QToolButton;

// The grid's data: column 0 "N." then one column per exported column. Only the editable columns
// accept typing; what is typed reaches the export file, never the archive. The horizontal header
// gives each column's objectName under kColumnNameRole ("colNum", "colNome"...).
class ExportGridModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  static constexpr int kColumnNameRole = Qt::UserRole;

  ExportGridModel(const QList<xlsexport::ExportColumn>& columns, QObject* parent = nullptr);
  ~ExportGridModel() override;

  // Rows hold one text per grid column (column 0 included); short rows read as empty cells.
  void setRows(const QList<QStringList>& rows);
  QList<QStringList> rows() const;
  QString cellText(int row, int column) const;
  // The exported columns (1 to N) of every row, as the file takes them, without copying a text.
  xlsexport::RowSource exportRows() const;
  // Sorts whole rows by the text of one column, ignoring case, by the user's collation.
  void sortByColumn(int column);

  // A fill: beginRows(), then rows added, then commitRows() shows them. appendRow() adds a row from
  // the texts of its cells, and refuses it, false, once the cells would pass the 4 GiB that a block
  // of the grid holds.
  void beginRows(qsizetype reserve = 0);
  bool appendRow(const QStringList& cells);
  // Rows a fill read, taken over whole: their cells' bytes and each row's bounds in them (its
  // start, then each cell's end; column 0 empty: it shows the row's place among those added).
  bool adoptRows(QByteArray bytes, std::vector<quint32> bounds);
  void commitRows();
  // A cell of a row kept as text: one the code page cannot hold.
  void setCellText(int row, int column, const QString& text);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // The grid column with that objectName; -1 when there is none.
  static int columnNamed(const QAbstractItemModel* model, const QString& name);

 private:
  // Every row's cells are kept as Windows-1252 bytes, rows one after another in blocks: a row is
  // where its cells begin and end in its block (stride_ bounds a row: its start, then each cell's
  // end). A sort orders the rows over them (order_). A typed cell, or one that Windows-1252 cannot
  // hold, is kept aside as text, by the row it was added as.
  struct Block {
    qsizetype firstRow = 0;
    QByteArray bytes;
    std::vector<quint32> bounds;
    bool numbered = false;  // a fill's rows: column 0 is the row's place
  };
  const Block& blockOf(qsizetype slot) const;
  // A row from its cells' bytes in the code page, column 0 first.
  bool appendRowBytes(const QByteArrayView* cells);
  quint64 key(qsizetype slot, qsizetype column) const { return quint64(slot) * quint64(columnCount_) + quint64(column); }
  qsizetype slotOf(qsizetype row) const { return order_.isEmpty() ? row : order_[row]; }
  QByteArrayView bytesOf(qsizetype slot, qsizetype column) const;
  xlsexport::Cell cell(qsizetype row, qsizetype column) const;

  QList<xlsexport::ExportColumn> columns_;
  qsizetype columnCount_;
  qsizetype stride_;
  qsizetype rows_ = 0;
  QList<qsizetype> order_;  // row r shows the row added as order_[r]; empty: as added
  std::vector<Block> blocks_;
  QHash<quint64, QString> texts_;
  mutable char number_[24];
};

class ExportForm : public FormDialog {
  Q_OBJECT
 public:
  // What a filtered member does with a record: list it, leave it out, or end the fill there (the
  // rows listed so far stay, unsorted).
  enum class Pick { Keep, Skip, Stop };
  using Choice = RecordFunction<Pick(const Record& record, QStringList& computed)>;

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
    // Filtered members: decides per record, and may change the cells (columns 1 to N, already
    // filled from `columns`; a computed column is given no fields and set here). With a pick (or a
    // choice) the grid holds only the kept rows, none at all when nothing is kept.
    std::function<Pick(const Record& record, QStringList& cells)> pick{};
    // Instead of a pick, for members that decide from the record alone: made as the fill starts
    // (with the values it needs copied in), it runs on the pool over chunks of the archive and no
    // cells are made for the records it leaves out. It may set the texts of the computed columns
    // (those given no fields), one each in column order, empty as it gets them.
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
