/*
 * Builds the appointment cost summary, a SummaryListForm over the appointments archive whose lines
 * and sort key come from the appointment rules. At each build, prepare reads the contact and
 * reason filters and the two bounds from the criteria window once into a Scan. pickCost then
 * judges each record against it and keeps the amount of each record inside the interval. The
 * period text, the print lines and the close step read this window's labels and the criteria
 * window back.
 */
#include "appointments/riepcosti.h"

#include <QMetaObject>

#include "appointments/appointmenthelp.h"
#include "appointments/appointmentrules.h"
#include "appointments/menuriepcosti.h"
#include "common/summarylistform.h"
#include "common/ui.h"
#include "core/clock.h"
#include "core/layouts/appointment.h"
#include "core/text.h"
#include "records/criteria.h"

const QString TfrmRiepCosti::kAskPrint = QStringLiteral("Si vuole stampare il presente riepilogo?");

namespace {

// Shown as the title when the contact filter is blank.
const QString kNoContact = QStringLiteral("- - -");

TfrmMenuRiepCosti* criteria() { return globals::get<TfrmMenuRiepCosti>(QStringLiteral("frmMenuRiepCosti")); }

// What one build reads from the criteria window, once.
struct Scan {
  CriteriaFilter filter;
  QDate from;
  QDate to;
};

// Bounds that do not parse stop the build at the first record instead of skipping it, since
// nothing could be kept. Both bounds are inclusive: 01/03/2024 to 31/03/2024 keeps appointments on
// both end days.
SummaryListForm::Step pickCost(const Record& rec, const Scan& scan, SummaryListForm::Entry& entry) {
  using Step = SummaryListForm::Step;
  if (!scan.from.isValid() || !scan.to.isValid()) return Step::Stop;
  if (!scan.filter.matches(rec)) return Step::Skip;
  // The date is read only for a record that passed the filters; one that is no date is left out and
  // the build goes on.
  const QDate date = datetext::parse(rec.trimmedBytes(appointment::Data));
  if (!date.isValid() || date < scan.from || date > scan.to) return Step::Skip;
  // One amount per kept line, trimmed but otherwise as stored, for the single total label.
  entry.amounts = {rec.trimmedBytes(appointment::Importo)};
  return Step::Keep;
}

}  // namespace

TfrmRiepCosti::TfrmRiepCosti(QWidget* owner)
    : SummaryListForm(owner, [this] {
        const RecordLayout& layout = appointment::layout();
        Params p;
        p.name = "frmRiepCosti";
        p.caption = QStringLiteral(" Corvalis - Riepiloghi Appuntamenti");
        p.archive = appointment::kFileName;
        p.layout = &layout;
        p.titleCaption = QStringLiteral("Contatto:");
        p.titleText = kNoContact;
        p.line = &AppointmentSummaryLine;
        p.lineFields = AppointmentSummaryFields();
        p.key = AgendaLinesKey();
        // Run at each build. With no criteria window the filters and bounds read as empty strings,
        // and pickCost stops if those bounds do not parse.
        p.prepare = [this, &layout] {
          const TfrmMenuRiepCosti* c = criteria();
          const QString contact = c ? c->txtCliente->text() : QString();
          const QString reason = c ? c->txtTarga->text() : QString();
          Scan scan;
          scan.filter.add(layout.indexOf(u"Contatto"), contact);
          scan.filter.add(layout.indexOf(u"Causale"), reason);
          // The number of filters in use, kept in a hidden label that starts at "0".
          lblConta->setText(QString::number(scan.filter.count()));
          titTipologia->setText(text::trim(contact).isEmpty() ? kNoContact : text::trim(contact));
          scan.from = datetext::parse(c ? c->lblDataInizio->text() : QString());
          scan.to = datetext::parse(c ? c->lblDataFine->text() : QString());
          return Pick(&pickCost, std::move(scan));
        };
        p.totals = {{"lblTotCosti", QStringLiteral("Totale importi: \u20ac")}};
        p.periodName = "lblIntervallo";
        p.periodCaption = QStringLiteral("Intervallo selezionato:");
        p.periodDesign = QStringLiteral("Dal gg/mm/aaaa al gg/mm/aaaa");
        p.periodText = [] {
          const TfrmMenuRiepCosti* c = criteria();
          return QStringLiteral("Dal   ") + text::trim(c ? c->lblDataInizio->text() : QString()) +
                 QStringLiteral("   al   ") + text::trim(c ? c->lblDataFine->text() : QString());
        };
        p.printTitle = [this] {
          return QStringLiteral("Riepilogo appuntamenti   -   Contatto:  ") + text::trim(titTipologia->text());
        };
        p.printExtraLines = [this] {
          return QStringList{QStringLiteral("- - - - - - - - - - - - - - - -"),
                             QStringLiteral("INTERVALLO SELEZIONATO:    ") + text::trim(lblIntervallo->text()),
                             QStringLiteral("TOTALE IMPORTI:            \u20ac ") + text::trim(lblTotCosti->text())};
        };
        p.refuseEmptyPrint = true;
        p.askBeforePrint = kAskPrint;
        p.help = appointmenthelp::summary();
        // Hides the wait label the criteria window showed on the mouse press.
        p.closeSteps = [] {
          if (TfrmMenuRiepCosti* c = criteria()) c->lblAttendere->hide();
        };
        // An archive that cannot be read shows no summary at all; the criteria window says why.
        p.noAccess = [](SummaryListForm& w) { QMetaObject::invokeMethod(&w, &QDialog::reject, Qt::QueuedConnection); };
        return p;
      }()) {
  // The only total in p.totals, so it is the first label; lblConta is created hidden and not shown
  // by the summary.
  lblTotCosti = totalLabels.first();
  lblIntervallo = lblPeriod;
  lblConta = ui::hiddenLabel(container(), "lblConta", QStringLiteral("0"));
}
