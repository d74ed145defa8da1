/*
 * Builds and runs the summaries' criteria window. The constructor lays out the year, contact and
 * reason fields and two groups of day and month pick-lists, whose year labels follow txtAnno
 * through followYear. formShow resets everything to the current year with empty fields.
 * btnVisualizzaClick checks the year, the four pick-lists and the two dates in that order. It
 * writes each bound as "dd/mm/yyyy" into the hidden lblDataInizio and lblDataFine, then opens
 * TfrmRiepCosti, which reads those labels and the contact and reason fields back from this window.
 */
#include "appointments/menuriepcosti.h"

#include <QEvent>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPainter>

#include "appointments/riepcosti.h"
#include "common/cardinput.h"
#include "common/openers.h"
#include "core/clock.h"
#include "core/text.h"
#include "platform/messages.h"

// Shown here after the summary dialog has closed with NoAccess as its last build.
const QString TfrmMenuRiepCosti::kAccessFailed = QStringLiteral("Attenzione: il file di archivio non risulta accessibile.");

namespace {

// Calendar order matters: the index plus one is the month number intervalBound writes, so "Marzo"
// gives "03".
const QStringList kMonths = {QStringLiteral("Gennaio"),   QStringLiteral("Febbraio"), QStringLiteral("Marzo"),
                             QStringLiteral("Aprile"),    QStringLiteral("Maggio"),   QStringLiteral("Giugno"),
                             QStringLiteral("Luglio"),    QStringLiteral("Agosto"),   QStringLiteral("Settembre"),
                             QStringLiteral("Ottobre"),   QStringLiteral("Novembre"), QStringLiteral("Dicembre")};

// "01" to "31" for every month; a day the month lacks, such as 31 with "Aprile", passes the
// pick-list and is left to the date check in btnVisualizzaClick.
QStringList days() {
  QStringList d;
  for (int i = 1; i <= 31; ++i) d << QString::number(i).rightJustified(2, QLatin1Char('0'));
  return d;
}

// Appended after the specific message about the start or end date that does not exist.
const QString kValidDate = QStringLiteral("Per poter visualizzare il riepilogo \u00e8 necessario indicare una data valida.");
const QString kValidInterval =
    QStringLiteral("Per poter visualizzare il riepilogo \u00e8 necessario indicare un intervallo di tempo valido.");

// Every caption on the card and in the two groups: Verdana 11 bold in one dark blue.
QLabel* caption(QWidget* p, const char* name, QRect r, const QString& text) {
  QLabel* l = ui::label(p, name, r, text, ui::verdana(11, true));
  l->setStyleSheet(QStringLiteral("color: #1E3C5A;"));
  return l;
}

}  // namespace

TfrmMenuRiepCosti::TfrmMenuRiepCosti()
    : AppWindow("frmMenuRiepCosti", QStringLiteral(" Corvalis - Riepiloghi Appuntamenti"), QSize(1000, 700)) {
  QWidget* p = container();
  auto* card = ui::panel(p, "shpScheda", QRect(40, 20, 920, 660), Qt::white, QColor(0x46, 0x82, 0xB4));

  auto* title = ui::label(card, "imgTitolo", QRect(20, 16, 880, 44), QStringLiteral("RIEPILOGHI APPUNTAMENTI"),
                          ui::verdana(22, true));
  title->setAlignment(Qt::AlignCenter);
  title->setStyleSheet(QStringLiteral("color: #17A589;"));
  const QFont help = ui::verdana(10);
  ui::label(card, "lblIstruzioni1", QRect(20, 72, 880, 22),
            QStringLiteral("Indicare l'anno solare di interesse, il nome del contatto e/o la causale dell'appuntamento."),
            help);
  ui::label(card, "lblIstruzioni2", QRect(20, 94, 880, 22),
            QStringLiteral("Per ottenere il riepilogo di tutti gli appuntamenti registrati, lasciare in bianco i campi di "
                           "testo."),
            help);

  caption(card, "lblAnno", QRect(40, 134, 200, 24), QStringLiteral("Anno:"));
  // Four characters at most; btnVisualizzaClick also refuses any year whose text is not exactly
  // four long.
  txtAnno = ui::edit(card, "txtAnno", QRect(250, 130, 100, 32), 4);
  caption(card, "lblCliente", QRect(40, 180, 200, 24), QStringLiteral("Cognome e nome:"));
  txtCliente = ui::edit(card, "txtCliente", QRect(250, 176, 560, 32), 50);
  // A drawn person icon; clicking it runs impClienteClick, which opens the client picker.
  impCliente = ui::picture(card, "impCliente", QRect(820, 178, 28, 28), ui::drawn(QSize(28, 28), [](QPainter& g) {
                             g.setPen(Qt::NoPen);
                             g.setBrush(QColor(0x46, 0x82, 0xB4));
                             g.drawEllipse(QRectF(8, 2, 12, 12));
                             g.drawRoundedRect(QRectF(3, 15, 22, 12), 6, 6);
                           }));
  caption(card, "lblTarga", QRect(40, 226, 210, 24), QStringLiteral("Causale appuntamento:"));
  // The reason (Causale) filter that the summary reads, up to 250 characters.
  txtTarga = ui::edit(card, "txtTarga", QRect(250, 222, 560, 32), 250);

  ui::label(card, "lblIstruzioni3", QRect(20, 276, 880, 22),
            QStringLiteral("Indicare l'intervallo di tempo relativo al periodo da riepilogare in base alla data "
                           "dell'appuntamento."),
            help);

  // The two groups of the interval: day and month from the pick-lists, the year from txtAnno.
  auto group = [&](const QString& end, int x, const QString& text, QComboBox*& cboDay, QComboBox*& cboMonth,
                   QLabel*& lblYear, QLabel*& lblBound) {
    // Object names are the prefix plus the group's end: "lblData" with "Inizio" gives
    // lblDataInizio, the name the summary's period reads through the member.
    auto name = [&end](const char* prefix) { return (QLatin1String(prefix) + end).toLatin1(); };
    auto* g = new QGroupBox(text, card);
    g->setObjectName(QString::fromLatin1(name("grp")));
    g->setGeometry(x, 310, 400, 150);
    g->setFont(ui::verdana(10, true));
    caption(g, name("lblGiorno").constData(), QRect(16, 34, 80, 24), QStringLiteral("Giorno:"));
    cboDay = ui::combo(g, name("txtGiorno").constData(), QRect(100, 30, 90, 32), days(), true);
    caption(g, name("lblMese").constData(), QRect(16, 82, 80, 24), QStringLiteral("Mese:"));
    cboMonth = ui::combo(g, name("txtMese").constData(), QRect(100, 78, 190, 32), kMonths, true);
    lblYear = ui::label(g, name("lblAnno").constData(), QRect(300, 78, 90, 32), QStringLiteral("ANNO"),
                        ui::verdana(12, true));
    // Hidden: it only carries the bound btnVisualizzaClick writes and the summary reads.
    lblBound = ui::hiddenLabel(g, name("lblData").constData());
  };
  group(QStringLiteral("Inizio"), 40, QStringLiteral(" Data inizio intervallo: "), txtGiornoInizio, txtMeseInizio,
        lblAnnoInizio, lblDataInizio);
  group(QStringLiteral("Fine"), 480, QStringLiteral(" Data fine intervallo: "), txtGiornoFine, txtMeseFine,
        lblAnnoFine, lblDataFine);
  // Day two characters, month nine, typing only (the lists fill them).
  for (QComboBox* c : {txtGiornoInizio, txtGiornoFine}) input::maxLength(c->lineEdit(), 2);
  // Nine is the length of "Settembre", the longest of the twelve names.
  for (QComboBox* c : {txtMeseInizio, txtMeseFine}) input::maxLength(c->lineEdit(), 9);

  btnVisualizza = ui::button(card, "btnVisualizza", QRect(40, 560, 260, 40), QStringLiteral("Visualizza riepilogo"));
  btnEsci = ui::button(card, "btnEsci", QRect(620, 560, 260, 40), QStringLiteral("Esci"));
  for (QPushButton* b : {btnVisualizza, btnEsci}) b->setFont(ui::verdana(11));
  lblAttendere = ui::label(card, "lblAttendere", QRect(20, 614, 880, 26),
                           QStringLiteral("Caricamento riepilogo in corso. Attendere..."), ui::verdana(11, true));
  lblAttendere->setAlignment(Qt::AlignCenter);
  lblAttendere->setStyleSheet(QStringLiteral("color: #008B8B;"));
  // Hidden until the mouse goes down on btnVisualizza; every refusal and the access failure hide
  // it again.
  lblAttendere->hide();

  // The Enter chain, which is also the tab order.
  const QList<QWidget*> chain = {txtAnno,     txtCliente,    txtTarga,      txtGiornoInizio,
                                 txtMeseInizio, txtGiornoFine, txtMeseFine, btnVisualizza};
  // Each widget tabs to the next one in the chain; btnEsci comes last, after btnVisualizza.
  for (qsizetype i = 0; i + 1 < chain.size(); ++i) QWidget::setTabOrder(chain[i], chain[i + 1]);
  QWidget::setTabOrder(btnVisualizza, btnEsci);

  input::digitsOnly(txtAnno, txtCliente);
  // Typing and leaving the field both copy the trimmed year to the two year labels, which are what
  // btnVisualizzaClick builds the bounds from.
  connect(txtAnno, &QLineEdit::textChanged, this, &TfrmMenuRiepCosti::followYear);
  input::onExit(txtAnno, [this] { followYear(); });
  input::enterTo(txtCliente, txtTarga);
  input::enterTo(txtTarga, txtGiornoInizio);
  // A month is any of the twelve names in any letter case; a day only "01" to "31".
  const auto month = [](const QString& t) { return !intervalBound(QString(), t, QString()).isEmpty(); };
  // The day lists take no accepts test; the month lists accept only text that intervalBound can
  // turn into a bound.
  input::pickOnly(txtGiornoInizio, {.next = txtMeseInizio, .eraseKeys = true});
  input::pickOnly(txtMeseInizio, {.next = txtGiornoFine, .eraseKeys = true, .accepts = month});
  input::pickOnly(txtGiornoFine, {.next = txtMeseFine, .eraseKeys = true});
  input::pickOnly(txtMeseFine, {.next = btnVisualizza, .eraseKeys = true, .accepts = month});

  // Lets eventFilter see the mouse press before the clicked signal runs btnVisualizzaClick.
  btnVisualizza->installEventFilter(this);
  connect(btnVisualizza, &QPushButton::clicked, this, &TfrmMenuRiepCosti::btnVisualizzaClick);
  connect(btnEsci, &QPushButton::clicked, this, &QWidget::close);
  connect(impCliente, &PictureButton::clicked, this, &TfrmMenuRiepCosti::impClienteClick);
}

void TfrmMenuRiepCosti::followYear() {
  const QString year = text::trim(txtAnno->text());
  lblAnnoInizio->setText(year);
  lblAnnoFine->setText(year);
}

// Each showing starts with empty filters and pick-lists and the current year padded to four
// digits, so year 987 would read "0987".
void TfrmMenuRiepCosti::formShow() {
  txtCliente->clear();
  txtTarga->clear();
  for (QComboBox* c : {txtGiornoInizio, txtMeseInizio, txtGiornoFine, txtMeseFine}) {
    // Both the selection and the edit text are cleared, so currentText() reads empty and
    // btnVisualizzaClick asks for each one.
    c->setCurrentIndex(-1);
    c->setEditText(QString());
  }
  txtAnno->setText(QString::number(appclock::today().year()).rightJustified(4, QLatin1Char('0')));
  followYear();
  txtCliente->setFocus();
}

void TfrmMenuRiepCosti::impClienteClick() { openClientPicker(this, QStringLiteral("riepilogo")); }

// The month is trimmed and ASCII lower-cased before the lookup; the day and year are only trimmed,
// never checked here. For example, (" 5", "marzo ", "2024") gives "5/03/2024", and "Marzolino"
// gives an empty string.
QString TfrmMenuRiepCosti::intervalBound(const QString& day, const QString& month, const QString& year) {
  const QString m = text::lowerAscii(text::trim(month));
  for (qsizetype i = 0; i < kMonths.size(); ++i)
    if (m == text::lowerAscii(kMonths.at(i)))
      return text::trim(day) + QLatin1Char('/') + QString::number(i + 1).rightJustified(2, QLatin1Char('0')) +
             QLatin1Char('/') + text::trim(year);
  return QString();
}

void TfrmMenuRiepCosti::btnVisualizzaClick() {
  // The bounds are cleared first, so a refused click leaves no old interval behind.
  lblDataInizio->clear();
  lblDataFine->clear();
  // The wait label, shown on the mouse press, is hidden before the warning, and the offending
  // field takes the focus.
  auto refuse = [this](QWidget* focus, const QString& warning) {
    lblAttendere->hide();
    msg::warning(this, warning);
    focus->setFocus();
  };
  // Only the length of the text as typed is tested here.
  if (txtAnno->text().size() != 4)
    return refuse(txtAnno, QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
  const struct {
    QComboBox* field;
    const char* what;
  } required[] = {{txtGiornoInizio, "il giorno di inizio"},
                  {txtMeseInizio, "il mese di inizio"},
                  {txtGiornoFine, "il giorno di fine"},
                  {txtMeseFine, "il mese di fine"}};
  // The four pick-lists are checked in order; the first one that is empty after trimming is named
  // in the warning and takes the focus.
  for (const auto& r : required)
    if (text::trim(r.field->currentText()).isEmpty())
      return refuse(r.field, QStringLiteral("Attenzione: indicare ") + QLatin1String(r.what) +
                                 QStringLiteral(" intervallo selezionandolo dall'elenco a cascata."));

  // The year comes from lblAnnoInizio, which followYear keeps equal to the trimmed txtAnno.
  lblDataInizio->setText(intervalBound(txtGiornoInizio->currentText(), txtMeseInizio->currentText(), lblAnnoInizio->text()));
  // datetext::isValid decides; a bound such as "31/04/2024" is refused and echoed back in the
  // message, and the focus goes to the start day.
  if (!datetext::isValid(lblDataInizio->text())) {
    msg::plain(this, QStringLiteral("Attenzione: la data ") + text::trim(lblDataInizio->text()) +
                         QStringLiteral(" di inizio intervallo non esiste.") + text::LFCRLFCR + kValidDate);
    txtGiornoInizio->setFocus();
    lblAttendere->hide();
    return;
  }
  lblDataFine->setText(intervalBound(txtGiornoFine->currentText(), txtMeseFine->currentText(), lblAnnoFine->text()));
  if (!datetext::isValid(lblDataFine->text())) {
    lblAttendere->hide();
    msg::plain(this, QStringLiteral("Attenzione: la data ") + text::trim(lblDataFine->text()) +
                         QStringLiteral(" di fine intervallo non esiste.") + text::LFCRLFCR + kValidDate);
    txtGiornoFine->setFocus();
    return;
  }
  // Only a start after the end is refused; equal bounds give a one-day interval.
  if (datetext::parse(lblDataInizio->text()) > datetext::parse(lblDataFine->text())) {
    lblAttendere->hide();
    msg::plain(this, QStringLiteral("Attenzione: la data di fine intervallo (") + text::trim(lblDataFine->text()) +
                         QStringLiteral(") non pu\u00f2 essere anteriore a quella di inizio intervallo (") +
                         text::trim(lblDataInizio->text()) + QStringLiteral(").") + text::LFCRLFCR + kValidInterval);
    return;
  }
  // Modal: exec returns only when the summary closes, and the summary reads this window's fields
  // and labels while it builds.
  TfrmRiepCosti summary(this);
  summary.exec();
  // On NoAccess the summary rejects itself, and the reason is given here, after it has closed.
  if (summary.lastBuild() == SummaryListForm::Build::NoAccess) {
    lblAttendere->hide();
    msg::plain(this, kAccessFailed);
  }
}

bool TfrmMenuRiepCosti::eventFilter(QObject* watched, QEvent* e) {
  // The wait label is painted on the mouse-down, before the click builds the summary.
  if (watched == btnVisualizza && e->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
    lblAttendere->show();
    // repaint paints at once, while update would wait for the event loop, which the click's work
    // keeps busy until the summary opens.
    lblAttendere->repaint();
  }
  // The press is never consumed here; it goes on to the base filter either way.
  return AppWindow::eventFilter(watched, e);
}
