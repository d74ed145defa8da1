// Every window of the program as a user meets it: main windows maximised on a 1366 x 768 screen,
// dialogs at their own size. No control may lie outside its window or its parent, no two sibling
// controls may overlap unless they are stacked on purpose, and no caption may be wider than its box
// in the font it is drawn with. Qt's own standard buttons speak Italian.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <memory>

#include "appointments/appointmentlists.h"
#include "appointments/expagenda.h"
#include "appointments/expscadenzario.h"
#include "appointments/riepcosti.h"
#include "appointments/stampascadenza.h"
#include "clients/expanagrafica.h"
#include "clients/questioni.h"
#include "clients/stampaanagrafica.h"
#include "clients/trovaanagrafica.h"
#include "common/attachdialog.h"
#include "common/checkdialog.h"
#include "common/clientpicker.h"
#include "common/datepicker.h"
#include "common/handback.h"
#include "common/helpwindow.h"
#include "common/summarylistform.h"
#include "common/ui.h"
#include "core/layouts/invoice.h"
#include "declarations/certlists.h"
#include "declarations/declarationprint.h"
#include "declarations/expcert.h"
#include "documents/dacompletare.h"
#include "documents/expaltri.h"
#include "documents/stampaaltri.h"
#include "documents/trovaaltri.h"
#include "invoice_output/expfatture.h"
#include "invoice_output/riepfatture.h"
#include "invoice_output/sospesefat.h"
#include "invoice_output/stampafat.h"
#include "invoice_output/trovafatture.h"
#include "invoices/datifattura.h"
#include "invoices/fatture.h"
#include "invoices/importamagazzinofat.h"
#include "invoices/logo.h"
#include "invoices/numerazionefat.h"
#include "practices/cartella.h"
#include "practices/dettagli.h"
#include "practices/exppratiche.h"
#include "practices/practicelists.h"
#include "pricelist/explistino.h"
#include "pricelist/nonerogabili.h"
#include "pricelist/stampalistino.h"
#include "pricelist/trovalistino.h"
#include "testsupport.h"

using namespace testing;

namespace {

// Controls laid one over the other on purpose, as "window:control+control".
const QSet<QString>& stackedOnPurpose() {
  // Keys take the form "window:control+control". overlaps() tries both orders, so either order
  // here matches.
  static const QSet<QString> names = {
      // The statistics' year panel and its chart panel lie one over the other; one shows at a time.
      QStringLiteral("frmStatistiche:panContainer+panAvvio"),
      // The agenda switches between the pictures for "none" and "present" in one place.
      QStringLiteral("frmAgenda:imgAssenti+imgPresenti"),
      QStringLiteral("frmAgenda:imgAppuntamentiNO+imgAppuntamentiSI"),
  };
  return names;
}

// Shapes that lie behind the controls standing on them (backgrounds, title strips, row strips): each
// may hold a sibling that lies above it and wholly inside it.
const QStringList& backgrounds() {
  // Matched by object name alone, in every window. The exemption holds only when the shape lies
  // below its sibling and holds all of it.
  static const QStringList names = {
      QStringLiteral("shpContainer"), QStringLiteral("shpSfondo"), QStringLiteral("shpTitolo"),
      QStringLiteral("shpCriteri"),   QStringLiteral("shpLogo"),   QStringLiteral("shpCodFisc"),
      QStringLiteral("bkgCalendario"), QStringLiteral("shpRiga01"),  QStringLiteral("shpRiga02"),
      QStringLiteral("shpRiga03"),
  };
  return names;
}
// The focus highlight eff<Field>, four units larger than its field on every side, lies behind it and
// the edges of its neighbours.
bool isHighlight(const QWidget* w) { return w->objectName().startsWith(QLatin1String("eff")); }

// A doubled ampersand is parked as \x01, single mnemonic ampersands are dropped, then the parked
// ones come back as one. For example, "S&alva && chiudi" becomes "Salva & chiudi".
QString stripMnemonic(QString t) {
  t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  t.remove(QLatin1Char('&'));
  t.replace(QStringLiteral("\x01"), QStringLiteral("&"));
  return t;
}

int widestLine(const QFontMetrics& fm, const QString& text) {
  int w = 0;
  // Each line is measured on its own. Empty text gives 0.
  for (const QString& line : text.split(QLatin1Char('\n'))) w = std::max(w, fm.horizontalAdvance(line));
  return w;
}

// A control the check looks at: named by us (Qt's own parts start with "qt_" or have no name).
bool isControl(const QWidget* w) {
  const QString n = w->objectName();
  // Unnamed widgets are still walked into, but they are neither checked nor compared for overlap.
  return !n.isEmpty() && !n.startsWith(QLatin1String("qt_"));
}

// Widgets whose inner parts are Qt's own business.
bool isComposite(const QWidget* w) {
  // The window's own scroller is walked, so the panels inside it get checked like any other
  // control.
  if (w->objectName() == QLatin1String("scrContainer")) return false;  // the window's own panel scroller
  // None of these is walked into. Viewports, scroll bars, spin box editors and calendar internals
  // are never checked.
  return qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QComboBox*>(w) ||
         qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QCalendarWidget*>(w) ||
         qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w);
}

class Checker {
 public:
  explicit Checker(QWidget* window) : window_(window), name_(window->objectName()) {}
  QStringList faults;

  void run() {
    // A window with no size is reported, and its children are still walked.
    if (!QRect(QPoint(), window_->size()).isValid()) faults << name_ + QStringLiteral(": no size");
    walk(window_);
  }

 private:
  QWidget* window_;
  QString name_;

  QString where(const QWidget* w) const { return name_ + QLatin1Char(':') + w->objectName(); }

  QList<QWidget*> visibleChildren(QWidget* parent) const {
    QList<QWidget*> out;
    // Kept in children() order, which is creation order; overlaps() relies on that for which one
    // lies below.
    for (QObject* o : parent->children())
      if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow() && w->isVisibleTo(window_)) out << w;
    return out;
  }

  void walk(QWidget* parent) {
    QList<QWidget*> kids = visibleChildren(parent);
    // For a scroll area only the content widget is taken, so its viewport and scroll bars are
    // passed over.
    if (auto* area = qobject_cast<QScrollArea*>(parent); area && area->widget()) kids = {area->widget()};
    QList<QWidget*> controls;
    for (QWidget* w : kids) {
      if (isControl(w)) {
        controls << w;
        // Checked against the widget it was found under. For the scroller's content, that is the
        // scroll area itself.
        check(w, parent);
      }
      // Walking goes into unnamed containers too, but each level compares only its own siblings
      // for overlap.
      if (!isComposite(w)) walk(w);
    }
    overlaps(controls);
  }

  void check(QWidget* w, QWidget* parent) {
    const QRect r = w->geometry();
    // The geometry is in parent coordinates, so it is tested against the parent's own rectangle
    // starting at the origin.
    if (!QRect(QPoint(), parent->size()).contains(r))
      faults << QStringLiteral("%1 lies outside its parent %2 (%3,%4 %5x%6 in %7x%8)")
                    .arg(where(w), parent->objectName())
                    .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                    .arg(parent->width()).arg(parent->height());
    // A control can fit its parent while the parent runs past the window, so its place in window
    // coordinates is checked as well.
    const QRect inWindow(w->mapTo(window_, QPoint()), w->size());
    if (!window_->rect().contains(inWindow))
      faults << QStringLiteral("%1 lies outside the window's visible area (%2,%3 %4x%5 in %6x%7)")
                    .arg(where(w))
                    .arg(inWindow.x()).arg(inWindow.y()).arg(inWindow.width()).arg(inWindow.height())
                    .arg(window_->width()).arg(window_->height());
    textFits(w);
    if (auto* t = qobject_cast<QToolButton*>(w)) pictureFills(t);
  }

  void tooWide(const QWidget* w, const QString& text, int need, int room) {
    if (need > room)
      faults << QStringLiteral("%1: \"%2\" needs %3 pixels, has %4").arg(where(w), text).arg(need).arg(room);
  }

  void textFits(QWidget* w) {
    // Each caption is measured in the control's own font, not the application's.
    const QFontMetrics fm = w->fontMetrics();
    if (auto* l = qobject_cast<QLabel*>(w)) {
      // Labels showing a picture or no text have nothing to measure.
      if (l->text().isEmpty() || !l->pixmap().isNull()) return;
      const int m = l->margin();
      // The margin is taken off contentsRect on every side, leaving the room the text is actually
      // drawn in.
      const QRect cr = l->contentsRect().adjusted(m, m, -m, -m);
      QString text = l->text();
      // Rich text, declared or guessed as in QLabel's AutoText, is laid out by QTextDocument in
      // the label's font with no document margin.
      if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument doc;
        doc.setDefaultFont(l->font());
        doc.setHtml(text);
        doc.setDocumentMargin(0);
        if (l->wordWrap()) {
          doc.setTextWidth(cr.width());
          // One pixel of height is allowed because the document's height is fractional.
          if (doc.size().height() > cr.height() + 1)
            faults << QStringLiteral("%1: its text needs %2 pixels of height, has %3")
                          .arg(where(w)).arg(int(doc.size().height())).arg(cr.height());
          return;
        }
        // Rich text that does not wrap falls through and is measured as the plain text of its
        // lines.
        text = doc.toPlainText();
      }
      if (l->wordWrap()) {
        // Wrapped plain text is laid out in the content rectangle with the label's alignment. Only
        // the resulting height is compared.
        const QRect need = fm.boundingRect(cr, int(l->alignment()) | Qt::TextWordWrap, text);
        if (need.height() > cr.height())
          faults << QStringLiteral("%1: \"%2\" needs %3 pixels of height, has %4")
                        .arg(where(w), text).arg(need.height()).arg(cr.height());
        return;
      }
      // Unwrapped text must fit its widest line in the content width.
      tooWide(w, text, widestLine(fm, text), cr.width());
    } else if (auto* b = qobject_cast<QPushButton*>(w)) {
      if (b->text().isEmpty()) return;
      QStyleOptionButton opt;
      opt.initFrom(b);
      opt.text = b->text();
      const QRect cr = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
      int room = cr.width();
      // The icon and a 4-pixel gap come out of the room the style gives the contents.
      if (!b->icon().isNull()) room -= b->iconSize().width() + 4;
      tooWide(w, stripMnemonic(b->text()), fm.horizontalAdvance(stripMnemonic(b->text())), room);
    } else if (auto* wrapped = qobject_cast<WrappedCheckBox*>(w)) {
      // The control supplies its own caption box, and the wrapped caption must fit it in both
      // width and height.
      const QRect room = wrapped->captionRect();
      const QRect need = fm.boundingRect(room, int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap), wrapped->text());
      if (need.height() > room.height() || need.width() > room.width())
        faults << QStringLiteral("%1: \"%2\" needs %3x%4 pixels, has %5x%6")
                      .arg(where(w), wrapped->text()).arg(need.width()).arg(need.height()).arg(room.width()).arg(room.height());
    } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
      auto* b = static_cast<QAbstractButton*>(w);
      if (b->text().isEmpty()) return;
      QStyleOptionButton opt;
      opt.initFrom(b);
      opt.text = b->text();
      const bool box = qobject_cast<QCheckBox*>(w);
      // The style's contents rectangle already leaves out the indicator box or circle.
      const QRect cr = b->style()->subElementRect(box ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &opt, b);
      tooWide(w, stripMnemonic(b->text()), fm.horizontalAdvance(stripMnemonic(b->text())), cr.width());
    } else if (auto* t = qobject_cast<QToolButton*>(w)) {
      if (t->text().isEmpty() || t->toolButtonStyle() == Qt::ToolButtonIconOnly) return;
      const int fw = t->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, t);
      // The frame comes off both sides. Text under the icon gets the full remaining width; text
      // beside it also gives up the icon width plus 4.
      int room = t->width() - 2 * fw;
      if (t->toolButtonStyle() == Qt::ToolButtonTextBesideIcon) room -= t->iconSize().width() + 4;
      tooWide(w, stripMnemonic(t->text()), fm.horizontalAdvance(stripMnemonic(t->text())), room);
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
      if (g->title().isEmpty()) return;
      QStyleOptionGroupBox opt;
      opt.initFrom(g);
      opt.text = g->title();
      opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
      opt.textAlignment = g->alignment();
      const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
      // The label's right edge plus one is the width it needs: a label ending at x = 199 needs 200
      // and fits a 200-wide box.
      tooWide(w, g->title(), label.right() + 1, g->width());
    }
  }

  // A picture smaller than its box lifts the caption under it above its neighbours'; one drawn
  // small in the middle of its box stands small beside them.
  void pictureFills(QToolButton* t) {
    // Only buttons that draw a caption under a picture are checked.
    if (t->icon().isNull() || t->toolButtonStyle() != Qt::ToolButtonTextUnderIcon) return;
    const QSize have = t->icon().actualSize(t->iconSize());
    // A smaller actual size means the icon has no image that large and would be drawn below its
    // box size.
    if (have != t->iconSize())
      faults << QStringLiteral("%1: its picture is %2x%3 in a %4x%5 box")
                    .arg(where(t)).arg(have.width()).arg(have.height())
                    .arg(t->iconSize().width()).arg(t->iconSize().height());
    const QImage picture = t->icon().pixmap(t->iconSize()).toImage();
    QRect drawn;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x)
        if (qAlpha(picture.pixel(x, y)) > 16) drawn |= QRect(x, y, 1, 1);
    const QSize box = t->iconSize();
    // The fault holds when the drawn area's longer side is at most three quarters of the box's. In
    // a 32-pixel box, 24 pixels fails and 25 passes.
    if (std::max(drawn.width(), drawn.height()) * 4 <= std::max(box.width(), box.height()) * 3)
      faults << QStringLiteral("%1: its picture fills %2x%3 of its %4x%5 box")
                    .arg(where(t)).arg(drawn.width()).arg(drawn.height()).arg(box.width()).arg(box.height());
  }

  void overlaps(const QList<QWidget*>& controls) {
    for (int i = 0; i < controls.size(); ++i)
      for (int j = i + 1; j < controls.size(); ++j) {
        QWidget* a = controls[i];  // below b: created before it
        QWidget* b = controls[j];
        // QRect::intersects needs a shared pixel, so controls that only touch edge to edge pass.
        if (!a->geometry().intersects(b->geometry())) continue;
        // A highlight may overlap anything, on either side of the pair.
        if (isHighlight(a) || isHighlight(b)) continue;
        // The exemption holds only when the background comes first, so it lies below, and wholly
        // contains the other control.
        if (backgrounds().contains(a->objectName()) && a->geometry().contains(b->geometry())) continue;
        const QString pair1 = where(a) + QLatin1Char('+') + b->objectName();
        const QString pair2 = where(b) + QLatin1Char('+') + a->objectName();
        // Both orders are looked up, so the list need not follow creation order.
        if (stackedOnPurpose().contains(pair1) || stackedOnPurpose().contains(pair2)) continue;
        faults << QStringLiteral("%1 overlaps %2").arg(where(a), b->objectName());
      }
    // Toolbar pictures say what they do: two commands with different captions never share one.
    for (int i = 0; i < controls.size(); ++i)
      for (int j = i + 1; j < controls.size(); ++j) {
        auto* a = qobject_cast<QToolButton*>(controls[i]);
        auto* b = qobject_cast<QToolButton*>(controls[j]);
        // Buttons with the same caption may share a picture; buttons without an icon are skipped.
        if (!a || !b || a->icon().isNull() || b->icon().isNull() || a->text() == b->text()) continue;
        // Each icon is rendered at its own button's size and compared pixel for pixel.
        if (a->icon().pixmap(a->iconSize()).toImage() == b->icon().pixmap(b->iconSize()).toImage())
          faults << QStringLiteral("%1 has the same picture as %2").arg(where(a), b->objectName());
      }
  }
};

QStringList faultsOf(QWidget* window) {
  Checker c(window);
  // A new Checker is used for each window, so faults never carry over between windows.
  c.run();
  return c.faults;
}

}  // namespace

class TestLayout : public QObject {
  Q_OBJECT
  std::unique_ptr<Session> s;

  // Takes ownership of d and deletes it. Events are processed after showing and after prepare, so
  // the geometry and text the check reads have settled.
  QStringList dialogFaults(QWidget* d, const std::function<void(QWidget*)>& prepare) {
    d->show();
    QCoreApplication::processEvents();
    if (prepare) {
      prepare(d);
      QCoreApplication::processEvents();
    }
    // A dialog that hid itself while showing or preparing is reported instead of being checked.
    const QStringList f = d->isVisible() ? faultsOf(d) : QStringList{d->objectName() + QStringLiteral(": closed itself")};
    d->hide();
    delete d;
    return f;
  }

 private slots:
  // One session for every window: the windows are only looked at, never changed.
  void initTestCase() {
    s = std::make_unique<Session>();
    // An empty year file gives the invoice windows a year to open.
    s->folder.write(invoice::yearFileName(QStringLiteral("2024")), QByteArray());
  }
  void cleanupTestCase() { s.reset(); }

  void screenIsAnOfficeLaptop() {
    // Confirms that the screen set up in main() is the one the windows are laid out on.
    QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), QSize(1366, 768));
  }

  void mainWindows_data() {
    QTest::addColumn<QString>("name");
    for (const char* n : {"frmAvvio", "frmAnagrafica", "frmCertificazioni", "frmPratica", "frmAltri", "frmAgenda",
                          "frmArchivio_Scadenze", "frmMenuRiepCosti", "frmListino_Prezzi", "frmMenuFatture",
                          "frmFatture", "frmStatistiche"})
      QTest::newRow(n) << QString::fromLatin1(n);
  }
  void mainWindows() {
    QFETCH(QString, name);
    QWidget* w = Session::open(name);
    QVERIFY(w);
    // Maximising lands through the event loop, so this waits for it rather than checking at once.
    QTRY_VERIFY(w->isMaximized());
    QCoreApplication::processEvents();
    const QStringList f = faultsOf(w);
    // Only hidden: the session keeps the window for later rows and dialogs.
    w->hide();
    QVERIFY2(f.isEmpty(), qPrintable(f.join(QLatin1Char('\n'))));
  }

  void passwordWindows_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("frmPassword") << QStringLiteral("frmPassword");
    QTest::newRow("frmCambiaPassword") << QStringLiteral("frmCambiaPassword");
  }
  void passwordWindows() {
    QFETCH(QString, name);
    QWidget* w = App::window(name);
    QVERIFY(w);
    w->show();
    // Waits until the window is exposed, so its geometry is final before it is measured.
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QStringList f = faultsOf(w);
    w->hide();
    QVERIFY2(f.isEmpty(), qPrintable(f.join(QLatin1Char('\n'))));
  }

  void dialogs_data() {
    QTest::addColumn<QString>("owner");
    QTest::addColumn<std::function<QWidget*(QWidget*)>>("make");
    QTest::addColumn<std::function<void(QWidget*)>>("prepare");
    using Make = std::function<QWidget*(QWidget*)>;
    using Prepare = std::function<void(QWidget*)>;
    auto row = [](const char* name, const char* owner, Make make, Prepare prepare = {}) {
      // An empty prepare means the dialog is checked as it opens.
      QTest::newRow(name) << QString::fromLatin1(owner) << make << prepare;
    };
    // A summary that opens on its selection panel shows its list once a period is chosen.
    const Prepare choosePeriod = [](QWidget* d) {
      // Assumes the dialog is a SummaryListForm; it is only given to the two frmRiep rows.
      auto* s = static_cast<SummaryListForm*>(d);
      s->cboSelezione->setCurrentIndex(0);
      s->btnVisualizza->click();
    };
    // Shared dialogs
    row("frmCalendario", "frmArchivio_Scadenze", [](QWidget* o) { return new TfrmCalendario(o); });
    row("frmImportaAnagrafica", "frmArchivio_Scadenze", [](QWidget* o) { return new TfrmImportaAnagrafica(o); });
    row("frmAllegaCartella", "frmAnagrafica", [](QWidget* o) { return new TfrmAllegaCartella(o); });
    row("frmCodFisc", "frmAnagrafica", [](QWidget* o) { return new TfrmCodFisc(o); });
    row("frmPartitaIva", "frmAnagrafica", [](QWidget* o) { return new TfrmPartitaIva(o); });
    row("frmIban", "frmAnagrafica", [](QWidget* o) { return new TfrmIban(o); });
    row("frmCarta", "frmAnagrafica", [](QWidget* o) { return new TfrmCarta(o); });
    row("frmGuida", "frmAnagrafica", [](QWidget* o) { return new TfrmGuida(o); });
    row("frmInfo", "frmAvvio", [](QWidget* o) { return new TfrmInfo(o); });
    row("frmSplash", "frmAvvio", [](QWidget* o) { return new TfrmSplash(o); });
    // Clients
    row("frmTrovaAnagrafica", "frmAnagrafica", [](QWidget* o) { return new TfrmTrovaAnagrafica(o); });
    row("frmQuestioni", "frmAnagrafica", [](QWidget* o) { return new TfrmQuestioni(o); });
    row("frmExpAnagrafica", "frmAnagrafica", [](QWidget* o) { return new TfrmExpAnagrafica(o); });
    row("frmStampaAnagrafica", "frmAnagrafica", [](QWidget* o) { return new TfrmStampaAnagrafica(o); });
    // Practices
    row("frmTrovaPratica", "frmPratica", [](QWidget* o) { return new TfrmTrovaPratica(o); });
    row("frmUrgenti", "frmPratica", [](QWidget* o) { return new TfrmUrgenti(o); });
    row("frmExpPratiche", "frmPratica", [](QWidget* o) { return new TfrmExpPratiche(o); });
    row("frmCartella", "frmPratica", [](QWidget* o) { return new TfrmCartella(o); });
    row("frmDettagli", "frmPratica",
        [](QWidget* o) { return new TfrmDettagli(o, dynamic_cast<DocumentListTarget*>(o)); });
    // Documents
    row("frmTrovaAltri", "frmAltri", [](QWidget* o) { return new TfrmTrovaAltri(o); });
    row("frmDaCompletare", "frmAltri", [](QWidget* o) { return new TfrmDaCompletare(o); });
    row("frmExpAltri", "frmAltri", [](QWidget* o) { return new TfrmExpAltri(o); });
    row("frmStampaAltri", "frmAltri", [](QWidget* o) { return new TfrmStampaAltri(o); });
    // Self-certifications
    row("frmTrovaCert", "frmCertificazioni", [](QWidget* o) { return new TfrmTrovaCert(o); });
    row("frmCertDaConsegnare", "frmCertificazioni", [](QWidget* o) { return new TfrmCertDaConsegnare(o); });
    row("frmExpCert", "frmCertificazioni", [](QWidget* o) { return new TfrmExpCert(o); });
    row("frmStampaCert", "frmCertificazioni", [](QWidget* o) { return new TfrmStampaCert(o); });
    row("frmAnteprimaCert", "frmCertificazioni", [](QWidget* o) { return new TfrmAnteprimaCert(o); });
    // Appointments
    row("frmTrovaScadenze", "frmArchivio_Scadenze", [](QWidget* o) { return new TfrmTrovaScadenze(o); });
    row("frmConfermati", "frmArchivio_Scadenze", [](QWidget* o) { return new TfrmConfermati(o); });
    row("frmScaduti", "frmArchivio_Scadenze", [](QWidget* o) { return new TfrmScaduti(o); });
    row("frmAssolti", "frmArchivio_Scadenze", [](QWidget* o) { return new TfrmAssolti(o); });
    row("frmExpScadenzario", "frmArchivio_Scadenze", [](QWidget* o) { return new TfrmExpScadenzario(o); });
    row("frmStampaScadenza", "frmArchivio_Scadenze", [](QWidget* o) { return new TfrmStampaScadenza(o); });
    row("frmStartup", "frmArchivio_Scadenze", [](QWidget* o) { return new TfrmStartup(o); });
    row("frmExpImminenti", "frmAgenda", [](QWidget* o) { return new TfrmExpImminenti(o); });
    row("frmExpGiornaliere", "frmAgenda", [](QWidget* o) { return new TfrmExpGiornaliere(o); });
    row("frmExpMensili", "frmAgenda", [](QWidget* o) { return new TfrmExpMensili(o); });
    row("frmRiepCosti", "frmMenuRiepCosti", [](QWidget* o) { return new TfrmRiepCosti(o); });
    // Price list
    row("frmTrovaListino", "frmListino_Prezzi", [](QWidget* o) { return new TfrmTrovaListino(o); });
    row("frmNonErogabili", "frmListino_Prezzi", [](QWidget* o) { return new TfrmNonErogabili(o); });
    row("frmExpListino", "frmListino_Prezzi", [](QWidget* o) { return new TfrmExpListino(o); });
    row("frmStampaListino", "frmListino_Prezzi", [](QWidget* o) { return new TfrmStampaListino(o); });
    // Invoices
    row("frmNumerazioneFat", "frmMenuFatture", [](QWidget* o) { return new TfrmNumerazioneFat(o); });
    row("frmLogo", "frmMenuFatture", [](QWidget* o) { return new TfrmLogo(o); });
    row("frmDatiFattura", "frmFatture", [](QWidget* o) { return new TfrmDatiFattura(o); });
    row("frmImportaMagazzinoFat", "frmFatture", [](QWidget* o) { return new TfrmImportaMagazzinoFat(o); });
    row("frmStampaFat", "frmFatture", [](QWidget* o) { return new TfrmStampaFat(o); });
    row("frmAnteprimaFat", "frmFatture", [](QWidget* o) { return new TfrmAnteprimaFat(o); });
    row("frmCrea_PDF_Fat", "frmFatture", [](QWidget* o) { return new TfrmCrea_PDF_Fat(o); });
    row("frmExpFatture", "frmFatture", [](QWidget* o) { return new TfrmExpFatture(o); });
    row("frmSospeseFat", "frmFatture", [](QWidget* o) { return new TfrmSospeseFat(o); });
    row("frmTrovaFatture", "frmFatture", [](QWidget* o) { return new TfrmTrovaFatture(o); });
    row("frmRiepAnnuale", "frmMenuFatture", [](QWidget* o) { return new TfrmRiepAnnuale(o); });
    // These open on their selection panel, so a period is chosen to bring up the list that is then
    // checked.
    row("frmRiepMensile", "frmMenuFatture", [](QWidget* o) { return new TfrmRiepMensile(o); }, choosePeriod);
    row("frmRiepTrimestrale", "frmMenuFatture", [](QWidget* o) { return new TfrmRiepTrimestrale(o); }, choosePeriod);
  }
  void dialogs() {
    QFETCH(QString, owner);
    QFETCH(std::function<QWidget*(QWidget*)>, make);
    QFETCH(std::function<void(QWidget*)>, prepare);
    QWidget* o = App::window(owner);
    QVERIFY(o);
    // The invoice windows read the year file the invoice editor has open.
    if (auto* editor = dynamic_cast<TfrmFatture*>(App::window(QStringLiteral("frmFatture"))))
      editor->openYear(s->folder.file(invoice::yearFileName(QStringLiteral("2024"))), QStringLiteral("2024"));
    // The dialog is built with the owner window as its parent.
    const QStringList f = dialogFaults(make(o), prepare);
    QVERIFY2(f.isEmpty(), qPrintable(f.join(QLatin1Char('\n'))));
  }

  // A dialog opens in the middle of the screen, or of its owner where it belongs to what the owner
  // shows; a summary opens maximised. The owner is put in a corner so that the two differ.
  void dialogsOpenCentred_data() { dialogs_data(); }
  void dialogsOpenCentred() {
    QFETCH(QString, owner);
    QFETCH(std::function<QWidget*(QWidget*)>, make);
    static const QSet<QString> onOwner = {
        QStringLiteral("frmCalendario"),   QStringLiteral("frmSplash"),        QStringLiteral("frmStampaAnagrafica"),
        QStringLiteral("frmStampaAltri"),  QStringLiteral("frmStampaCert"),    QStringLiteral("frmAnteprimaCert"),
        QStringLiteral("frmStampaScadenza"), QStringLiteral("frmStartup"),     QStringLiteral("frmStampaListino"),
        QStringLiteral("frmStampaFat"),    QStringLiteral("frmAnteprimaFat"),  QStringLiteral("frmCrea_PDF_Fat"),
        QStringLiteral("frmLogo"),         QStringLiteral("frmNumerazioneFat"), QStringLiteral("frmDatiFattura"),
    };
    QWidget* o = App::window(owner);
    QVERIFY(o);
    if (auto* editor = dynamic_cast<TfrmFatture*>(App::window(QStringLiteral("frmFatture"))))
      editor->openYear(s->folder.file(invoice::yearFileName(QStringLiteral("2024"))), QStringLiteral("2024"));
    // The owner is unmaximised and moved to a corner, 700 by 500 at 10,30, so its centre is far
    // from the screen's.
    o->setWindowState(Qt::WindowNoState);
    o->setGeometry(10, 30, 700, 500);
    o->show();
    QCoreApplication::processEvents();
    std::unique_ptr<QWidget> d(make(o));
    d->show();
    QCoreApplication::processEvents();
    // The frame geometry includes the title bar, so the centre is the one a user sees.
    const QPoint centre = d->frameGeometry().center();
    const QPoint ownerCentre = o->frameGeometry().center();
    const bool maximised = d->isMaximized();
    const QString name = d->objectName();
    d->hide();
    // The dialog goes before the owner is maximised again, as later rows expect the owner
    // maximised.
    d.reset();
    o->hide();
    o->setWindowState(Qt::WindowMaximized);
    // Summaries are only required to open maximised; their centre is not compared.
    if (name.startsWith(QLatin1String("frmRiep"))) {
      QVERIFY(maximised);
      return;
    }
    const QPoint want = onOwner.contains(name) ? ownerCentre
                                               : QGuiApplication::primaryScreen()->availableGeometry().center();
    // Up to 8 pixels of combined horizontal and vertical drift is allowed.
    QVERIFY2((centre - want).manhattanLength() <= 8,
             qPrintable(QStringLiteral("%1 centred at %2,%3, not %4,%5")
                            .arg(name).arg(centre.x()).arg(centre.y()).arg(want.x()).arg(want.y())));
  }

  // Qt's own standard buttons read as an Italian office expects them.
  void qtSpeaksItalian() {
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // Mnemonics are removed first, so an accelerator in the translation does not change what is
    // compared.
    QCOMPARE(stripMnemonic(box.button(QMessageBox::Yes)->text()), QStringLiteral("S\u00ec"));
    QCOMPARE(stripMnemonic(box.button(QMessageBox::No)->text()), QStringLiteral("No"));
    QCOMPARE(stripMnemonic(box.button(QMessageBox::Cancel)->text()), QStringLiteral("Annulla"));
  }
};

// The screen of a common office laptop, set before the application starts.
int main(int argc, char** argv) {
  // The temporary folder lives as long as main(), so the screen file stays in place for the whole
  // run.
  QTemporaryDir dir;
  const QString config = dir.filePath(QStringLiteral("screen.json"));
  QFile f(config);
  if (!f.open(QIODevice::WriteOnly)) return 1;
  // A single screen of 1366 by 768 at 96 dpi with a device pixel ratio of 1, so sizes are measured
  // in plain pixels.
  f.write(R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": 1366, "height": 768,
              "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
  f.close();
  // Must be set before QApplication is constructed, since the platform and its screens are chosen
  // then.
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
  QApplication app(argc, argv);
  TestLayout t;
  // Lets QTest resolve files relative to this source's folder.
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&t, argc, argv);
}

#include "test_layout.moc"
