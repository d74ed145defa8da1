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

#include "common/forms.h"
#include "common/helptexts.h"
#include "core/record.h"
#include "core/xlsexport.h"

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

  // Rows hold one text per grid column (column 0 included); short rows read as empty cells.
  void setRows(const QList<QStringList>& rows);
  QList<QStringList> rows() const;
  QString cellText(int row, int column) const;
  // The exported columns (1 to N) of every row, as the file takes them, without copying a text.
  xlsexport::RowSource exportRows() const;
  // Sorts whole rows by the text of one column, ignoring case, by the user's collation.
  void sortByColumn(int column);

  // A fill of many rows: appendRow() adds one from the texts of its cells, or reserveRows() and
  // setRowBytes() put each in its place (rows never set stay empty); then commitRows() shows them.
  // Both refuse a row, false, once the cells would pass the 4 GiB that a grid holds.
  void beginRows(qsizetype reserve = 0);
  bool appendRow(const QStringList& cells);
  void reserveRows(qsizetype count);
  // Row r from the Windows-1252 bytes of its cells, one per grid column.
  bool setRowBytes(qsizetype r, const QByteArrayView* cells);
  void commitRows();

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // The grid column with that objectName; -1 when there is none.
  static int columnNamed(const QAbstractItemModel* model, const QString& name);

 private:
  // A large archive gives millions of cells: they are kept as the archive's own Windows-1252 bytes,
  // one after another in one block, and a row is where its cells begin and end in it (stride_
  // bounds a row: its start, then each cell's end). A typed cell, or one that Windows-1252 cannot
  // hold, is kept aside as text.
  quint64 key(qsizetype row, qsizetype column) const { return quint64(row) * quint64(columnCount_) + quint64(column); }
  QByteArrayView bytesOf(qsizetype row, qsizetype column) const;
  xlsexport::Cell cell(qsizetype row, qsizetype column) const;

  QList<xlsexport::ExportColumn> columns_;
  qsizetype columnCount_;
  qsizetype stride_;
  qsizetype rows_ = 0;
  QByteArray bytes_;
  QList<quint32> bounds_;
  QHash<quint64, QString> texts_;
};

class ExportForm : public FormDialog {
  Q_OBJECT
 public:
  // What a filtered member does with a record: list it, leave it out, or end the fill there (the
  // rows listed so far stay, unsorted).
  enum class Pick { Keep, Skip, Stop };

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
    // filled from `columns`; a computed column is given no fields and set here). With a pick the
    // grid holds only the kept rows, none at all when nothing is kept.
    std::function<Pick(const Record& record, QStringList& cells)> pick{};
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
  Params params_;
  ExportGridModel* model_;
  QTableView* grdRecords_;
  QLabel* panInfo_;
  bool filled_ = false;
  bool readable_ = true;
};
