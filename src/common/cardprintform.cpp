/*
 * Fills a report template from the named editor window's controls, or from texts the fill
 * supplies, and prints it. FillCardReport does the fill. printCard and
 * CardPrintForm::btnStampaClick each call it and pass the filled report on only when it returns
 * Done; the dialog passes it through its virtual deliver. The dialog builds its white panel of
 * text pictures and its two buttons in the constructor. It keeps one template, report_, which is
 * made there and filled again on each click.
 */
#include "common/cardprintform.h"

#include <QCheckBox>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>

#include <optional>

#include "common/outputpictures.h"
#include "common/ui.h"
#include "core/record.h"
#include "core/text.h"
#include "platform/messages.h"
#include "reports/render.h"

namespace {

const QColor kSteelBlue(0x46, 0x82, 0xB4);
const QColor kBarBlue(0x1E, 0x5A, 0xA8);
const QColor kTextGrey(0x20, 0x20, 0x20);

QLabel* picture(QWidget* parent, const char* name, QRect r, const QPixmap& pm) {
  QLabel* l = ui::label(parent, name, r, QString());
  l->setPixmap(pm);
  return l;
}

// A picture of text says its words to a screen reader.
QLabel* textPicture(QWidget* parent, const char* name, QRect r, const QString& text, int pixels, bool bold, QColor colour) {
  // The accessible name carries the words, because the label itself holds only a pixmap.
  QLabel* l = picture(parent, name, r, outputpictures::textPicture(r.size(), text, pixels, bold, colour));
  l->setAccessibleName(text);
  return l;
}

}  // namespace

report::Outcome FillCardReport(report::Report& r, const CardFill& card) {
  QWidget* editor = globals::get(card.editor);
  if (!editor) return report::Outcome::Failed;
  // A control the table names but the editor lacks fails the fill like a missing object does.
  bool missing = false;
  // The supplied texts are fetched once per fill, so every lookup in this fill reads the same
  // snapshot.
  const std::optional<QHash<QString, QString>> texts = card.texts ? std::optional(card.texts()) : std::nullopt;
  // A lookup for an absent name sets missing and returns an empty string, so cardValues can finish
  // before the fill is judged.
  const report::ControlText controlText = [editor, &texts, &missing](const QString& name) {
    if (texts) {
      const auto it = texts->constFind(name);
      if (it == texts->cend()) missing = true;
      return it == texts->cend() ? QString() : *it;
    }
    const QWidget* w = editor->findChild<QWidget*>(name);
    if (!w) missing = true;
    // A check box prints as its flag, not its caption.
    if (auto* c = qobject_cast<const QCheckBox*>(w)) return c->isChecked() ? flag::Si : flag::No;
    return w ? ui::textOf(w) : QString();
  };
  const report::CardValues values = report::cardValues(card.fields, controlText);
  // missing is read only after cardValues has run every lookup. fillCard runs here with false and
  // runs again with true for the footer.
  if (missing || report::fillCard(r, values, false) != report::Outcome::Done) return report::Outcome::Failed;
  if (card.extra) {
    const report::ControlText trimmed = [&controlText](const QString& name) { return text::trim(controlText(name)); };
    // missing is tested again because extra may look up further controls through trimmed.
    if (card.extra(r, editor, trimmed) != report::Outcome::Done || missing) return report::Outcome::Failed;
  }
  return card.footer ? report::fillCard(r, {}, true) : report::Outcome::Done;
}

report::Outcome printCard(const CardFill& card, QWidget* parent) {
  if (!card.makeTemplate) return report::Outcome::Failed;
  report::Report r = card.makeTemplate();
  const report::Outcome filled = FillCardReport(r, card);
  return filled == report::Outcome::Done ? report::print(r, parent) : filled;
}

CardPrintForm::Texts CardPrintForm::Texts::print() {
  return {QStringLiteral(" Stampa scheda"), QStringLiteral("Stampa"), cardtexts::kPrintFailure,
          QStringLiteral("Stampa scheda"),
          QStringLiteral("Premere il pulsante Stampa per stampare la scheda corrente.")};
}

CardPrintForm::Texts CardPrintForm::Texts::preview() {
  return {QStringLiteral(" Anteprima di stampa"), QStringLiteral("Mostra anteprima"), cardtexts::kPreviewFailure,
          QStringLiteral("Anteprima di stampa"),
          QStringLiteral("Premere il pulsante Mostra anteprima per visualizzare la scheda prima di stamparla.")};
}

// report_ is made once, here; with no makeTemplate it is a default-constructed Report.
CardPrintForm::CardPrintForm(QWidget* owner, const char* name, CardFill card, Texts texts, const Geometry& geometry)
    : FormDialog(owner, name, texts.caption, geometry.client),
      card_(std::move(card)),
      texts_(std::move(texts)),
      report_(card_.makeTemplate ? card_.makeTemplate() : report::Report()) {
  QFrame* pan = container();
  const QSize area = geometry.panel.size();
  // With the default 344 by 220 panel, wide is 324 and side is 186. The heading at x 150 then ends
  // at 336, and the bar and the instruction span x 10 to 334.
  const int wide = area.width() - 20, side = area.width() - 158;
  auto* panel = ui::panel(pan, geometry.panelName, geometry.panel, Qt::white);
  const QSize figureSize(96, 96);
  picture(panel, "imgStampa", QRect(QPoint(10, 10), figureSize),
          texts_.figure ? texts_.figure(figureSize) : outputpictures::printerPicture(figureSize));
  picture(panel, "imgIcona", QRect(118, 14, 24, 24), outputpictures::infoIcon(QSize(24, 24)));
  textPicture(panel, "imgTitolo", QRect(150, 10, side, 32), texts_.heading, 15, true, kBarBlue);
  if (!texts_.description.isEmpty())
    textPicture(panel, "imgDescrizione", QRect(118, 44, area.width() - 128, 64), texts_.description, 11, false, kTextGrey);
  ui::panel(panel, "shpBarra", QRect(10, 116, wide, 3), kBarBlue);
  // The instruction takes the rest of the panel below the bar: with the default height 220 it is
  // 84 pixels tall, from y 126 to 210.
  textPicture(panel, "imgIstruzioni", QRect(10, 126, wide, area.height() - 136), texts_.instruction, 13, false, kTextGrey);

  auto* btnAnnulla = ui::button(pan, "btnAnnulla", geometry.annulla, QStringLiteral("Annulla"));
  auto* btnStampa = ui::button(pan, "btnStampa", geometry.action, texts_.action);
  btnAnnulla->setFont(ui::verdana(9));
  btnStampa->setFont(ui::verdana(9));
  connect(btnAnnulla, &QPushButton::clicked, this, &CardPrintForm::btnAnnullaClick);
  connect(btnStampa, &QPushButton::clicked, this, &CardPrintForm::btnStampaClick);
}

// The same report_ is filled on every click, so a later click works on a template already filled
// by an earlier one. A bare Outcome converts to Delivered with close true.
void CardPrintForm::btnStampaClick() {
  Delivered done(report::Outcome::Failed);
  try {
    done = FillCardReport(report_, card_);
    if (done.outcome == report::Outcome::Done) done = deliver(report_);
  } catch (...) {
    done = report::Outcome::Failed;  // a member's own step must not end the program
  }
  // A print dialog closed without printing is the user's choice: nothing to report.
  if (done.outcome == report::Outcome::Failed && !texts_.failure.isEmpty()) msg::warning(this, texts_.failure);
  // The window stays open only when deliver returned close false with an outcome other than
  // Failed.
  if (done.close || done.outcome == report::Outcome::Failed) accept();
}

void CardPrintForm::btnAnnullaClick() { close(); }

// The print outcome converts to Delivered with close true, so the dialog closes after printing and
// after a cancelled print dialog.
CardPrintForm::Delivered CardPrintForm::deliver(const report::Report& filled) { return report::print(filled, this); }

void CardPrintForm::paintEvent(QPaintEvent*) { paintVerticalGradient(this, kSteelBlue); }
