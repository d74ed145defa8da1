#include "common/exportgrid.h"

#include <QVarLengthArray>

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <new>
#include <utility>
#include <vector>

#include "core/text.h"
#include "records/listlines.h"
#include "records/workers.h"

namespace {
const QString kNumName = QStringLiteral("colNum");
using records::kHugePage;
using records::roundUp;
constexpr std::size_t kPage = 4096;
}  // namespace

// --- GridBytes ------------------------------------------------------------------------------------

GridBytes::GridBytes(GridBytes&& other) noexcept
    : map_(std::exchange(other.map_, nullptr)),
      mapped_(std::exchange(other.mapped_, 0)),
      data_(std::exchange(other.data_, nullptr)),
      room_(std::exchange(other.room_, 0)) {}

GridBytes& GridBytes::operator=(GridBytes&& other) noexcept {
  if (this != &other) {
    this->~GridBytes();
    new (this) GridBytes(std::move(other));
  }
  return *this;
}

GridBytes::~GridBytes() {
  if (map_) ::munmap(map_, mapped_);
}

void GridBytes::grow(std::size_t room) {
  if (room <= room_) return;
  if (!map_) {
    // A large room in huge pages from its first byte. One huge page is dearer than one small page
    // but far cheaper than the hundred and more it stands for.
    const bool huge = records::takesHugePages(room);
    const std::size_t size = roundUp(room, huge ? kHugePage : kPage);
    void* start = huge ? records::mapHugePages(size)
                       : ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (start == MAP_FAILED) throw std::bad_alloc();
    map_ = data_ = static_cast<char*>(start);
    mapped_ = room_ = size;
    return;
  }
  const std::size_t size = roundUp(std::max(room, room_ * 2), kPage);
  void* map = ::mremap(map_, mapped_, size, MREMAP_MAYMOVE);
  if (map == MAP_FAILED) throw std::bad_alloc();
  map_ = data_ = static_cast<char*>(map);
  mapped_ = room_ = size;
}

void GridBytes::trim(std::size_t used) {
  // Cut at a huge page boundary: a cut inside one would split it.
  const std::size_t keep = roundUp(std::max<std::size_t>(used, 1), mapped_ >= kHugePage ? kHugePage : kPage);
  if (!map_ || keep >= mapped_) return;
  ::munmap(data_ + keep, mapped_ - keep);
  mapped_ = room_ = keep;
}

// --- ExportGridModel ------------------------------------------------------------------------------

ExportGridModel::ExportGridModel(const QList<xlsexport::ExportColumn>& columns, QObject* parent)
    : QAbstractTableModel(parent),
      columns_(columns),
      columnCount_(columns.size() + 1),
      stride_(RowBounds::bytes(columnCount_)) {}

ExportGridModel::~ExportGridModel() = default;

void ExportGridModel::beginRows(qsizetype reserve) {
  beginResetModel();
  rows_ = 0;
  order_ = {};
  blocks_.clear();
  texts_.clear();
  blocks_.push_back({});
  if (reserve > 0) blocks_.back().bounds.grow(std::size_t(reserve) * stride_);
}

bool ExportGridModel::appendRow(const QStringList& cells) {
  QVarLengthArray<QByteArray, 32> encoded(columnCount_);
  QVarLengthArray<QByteArrayView, 32> views(columnCount_);
  QVarLengthArray<qsizetype, 4> aside;
  std::size_t size = 0;
  for (qsizetype c = 0; c < columnCount_; ++c) {
    const QString text = cells.value(c);
    const bool fits = text::fitsCp1252(text);
    if (fits) encoded[c] = text::toCp1252(text);
    // Past a row's most, a cell is kept as text, as one beyond the code page is.
    if (!fits || size + std::size_t(encoded[c].size()) > RowBounds::kMostRowBytes) {
      encoded[c].clear();
      aside.append(c);
    }
    size += std::size_t(encoded[c].size());
    views[c] = encoded[c];
  }
  if (!appendRowBytes(views.constData())) return false;
  for (const qsizetype c : aside) texts_.insert(key(rows_ - 1, c), cells.value(c));
  return true;
}

bool ExportGridModel::appendRowBytes(const QByteArrayView* cells) {
  if (rows_ == std::numeric_limits<int>::max()) return false;
  if (blocks_.empty() || blocks_.back().numbered) {
    blocks_.push_back({});
    blocks_.back().firstRow = rows_;
  }
  Block& block = blocks_.back();
  std::size_t size = 0;
  for (qsizetype c = 0; c < columnCount_; ++c) size += std::size_t(cells[c].size());
  const std::size_t at = block.used;
  if (at + size > std::numeric_limits<quint32>::max()) return false;
  block.bytes.grow(at + size);
  block.bounds.grow((block.bounded + 1) * stride_);
  char* const start = block.bytes.data() + at;
  char* d = start;
  char* const bounds = block.bounds.data() + block.bounded * stride_;
  RowBounds::setStart(bounds, quint32(at));
  for (qsizetype c = 0; c < columnCount_; ++c) {
    if (!cells[c].isEmpty()) std::memcpy(d, cells[c].data(), std::size_t(cells[c].size()));
    d += cells[c].size();
    RowBounds::setEnd(bounds, c, std::size_t(d - start));
  }
  block.used = at + size;
  ++block.bounded;
  ++rows_;
  return true;
}

bool ExportGridModel::adoptRows(qsizetype rows, GridBytes room, std::size_t bytesAt) {
  if (rows_ + rows > std::numeric_limits<int>::max()) return false;
  Block block;
  block.firstRow = rows_;
  block.bytes = std::move(room);
  block.bytesAt = bytesAt;
  block.bounded = std::size_t(rows);
  block.numbered = true;
  blocks_.push_back(std::move(block));
  rows_ += rows;
  return true;
}

void ExportGridModel::commitRows() { endResetModel(); }

void ExportGridModel::setRows(const QList<QStringList>& rows) {
  beginRows(rows.size());
  for (const QStringList& row : rows) appendRow(row);
  commitRows();
}

QList<QStringList> ExportGridModel::rows() const {
  QList<QStringList> out;
  out.reserve(rows_);
  for (qsizetype r = 0; r < rows_; ++r) {
    QStringList row;
    row.reserve(columnCount_);
    for (qsizetype c = 0; c < columnCount_; ++c) row.append(cellText(int(r), int(c)));
    out.append(std::move(row));
  }
  return out;
}

const ExportGridModel::Block& ExportGridModel::blockOf(qsizetype slot) const {
  const auto after = std::upper_bound(blocks_.begin(), blocks_.end(), slot,
                                      [](qsizetype s, const Block& b) { return s < b.firstRow; });
  return *(after - 1);
}

QByteArrayView ExportGridModel::bytesOf(const Block& block, qsizetype slot, qsizetype column) const {
  const char* row = block.boundsData() + std::size_t(slot - block.firstRow) * stride_;
  const std::size_t from = column == 0 ? 0 : RowBounds::end(row, column - 1);
  return QByteArrayView(block.bytesData() + RowBounds::start(row) + from, qsizetype(RowBounds::end(row, column) - from));
}

const QString* ExportGridModel::asideText(qsizetype slot, qsizetype column) const {
  if (texts_.isEmpty()) return nullptr;
  const auto aside = texts_.constFind(key(slot, column));
  return aside == texts_.cend() ? nullptr : &*aside;
}

xlsexport::Cell ExportGridModel::cell(qsizetype row, qsizetype column) const {
  const qsizetype slot = slotOf(row);
  if (const QString* aside = asideText(slot, column)) return xlsexport::Cell(*aside);
  return xlsexport::Cell::cp1252(bytesOf(blockOf(slot), slot, column));
}

QString ExportGridModel::cellText(int row, int column) const {
  if (row < 0 || row >= rows_ || column < 0 || column >= columnCount_) return QString();
  const qsizetype slot = slotOf(row);
  if (const QString* aside = asideText(slot, column)) return *aside;
  const Block& block = blockOf(slot);
  // A fill's rows keep no number: it is the row's place among those added.
  if (block.numbered && column == 0) return QString::number(slot + 1);
  const QByteArrayView b = bytesOf(block, slot, column);
  return text::fromCp1252(b.data(), b.size());
}

xlsexport::RowSource ExportGridModel::exportRows() const {
  return {rows_, [this](qsizetype r, qsizetype c) { return cell(r, c + 1); }};
}

namespace {

struct DigitEntry {
  quint64 key;
  qsizetype row;
};

// The entries, which come in row order, by their keys and, of alike keys, still in row order: a
// byte of the key a pass, from the last, each pass keeping the order of the one before; a byte
// alike in every key takes none. A year's imminent appointments (31,681 keys) took 0.4 ms, where
// a sort by comparisons, whose branches miss half the time, took 2.1 ms.
void sortByKey(records::HugeVector<DigitEntry>& entries) {
  std::array<std::array<std::size_t, 256>, 8> counts{};
  for (const DigitEntry& e : entries)
    for (std::size_t b = 0; b < 8; ++b) ++counts[b][(e.key >> (8 * b)) & 0xFF];
  records::HugeVector<DigitEntry> sorted;
  for (std::size_t b = 0; b < 8; ++b) {
    std::array<std::size_t, 256>& at = counts[b];
    if (std::find(at.begin(), at.end(), entries.size()) != at.end()) continue;
    std::size_t from = 0;
    for (std::size_t& n : at) from += std::exchange(n, from);
    if (sorted.empty()) {
      records::reserveWritten(sorted, entries.size());
      sorted.resize(entries.size());
    }
    for (const DigitEntry& e : entries) sorted[at[(e.key >> (8 * b)) & 0xFF]++] = e;
    entries.swap(sorted);
  }
}

}  // namespace

void ExportGridModel::digitOrder(int column, records::HugeVector<qsizetype>& digits, QList<qsizetype>& others) const {
  // A key of digits alone and at most 16, packed in a word four bits a character from the first (a
  // digit as 1 to 10, past the end 0): the words compare as the texts do, and a text before a
  // longer one it begins.
  constexpr qsizetype kMost = 16;
  records::HugeVector<DigitEntry> entries;
  records::reserveWritten(entries, std::size_t(rows_));
  for (qsizetype r = 0; r < rows_; ++r) {
    const qsizetype slot = slotOf(r);
    // Column 0's numbers and typed texts are made when read: the collator orders them.
    const bool stored = column > 0 && !asideText(slot, column);
    const QByteArrayView b = stored ? bytesOf(blockOf(slot), slot, column) : QByteArrayView();
    if (!stored || b.size() > kMost || !text::isAllDigits(b)) {
      others.append(r);
      continue;
    }
    quint64 key = 0;
    for (qsizetype i = 0; i < kMost; ++i) key = key << 4 | (i < b.size() ? quint64(b[i] - '0' + 1) : 0);
    entries.push_back({key, r});
  }
  sortByKey(entries);
  records::reserveWritten(digits, entries.size());
  for (const DigitEntry& e : entries) digits.push_back(e.row);
}

void ExportGridModel::sortByColumn(int column) {
  // The grids of dates and times sort hundreds of thousands of digit keys: those are ordered by
  // their bytes, in small entries, where a text per row and the collator would take most of a
  // second; only the few other keys (a date typed without its zeros) go through the collator.
  records::HugeVector<qsizetype> order;
  QList<qsizetype> others;
  digitOrder(column, order, others);
  gridOrder(order, others, [this, column](qsizetype r) { return cellText(int(r), column); });
  for (qsizetype& r : order) r = slotOf(r);
  beginResetModel();
  order_ = std::move(order);
  endResetModel();
}

int ExportGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_); }

int ExportGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(columns_.size()) + 1;
}

QVariant ExportGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return QVariant();
  return cellText(index.row(), index.column());
}

bool ExportGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  // The file holds the code page alone: a typed text beyond it would reach it changed.
  if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable) ||
      !text::fitsCp1252(value.toString()))
    return false;
  texts_.insert(key(slotOf(index.row()), index.column()), value.toString());
  emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
  return true;
}

QVariant ExportGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section > columns_.size()) return QVariant();
  if (role == Qt::DisplayRole) return section == 0 ? QStringLiteral("N.") : columns_[section - 1].gridHeader;
  if (role == kColumnNameRole) return section == 0 ? kNumName : columns_[section - 1].gridName;
  return QVariant();
}

Qt::ItemFlags ExportGridModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (index.column() > 0 && columns_[index.column() - 1].editable) f |= Qt::ItemIsEditable;
  return f;
}

int ExportGridModel::columnNamed(const QAbstractItemModel* model, const QString& name) {
  for (int c = 0; model && c < model->columnCount(); ++c)
    if (model->headerData(c, Qt::Horizontal, kColumnNameRole).toString() == name) return c;
  return -1;
}
