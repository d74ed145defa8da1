#include "common/ui.h"

#include <algorithm>

#include <QApplication>
#include <QCalendarWidget>
#include <QFontDatabase>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextDocument>

#include "common/cardinput.h"

namespace ui {

QFont font(const QString& family, int pointSize, bool bold) {
  QFont f(family, pointSize);
  f.setBold(bold);
  return f;
}

QFont verdana(qreal points, bool bold) {
  QFont f(QStringLiteral("Verdana"));
  f.setPointSizeF(points);
  f.setBold(bold);
  return f;
}

QFont verdanaPixels(int pixels, bool bold) {
  QFont f(QStringLiteral("Verdana"));
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}

QFont fixedPitch(int pointSize) {
  QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  f.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
  f.setStyleHint(QFont::Monospace);
  f.setFixedPitch(true);
  f.setPointSize(pointSize);
  // Latin characters in a fixed pitch need no shaping, and the lists draw a hundred characters a
  // line: without it they are drawn a third quicker, to the same pixels.
  f.setStyleStrategy(QFont::PreferNoShaping);
  return f;
}

void drawListPieces() {
  QString all;
  for (char16_t c = 0x20; c < 0x7F; ++c) all += QChar(c);
  for (char16_t c = 0xA0; c <= 0xFF; ++c) all += QChar(c);
  all += QChar(0x20AC);
  // Both kinds of surface a window is painted on, opaque and not, as each keeps its own renderings.
  for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
    QImage surface(16, 16, format);
    QPainter painter(&surface);
    for (const int points : {12, 14}) {  // the lists', and the agenda's
      painter.setFont(fixedPitch(points));
      // At each quarter of a pixel a character may fall on, as each is rendered apart.
      for (const qreal x : {0.0, 0.25, 0.5, 0.75}) painter.drawText(QPointF(x, 12), all);
    }
    // The grids' cells: the export windows' and the agenda's.
    painter.setFont(QApplication::font("QTableView"));
    for (const qreal x : {0.0, 0.25, 0.5, 0.75}) painter.drawText(QPointF(x, 12), all);
  }
  // A list's scroll bars get a handle only once it is filled: the run's first handle took 1 to 2 ms
  // of the first fill's wait.
  for (const Qt::Orientation o : {Qt::Vertical, Qt::Horizontal}) {
    QScrollBar bar(o);
    bar.resize(o == Qt::Vertical ? QSize(17, 200) : QSize(200, 17));
    bar.setRange(0, 1000);
    bar.grab();
  }
}

namespace {
template <typename T>
T* place(T* w, const char* name, QRect r) {
  w->setObjectName(QLatin1String(name));
  if (r.isValid()) w->setGeometry(r);
  return w;
}
}  // namespace

QLabel* label(QWidget* parent, const char* name, QRect r, const QString& text, const QFont& f) {
  auto* l = place(new QLabel(text, parent), name, r);
  l->setFont(f);
  return l;
}

QLabel* hiddenLabel(QWidget* parent, const char* name, const QString& text) {
  auto* l = place(new QLabel(text, parent), name, QRect());
  l->hide();
  return l;
}

QLineEdit* edit(QWidget* parent, const char* name, QRect r, int maxLength, const QFont& f) {
  auto* e = place(new QLineEdit(parent), name, r);
  e->setFont(f);
  if (maxLength > 0) input::maxLength(e, maxLength);
  return e;
}

QPlainTextEdit* memo(QWidget* parent, const char* name, QRect r, const QFont& f) {
  auto* m = place(new QPlainTextEdit(parent), name, r);
  m->setFont(f);
  m->setTabChangesFocus(true);
  return m;
}

QPushButton* button(QWidget* parent, const char* name, QRect r, const QString& text) {
  auto* b = place(new QPushButton(text, parent), name, r);
  // Never a dialog's default, so Enter in an edit presses nothing; Enter on the focused command
  // presses it, as on the system's buttons (Space already does).
  b->setAutoDefault(false);
  input::onEnter(b, [b] { b->click(); });
  return b;
}

QToolButton* tool(QWidget* parent, const char* name, QRect r, const QString& caption, QStyle::StandardPixmap icon) {
  auto* b = place(new QToolButton(parent), name, r);
  b->setText(caption);
  setPicture(b, QApplication::style()->standardIcon(icon));
  b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  b->setAutoRaise(true);
  b->setCursor(Qt::PointingHandCursor);
  b->setFont(verdana(7));
  return b;
}

void setPicture(QToolButton* b, const QIcon& icon) {
  const QSize box(24, 24);
  QPixmap picture = icon.pixmap(box);
  // A style picture that comes only smaller (16 x 16) is drawn at the box's size from the largest
  // it comes in: left small, it would stand small beside its full-size neighbours.
  if (picture.width() < box.width() && picture.height() < box.height()) {
    QSize largest = picture.size();
    for (const QSize s : icon.availableSizes())
      if (s.width() * s.height() > largest.width() * largest.height()) largest = s;
    picture = icon.pixmap(largest).scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }
  // Centred on a canvas of the full box: a picture narrower than the box would lift the caption
  // under it above its neighbours'.
  b->setIcon(QIcon(drawn(box, [&](QPainter& p) {
    p.drawPixmap((box.width() - picture.width()) / 2, (box.height() - picture.height()) / 2, picture);
  })));
  b->setIconSize(box);
}

QCheckBox* check(QWidget* parent, const char* name, QRect r, const QString& text) {
  auto* c = place(new QCheckBox(text, parent), name, r);
  c->setFont(verdana(9, true));
  return c;
}

QComboBox* combo(QWidget* parent, const char* name, QRect r, const QStringList& items, bool editable, const QFont& f) {
  auto* c = place(new QComboBox(parent), name, r);
  c->setFont(f);
  c->setEditable(editable);
  c->addItems(items);
  c->setCurrentIndex(-1);
  return c;
}

QCalendarWidget* calendar(QWidget* parent, const char* name, QRect r, QDate day) {
  auto* c = place(new QCalendarWidget(parent), name, r);
  c->setMinimumDate(QDate(1, 1, 1));
  c->setSelectedDate(day);
  QObject::connect(c, &QCalendarWidget::currentPageChanged, c, [c](int year, int month) {
    const QDate chosen = c->selectedDate();
    if (chosen.year() == year && chosen.month() == month) return;
    const QDate first(year, month, 1);
    c->setSelectedDate(first.addDays(std::min(chosen.day(), first.daysInMonth()) - 1));
  });
  return c;
}

QFrame* panel(QWidget* parent, const char* name, QRect r, QColor fill, QColor outline) {
  auto* p = place(new QFrame(parent), name, r);
  p->setAutoFillBackground(true);
  QPalette pal = p->palette();
  pal.setColor(QPalette::Window, fill);
  p->setPalette(pal);
  if (outline.isValid()) {
    p->setFrameShape(QFrame::Box);
    pal.setColor(QPalette::WindowText, outline);
    p->setPalette(pal);
  }
  return p;
}

QString textOf(const QWidget* w) {
  if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
  if (auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
  if (auto* m = qobject_cast<const QPlainTextEdit*>(w)) {
    // The raw text with its line breaks as "\n": the plain one turns no-break spaces into blanks.
    QString t = m->document()->toRawText();
    t.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return t.replace(QChar::LineSeparator, QLatin1Char('\n'));
  }
  if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
  return QString();
}

void setTextOf(QWidget* w, const QString& text) {
  // A text set by code is shown from its start, as a desktop edit shows it: Qt leaves the caret at
  // the end, which scrolls a text longer than its box to show only its last characters.
  if (auto* e = qobject_cast<QLineEdit*>(w)) {
    e->setText(text);
    e->setCursorPosition(0);
  } else if (auto* c = qobject_cast<QComboBox*>(w)) {
    if (c->isEditable()) {
      c->setEditText(text);
      c->lineEdit()->setCursorPosition(0);
    } else {
      c->setCurrentIndex(c->findText(text));
    }
  } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
    m->setPlainText(text);
  } else if (auto* l = qobject_cast<QLabel*>(w)) {
    l->setText(text);
  }
}

}  // namespace ui

void PictureButton::mouseReleaseEvent(QMouseEvent* e) {
  QLabel::mouseReleaseEvent(e);
  // Only the left button clicks: a right click on "Esci" must not close the program.
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
}

namespace ui {
QPixmap drawn(QSize size, const std::function<void(QPainter&)>& draw) {
  QPixmap pm(size);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  draw(p);
  return pm;
}

PictureButton* picture(QWidget* parent, const char* name, QRect r, const QPixmap& pm) {
  auto* b = place(new PictureButton(parent), name, r);
  b->setPixmap(pm);
  b->setScaledContents(true);
  b->setCursor(Qt::PointingHandCursor);
  return b;
}
}  // namespace ui

QRect WrappedCheckBox::captionRect() const {
  QStyleOptionButton opt;
  initStyleOption(&opt);
  const QRect box = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, this);
  const int spacing = style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &opt, this);
  return QRect(box.right() + 1 + spacing, 0, width() - box.right() - 1 - spacing, height());
}

void WrappedCheckBox::paintEvent(QPaintEvent*) {
  QStylePainter p(this);
  QStyleOptionButton opt;
  initStyleOption(&opt);
  QStyleOptionButton indicator = opt;
  indicator.rect = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, this);
  p.drawPrimitive(QStyle::PE_IndicatorCheckBox, indicator);
  const QRect text = captionRect();
  p.drawItemText(text, int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap), opt.palette, isEnabled(), this->text(),
                 QPalette::WindowText);
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = fontMetrics().boundingRect(text, int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap), this->text());
    p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
}

bool WrappedCheckBox::hitButton(const QPoint& pos) const { return rect().contains(pos); }

namespace ui {
WrappedCheckBox* wrappedCheck(QWidget* parent, const char* name, QRect r, const QString& text) {
  auto* c = place(new WrappedCheckBox(text, parent), name, r);
  c->setFont(verdana(9, true));
  return c;
}
}  // namespace ui
