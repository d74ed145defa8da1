#include "common/exportform.h"

#include <QCollator>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QToolButton>

#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>
#include <numeric>
#include <vector>

#include "common/cardinput.h"
#include "common/helpwindow.h"
#include "common/outputpictures.h"
#include "common/ui.h"
#include "core/archive.h"
#include "core/programfolder.h"
#include "core/text.h"
#include "platform/messages.h"
#include "platform/shell.h"
#include "records/radixsort.h"
#include "records/scan.h"

const QString ExportForm::kAskExport = QStringLiteral(
    "L'esportazione dei dati in Excel pu\u00f2 richiedere diversi minuti a seconda del numero di schede presenti in "
    "archivio.\r\n\r\nSi vuole esportare i dati adesso?");
const QString ExportForm::kAskOpen =
    QStringLiteral("Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");
const QString ExportForm::kExportFailure = QStringLiteral(
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
    "Accertarsi che il file di Excel non sia gi\u00e0 aperto.");
const QString ExportForm::kStatusText = QStringLiteral("Esportazione archivio in Microsoft Excel.");

namespace {

constexpr int kDesignRows = 10;
constexpr int kRowHeight = 21;
const QString kNumName = QStringLiteral("colNum");
const QColor kSlateBlue(0x6A, 0x5A, 0xCD);
const QColor kLightGrey(0xD3, 0xD3, 0xD3);

// A picture command of the header strip with its hint in panInfo.
QToolButton* command(QWidget* strip, const char* name, int x, const QString& caption, QLabel* panInfo,
                     const QString& hint) {
  QToolButton* b = ui::tool(strip, name, QRect(x, 4, 62, 62), caption, QStyle::SP_FileIcon);
  b->setIconSize(QSize(32, 32));
  input::statusHint(b, panInfo, hint);
  return b;
}

// The grid, able to hand a cell still being typed to the model before an export reads it.
class ExportGridView : public QTableView {
 public:
  using QTableView::QTableView;
  void commitOpenEdit() {
    if (state() != EditingState) return;
    if (QWidget* editor = indexWidget(currentIndex())) {
      commitData(editor);
      closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
  }
};

}  // namespace

// --- ExportGridModel ------------------------------------------------------------------------------

ExportGridModel::ExportGridModel(const QList<xlsexport::ExportColumn>& columns, QObject* parent)
    : QAbstractTableModel(parent),
      columns_(columns),
      columnCount_(columns.size() + 1),
      stride_(columns.size() + 2) {}

ExportGridModel::~ExportGridModel() = default;

void ExportGridModel::beginRows(qsizetype reserve) {
  beginResetModel();
  rows_ = 0;
  allRecords_ = false;
  sources_.clear();
  order_.clear();
  bytes_.clear();
  bounds_.clear();
  slots_ = 0;
  texts_.clear();
  computedAt_.clear();
  computed_.clear();
  computedPerRow_ = 0;
  sources_.reserve(reserve);
  bounds_.reserve(reserve * stride_);
}

bool ExportGridModel::appendRow(const QStringList& cells) {
  if (rows_ == std::numeric_limits<int>::max()) return false;
  const qsizetype r = rows_;
  QVarLengthArray<QByteArray, 32> encoded(columnCount_);
  QVarLengthArray<QByteArrayView, 32> views(columnCount_);
  for (qsizetype c = 0; c < columnCount_; ++c) {
    const QString text = cells.value(c);
    if (text::fitsCp1252(text))
      encoded[c] = text::toCp1252(text);
    else
      texts_.insert(key(r, c), text);
    views[c] = encoded[c];
  }
  bounds_.resize((slots_ + 1) * stride_);
  if (setRowBytes(slots_, views.constData())) {
    appendRecord(0, slots_++);
    return true;
  }
  for (qsizetype c = 0; c < columnCount_; ++c) texts_.remove(key(r, c));
  bounds_.resize(slots_ * stride_);
  return false;
}

bool ExportGridModel::setRowBytes(qsizetype slot, const QByteArrayView* cells) {
  qsizetype size = 0;
  for (qsizetype c = 0; c < columnCount_; ++c) size += cells[c].size();
  const qsizetype at = bytes_.size();
  if (at + size > qsizetype(std::numeric_limits<quint32>::max())) return false;
  // Grown by resize(), which grows the block geometrically; appending piece by piece would copy it
  // again and again.
  bytes_.resize(at + size);
  char* const base = bytes_.data();
  char* d = base + at;
  quint32* b = bounds_.data() + slot * stride_;
  *b++ = quint32(at);
  for (qsizetype c = 0; c < columnCount_; ++c) {
    if (!cells[c].isEmpty()) std::memcpy(d, cells[c].data(), std::size_t(cells[c].size()));
    d += cells[c].size();
    *b++ = quint32(d - base);
  }
  return true;
}

void ExportGridModel::commitRows() { endResetModel(); }

void ExportGridModel::setArchive(std::unique_ptr<ArchiveFile> file, const RecordLayout& layout) {
  file_ = std::move(file);
  layout_ = &layout;
  fieldAt_.clear();
  joiners_.clear();
  for (const xlsexport::ExportColumn& c : columns_) {
    QList<int> at;
    for (const QString& f : c.fields) at.append(layout.indexOf(f));
    fieldAt_.append(at);
    joiners_.append(text::toCp1252(c.joiner));
  }
  block_.clear();
  blockFirst_ = blockCount_ = 0;
  unreadableFrom_ = std::numeric_limits<qint64>::max();
}

void ExportGridModel::setAllRecords(qint64 count) {
  sources_.clear();
  allRecords_ = true;
  rows_ = std::min<qint64>(count, std::numeric_limits<int>::max());
}

void ExportGridModel::appendRecord(qint64 record, qint64 number) {
  if (allRecords_) {
    sources_.resize(rows_);
    for (qsizetype r = 0; r < rows_; ++r) sources_[r] = {r + 1, r + 1};
    allRecords_ = false;
  }
  sources_.append({record, number});
  if (!order_.isEmpty()) order_.append(rows_);
  ++rows_;
}

void ExportGridModel::setCellText(int row, int column, const QString& text) {
  texts_.insert(key(sourceIndex(row), column), text);
}

const QString* ExportGridModel::computedCell(qsizetype row, qsizetype column) const {
  if (computedPerRow_ == 0 || computedAt_[column] < 0) return nullptr;
  const qsizetype at = sourceIndex(row) * computedPerRow_ + computedAt_[column];
  // An empty one is the row's own empty cell, as before the fill computed it.
  return at < computed_.size() && !computed_[at].isEmpty() ? &computed_[at] : nullptr;
}

void ExportGridModel::setComputedCells(const QList<int>& columns, QList<QString> texts) {
  computedAt_ = QList<int>(columnCount_, -1);
  for (qsizetype k = 0; k < columns.size(); ++k) computedAt_[columns[k]] = int(k);
  computedPerRow_ = columns.size();
  computed_ = std::move(texts);
}

QByteArrayView ExportGridModel::recordCell(const char* record, qsizetype column, QByteArray& scratch) const {
  const QList<int>& at = fieldAt_[column - 1];
  if (at.size() == 1) return field::trimmedBytes(*layout_, record, at[0]);
  // A joined cell is put together from the fields' bytes: every byte decodes to a character that
  // encodes back to it, so this is the encoded text of the joined one without making that text.
  scratch.truncate(0);
  for (qsizetype k = 0; k < at.size(); ++k) {
    if (k > 0) scratch.append(joiners_[column - 1]);
    scratch.append(field::trimmedBytes(*layout_, record, at[k]));
  }
  return scratch;
}

const char* ExportGridModel::recordBytes(qint64 n) const {
  if (!file_ || n >= unreadableFrom_) return nullptr;
  const qint64 size = layout_->size();
  if (n < blockFirst_ || n >= blockFirst_ + blockCount_) {
    // Blocks start at fixed places, so the grid's rows share one read whichever way it scrolls.
    const qint64 per = std::max<qint64>(1, (64 << 10) / size);
    blockFirst_ = (n - 1) / per * per + 1;
    blockCount_ = file_->readMany(blockFirst_, int(per), block_);
    // As in a scan, a record that cannot be read ends the archive there.
    if (n >= blockFirst_ + blockCount_) {
      unreadableFrom_ = blockFirst_ + blockCount_;
      return nullptr;
    }
  }
  return block_.constData() + (n - blockFirst_) * size;
}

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

QByteArrayView ExportGridModel::bytesOf(qsizetype slot, qsizetype column) const {
  const quint32* b = bounds_.constData() + slot * stride_;
  return QByteArrayView(bytes_.constData() + b[column], b[column + 1] - b[column]);
}

xlsexport::Cell ExportGridModel::cell(qsizetype row, qsizetype column) const {
  if (!texts_.isEmpty()) {
    const auto typed = texts_.constFind(key(sourceIndex(row), column));
    if (typed != texts_.cend()) return xlsexport::Cell(*typed);
  }
  if (const QString* computed = computedCell(row, column)) return xlsexport::Cell(*computed);
  const Source s = sourceOf(row);
  if (s.record == 0) return xlsexport::Cell::cp1252(bytesOf(s.slot, column));
  const char* record = recordBytes(s.record);
  if (!record) return xlsexport::Cell::cp1252({});
  if (column > 0) return xlsexport::Cell::cp1252(recordCell(record, column, scratch_));
  scratch_.resize(24);
  const auto [end, ec] = std::to_chars(scratch_.data(), scratch_.data() + scratch_.size(), s.slot);
  return xlsexport::Cell::cp1252(QByteArrayView(scratch_.constData(), end - scratch_.constData()));
}

QString ExportGridModel::cellText(int row, int column) const {
  if (row < 0 || row >= rows_ || column < 0 || column >= columnCount_) return QString();
  if (!texts_.isEmpty()) {
    const auto typed = texts_.constFind(key(sourceIndex(row), column));
    if (typed != texts_.cend()) return *typed;
  }
  if (const QString* computed = computedCell(row, column)) return *computed;
  const xlsexport::Cell c = cell(row, column);
  return c.isBytes ? text::fromCp1252(c.bytes.data(), c.bytes.size()) : c.text.toString();
}

xlsexport::RowSource ExportGridModel::exportRows() const {
  return {rows_, [this](qsizetype r, qsizetype c) { return cell(r, c + 1); }};
}

void ExportGridModel::sortByColumn(int column) {
  QList<QString> keys;
  keys.reserve(rows_);
  for (qsizetype r = 0; r < rows_; ++r) keys.append(cellText(int(r), column));
  QList<qsizetype> order(rows_);
  std::iota(order.begin(), order.end(), 0);
  // Texts of digits alone (the keys of dates and times) collate as their characters compare, and
  // that is much quicker than the collator.
  const bool digits = std::all_of(keys.cbegin(), keys.cend(), [](const QString& k) {
    return std::all_of(k.cbegin(), k.cend(), [](QChar ch) { return ch >= u'0' && ch <= u'9'; });
  });
  const bool short16 = std::all_of(keys.cbegin(), keys.cend(), [](const QString& k) { return k.size() <= 16; });
  if (digits && short16) {
    // Up to sixteen digits as one number in base eleven, a shorter key's end as 0 (below every
    // digit): comparing the numbers compares the texts, and the sort reads no text. Rows of equal
    // keys stay in row order. Sorted in the thread's kept room: new memory costs more than the sort.
    using Packed = std::pair<quint64, qsizetype>;
    const auto n = std::size_t(rows_);
    auto* packed = static_cast<Packed*>(threadRoom(2 * n * sizeof(Packed)));
    for (qsizetype r = 0; r < rows_; ++r) {
      const QString& k = keys[r];
      quint64 v = 0;
      for (qsizetype i = 0; i < 16; ++i) v = v * 11 + (i < k.size() ? quint64(k[i].unicode() - u'0' + 1) : 0);
      packed[r] = {v, r};
    }
    records::sortByWord(packed, n, packed + n, [](const Packed& p) { return p.first; });
    for (qsizetype r = 0; r < rows_; ++r) order[r] = packed[r].second;
  } else if (digits) {
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return keys[a] < keys[b]; });
  } else {
    // Made only here: making a collator costs more than sorting a grid of dates.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype a, qsizetype b) { return collator.compare(keys[a], keys[b]) < 0; });
  }
  for (qsizetype& r : order) r = sourceIndex(r);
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
  if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
  texts_.insert(key(sourceIndex(index.row()), index.column()), value.toString());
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

// --- ExportForm -----------------------------------------------------------------------------------

ExportForm::ExportForm(QWidget* owner, Params params)
    : FormDialog(owner, params.name, params.caption, QSize(862, 560)), params_(std::move(params)) {
  QFrame* pan = container();
  pan->setAutoFillBackground(true);
  QPalette pal = pan->palette();
  pal.setColor(QPalette::Window, kLightGrey);
  pan->setPalette(pal);

  auto* shpInfo = ui::panel(pan, "shpInfo", QRect(0, 524, 862, 36), kSlateBlue);
  panInfo_ = ui::label(shpInfo, "panInfo", QRect(10, 6, 842, 24), kStatusText, ui::font(QStringLiteral("Tahoma"), 12));
  panInfo_->setStyleSheet(QStringLiteral("color: white;"));

  auto* shpSfondo = ui::panel(pan, "shpSfondo", QRect(0, 0, 862, 72), Qt::white);
  ui::label(shpSfondo, "imgLogo", QRect(8, 4, 520, 64), QString())
      ->setPixmap(outputpictures::bannerPicture(QSize(520, 64), params_.banner));
  ui::label(shpSfondo, "icoHand", QRect(600, 20, 32, 32), QString())
      ->setPixmap(outputpictures::handPicture(QSize(32, 32)));
  auto* cmdEsporta = command(shpSfondo, "cmdEsporta", 648, QStringLiteral("Esporta"), panInfo_,
                             QStringLiteral("Esporta l'archivio in formato Microsoft Excel."));
  cmdEsporta->setIcon(outputpictures::sheetIcon());
  auto* cmdGuida = command(shpSfondo, "cmdGuida", 718, QStringLiteral("Guida"), panInfo_,
                           QStringLiteral("Visualizza la pagina della guida sensibile al contesto."));
  cmdGuida->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
  auto* cmdEsci = command(shpSfondo, "cmdEsci", 788, QStringLiteral("Esci"), panInfo_,
                          QStringLiteral("Esci da questo ambiente di lavoro."));
  cmdEsci->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));

  model_ = new ExportGridModel(params_.columns, this);
  model_->setRows(QList<QStringList>(kDesignRows));
  grdRecords_ = new ExportGridView(pan);
  grdRecords_->setObjectName(QStringLiteral("grdRecords"));
  grdRecords_->setGeometry(8, 80, 846, 436);
  grdRecords_->setModel(model_);
  grdRecords_->setAlternatingRowColors(true);
  grdRecords_->setWordWrap(false);
  grdRecords_->verticalHeader()->hide();
  // Fixed row heights keep a view of a large archive as fast as a small one.
  grdRecords_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grdRecords_->verticalHeader()->setDefaultSectionSize(kRowHeight);
  grdRecords_->horizontalHeader()->setHighlightSections(false);
  grdRecords_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                               QAbstractItemView::AnyKeyPressed);
  grdRecords_->setColumnWidth(0, 60);
  for (qsizetype c = 0; c < params_.columns.size(); ++c)
    grdRecords_->setColumnWidth(int(c) + 1, params_.columns[c].gridWidth);

  for (QWidget* bg : {static_cast<QWidget*>(this), static_cast<QWidget*>(pan), static_cast<QWidget*>(grdRecords_),
                      grdRecords_->viewport(), static_cast<QWidget*>(shpInfo), static_cast<QWidget*>(shpSfondo)})
    input::clearsHint(bg, panInfo_);

  connect(cmdEsporta, &QToolButton::clicked, this, &ExportForm::cmdEsportaClick);
  connect(cmdGuida, &QToolButton::clicked, this, &ExportForm::cmdGuidaClick);
  connect(cmdEsci, &QToolButton::clicked, this, &ExportForm::cmdEsciClick);

  centreOnScreen();
}

void ExportForm::formShow() {
  if (filled_) return;
  filled_ = true;
  readable_ = fillGrid();
  if (readable_) return;
  // An archive that cannot be read is not an empty one: exporting the empty grid would replace
  // the last good export.
  closeWithPlainBox(msg::kAccessError);
}

bool ExportForm::fillGrid() {
  const Params& p = params_;
  if (!p.layout) return false;
  auto owned = std::make_unique<ArchiveFile>();
  ArchiveFile& file = *owned;
  const QString path = p.archivePath ? p.archivePath() : programfolder::file(p.archive);
  if (!file.openPath(path, p.layout->size())) return false;
  const qint64 count = file.count();
  if (count == 0) return true;  // the grid keeps its empty design rows

  // The grid reads its rows' records when it shows them: without a filter a row is all it needs.
  const RecordLayout& layout = *p.layout;
  model_->beginRows();
  model_->setArchive(std::move(owned), layout);
  bool stopped = false;
  if (p.choose) {
    stopped = chooseRows(file, path);
  } else if (!p.pick) {
    model_->setAllRecords(count);
  } else {
    // A filtered member sees each record's cells as texts; a kept row keeps only the cells its pick
    // changed. The archive is read as every scan reads it (scanArchive), each record a view into
    // its block.
    const qsizetype columns = p.columns.size();
    QByteArray scratch;
    qint64 kept = 0;
    scanArchive(file, layout, [&](const Record& rec, qint64 i) {
      QStringList cells;
      cells.reserve(columns);
      for (qsizetype c = 1; c <= columns; ++c) {
        const QByteArrayView b = model_->recordCell(rec.bytes().constData(), c, scratch);
        cells.append(text::fromCp1252(b.data(), b.size()));
      }
      const QStringList made = cells;
      const Pick pick = p.pick(rec, cells);
      if (pick == Pick::Stop || (pick == Pick::Keep && model_->rowCount() == std::numeric_limits<int>::max())) {
        stopped = true;
        return false;
      }
      if (pick == Pick::Skip) return true;
      const int row = model_->rowCount();
      model_->appendRecord(i, ++kept);
      for (qsizetype c = 0; c < columns; ++c)
        if (cells.value(c) != made[c]) model_->setCellText(row, int(c) + 1, cells.value(c));
      return true;
    });
  }
  model_->commitRows();
  if (p.sortColumn >= 0 && !stopped) model_->sortByColumn(p.sortColumn);
  return true;
}

bool ExportForm::chooseRows(ArchiveFile& file, const QString& path) {
  const Params& p = params_;
  const Choice choice = p.choose();
  QList<int> computed;
  for (qsizetype c = 0; c < p.columns.size(); ++c)
    if (p.columns[c].fields.isEmpty()) computed.append(int(c) + 1);
  // What one stretch of the archive kept: its records and their computed texts, in file order.
  struct Part {
    QList<qint64> records;
    QStringList texts;
    QStringList scratch;
    bool stopped = false;
  };
  bool stopped = false;
  qint64 kept = 0;
  QList<QString> texts;  // the computed cells of every row kept, in row order
  scanGathered<Part>(
      file, path, *p.layout, file.count(),
      [&](Part& part, const Record& rec, qint64 n) {
        part.scratch.resize(computed.size());
        for (QString& t : part.scratch) t = QString();
        const Pick pick = choice(rec, part.scratch);
        if (pick == Pick::Stop) part.stopped = true;
        if (pick != Pick::Keep) return pick == Pick::Skip;
        part.records.append(n);
        part.texts.append(part.scratch);
        return true;
      },
      [&](Part& part) {
        for (qsizetype k = 0; k < part.records.size(); ++k) {
          if (model_->rowCount() == std::numeric_limits<int>::max()) {
            stopped = true;
            return false;
          }
          model_->appendRecord(part.records[k], ++kept);
          for (qsizetype c = 0; c < computed.size(); ++c) texts.append(std::move(part.texts[k * computed.size() + c]));
        }
        stopped = stopped || part.stopped;
        return true;
      });
  model_->setComputedCells(computed, std::move(texts));
  return stopped;
}

void ExportForm::cmdEsportaClick() {
  if (!readable_) return;
  if (!msg::ask(this, kAskExport)) return;
  // A cell still being typed is part of what the user sees: it goes into the file too.
  static_cast<ExportGridView*>(grdRecords_)->commitOpenEdit();
  const QString path = programfolder::file(params_.exportFile);
  if (!xlsexport::writeFile(path, params_.sheetName, xlsexport::fileColumns(params_.columns), model_->exportRows())) {
    msg::plain(this, kExportFailure);
    return;
  }
  // A file the desktop cannot open is not reported.
  if (msg::ask(this, kAskOpen)) TMisc::openFile(path);
}

void ExportForm::cmdGuidaClick() { ShowHelpPage(this, params_.help); }

void ExportForm::cmdEsciClick() { close(); }
