#pragma once
// The card printout: a template filled from the controls of an editor's global window as they stand
// (unsaved changes print too), then printed through the print dialog. CardFill is the fill; the
// small dialog CardPrintForm runs it and prints; its preview twin is CardPreviewForm.
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QString>

#include <functional>

#include "common/forms.h"
#include "reports/cardreport.h"
#include "reports/report.h"

// How a member's card is filled.
struct CardFill {
  QString editor{};                                // global window read ("frmAnagrafica")
  std::function<report::Report()> makeTemplate{};  // a fresh template, as stored with the window
  QList<report::CardField> fields{};               // value object <- trimmed control texts
  // Set when the editor hands its card over as a value: the texts by name, taken instead of its
  // controls; a name missing from them fails the fill like a missing control.
  std::function<QHash<QString, QString>()> texts{};
  bool footer = true;                              // txtCalce: "Stampa eseguita in data ... alle ore ..."
  // Steps of a member beyond its table (objects chosen by a value, a picture); `text` gives the
  // trimmed text of a control of the editor. Runs after the table.
  std::function<report::Outcome(report::Report& r, QWidget* editor, const report::ControlText& text)> extra{};
};

// The fill: page 1 portrait, every value object of the table set, the extra steps, the footer.
// Failed when the editor, a control (or text) or an object of the template is missing; the
// editor's card is never changed.
report::Outcome FillCardReport(report::Report& r, const CardFill& card);

// Without a window of its own (the practices editor's buttons): a fresh template, filled and printed
// through the print dialog. Cancelled when the user closes the print dialog.
report::Outcome printCard(const CardFill& card, QWidget* parent);

namespace cardtexts {
inline const QString kPrintFailure = QStringLiteral(
    "Attenzione: la stampa della scheda non \u00e8 andata a buon fine.\n\r\n\r"
    "Si consiglia di controllare le impostazioni della stampante.");
inline const QString kPreviewFailure = QStringLiteral(
    "Attenzione: la visualizzazione dell'anteprima di stampa della scheda non \u00e8 andata a buon fine.\n\r\n\r"
    "Si consiglia di controllare le impostazioni della stampante.");
}  // namespace cardtexts

// Where the white panel with the pictures and the two buttons of a card printout dialog lie in its
// client area.
struct CardFormGeometry {
  QSize client{364, 287};
  const char* panelName = "shpPannello";
  QRect panel{10, 10, 344, 220};
  QRect annulla{10, 245, 137, 28};
  QRect action{217, 245, 137, 28};
};

// The small dialog of a card printout or preview: pictures with a heading and an instruction, the
// buttons btnAnnulla "Annulla" (closes) and btnStampa (fills, ends, closes).
class CardPrintForm : public FormDialog {
  Q_OBJECT
 public:
  struct Texts {
    QString caption;
    QString action;       // btnStampa's text
    QString failure;      // warning on any failure; empty: the window reports nothing
    QString heading;      // drawn in the heading picture
    QString instruction;  // drawn in the instruction picture
    QString description{};  // drawn under the heading, beside the figure; empty: none
    std::function<QPixmap(QSize)> figure{};  // the picture beside the heading; empty: a printer
    static Texts print();    // " Stampa scheda", "Stampa", the print failure
    static Texts preview();  // " Anteprima di stampa", "Mostra anteprima", the preview failure
  };

  using Geometry = CardFormGeometry;

  // What the end of the action did: its outcome, and whether the window closes (it always does
  // after a failure).
  struct Delivered {
    Delivered(report::Outcome o, bool closeWindow = true) : outcome(o), close(closeWindow) {}  // NOLINT
    report::Outcome outcome;
    bool close;
  };

  // name: the objectName, the class name without its T ("frmStampaAnagrafica").
  CardPrintForm(QWidget* owner, const char* name, CardFill card, Texts texts = Texts::print(),
                const Geometry& geometry = Geometry());

  void btnStampaClick();
  void btnAnnullaClick();

  // The template stored with the window; a member may change it before the action (a logo).
  report::Report& reportTemplate() { return report_; }
  const CardFill& card() const { return card_; }
  const Texts& texts() const { return texts_; }

 protected:
  // The end of the action on the filled template: the print dialog, then printing. A member that
  // writes a file instead overrides it.
  virtual Delivered deliver(const report::Report& filled);
  void paintEvent(QPaintEvent* e) override;

 private:
  CardFill card_;
  Texts texts_;
  report::Report report_;
};
