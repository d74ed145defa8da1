#pragma once
// The export grid's model: an archive's records as the export window shows them and writes them.
#include <QAbstractTableModel>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QStringList>

#include <cstddef>
#include <cstring>
#include <vector>

#include "core/xlsexport.h"
#include "records/workers.h"

// Room for a grid's rows, mapped at once and touched only as written: a large one starts on a huge
// page and asks for huge pages, since a fresh small page costs more here than the bytes written to
// it. It grows by remapping, never by copying.
class GridBytes {
 public:
  GridBytes() = default;
  GridBytes(GridBytes&& other) noexcept;
  GridBytes& operator=(GridBytes&& other) noexcept;
  ~GridBytes();

  char* data() const { return data_; }
  std::size_t room() const { return room_; }
  // At least `room` bytes; what was written stays. Throws std::bad_alloc when the system refuses.
  void grow(std::size_t room);
  // Gives back the room past `used`, never written.
  void trim(std::size_t used);

 private:
  void* map_ = nullptr;
  std::size_t mapped_ = 0;
  char* data_ = nullptr;
  std::size_t room_ = 0;
};

// Where a row's cells lie in its block: the row's start (quint32, from the block's cells), then
// each cell's end from that start (quint16, column 0 first). Two bytes an end, not four: a fill
// writes the bounds beside its cells into fresh memory, and a row holds one record's fields, far
// below 64 KB (a row given as texts keeps the cells past that as texts).
struct RowBounds {
  static constexpr std::size_t kMostRowBytes = 0xFFFF;
  static constexpr std::size_t bytes(qsizetype columns) {
    return (endAt(columns) + 3) & ~std::size_t(3);
  }
  static void setStart(char* row, quint32 start) { std::memcpy(row, &start, sizeof start); }
  static void setEnd(char* row, qsizetype column, std::size_t end) {
    const auto e = quint16(end);
    std::memcpy(row + endAt(column), &e, sizeof e);
  }
  static quint32 start(const char* row) {
    quint32 s;
    std::memcpy(&s, row, sizeof s);
    return s;
  }
  static std::size_t end(const char* row, qsizetype column) {
    quint16 e;
    std::memcpy(&e, row + endAt(column), sizeof e);
    return e;
  }

 private:
  static constexpr std::size_t endAt(qsizetype column) {
    return sizeof(quint32) + sizeof(quint16) * std::size_t(column);
  }
};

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
  // `rows` rows a fill read, taken over whole: each row's bounds (RowBounds; column 0 empty: it
  // shows the row's place among those added) from the room's start, and the cells' bytes from
  // `bytesAt` on, which the rows' starts count from.
  bool adoptRows(qsizetype rows, GridBytes room, std::size_t bytesAt);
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
  // Every row's cells are kept as Windows-1252 bytes, rows one after another in blocks: a row is
  // where its cells begin and end in its block (RowBounds). A sort orders the rows over them
  // (order_). A typed cell, or one that Windows-1252 cannot hold, is kept aside as text, by the
  // row it was added as.
  struct Block {
    qsizetype firstRow = 0;
    GridBytes bytes;   // a fill's block: its bounds, then its cells' bytes from bytesAt
    GridBytes bounds;  // empty in a fill's block
    std::size_t bytesAt = 0;
    std::size_t used = 0;    // bytes written
    std::size_t bounded = 0;  // rows bounded
    bool numbered = false;  // a fill's rows: column 0 is the row's place
    const char* bytesData() const { return bytes.data() + bytesAt; }
    const char* boundsData() const { return bounds.room() ? bounds.data() : bytes.data(); }
  };
  const Block& blockOf(qsizetype slot) const;
  // A row from its cells' bytes in the code page, column 0 first, RowBounds::kMostRowBytes at most.
  bool appendRowBytes(const QByteArrayView* cells);
  quint64 key(qsizetype slot, qsizetype column) const { return quint64(slot) * quint64(columnCount_) + quint64(column); }
  qsizetype slotOf(qsizetype row) const { return order_.empty() ? row : order_[std::size_t(row)]; }
  // The rows whose keys in `column` are short texts of digits, in gridOrder's order (by their
  // bytes, without a text per row), and the other rows in row order.
  void digitOrder(int column, records::HugeVector<qsizetype>& digits, QList<qsizetype>& others) const;
  // A stored cell's bytes: column 0 of a fill's rows is empty, its number made when it is read.
  QByteArrayView bytesOf(const Block& block, qsizetype slot, qsizetype column) const;
  // The text kept aside for a cell, typed or beyond the code page; null when there is none.
  const QString* asideText(qsizetype slot, qsizetype column) const;
  // An exported cell (never column 0), valid until the row's cell is typed.
  xlsexport::Cell cell(qsizetype row, qsizetype column) const;

  QList<xlsexport::ExportColumn> columns_;
  qsizetype columnCount_;
  std::size_t stride_;  // the bytes of a row's bounds
  qsizetype rows_ = 0;
  records::HugeVector<qsizetype> order_;  // row r shows the row added as order_[r]; empty: as added
  std::vector<Block> blocks_;
  QHash<quint64, QString> texts_;
};
