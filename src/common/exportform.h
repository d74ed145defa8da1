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
#include <limits>
#include <memory>

#include "common/forms.h"
#include "common/helptexts.h"
#include "core/record.h"
#include "core/xlsexport.h"
#include "records/recordfunction.h"

class ArchiveFile;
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
  // the texts of its cells, and refuses it, false, once the cells would pass the 4 GiB that the
  // grid holds as texts.
  void beginRows(qsizetype reserve = 0);
  bool appendRow(const QStringList& cells);
  void commitRows();

  // Rows of an archive's records. The model keeps the archive open and makes a row's cells from its
  // record only when they are asked for (the grid paints a few dozen rows; the file reads them in
  // turn), so a fill stores no cell. setArchive() comes first; then either every record, record n
  // in row n - 1 numbered n, or the chosen records one by one with the number each row shows.
  void setArchive(std::unique_ptr<ArchiveFile> file, const RecordLayout& layout);
  void setAllRecords(qint64 count);
  void appendRecord(qint64 record, qint64 number);
  // A cell of a row that is not the record's own: kept aside as text, like a typed one.
  void setCellText(int row, int column, const QString& text);
  // The cells a fill computes for each row, in row order: `texts` holds columns.size() of them per
  // row. Set after the rows, before a sort; a typed cell still shows over its computed one.
  void setComputedCells(const QList<int>& columns, QList<QString> texts);
  // Cell `column` (1 to N) of a record's bytes, as a record row shows it, made in `scratch` when its
  // fields are joined.
  QByteArrayView recordCell(const char* record, qsizetype column, QByteArray& scratch) const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // The grid column with that objectName; -1 when there is none.
  static int columnNamed(const QAbstractItemModel* model, const QString& name);

 private:
  // Where a row's cells come from: record `record` of the archive, column 0 showing `slot`; or, for
  // record 0, the texts given for it, row `slot` of the text block. Rows are added in the order of
  // their sources; a sort only orders the rows over them (order_), so what is kept by source stays.
  struct Source {
    qint64 record = 0;
    qint64 slot = 0;
  };
  // Rows given as texts are kept as Windows-1252 bytes, one after another in one block, and a row is
  // where its cells begin and end in it (stride_ bounds a row: its start, then each cell's end). A
  // cell typed or set by the fill, or one that Windows-1252 cannot hold, is kept aside as text.
  quint64 key(qsizetype source, qsizetype column) const {
    return quint64(source) * quint64(columnCount_) + quint64(column);
  }
  qsizetype sourceIndex(qsizetype row) const { return order_.isEmpty() ? row : order_[row]; }
  Source sourceOf(qsizetype row) const {
    const qsizetype s = sourceIndex(row);
    return allRecords_ ? Source{s + 1, s + 1} : sources_[s];
  }
  QByteArrayView bytesOf(qsizetype slot, qsizetype column) const;
  bool setRowBytes(qsizetype slot, const QByteArrayView* cells);
  // Record n's bytes, read in blocks and kept until another block is read; nullptr when it cannot be
  // read, and for every record after one that could not.
  const char* recordBytes(qint64 n) const;
  xlsexport::Cell cell(qsizetype row, qsizetype column) const;
  // The computed cell of a row, when the fill gave it one.
  const QString* computedCell(qsizetype row, qsizetype column) const;

  QList<xlsexport::ExportColumn> columns_;
  qsizetype columnCount_;
  qsizetype stride_;
  qsizetype rows_ = 0;
  bool allRecords_ = false;  // row r is record r + 1, with nothing stored per row
  QList<Source> sources_;
  QList<qsizetype> order_;  // row r shows source order_[r]; empty: source r
  QByteArray bytes_;
  QList<quint32> bounds_;
  qsizetype slots_ = 0;
  QHash<quint64, QString> texts_;
  QList<int> computedAt_;     // by column: its place among a row's computed cells, or -1
  QList<QString> computed_;   // computedAt_'s count per source, in source order
  qsizetype computedPerRow_ = 0;

  // The archive of the record rows, the fields of each column in its layout, and the records last read.
  std::unique_ptr<ArchiveFile> file_;
  const RecordLayout* layout_ = nullptr;
  QList<QList<int>> fieldAt_;
  QList<QByteArray> joiners_;
  mutable QByteArray block_;
  mutable qint64 blockFirst_ = 0;
  mutable qint64 blockCount_ = 0;
  mutable qint64 unreadableFrom_ = std::numeric_limits<qint64>::max();  // the first record found unreadable
  mutable QByteArray scratch_;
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
    // (with the values it needs copied in), it runs on the pool over stretches of the archive and no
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
  // Runs once, when the window is shown: reads the archive into the grid. A record that cannot be
  // read ends it quietly with what was read so far; false when the archive cannot be opened at all,
  // and the window then shows the access message and closes without writing anything.
  virtual bool fillGrid();
  void formShow() override;

 private:
  // The rows of a member that chooses its records (Params::choose); true when a choice stopped it.
  bool chooseRows(ArchiveFile& file, const QString& path);

  Params params_;
  ExportGridModel* model_;
  QTableView* grdRecords_;
  QLabel* panInfo_;
  bool filled_ = false;
  bool readable_ = true;
};
