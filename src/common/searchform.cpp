/*
 * SearchForm opens on panAvvio, a criteria panel laid over the results container. It holds one
 * labelled edit per Criterion on a two-column grid, chained with Enter. Cerca runs
 * MultiFilterSearch, which builds a CriteriaFilter from each edit's text and the field index
 * resolved at construction, reads the matching rows, and swaps the panels to show them with a
 * count. The event filter shows the waiting label on the mouse press, before the search blocks.
 * The hidden lblMemory carries the caller tag that the inherited hand-back compares with the
 * list's tag.
 */
#include "common/searchform.h"

#include <QEvent>
#include <QMouseEvent>

#include "common/cardinput.h"
#include "common/outputpictures.h"
#include "common/ui.h"
#include "core/text.h"
#include "records/criteria.h"
#include "platform/messages.h"

namespace {

const QString kSearchHelp = QStringLiteral(
    "Digitare una o pi\u00f9 parole consecutive contenute nelle schede da cercare nei campi desiderati, "
    "lasciare vuoti gli altri campi e premere Cerca. In una sola ricerca \u00e8 possibile utilizzare pi\u00f9 campi.");
const QColor kDarkCyan(0x00, 0x8B, 0x8B);

}  // namespace

SearchForm::SearchForm(QWidget* owner, Params params)
    : RecordListDialog(owner, params.name, params.caption, QStringLiteral("RISULTATI DI RICERCA"), std::move(params.list)),
      panContainer(container()),
      countStart_(params.countStart),
      countEnding_(params.countEnding) {
  const QSize panel = panContainer->size();
  // panAvvio covers the container's whole area. The inherited result widgets stay in panContainer,
  // which is hidden below until a search completes.
  panAvvio = panelOver(panContainer, "panAvvio", panel);

  auto* strip = ui::panel(panAvvio, "shpIstruzioni", QRect(0, 0, panel.width(), 80), Qt::white);
  auto* help = ui::label(strip, "imgSpiega", QRect(16, 6, panel.width() - 32, 68),
                         params.instructions.isEmpty() ? kSearchHelp : params.instructions, ui::verdana(10, true));
  help->setWordWrap(true);
  auto* area = ui::panel(panAvvio, "shpCriteri", QRect(0, 80, panel.width(), 390), Qt::white);
  area->setStyleSheet(QStringLiteral("#shpCriteri { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                                     "stop:0 #B0C4DE, stop:1 #FFFFFF); }"));
  ui::label(area, params.picture, QRect(10, 20, 110, 110), QString())->setPixmap(outputpictures::magnifierPicture(QSize(110, 110)));

  // Two columns, row after row; a wide criterion takes a row of its own. Rows close up when there
  // are more than five, so that all stay above the buttons.
  QList<QPoint> places;  // column (0, 1, or -1 for both) and row of each criterion
  int row = 0, column = 0;
  for (const Criterion& c : params.criteria) {
    // Column 2 means the row is full. Take narrow, narrow, wide, narrow: the first goes to (0,0)
    // and the second to (1,0), leaving column at 2. The wide one moves to row 1 at (-1,1) and sets
    // column to 2 again, and the last narrow one goes to (0,2). A wide criterion met at column 0
    // stays on the current row.
    if (c.wide || column == 2) {
      row += column > 0 ? 1 : 0;
      column = 0;
    }
    places << QPoint(c.wide ? -1 : column, row);
    column = c.wide ? 2 : column + 1;
  }
  // row is the index of the last row, so row + 1 is the row count. Six rows (row 5) switch the
  // pitch from 74 to 64 pixels.
  const int pitch = row + 1 > 5 ? 64 : 74;
  const RecordLayout* layout = recordList().layout;
  for (int i = 0; i < params.criteria.size(); ++i) {
    const Criterion& c = params.criteria.at(i);
    const QPoint place = places.at(i);
    // The left column and wide criteria start at 140, and the right column at 486. The wide width
    // of 676 reaches 816, the same right edge as 486 + 330.
    const int x = place.x() == 1 ? 486 : 140;
    const int width = place.x() < 0 ? 676 : 330;
    const int y = 92 + place.y() * pitch;
    const QString field = QLatin1String(c.field);
    ui::label(panAvvio, c.labelName ? c.labelName : qPrintable(QStringLiteral("lbl") + field), QRect(x, y, width, 22),
              c.label, ui::verdana(12));
    QLineEdit* e = ui::edit(panAvvio, c.edit, QRect(x, y + 24, width, 32));
    QFrame* rect = input::focusRect(e);
    if (c.highlight) rect->setObjectName(QLatin1String(c.highlight));
    criteria << e;
    // An unknown field, or a list without a layout, gives -1. The assertion stops that only in
    // debug builds.
    const int f = layout ? layout->indexOf(field) : -1;
    Q_ASSERT_X(f >= 0, "SearchForm", "criterion on a field the record does not have");
    fields_ << f;
  }
  // The modulo wraps the chain, so Enter in the last edit goes back to the first. A single edit
  // chains to itself.
  for (int i = 0; i < criteria.size(); ++i) input::enterTo(criteria.at(i), criteria.at((i + 1) % criteria.size()));

  btnAnnulla = ui::button(panAvvio, "btnAnnulla", QRect(16, 482, 150, 34), QStringLiteral("Chiudi"));
  btnCerca = ui::button(panAvvio, "btnCerca", QRect(panel.width() - 166, 482, 150, 34), QStringLiteral("Cerca"));
  for (QPushButton* b : {btnAnnulla, btnCerca}) b->setFont(ui::verdana(10));
  lblAttendere = ui::label(panAvvio, "lblAttendere", QRect(176, 488, panel.width() - 352, 22),
                           QStringLiteral("Ricerca schede in corso. Attendere..."), ui::verdana(10, true));
  lblAttendere->setAlignment(Qt::AlignCenter);
  lblAttendere->setStyleSheet(QStringLiteral("color: %1;").arg(kDarkCyan.name()));
  lblAttendere->hide();
  lblConta = ui::hiddenLabel(panAvvio, "lblConta", QStringLiteral("0"));
  lblMemory = ui::hiddenLabel(panAvvio, "lblMemory", QStringLiteral("lblMemory"));

  lblTrovate = ui::label(panContainer, "lblTrovate", QRect(176, 488, panel.width() - 352, 22),
                         QStringLiteral("Il presente riepilogo contiene 0 schede"), ui::verdana(10, true));
  lblTrovate->setAlignment(Qt::AlignCenter);
  lblTrovate->setStyleSheet(QStringLiteral("color: %1;").arg(kDarkCyan.name()));
  panContainer->hide();
  if (!params.findInstructions.isEmpty()) setFindHelp(params.findInstructions);

  // The filter on the button sees the press before clicked is emitted on release, and that gives
  // the label its chance to paint.
  btnCerca->installEventFilter(this);
  connect(btnCerca, &QPushButton::clicked, this, &SearchForm::MultiFilterSearch);
  connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::close);
}

void SearchForm::ResetSearchForm() {
  resetFind();
  if (!criteria.isEmpty()) criteria.first()->setFocus();
}

void SearchForm::MultiFilterSearch() {
  // A criterion of blanks only takes no part: otherwise it could stand in for a filled one that
  // does not match.
  CriteriaFilter filter;
  // Every edit is handed to the filter, blank or not. The filter's count is then written to
  // lblConta.
  for (int i = 0; i < criteria.size(); ++i) filter.add(fields_.at(i), criteria.at(i)->text());
  lblConta->setText(QString::number(filter.count()));
  ListRows rows;
  const ListRead read = readListRows(recordList(), RecordTest(&CriteriaFilter::matchesAll, filter), rows);
  // The rows go into the result list even when the read broke off, but in that case panContainer
  // stays hidden.
  showRows(std::move(rows));
  if (read != ListRead::Done) {
    // The search has ended: the criteria panel stays, no longer saying it is searching.
    lblAttendere->hide();
    msg::plain(this, msg::kAccessError);
    return;
  }
  // With countStart "Il presente riepilogo contiene ", 12 rows and countEnding " schede", the
  // label reads "Il presente riepilogo contiene 12 schede".
  lblTrovate->setText(countStart_ + QString::number(model()->rowCount()) + countEnding_);
  panContainer->show();
  panAvvio->hide();
  txtTrova->clear();
  txtTrova->setFocus();
}

void SearchForm::formClose() {
  // The base clears the model. The waiting label is hidden as well, since it was shown on the
  // press and nothing else hides it on a successful search.
  RecordListDialog::formClose();
  lblAttendere->hide();
}

bool SearchForm::eventFilter(QObject* watched, QEvent* e) {
  // SearchBusyLabel: on the mouse-down, so that the label is painted before the search blocks.
  if (watched == btnCerca && e->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
    lblAttendere->show();
    // repaint paints immediately, whereas show alone would only queue an update that the blocking
    // search would hold back.
    lblAttendere->repaint();
  }
  // The press is not consumed, so the button still emits clicked and the search runs.
  return RecordListDialog::eventFilter(watched, e);
}
