/*
 * Builds the shared results panel: a banner, a find box with its Trova button, a fixed-pitch
 * LinesView over a ListLinesModel, and Chiudi and Stampa buttons, all at fixed coordinates on a
 * fixed-size panel. The model holds each line and the record number it came from, and find, print
 * and hand-back all read from it. A left double click on the list viewport is caught by the event
 * filter and runs HandBackSelection. That method rereads the record by number, passes it to the
 * list's callback or its target window, then closes. FilteredListForm fills the model through its
 * filter, either at construction or at show, and closes with an access message when the read did
 * not complete.
 */
#include "common/listform.h"

#include <QEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include "common/cardinput.h"
#include "common/handback.h"
#include "common/linesview.h"
#include "common/outputpictures.h"
#include "common/ui.h"
#include "core/text.h"
#include "platform/messages.h"
#include "reports/listreport.h"

namespace {

// These are the default words of the instruction label; setFindHelp replaces them for members that
// bring their own.
const QString kFindHelp = QStringLiteral(
    "Digitare una o pi\u00f9 parole consecutive contenute nella voce cercata e premere Trova. "
    "Premere di nuovo Trova per passare alla voce successiva che contiene le stesse parole.");

const QSize kClient(862, 560);
const QSize kPanel(833, 529);
const QColor kSteelBlue(0x46, 0x82, 0xB4);
const QColor kCrimson(0xDC, 0x14, 0x3C);

}  // namespace

RecordListDialog::RecordListDialog(QWidget* owner, const char* name, const QString& caption, const QString& banner,
                                   RecordList list)
    : FormDialog(owner, name, caption, kClient), list_(std::move(list)), model_(new ListLinesModel(this)) {
  QFrame* pan = container();
  // Every widget below is placed in panel coordinates, so a change to kPanel means moving them as
  // well.
  pan->setFixedSize(kPanel);
  centreOnScreen();

  auto* imgLogo = ui::label(pan, "imgLogo", QRect(0, 0, kPanel.width(), 56), banner, ui::verdana(20, true));
  imgLogo->setAlignment(Qt::AlignCenter);
  imgLogo->setStyleSheet(QStringLiteral("color: white; background: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
                                          "stop:0 #1E3C5A, stop:1 #4682B4);"));
  icoIstruzioni_ = ui::label(pan, "icoIstruzioni", QRect(16, 60, 801, 40), kFindHelp, ui::verdana(9));
  icoIstruzioni_->setWordWrap(true);

  ui::label(pan, "imgLente", QRect(16, 106, 30, 30), QString())->setPixmap(outputpictures::magnifierPicture(QSize(30, 30)));
  txtTrova = ui::edit(pan, "txtTrova", QRect(52, 106, 557, 30));
  btnTrova = ui::button(pan, "btnTrova", QRect(621, 106, 120, 30), QStringLiteral("Trova"));
  btnTrova->setFont(ui::verdana(10));

  // lstRecords and lines_ hold the same LinesView. lstRecords is the public QListView handle, and
  // lines_ is the typed pointer used for selection, row display and find.
  lstRecords = lines_ = new LinesView(pan, QRect(16, 144, 801, 273), 12, model_);
  // The filter goes on the viewport rather than the view, because mouse events over the items are
  // delivered to the viewport. eventFilter therefore compares against lstRecords->viewport().
  lstRecords->viewport()->installEventFilter(this);

  lblRigo03 = ui::label(pan, "lblRigo03", QRect(16, 422, 801, 22),
                        QStringLiteral("Fare doppio clic su una voce in elenco per richiamare la scheda"), ui::verdana(10, true));
  lblRigo03->setAlignment(Qt::AlignCenter);
  lblRigo03->setStyleSheet(QStringLiteral("color: %1;").arg(kCrimson.name()));

  btnChiudi = ui::button(pan, "btnChiudi", QRect(16, 482, 150, 34), QStringLiteral("Chiudi"));
  btnStampa = ui::button(pan, "btnStampa", QRect(667, 482, 150, 34), QStringLiteral("Stampa"));
  for (QPushButton* b : {btnChiudi, btnStampa}) b->setFont(ui::verdana(10));

  input::enterTo(txtTrova, btnTrova);  // FindNextEnterKey: the search itself waits for Trova
  connect(btnTrova, &QPushButton::clicked, this, &RecordListDialog::FindNextInList);
  connect(btnStampa, &QPushButton::clicked, this, &RecordListDialog::PrintListReport);
  connect(btnChiudi, &QPushButton::clicked, this, &QDialog::close);
}

int RecordListDialog::selectedRow() const { return lines_->selectedRow(); }

void RecordListDialog::selectRow(int row) { lines_->selectRow(row); }

void RecordListDialog::showRows(ListRows rows) { lines_->showRows(std::move(rows)); }

// Emptying lastFindText_ makes the next Trova start a new search instead of continuing after the
// previous match. Both fills and the search form's reset go through here.
void RecordListDialog::resetFind() {
  lastFindText_.clear();
  selectRow(0);
  txtTrova->clear();
}

void RecordListDialog::setFindHelp(const QString& words) { icoIstruzioni_->setText(words); }

// The tag is empty when the member has no lblMemory. It is trimmed so that blanks around it cannot
// spoil the comparison with list_.tag in HandBackSelection.
QString RecordListDialog::callerTag() const { return lblMemory ? text::trim(lblMemory->text()) : QString(); }

// findNext gets the find box text together with lastFindText_, the words of the previous search,
// which resetFind empties.
void RecordListDialog::FindNextInList() { lines_->findNext(this, txtTrova->text(), lastFindText_, msg::Kind::Plain); }

void RecordListDialog::PrintListReport() {
  // The lines are printed as the model holds them now, under the list's print title. Only a Failed
  // outcome produces a message; any other outcome passes silently.
  if (report::printListReport(list_.printTitle, model_->lines(), this) == report::Outcome::Failed)
    msg::error(this, msg::kListPrintFailed);
}

void RecordListDialog::HandBackSelection() {
  // The record the chosen line was built from: lines cut at fixed widths can be equal for two
  // different records.
  const int row = selectedRow();
  QByteArray bytes;
  // A negative row (nothing selected) or a failed reread skips the hand-back, but the window still
  // closes below.
  if (row >= 0 && readListRecord(list_, model_->number(row), bytes)) {
    const Record rec(*list_.layout, bytes);
    const qint64 number = model_->number(row);
    const QString tag = callerTag();
    // A handBack callback takes precedence over the target. Without one, the record reaches the
    // target window only when the list has no tag or the caller tag equals it. For example, a list
    // tag "fatture" with caller tag "pratica" loads nothing.
    if (list_.handBack) {
      list_.handBack(rec, number, tag);
    } else if (list_.tag.isEmpty() || tag == list_.tag) {
      // When no window is registered for the target, nothing is loaded.
      if (auto* target = globals::get<RecordTarget>(list_.target)) target->loadRecord(rec.bytes(), number);
    }
  }
  close();
}

// The lines and record numbers are dropped when the form closes.
void RecordListDialog::formClose() { model_->clear(); }

void RecordListDialog::paintEvent(QPaintEvent*) { paintVerticalGradient(this, kSteelBlue); }

bool RecordListDialog::eventFilter(QObject* watched, QEvent* e) {
  // Only the left button's double click hands the line back.
  if (watched == lstRecords->viewport() && e->type() == QEvent::MouseButtonDblClick &&
      static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
    HandBackSelection();
    // Returning true consumes the double click, so the view does not also act on it. Every other
    // event goes on to FormDialog's filter.
    return true;
  }
  return FormDialog::eventFilter(watched, e);
}

FilteredListForm::FilteredListForm(QWidget* owner, Params params)
    : RecordListDialog(owner, params.name, params.caption, params.banner, std::move(params.list)),
      filter_(std::move(params.filter)),
      fillWhenCreated_(params.fillWhenCreated) {
  // Only tagged members get the hidden lblMemory. The others leave it null, and callerTag then
  // returns an empty tag.
  if (params.tagged) lblMemory = ui::hiddenLabel(container(), "lblMemory", QStringLiteral("lblMemory"));
  if (!params.findHelp.isEmpty()) setFindHelp(params.findHelp);
  // A fill at creation only records unreadable_. The message and the close wait for formShow, when
  // the window exists on screen.
  if (fillWhenCreated_) FillFilteredList();
}

void FilteredListForm::formShow() {
  // With fillWhenCreated the fill already ran in the constructor, so this only checks its result.
  if (!fillWhenCreated_) FillFilteredList();
  if (!unreadable_) return;
  // An archive that cannot be read is not one without flagged records.
  closeWithPlainBox(msg::kAccessError);
}

void FilteredListForm::FillFilteredList() {
  resetFind();
  ListRows rows;
  // A read that broke off is not the archive either.
  unreadable_ = readListRows(recordList(), filter_, rows) != ListRead::Done;
  // The rows read before a break are still shown, even though the window is about to close with
  // the access message.
  showRows(std::move(rows));
  // Focus goes back to the find box after every fill.
  txtTrova->setFocus();
}
