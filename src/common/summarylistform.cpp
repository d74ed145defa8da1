/*
 * SummaryListForm is a maximised summary window with a find box, a LinesView over its own
 * ListLinesModel, up to kMaxTotals total labels, optional period and count lines, and print and
 * exit buttons. Its behaviour comes from Params callbacks. BuildSummary reads the archive through
 * the Pick from prepare, adding up the totals alongside the rows, and writes the labels once at
 * the end. noAccess, afterScan, periodText, countLine, printTitle, printExtraLines and closeSteps
 * hook in at fixed points. With buildOnCommand a selection panel covers the list first, and
 * Visualizza runs the build.
 */
#include "common/summarylistform.h"

#include <QHash>

#include <vector>

#include "common/helpwindow.h"
#include "common/outputpictures.h"
#include "common/ui.h"
#include "core/amounts.h"
#include "core/archive.h"
#include "core/programfolder.h"
#include "core/text.h"
#include "reports/listreport.h"

namespace {

const QSize kPanel(1000, 690);
const QColor kSteelBlue(0x46, 0x82, 0xB4);
const QColor kDarkBlue(0x1E, 0x3C, 0x5A);
// This is the text every total shows before a build, after a failed one, and for totals that
// received no value.
const QString kZero = QStringLiteral("0,00");
const QString kFindLine1 = QStringLiteral(
    "Immettere una o pi\u00f9 parole consecutive presenti nella scheda in elenco da cercare e premere il pulsante "
    "Trova.");
const QString kFindLine2 = QStringLiteral(
    "Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, fare di nuovo clic su Trova.");

QLabel* whiteLabel(QWidget* parent, const char* name, QRect r, const QString& text, const QFont& f,
                   Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
  QLabel* l = ui::label(parent, name, r, text, f);
  l->setAlignment(a);
  l->setStyleSheet(QStringLiteral("color: white;"));
  return l;
}

}  // namespace

SummaryListForm::SummaryListForm(QWidget* owner, Params params)
    : FormDialog(owner, params.name, params.caption, kPanel, true), params_(std::move(params)), model_(new ListLinesModel(this)) {
  // A summary is a window of its own, opened maximised, not a small fixed dialog; on a screen
  // smaller than its panel the panel scrolls.
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  // The size limits are lifted so that the maximised state can take effect.
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  setWindowState(Qt::WindowMaximized);
  // Lines are laid out at the member's item width rather than the model's kItemWidth default.
  model_->setItemWidth(params_.itemWidth);
  // The check is active in debug builds only. The layout leaves room for four totals at a 26-pixel
  // pitch from 528.
  Q_ASSERT(params_.totals.size() <= kMaxTotals);

  panContainer = container();
  QWidget* p = panContainer;
  const QFont caption = ui::verdana(12, true);
  whiteLabel(p, "lblTipologia", QRect(20, 10, 220, 30), params_.titleCaption, caption);
  titTipologia = whiteLabel(p, "titTipologia", QRect(240, 10, 740, 30), params_.titleText, caption);
  whiteLabel(p, "lblIstruzioni1", QRect(20, 48, 900, 20), kFindLine1, ui::verdana(9));
  whiteLabel(p, "lblIstruzioni2", QRect(20, 68, 900, 20), kFindLine2, ui::verdana(9));
  txtTrova = ui::edit(p, "txtTrova", QRect(20, 96, 600, 32));
  btnTrova = ui::button(p, "btnTrova", QRect(632, 96, 120, 32), QStringLiteral("Trova"));
  imgGuida = ui::picture(p, "imgGuida", QRect(940, 92, 40, 40),
                         outputpictures::badgePicture(QSize(40, 40), QColor(0x28, 0xB4, 0x63), QStringLiteral("?")));

  // The list leaves room for four totals above the buttons.
  lstRecords = new LinesView(p, QRect(20, 140, 960, 380), 12, model_);

  const QFont totals = ui::verdana(11, true);
  constexpr int kTotalsTop = 528;
  for (qsizetype i = 0; i < params_.totals.size(); ++i) {
    const Total& t = params_.totals.at(i);
    // The four total rows fall at y 528, 554, 580 and 606, right-aligned beside their captions.
    const int y = kTotalsTop + int(i) * 26;
    whiteLabel(p, qPrintable(QStringLiteral("lblCaption_") + QLatin1String(t.name)), QRect(540, y, 220, 24), t.caption,
               totals, Qt::AlignRight | Qt::AlignVCenter);
    totalLabels << whiteLabel(p, t.name, QRect(770, y, 210, 24), kZero, totals, Qt::AlignRight | Qt::AlignVCenter);
  }
  if (params_.periodName) {
    whiteLabel(p, "lblCaptionPeriodo", QRect(20, kTotalsTop, 240, 24), params_.periodCaption, totals);
    lblPeriod = whiteLabel(p, params_.periodName, QRect(20, kTotalsTop + 26, 480, 24), params_.periodDesign, totals,
                           Qt::AlignRight | Qt::AlignVCenter);
  }
  // Before any build, the count line shows countDesign, or countLine(0) when countDesign is empty.
  if (params_.countLine)
    panInfo = whiteLabel(p, "panInfo", QRect(20, kTotalsTop + 56, 500, 24),
                         params_.countDesign.isEmpty() ? params_.countLine(0) : params_.countDesign, ui::verdana(10, true));
  btnStampa = ui::button(p, "btnStampa", QRect(20, 640, 200, 36), QStringLiteral("Stampa riepilogo"));
  btnEsci = ui::button(p, "btnEsci", QRect(780, 640, 200, 36), QStringLiteral("Esci"));
  for (QPushButton* b : {btnTrova, btnStampa, btnEsci}) b->setFont(ui::verdana(10));

  connect(btnTrova, &QPushButton::clicked, this, &SummaryListForm::FindNextInList);
  connect(btnStampa, &QPushButton::clicked, this, &SummaryListForm::PrintListReport);
  connect(btnEsci, &QPushButton::clicked, this, &QDialog::close);
  connect(imgGuida, &PictureButton::clicked, this, &SummaryListForm::ShowHelp);

  if (params_.buildOnCommand) {
    panSelezione = panelOver(panContainer, "panSelezione", kPanel);
    QWidget* s = panSelezione;
    whiteLabel(s, "lblSelezione", QRect(20, 200, 960, 30), params_.selectionInstruction, caption, Qt::AlignCenter);
    cboSelezione = ui::combo(s, "cboSelezione", QRect(300, 250, 300, 32), params_.selectionItems, false);
    lblAnno = whiteLabel(s, "lblAnno", QRect(612, 250, 100, 32), QStringLiteral("ANNO"), caption);
    btnVisualizza = ui::button(s, "btnVisualizza", QRect(400, 310, 200, 36), QStringLiteral("Visualizza"));
    btnVisualizza->setFont(ui::verdana(10));
    icoGuida = ui::picture(s, "icoGuida", QRect(880, 20, 40, 40),
                           outputpictures::badgePicture(QSize(40, 40), QColor(0x28, 0xB4, 0x63), QStringLiteral("?")));
    icoEsci = ui::picture(s, "icoEsci", QRect(936, 20, 40, 40),
                          outputpictures::badgePicture(QSize(40, 40), QColor(0xC0, 0x39, 0x2B), QStringLiteral("x")));
    // The lambda drops the Build result that BuildSummary returns.
    connect(btnVisualizza, &QPushButton::clicked, this, [this] { BuildSummary(); });
    connect(icoGuida, &PictureButton::clicked, this, &SummaryListForm::ShowHelp);
    connect(icoEsci, &PictureButton::clicked, this, &QDialog::close);
    // With buildOnCommand the list panel stays hidden until a build completes.
    panContainer->hide();
  }
}

// The table is static and keyed by the window's objectName. All windows of one name share one
// remembered search, and it outlives each window. Reopening a summary therefore continues the
// earlier search unless buildClearsFind empties it.
QString& SummaryListForm::lastFindText(const QString& kind) {
  static QHash<QString, QString> finds;
  return finds[kind];
}

QString SummaryListForm::normalizeTotal(const QString& text, int decimals) {
  const std::optional<double> v = amounts::read(text);
  // Text that does not read as an amount becomes "0,00". Otherwise the value is rounded to
  // decimals, written out, and completed with decimals.
  if (!v) return kZero;
  return amounts::completeDecimals(amounts::write(amounts::roundDecimals(*v, decimals)));
}

void SummaryListForm::formShow() {
  // With buildOnCommand, showing the window only puts the combo back on its first item; the build
  // waits for Visualizza.
  if (params_.buildOnCommand) {
    if (cboSelezione->count() > 0) cboSelezione->setCurrentIndex(0);
    return;
  }
  BuildSummary();
}

RecordList SummaryListForm::recordList() const {
  const Params& p = params_;
  // archivePath takes precedence over the archive in the folder. An unsorted member keeps the
  // file's order, and the key always comes from Params.
  RecordList list = p.archivePath ? RecordList::atPath(p.archivePath, *p.layout, p.line, p.lineFields, QString())
                                  : RecordList::inFolder(p.archive, *p.layout, p.line, p.lineFields, QString());
  if (!p.sorted) list.inFileOrder();
  list.key = p.key;
  return list;
}

SummaryListForm::Build SummaryListForm::BuildSummary() {
  const Params& p = params_;
  if (p.buildClearsFind) {
    lastFindText(objectName()).clear();
    txtTrova->clear();
  }
  // Totals go back to zero first, so a build that fails leaves zeros rather than the previous
  // figures.
  for (QLabel* l : totalLabels) l->setText(kZero);
  // Without prepare, the Pick skips every record, which leaves the list empty and all totals at
  // zero.
  const Pick pick = p.prepare ? p.prepare() : Pick([](const Record&, Entry&) { return Step::Skip; });

  // The model is cleared before reading, so a build that ends in noAccess leaves an empty list.
  model_->clear();
  const auto noAccess = [&] {
    // lastBuild_ is set before the member's hook runs, so the hook already sees NoAccess.
    lastBuild_ = Build::NoAccess;
    if (p.noAccess) p.noAccess(*this);
    return lastBuild_;
  };
  if (!p.layout) return noAccess();
  const RecordList list = recordList();

  // The labels are written once, when the build ends: nothing is painted while it runs.
  ListRows rows;
  RowSums sums;
  // sums.count tells the reader how many totals to add up per row.
  sums.count = int(p.totals.size());
  const ListRead end = readListRows(list, pick, rows, sums);
  // A read that broke off is not the archive: its rows and totals would pass for the whole.
  if (end != ListRead::Done) return noAccess();
  if (p.afterScan) p.afterScan(sums.marked);
  // A stopped build puts its rows straight into the model. Each total keeps its sum only when
  // stoppedKeepsSums is set and that total received a value. The period, count and panels are left
  // untouched.
  if (sums.stopped) {
    model_->setRows(std::move(rows));
    for (qsizetype t = 0; t < totalLabels.size(); ++t)
      totalLabels[t]->setText(p.stoppedKeepsSums && sums.added[std::size_t(t)] ? amounts::write(sums.sums[std::size_t(t)]) : kZero);
    lastBuild_ = Build::Stopped;
    return lastBuild_;
  }
  lstRecords->showRows(std::move(rows));
  if (lblPeriod && p.periodText) lblPeriod->setText(p.periodText());
  for (qsizetype t = 0; t < totalLabels.size(); ++t) {
    const QString plain = sums.added[std::size_t(t)] ? amounts::write(sums.sums[std::size_t(t)]) : kZero;
    // A total that received no value shows "0,00" before normalising. The trimmed result is shown
    // after totalPrefix.
    totalLabels[t]->setText(p.totalPrefix + text::trim(normalizeTotal(plain, p.decimals)));
  }
  if (panInfo) panInfo->setText(p.countLine(model_->rowCount()));
  // Only buildOnCommand members have the selection panel; this swaps it for the list.
  if (panSelezione) {
    panSelezione->hide();
    panContainer->show();
  }
  txtTrova->setFocus();
  lastBuild_ = Build::Done;
  return lastBuild_;
}

void SummaryListForm::FindNextInList() {
  // The find memory is the one kept for this window's name, and emptyFindKind picks the message
  // kind used for an empty find.
  lstRecords->findNext(this, txtTrova->text(), lastFindText(objectName()), params_.emptyFindKind);
}

void SummaryListForm::PrintListReport() {
  const Params& p = params_;
  // An empty summary is refused only when the member asks for it; otherwise an empty list still
  // goes to print.
  if (p.refuseEmptyPrint && model_->rowCount() == 0) {
    msg::warning(this, QStringLiteral("Operazione di stampa non applicabile: il riepilogo non contiene nessuna voce."));
    return;
  }
  // Declining the question prints nothing.
  if (!p.askBeforePrint.isEmpty() && !msg::ask(this, p.askBeforePrint)) return;
  QStringList lines = model_->lines();
  // The extra lines follow the list lines in the printout.
  if (p.printExtraLines) lines += p.printExtraLines();
  const QString title = p.printTitle ? p.printTitle() : QString();
  if (report::printListReport(title, lines, this) == report::Outcome::Failed) msg::error(this, msg::kListPrintFailed);
}

void SummaryListForm::ShowHelp() { ShowHelpPage(this, params_.help); }

void SummaryListForm::formClose() {
  model_->clear();
  // The model is emptied before the member's own close steps run.
  if (params_.closeSteps) params_.closeSteps();
}

// The background is a vertical gradient from steel blue to dark blue.
void SummaryListForm::paintEvent(QPaintEvent*) { paintVerticalGradient(this, kSteelBlue, kDarkBlue); }
