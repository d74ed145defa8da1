#include "common/exportform.h"

#include <QHeaderView>
#include <QLabel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>
#include <QVarLengthArray>

#include <algorithm>
#include <cstring>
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
#include "records/listlines.h"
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

// A typed cell reaches the file in the code page, as a card's field reaches its record: its editor
// refuses, as theirs do, what the code page cannot hold.
class GridCellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (editor) input::windows1252Only(editor);
    return editor;
  }
};

}  // namespace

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
  grdRecords_->setItemDelegate(new GridCellDelegate(grdRecords_));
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

namespace {

// Where each exported column (1 to N) reads its fields, worked out once, and what joins them; or
// the function that writes it.
struct GridFields {
  FieldCoding coding = FieldCoding::Counted;
  int recordSize = 0;
  std::vector<FieldPlace> sources;  // every column's fields, column after column
  std::vector<std::size_t> firstSource;  // column c reads sources firstSource[c - 1] to firstSource[c]
  QList<QByteArray> joiners;
  qsizetype rowBytes = 0;  // the most a row's read cells take
  std::vector<ListLine> computed;  // the columns of no fields that a function writes, in order
  std::vector<int> computedAt;  // for each column, its place in `computed`; -1: read or empty
};

GridFields gridFields(const QList<xlsexport::ExportColumn>& columns, const RecordLayout& layout) {
  GridFields f;
  f.coding = layout.coding();
  f.recordSize = layout.size();
  f.firstSource.push_back(0);
  for (const xlsexport::ExportColumn& c : columns) {
    f.joiners.append(text::toCp1252(c.joiner));
    for (const QString& name : c.fields) {
      const FieldPlace& p = f.sources.emplace_back(layout.place(layout.indexOf(name)));
      f.rowBytes += (p.offset < 0 ? 0 : p.width + 1) + f.joiners.last().size();
    }
    f.firstSource.push_back(f.sources.size());
    f.computedAt.push_back(c.fields.isEmpty() && c.computed ? int(f.computed.size()) : -1);
    if (f.computedAt.back() >= 0) f.computed.push_back(c.computed);
  }
  return f;
}

// Cell `column` (1 to N) of the record `rec` written at `to`, which has room for the most it takes
// and field::kCopySlack more; where it ends. Joined from the fields' bytes: every byte decodes to a
// character that encodes back to it, so this is the encoded text of the joined one.
char* copyCell(const GridFields& f, const char* rec, qsizetype column, char* to) {
  const std::size_t first = f.firstSource[std::size_t(column) - 1], last = f.firstSource[std::size_t(column)];
  for (std::size_t k = first; k < last; ++k) {
    if (k > first) to = std::copy(f.joiners[column - 1].cbegin(), f.joiners[column - 1].cend(), to);
    const QByteArrayView b = text::trimmed(field::storedBytes(f.coding, rec, f.sources[k]));
    to = field::copyBytes(b, rec + f.recordSize, to);
  }
  return to;
}

// What a chunk of the grid's fill kept, in file order: each row's cells (1 to N) as bytes.
struct GridChunk {
  qint64 records = 0;  // how many the chunk reads
  // Room made on the first row kept, in one piece so that a chunk's few megabytes fill whole huge
  // pages: each record's bounds (RowBounds, column 0 empty), then, from bytesAt, every record's
  // cells at their most.
  GridBytes room;
  std::size_t bytesAt = 0;
  std::size_t used = 0;  // cells' bytes written
  qsizetype rows = 0;
  bool stopped = false;  // a choice ended the fill here
};

struct GridValues {
  GridFields fields;
  ExportForm::Choice choice;  // none: every record
};

bool keepRow(const Record& rec, const GridValues& v, qint64, GridChunk& chunk) {
  if (v.choice) {
    const ExportForm::Pick pick = v.choice(rec);
    if (pick == ExportForm::Pick::Stop) {
      chunk.stopped = true;
      return false;
    }
    if (pick == ExportForm::Pick::Skip) return true;
  }
  // The computed cells first, one after another in the thread's own room: their size is known
  // only once written.
  thread_local text::CodePageLine computed;
  computed.clear();
  QVarLengthArray<qsizetype, 4> computedEnds;
  for (const ListLine cell : v.fields.computed) {
    cell(rec, computed);
    computedEnds.append(computed.size());
  }
  const auto columns = qsizetype(v.fields.computedAt.size());
  const std::size_t stride = RowBounds::bytes(columns + 1);
  // Room made once for every record the chunk reads, touched only as written: a row's cells are
  // then plain copies. Only computed cells can pass it.
  if (chunk.room.room() == 0) {
    chunk.bytesAt = std::size_t(chunk.records) * stride;
    chunk.room.grow(chunk.bytesAt + std::size_t(chunk.records * v.fields.rowBytes + field::kCopySlack));
  }
  chunk.room.grow(chunk.bytesAt + chunk.used + std::size_t(v.fields.rowBytes + computed.size() + field::kCopySlack));
  char* const start = chunk.room.data() + chunk.bytesAt + chunk.used;
  char* d = start;
  char* const bounds = chunk.room.data() + std::size_t(chunk.rows) * stride;
  RowBounds::setStart(bounds, quint32(chunk.used));
  RowBounds::setEnd(bounds, 0, 0);
  const char* const record = rec.bytes().constData();
  qsizetype taken = 0;  // of the computed cells' bytes
  for (qsizetype c = 1; c <= columns; ++c) {
    const int k = v.fields.computedAt[std::size_t(c) - 1];
    if (k < 0) {
      d = copyCell(v.fields, record, c, d);
    } else {
      const qsizetype n = computedEnds[k] - taken;
      if (n > 0) std::memcpy(d, computed.data() + taken, std::size_t(n));
      d += n;
      taken = computedEnds[k];
    }
    RowBounds::setEnd(bounds, c, std::size_t(d - start));
  }
  // A record's fields and a computed key or two, far below a row's most.
  Q_ASSERT(std::size_t(d - start) <= RowBounds::kMostRowBytes);
  chunk.used += std::size_t(d - start);
  ++chunk.rows;
  return true;
}

void beginGridChunk(GridChunk& chunk, qint64 records) { chunk.records = records; }

}  // namespace

bool ExportForm::fillGrid() {
  const Params& p = params_;
  if (!p.layout) return false;
  const QString path = p.archivePath ? p.archivePath() : programfolder::file(p.archive);
  ArchiveFile file;
  if (!file.openPath(path, p.layout->size())) return false;
  const qint64 count = file.count();
  if (count == 0) return true;  // the grid keeps its empty design rows

  file.close();
  model_->beginRows();
  bool stopped = false;
  const ListRead read = readRows(path, count, stopped);
  model_->commitRows();
  // A read that broke off is not the archive: exporting it would be reported as the whole.
  if (read != ListRead::Done) return false;
  if (p.sortColumn >= 0 && !stopped) model_->sortByColumn(p.sortColumn);
  return true;
}

ListRead ExportForm::readRows(const QString& path, qint64 count, bool& stopped) {
  const Params& p = params_;
  GridValues values{gridFields(p.columns, *p.layout), p.choose ? p.choose() : Choice()};
  std::vector<GridChunk> chunks;
  const ListRead read =
      scanChunks<GridChunk>(path, *p.layout, count, ChunkVisit<GridChunk>(&keepRow, values), chunks, nullptr, &beginGridChunk);
  // Every record is numbered by its place in the archive, a chosen one by its place among those
  // kept: either is the row's place among those added.
  for (GridChunk& chunk : chunks) {
    chunk.room.trim(chunk.bytesAt + chunk.used);
    if (!model_->adoptRows(chunk.rows, std::move(chunk.room), chunk.bytesAt)) {
      stopped = true;
      return read;
    }
  }
  stopped = !chunks.empty() && chunks.back().stopped;
  return read;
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
