/*
 * Builds the appointments agenda. It has a calendar, picture buttons for the day's and the month's
 * lists and for the appointments archive, and a list of imminent appointments with export and
 * print buttons. Two pairs of pictures share one place and tell whether anything is imminent.
 * Every picture is painted in code by the helpers below. On show, formShow loads the imminent list
 * into the LinesView through model_, then reads the archive again for any imminent record,
 * switches the picture pairs and, when one exists, plays an alarm file from the program folder;
 * formClose stops it. Print sends the model's current lines to a list report.
 */
#include "appointments/agenda.h"

#include <QPainter>
#include <QPainterPath>

#include "appointments/appointmenthelp.h"
#include "appointments/appointmentlists.h"
#include "appointments/appointmentrules.h"
#include "appointments/expagenda.h"
#include "common/helpwindow.h"
#include "common/listform.h"
#include "common/outputpictures.h"
#include "common/ui.h"
#include "core/clock.h"
#include "core/layouts/appointment.h"
#include "core/programfolder.h"
#include "platform/messages.h"
#include "reports/listreport.h"

// Looked up in the program folder each time a show finds an imminent appointment.
const QString TfrmAgenda::kAlarmFile = QStringLiteral("Avviso.mp3");

namespace {

const QColor kCrimson(0xC0, 0x39, 0x2B);
const QColor kNavy(0x1E, 0x3C, 0x5A);
const QColor kTeal(0x17, 0xA5, 0x89);
const QColor kAmber(0xE6, 0x7E, 0x22);

QFont pixelFont(int pixels) { return ui::verdanaPixels(pixels, true); }

// A rounded picture with its words in it: the title and the picture commands.
QPixmap wordsPicture(QSize s, const QString& words, QColor fill, int pixels) {
  // A vertical gradient from 130% lighter at the top to the fill at the bottom, framed in a darker
  // edge and inset by 1 pixel. The words are wrapped and kept 6 pixels from each side.
  return ui::drawn(s, [&](QPainter& p) {
    QLinearGradient g(0, 0, 0, s.height());
    g.setColorAt(0, fill.lighter(130));
    g.setColorAt(1, fill);
    p.setPen(QPen(fill.darker(130), 1.5));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(1, 1, s.width() - 2, s.height() - 2), 10, 10);
    p.setPen(Qt::white);
    p.setFont(pixelFont(pixels));
    p.drawText(QRectF(6, 0, s.width() - 12, s.height()), Qt::AlignCenter | Qt::TextWordWrap, words);
  });
}

// A speech bubble with its words, the tail pointing down to the illustration below it.
QPixmap bubblePicture(QSize s, const QString& words, QColor edge) {
  return ui::drawn(s, [&](QPainter& p) {
    // The body leaves 22 pixels at the bottom for the tail. For 300 x 90 the body is (2, 2, 296,
    // 68), ending at 70. The tail runs from there to y 88, its tip 2 pixels right of centre.
    const QRectF body(2, 2, s.width() - 4, s.height() - 22);
    QPainterPath path;
    path.addRoundedRect(body, 18, 18);
    QPainterPath tail;
    tail.moveTo(body.center().x() - 14, body.bottom() - 1);
    tail.lineTo(body.center().x() + 2, s.height() - 2);
    tail.lineTo(body.center().x() + 14, body.bottom() - 1);
    tail.closeSubpath();
    p.setPen(QPen(edge, 2.5));
    p.setBrush(Qt::white);
    // Body and tail are united so one outline is drawn, with no line between them.
    p.drawPath(path.united(tail));
    p.setPen(edge.darker(120));
    p.setFont(pixelFont(18));
    p.drawText(body, Qt::AlignCenter | Qt::TextWordWrap, words);
  });
}

// A desk calendar: a tick on it when nothing is due, a bell with rays when something is.
QPixmap illustration(QSize s, bool present) {
  return ui::drawn(s, [&](QPainter& p) {
    const QColor accent = present ? kCrimson : kTeal;
    // The page is inset 12% at each side and 16% from the top, with 76% of each dimension. For 130
    // x 130 it is 98.8 square at (15.6, 20.8). The coloured header band takes its top 22%.
    const QRectF page(s.width() * 0.12, s.height() * 0.16, s.width() * 0.76, s.height() * 0.76);
    p.setPen(QPen(kNavy, 2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(page, 10, 10);
    p.setBrush(accent);
    p.drawRoundedRect(QRectF(page.left(), page.top(), page.width(), page.height() * 0.22), 10, 10);
    for (int i = 0; i < 2; ++i) {
      // The two binder rings sit at 30% and 70% of the page width, centred on the page's top edge.
      const double x = page.left() + page.width() * (0.3 + 0.4 * i);
      p.setBrush(kNavy);
      p.drawRoundedRect(QRectF(x - 4, page.top() - 12, 8, 24), 4, 4);
    }
    const QRectF inner(page.left(), page.top() + page.height() * 0.22, page.width(), page.height() * 0.78);
    const QPointF c = inner.center();
    // With nothing due, a tick is drawn and the early return skips the bell.
    if (!present) {
      p.setPen(QPen(kTeal, 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.drawPolyline(QPolygonF{{c.x() - 30, c.y()}, {c.x() - 8, c.y() + 22}, {c.x() + 34, c.y() - 24}});
      return;
    }
    // Two mirrored cubic curves form the bell's sides. The clapper is drawn 25 pixels below
    // centre, and two rays on each side draw the ringing.
    QPainterPath bell;
    bell.moveTo(c.x() - 28, c.y() + 20);
    bell.cubicTo(c.x() - 22, c.y() + 8, c.x() - 24, c.y() - 30, c.x(), c.y() - 30);
    bell.cubicTo(c.x() + 24, c.y() - 30, c.x() + 22, c.y() + 8, c.x() + 28, c.y() + 20);
    bell.closeSubpath();
    p.setPen(QPen(kAmber.darker(140), 2));
    p.setBrush(kAmber);
    p.drawPath(bell);
    p.drawEllipse(QPointF(c.x(), c.y() + 25), 6, 6);
    p.setPen(QPen(kCrimson, 3, Qt::SolidLine, Qt::RoundCap));
    for (int side : {-1, 1}) {
      p.drawLine(QPointF(c.x() + side * 36, c.y() - 20), QPointF(c.x() + side * 48, c.y() - 28));
      p.drawLine(QPointF(c.x() + side * 38, c.y()), QPointF(c.x() + side * 52, c.y()));
    }
  });
}

// Two hands meeting: the way into the appointments archive.
QPixmap handshake(QSize s) {
  return ui::drawn(s, [&](QPainter& p) {
    const double w = s.width(), h = s.height();
    p.setPen(QPen(kNavy, 2));
    p.setBrush(QColor(0x5D, 0xAD, 0xE2));
    // The two sleeves at the outer edges, then two overlapping hands in the middle with three
    // finger lines where they meet.
    p.drawRoundedRect(QRectF(2, h * 0.35, w * 0.3, h * 0.3), 4, 4);
    p.drawRoundedRect(QRectF(w * 0.68, h * 0.35, w * 0.3, h * 0.3), 4, 4);
    p.setBrush(QColor(0xF5, 0xCB, 0xA7));
    p.drawRoundedRect(QRectF(w * 0.28, h * 0.3, w * 0.3, h * 0.4), h * 0.18, h * 0.18);
    p.drawRoundedRect(QRectF(w * 0.42, h * 0.3, w * 0.3, h * 0.4), h * 0.18, h * 0.18);
    for (int i = 0; i < 3; ++i)
      p.drawLine(QPointF(w * (0.47 + 0.05 * i), h * 0.34), QPointF(w * (0.47 + 0.05 * i), h * 0.5));
  });
}

// A round sign with a word under it (help, exit).
QPixmap signPicture(QSize s, QColor fill, const QString& sign, const QString& word) {
  return ui::drawn(s, [&](QPainter& p) {
    // The badge is a square of height minus 18, centred across, with the word in the bottom 18
    // pixels. For 60 x 60 the badge is 42 wide at x 9, and the word fills y 42 to 60.
    const int d = s.height() - 18;
    p.drawPixmap((s.width() - d) / 2, 0, outputpictures::badgePicture(QSize(d, d), fill, sign));
    p.setPen(kNavy);
    p.setFont(pixelFont(12));
    p.drawText(QRectF(0, d, s.width(), 18), Qt::AlignCenter, word);
  });
}

// Returns a plain label, not a clickable ui::picture. It is used for the title, the instructions
// and the state pictures.
QLabel* picture(QWidget* p, const char* name, QRect r, const QPixmap& pm) {
  QLabel* l = ui::label(p, name, r, QString());
  l->setPixmap(pm);
  return l;
}

// Turns IsImminent's answer into a yes or no for a given day, the form RecordTest takes with today
// bound.
bool isImminentOn(const Record& rec, const QDate& today) { return IsImminent(rec, today) == Imminence::Imminent; }

}  // namespace

// model_ is parented to the window and feeds the LinesView built below.
TfrmAgenda::TfrmAgenda()
    : AppWindow("frmAgenda", QStringLiteral(" Corvalis - Agenda Impegni"), QSize(1000, 700)),
      model_(new ListLinesModel(this)) {
  QWidget* p = container();
  picture(p, "imgNome", QRect(20, 10, 460, 60), wordsPicture(QSize(460, 60), QStringLiteral("AGENDA IMPEGNI"), kNavy, 30));

  // Opens on today. The maker registered at start-up then sets the day the program started.
  calAppuntamenti = ui::calendar(p, "calAppuntamenti", QRect(20, 84, 460, 280), appclock::today());
  calAppuntamenti->setGridVisible(true);

  picture(p, "icoIstruzioni", QRect(20, 372, 460, 56),
          outputpictures::textPicture(
              QSize(460, 56),
              QStringLiteral("Seleziona una data dal calendario e premi i pulsanti in calce per visualizzare gli "
                             "appuntamenti di un giorno o un mese dell'anno."),
              14, true, kNavy));
  btnGiorno = ui::picture(p, "btnGiorno", QRect(20, 436, 460, 48),
                          wordsPicture(QSize(460, 48), QStringLiteral("APPUNTAMENTI DEL GIORNO"), kTeal, 18));
  btnMese = ui::picture(p, "btnMese", QRect(20, 492, 460, 48),
                        wordsPicture(QSize(460, 48), QStringLiteral("APPUNTAMENTI DEL MESE"), kTeal, 18));
  appApriArchivio = ui::picture(p, "appApriArchivio", QRect(20, 560, 90, 70), handshake(QSize(90, 70)));
  btnArchivio = ui::picture(p, "btnArchivio", QRect(120, 566, 360, 58),
                            wordsPicture(QSize(360, 58), QStringLiteral("ARCHIVIO APPUNTAMENTI"), kCrimson, 18));

  // Each pair, the speech bubbles and the illustrations, shares one rectangle. The "present"
  // pictures are hidden below, so the window starts showing "nothing due". showState keeps exactly
  // one of each pair visible.
  imgAssenti = picture(p, "imgAssenti", QRect(540, 10, 300, 90),
                       bubblePicture(QSize(300, 90), QStringLiteral("Non ci sono appuntamenti"), kTeal));
  imgPresenti = picture(p, "imgPresenti", QRect(540, 10, 300, 90),
                        bubblePicture(QSize(300, 90), QStringLiteral("Ci sono appuntamenti"), kCrimson));
  imgAppuntamentiNO = picture(p, "imgAppuntamentiNO", QRect(850, 6, 130, 130), illustration(QSize(130, 130), false));
  imgAppuntamentiSI = picture(p, "imgAppuntamentiSI", QRect(850, 6, 130, 130), illustration(QSize(130, 130), true));
  imgPresenti->hide();
  imgAppuntamentiSI->hide();

  // Fixed pitch 14, larger than the other lists.
  lstRecords = new LinesView(p, QRect(500, 144, 480, 420), 14, model_);

  btnExcel = ui::button(p, "btnExcel", QRect(500, 576, 230, 40), QStringLiteral("Esporta in Excel"));
  btnStampa = ui::button(p, "btnStampa", QRect(750, 576, 230, 40), QStringLiteral("Stampa riepilogo"));
  for (QPushButton* b : {btnExcel, btnStampa}) b->setFont(ui::verdana(11));
  imgGuida = ui::picture(p, "imgGuida", QRect(840, 628, 60, 60),
                         signPicture(QSize(60, 60), QColor(0x28, 0xB4, 0x63), QStringLiteral("?"), QStringLiteral("Guida")));
  imgEsci = ui::picture(p, "imgEsci", QRect(920, 628, 60, 60),
                        signPicture(QSize(60, 60), kCrimson, QStringLiteral("x"), QStringLiteral("Esci")));
  // Hidden; its click reloads the list and reports any read that was not Done.
  btnCaricaLista = ui::button(p, "btnCaricaLista", QRect(500, 630, 100, 30), QString());
  btnCaricaLista->hide();

  connect(btnCaricaLista, &QPushButton::clicked, this, &TfrmAgenda::btnCaricaListaClick);
  connect(btnGiorno, &PictureButton::clicked, this, &TfrmAgenda::btnGiornoClick);
  connect(btnMese, &PictureButton::clicked, this, &TfrmAgenda::btnMeseClick);
  // The words and the handshake picture both open the archive.
  connect(btnArchivio, &PictureButton::clicked, this, &TfrmAgenda::appApriArchivioClick);
  connect(appApriArchivio, &PictureButton::clicked, this, &TfrmAgenda::appApriArchivioClick);
  connect(btnExcel, &QPushButton::clicked, this, &TfrmAgenda::btnExcelClick);
  connect(btnStampa, &QPushButton::clicked, this, &TfrmAgenda::btnStampaClick);
  connect(imgGuida, &PictureButton::clicked, this, &TfrmAgenda::imgGuidaClick);
  connect(imgEsci, &PictureButton::clicked, this, &QWidget::close);
}

TfrmAgenda::~TfrmAgenda() = default;

// The calendar's selected day formatted by datetext::date.
QString TfrmAgenda::calendarDate() const { return datetext::date(calAppuntamenti->selectedDate()); }

// Reads the imminent list's rows that pass isImminentOn for today. Any result but NoAccess,
// including a read that broke off, replaces the shown rows with those read.
ListRead TfrmAgenda::loadList() {
  const QDate today = appclock::today();
  ListRows rows;
  const ListRead read = readListRows(appointmentlist::imminent(), RecordTest(&isImminentOn, today), rows);
  // An archive that cannot be opened keeps the list it had: it is not an archive without appointments.
  if (read == ListRead::NoAccess) return read;
  lstRecords->showRows(std::move(rows));
  return read;
}

void TfrmAgenda::btnCaricaListaClick() {
  // The rows of a broken-off read are already shown when the error appears.
  if (loadList() != ListRead::Done) msg::plain(this, msg::kAccessError);
}

void TfrmAgenda::showState(bool present) {
  imgAssenti->setVisible(!present);
  imgAppuntamentiNO->setVisible(!present);
  imgPresenti->setVisible(present);
  imgAppuntamentiSI->setVisible(present);
}

void TfrmAgenda::formShow() {
  // A read that broke off shows what it read, and says so.
  if (loadList() != ListRead::Done) {
    msg::plain(this, msg::kAccessError);
    return;
  }
  // The archive is read again, as it stands now; only whether one is imminent shows, so the read
  // ends at the first.
  const QDate today = appclock::today();
  bool imminent = false;
  // imminent turns true at the first matching record.
  const ListRead read = findListRecord(appointmentlist::imminent(), RecordTest(&isImminentOn, today), imminent);
  // Cases: NoAccess reports. Nothing found on an incomplete read changes nothing. Found shows the
  // "present" pair and sounds. Nothing found on a complete read shows the "absent" pair and stops
  // there.
  if (read == ListRead::NoAccess) {
    msg::plain(this, msg::kAccessError);
    return;
  }
  // A read that broke off without finding one proves nothing: the pictures stay as they were.
  if (!imminent && read != ListRead::Done) return;
  showState(imminent);
  if (!imminent) return;
  // The player is made once and kept. The file is loaded again on each show with appointments, and
  // plays only if hasSound reports a sound after the load.
  if (!MediaPlayer) MediaPlayer = sound::makePlayer();
  MediaPlayer->load(programfolder::file(kAlarmFile));
  if (MediaPlayer->hasSound()) MediaPlayer->play();
}

void TfrmAgenda::formClose() {
  // Stops only a player that exists and has a sound, then leaves the rest of closing to AppWindow.
  if (MediaPlayer && MediaPlayer->hasSound()) MediaPlayer->stop();
  AppWindow::formClose();
}

// Each opens a new window of the given export type, modally over the agenda.
void TfrmAgenda::btnGiornoClick() { showModalFresh<TfrmExpGiornaliere>(this); }
void TfrmAgenda::btnMeseClick() { showModalFresh<TfrmExpMensili>(this); }
void TfrmAgenda::btnExcelClick() { showModalFresh<TfrmExpImminenti>(this); }

void TfrmAgenda::appApriArchivioClick() { showAppForm(globals::get(QStringLiteral("frmArchivio_Scadenze")), this); }

void TfrmAgenda::btnStampaClick() {
  // Prints exactly the lines the model holds now, under the imminent list's print title. Only a
  // Failed outcome is reported.
  if (report::printListReport(appointmentlist::imminent().printTitle, model_->lines(), this) == report::Outcome::Failed)
    msg::error(this, msg::kListPrintFailed);
}

// Shows the agenda's own page from appointmenthelp.
void TfrmAgenda::imgGuidaClick() { ShowHelpPage(this, appointmenthelp::agenda()); }
