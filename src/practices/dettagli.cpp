/*
 * A dialog that edits the 32 document names of a practice over a DocumentListTarget. The edits
 * open with the target's names, trimmed. "Applica e chiudi" writes all 32 back trimmed and
 * accepts, while Annulla rejects and writes nothing. Preview and print read the edits as they
 * stand, so they show names that have not yet been applied.
 */
#include "practices/dettagli.h"

#include <QFrame>
#include <QPainter>

#include "common/cardinput.h"
#include "common/ui.h"
#include "core/text.h"
#include "practices/practicecard.h"

TfrmDettagli::TfrmDettagli(QWidget* owner, DocumentListTarget* target)
    : FormDialog(owner, "frmDettagli", QStringLiteral(" Documenti associati alla pratica"), QSize(956, 616)),
      target_(target) {
  centreOnScreen();
  auto* back = new GradientPanel(container(), QColor(0xB0, 0xC4, 0xDE), QColor(0xE6, 0xEC, 0xF2));
  back->setObjectName(QStringLiteral("shpSfondo"));
  back->setGeometry(0, 0, 956, 616);

  auto* imgIstruzioni = ui::label(back, "imgIstruzioni", QRect(10, 8, 936, 52),
                                  QStringLiteral("Scrivere il nome di ciascun documento associato alla pratica, uno per "
                                                 "riga, quindi premere \"Applica e chiudi\"."),
                                  ui::verdana(10, true));
  imgIstruzioni->setAlignment(Qt::AlignCenter);
  imgIstruzioni->setWordWrap(true);
  imgIstruzioni->setStyleSheet(QStringLiteral("background: white; color: #27408B; border-radius: 6px;"));

  // Sixteen rows to a panel, 30 pixels apart: each panel is 8 + 16 × 30 = 488 pixels high.
  constexpr int kPerPanel = kDocuments / 2;
  constexpr int kPitch = 30;
  QFrame* panels[] = {ui::panel(back, "panSinistra", QRect(10, 68, 463, 8 + kPerPanel * kPitch), Qt::white),
                      ui::panel(back, "panDestra", QRect(483, 68, 463, 8 + kPerPanel * kPitch), Qt::white)};
  for (int n = 1; n <= kDocuments; ++n) {
    // Document 17 gives (16) / 16 = 1, the right panel, at y = 6; document 16 stays on the left at
    // y = 6 + 15 × 30 = 456.
    QFrame* p = panels[(n - 1) / kPerPanel];
    const int y = 6 + ((n - 1) % kPerPanel) * kPitch;
    // The ninth number label has always read "9", without its full stop.
    ui::label(p, qPrintable(ui::numbered(QStringLiteral("lblNum"), n)), QRect(8, y, 36, 26),
              n == 9 ? QStringLiteral("9") : QString::number(n) + QLatin1Char('.'), ui::verdana(11, true));
    docs_[std::size_t(n - 1)] =
        ui::edit(p, qPrintable(ui::numbered(QStringLiteral("txtDoc"), n)), QRect(44, y, 412, 26), kWidth);
  }
  // This is a second loop because Enter on edit n moves to edit n % 32 + 1, which must already
  // exist; edit 32 wraps round to edit 1.
  for (int n = 1; n <= kDocuments; ++n) {
    input::enterTo(document(n), document(n % kDocuments + 1));
    input::windows1252Only(document(n));  // stored with the practice
    if (n > 1) setTabOrder(document(n - 1), document(n));
    ui::setTextOf(document(n), text::trim(target_->document(n)));
  }

  // by = 68 + 8 + 480 + 12 = 568, just below the panels.
  const int by = 68 + 8 + kPerPanel * kPitch + 12;
  auto* btnAnteprima = ui::button(back, "btnAnteprima", QRect(10, by, 150, 34), QStringLiteral("Anteprima"));
  auto* btnStampa = ui::button(back, "btnStampa", QRect(170, by, 150, 34), QStringLiteral("Stampa"));
  auto* btnAnnulla = ui::button(back, "btnAnnulla", QRect(636, by, 150, 34), QStringLiteral("Annulla"));
  auto* btnChiudi = ui::button(back, "btnChiudi", QRect(796, by, 150, 34), QStringLiteral("Applica e chiudi"));
  connect(btnAnteprima, &QPushButton::clicked, this, &TfrmDettagli::btnAnteprimaClick);
  connect(btnStampa, &QPushButton::clicked, this, &TfrmDettagli::btnStampaClick);
  connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnChiudi, &QPushButton::clicked, this, &TfrmDettagli::btnChiudiClick);
}

void TfrmDettagli::btnChiudiClick() {
  // Every edit is written back, changed or not, so the target ends with exactly the trimmed text
  // of all 32.
  for (int n = 1; n <= kDocuments; ++n)
    target_->setDocument(n, text::trim(document(n)->text()));
  accept();
}

namespace {
CardFill documentsOf(const TfrmDettagli* dlg) {
  // The callback reads each edit's text at the moment the fill asks for it, not a copy taken here.
  return practicecard::documents([dlg](int n) { return dlg->document(n)->text(); });
}
}  // namespace

void TfrmDettagli::btnAnteprimaClick() { practicecard::preview(documentsOf(this), this); }
void TfrmDettagli::btnStampaClick() { practicecard::print(documentsOf(this), this); }
