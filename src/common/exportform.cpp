#include "common/exportform.h"

#include <QCollator>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QTableView>
#include <QToolButton>

#include <algorithm>

#include "common/cardinput.h"
#include "common/helpwindow.h"
#include "common/outputpictures.h"
#include "common/ui.h"
#include "core/archive.h"
#include "core/programfolder.h"
#include "platform/messages.h"
#include "platform/shell.h"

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
    : QAbstractTableModel(parent), columns_(columns) {}

void ExportGridModel::setRows(QList<QStringList> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

QList<QStringList> ExportGridModel::exportRows() const {
  QList<QStringList> out;
  out.reserve(rows_.size());
  for (const QStringList& row : rows_) out.append(row.mid(1));
  return out;
}

void ExportGridModel::sortByColumn(int column) {
  QCollator collator;
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  beginResetModel();
  std::stable_sort(rows_.begin(), rows_.end(), [&](const QStringList& a, const QStringList& b) {
    return collator.compare(a.value(column), b.value(column)) < 0;
  });
  endResetModel();
}

int ExportGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

int ExportGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(columns_.size()) + 1;
}

QVariant ExportGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return QVariant();
  return rows_.value(index.row()).value(index.column());
}

bool ExportGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
  QStringList& row = rows_[index.row()];
  while (row.size() <= index.column()) row.append(QString());
  row[index.column()] = value.toString();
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
  ui::label(shpSfondo, "imgMano", QRect(600, 20, 32, 32), QString())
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

  // Centred on the screen, not on the owner.
  if (const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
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
  ArchiveFile file;
  const bool opened = p.archivePath ? file.openPath(p.archivePath(), p.layout->size())
                                    : file.open(p.archive, p.layout->size());
  if (!opened) return false;
  const qint64 count = file.count();
  if (count == 0) return true;  // the grid keeps its empty design rows

  // Each field's position is looked up once, not for every record: a record may have hundreds.
  QList<QList<int>> fieldAt;
  for (const xlsexport::ExportColumn& c : p.columns) {
    fieldAt.append(QList<int>());
    for (const QString& f : c.fields) fieldAt.last().append(p.layout->indexOf(f));
  }
  // The cells of columns 1 to N after `first` (the number of column 0 when it is known already).
  auto cellsOf = [&](const Record& rec, QString first) {
    QStringList cells;
    cells.reserve(p.columns.size() + 1);
    if (!first.isNull()) cells.append(std::move(first));
    for (qsizetype c = 0; c < p.columns.size(); ++c) {
      const QList<int>& at = fieldAt[c];
      if (at.size() == 1) {  // the common case, without joining
        cells.append(at[0] < 0 ? QString() : rec.text(at[0]));
        continue;
      }
      cells.append(xlsexport::gridTextAt(p.columns[c], [&](qsizetype k) {
        return at[k] < 0 ? QString() : rec.text(at[k]);
      }));
    }
    return cells;
  };

  // Without a filter every record has its row from the start: a read that fails part-way leaves
  // the rows after it empty. With a filter rows are added as records are kept. Records are read in
  // blocks, a large archive as fast as the file itself.
  QList<QStringList> rows;
  if (!p.pick) rows.resize(count);
  bool stopped = false;
  constexpr int kBlock = 128;
  const int size = p.layout->size();
  QByteArray block;
  for (qint64 first = 1; first <= count && !stopped;) {
    const int got = file.readMany(first, int(std::min<qint64>(kBlock, count - first + 1)), block);
    if (got == 0) break;
    for (int j = 0; j < got; ++j) {
      const qint64 i = first + j;
      // A view into the block, not a copy: the record lives only for this turn of the loop.
      const Record rec(*p.layout, QByteArray::fromRawData(block.constData() + qsizetype(j) * size, size));
      if (p.pick) {
        QStringList cells = cellsOf(rec, QString());
        const Pick pick = p.pick(rec, cells);
        if (pick == Pick::Stop) {
          stopped = true;
          break;
        }
        if (pick == Pick::Skip) continue;
        cells.prepend(QString::number(rows.size() + 1));
        rows.append(std::move(cells));
      } else {
        rows[i - 1] = cellsOf(rec, QString::number(i));
      }
    }
    first += got;
  }
  file.close();
  model_->setRows(std::move(rows));
  if (p.sortColumn >= 0 && !stopped) model_->sortByColumn(p.sortColumn);
  return true;
}

void ExportForm::cmdEsportaClick() {
  if (!readable_) return;
  if (!msg::ask(this, kAskExport)) return;
  // A cell still being typed is part of what the user sees: it goes into the file too.
  static_cast<ExportGridView*>(grdRecords_)->commitOpenEdit();
  const QString path = programfolder::file(params_.exportFile);
  const QByteArray bytes =
      xlsexport::build(params_.sheetName, xlsexport::fileColumns(params_.columns), model_->exportRows());
  if (!xlsexport::writeFile(path, bytes)) {
    msg::plain(this, kExportFailure);
    return;
  }
  // A file the desktop cannot open is not reported.
  if (msg::ask(this, kAskOpen)) TMisc::openFile(path);
}

void ExportForm::cmdGuidaClick() { ShowHelpPage(this, params_.help); }

void ExportForm::cmdEsciClick() { close(); }
