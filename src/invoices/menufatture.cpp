/*
 * Builds the invoice menu window and routes the user onward. The year edit and its Open button
 * hand a per-year file path to the invoice editor, and the second Open button leads to the revenue
 * statistics. The link opens the logo dialog, and the icons show help or close the menu. Each
 * route only writes a word into the hidden lblMemory and closes. formClose then reads that word
 * and shows the matching window, so the word must be set before close(). formShow resets it to
 * "avvio", so plain closing returns to the start window.
 */
#include "invoices/menufatture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "common/cardinput.h"
#include "common/helplink.h"
#include "common/helpwindow.h"
#include "common/outputpictures.h"
#include "common/ui.h"
#include "common/windowfactory.h"
#include "core/clock.h"
#include "core/layouts/invoice.h"
#include "core/programfolder.h"
#include "core/text.h"
#include "invoices/fatture.h"
#include "invoices/invoicehelp.h"
#include "platform/messages.h"

namespace {

const QColor kTitle(0x1F, 0x3F, 0x7F);

// The two illustrations: an invoice sheet and a bar chart, drawn here.
QPixmap sheetPicture(QSize s) {
  // The sheet fills the middle 60% of the width, with 4-pixel margins at top and bottom. Its six
  // text lines alternate between ending at 72% and at 62% of the width. For s = 415x170 the lines
  // lie at y = 22 + i*126/6, that is 22, 43, 64, 85, 106 and 127.
  return ui::drawn(s, [s](QPainter& p) {
    p.setPen(QPen(QColor(0x34, 0x49, 0x5E), 2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(s.width() * 0.2, 4, s.width() * 0.6, s.height() - 8), 6, 6);
    for (int i = 0; i < 6; ++i) {
      const qreal y = 22 + i * (s.height() - 44) / 6.0;
      p.drawLine(QPointF(s.width() * 0.28, y), QPointF(s.width() * (i % 2 ? 0.62 : 0.72), y));
    }
    p.setFont(ui::verdana(14, true));
    p.drawText(QRectF(s.width() * 0.2, s.height() * 0.66, s.width() * 0.56, s.height() * 0.3), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("\u20ac"));
  });
}

QPixmap chartPicture(QSize s) {
  return ui::drawn(s, [s](QPainter& p) {
    const QColor bars[] = {QColor(0x2E, 0x86, 0xC1), QColor(0x28, 0xB4, 0x63), QColor(0xCA, 0x6F, 0x1E), QColor(0xC0, 0x39, 0x2B)};
    // Each bar's height is this fraction of the height less 16 pixels, and each bar stands on a
    // baseline 8 pixels above the bottom. At 415 pixels wide the bars are 58.1 pixels wide with 6
    // pixels between them, the first starting at x 62.25.
    const qreal heights[] = {0.45, 0.7, 0.55, 0.85};
    const qreal w = s.width() * 0.14;
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
      p.setBrush(bars[i]);
      const qreal h = (s.height() - 16) * heights[i];
      p.drawRect(QRectF(s.width() * 0.15 + i * (w + 6), s.height() - 8 - h, w, h));
    }
    p.setPen(QPen(QColor(0x34, 0x49, 0x5E), 2));
    p.drawLine(QPointF(s.width() * 0.1, s.height() - 8), QPointF(s.width() * 0.9, s.height() - 8));
  });
}

using outputpictures::glyphPicture;

// Both Open buttons share this caption and bold font, so restyling them happens in one place.
QPushButton* openButton(QWidget* parent, const char* name, QRect r) {
  QPushButton* b = ui::button(parent, name, r, QStringLiteral("Apri"));
  b->setFont(ui::verdana(11, true));
  return b;
}

}  // namespace

TfrmMenuFatture::TfrmMenuFatture()
    : AppWindow("frmMenuFatture", QStringLiteral(" Corvalis - Emissione fatture proforma"), QSize(1000, 640)) {
  QFrame* pan = container();
  ui::panel(pan, "shpSfondo", QRect(0, 0, 1000, 640), Qt::white);
  ui::label(pan, "lblTitolo", QRect(30, 24, 700, 50), QStringLiteral("FATTURE PROFORMA"), ui::verdana(26, true))
      ->setStyleSheet(QStringLiteral("color: #1F3F7F;"));
  QLabel* info = ui::label(pan, "lblInformazioni", QRect(30, 90, 940, 50),
                           QStringLiteral("In questo ambiente \u00e8 possibile emettere fatture proforma per i propri clienti e "
                                          "visualizzare grafici statistici degli incassi mensili."),
                           ui::verdana(11));
  info->setWordWrap(true);

  auto* imgEmail = ui::picture(pan, "imgEmail", QRect(744, 30, 26, 26), glyphPicture({26, 26}, QColor(0x2E, 0x86, 0xC1),
                                                                                    QStringLiteral("L")));
  imgEmail->setCursor(Qt::PointingHandCursor);
  lnkWeb = links::linkText(pan, "lnkWeb", QRect(778, 30, 200, 26), QStringLiteral("Imposta logo Ditta"));
  // The link text and the imgEmail picture are both handed to links::bind with the single handler,
  // so clicking either of them opens the logo dialog.
  links::bind(lnkWeb, {imgEmail}, [this] { lnkWebClick(); });

  // The two groups: the invoices of a year, the revenue chart.
  auto* left = ui::panel(pan, "shpFatture", QRect(30, 160, 455, 380), QColor(0xEE, 0xF3, 0xF8));
  ui::label(left, "intAnnoFatture", QRect(20, 14, 415, 30), QStringLiteral("Emissione fatture proforma:"), ui::verdana(13, true))
      ->setStyleSheet(QStringLiteral("color: #1F3F7F;"));
  ui::label(left, "imgFatture", QRect(20, 56, 415, 170), QString())->setPixmap(sheetPicture({415, 170}));
  ui::label(left, "titAnnoFatture", QRect(60, 262, 80, 40), QStringLiteral("Anno:"), ui::verdana(13, true));
  txtAnnoFatture = ui::edit(left, "txtAnnoFatture", QRect(140, 262, 110, 40), 4, ui::verdana(16, true));
  txtAnnoFatture->setAlignment(Qt::AlignCenter);
  btnApriFatture = openButton(left, "btnApriFatture", QRect(270, 260, 130, 44));

  auto* right = ui::panel(pan, "shpStatistiche", QRect(515, 160, 455, 380), QColor(0xEE, 0xF3, 0xF8));
  ui::label(right, "intAnnoRiepStats", QRect(20, 14, 415, 30), QStringLiteral("Grafici statistici fatturato:"),
            ui::verdana(13, true))
      ->setStyleSheet(QStringLiteral("color: #1F3F7F;"));
  ui::label(right, "imgStatistiche", QRect(20, 56, 415, 170), QString())->setPixmap(chartPicture({415, 170}));
  btnApriRiepStats = openButton(right, "btnApriRiepStats", QRect(162, 260, 130, 44));

  auto* imgGuida = ui::picture(pan, "imgGuida", QRect(30, 570, 48, 48), glyphPicture({48, 48}, QColor(0x28, 0xB4, 0x63),
                                                                                    QStringLiteral("?")));
  auto* imgEsci = ui::picture(pan, "imgEsci", QRect(922, 570, 48, 48), glyphPicture({48, 48}, QColor(0xC0, 0x39, 0x2B),
                                                                                  QStringLiteral("x")));
  for (QWidget* w : {static_cast<QWidget*>(imgGuida), static_cast<QWidget*>(imgEsci)}) w->setCursor(Qt::PointingHandCursor);
  // Starts as "avvio", and formShow sets it again on each show. Closing without choosing a route
  // therefore leads back to the start window.
  lblMemory = ui::hiddenLabel(pan, "lblMemory", QStringLiteral("avvio"));

  // The year becomes part of a file path: digits only, typed, pasted or dropped.
  input::digitsOnly(txtAnnoFatture, btnApriFatture);
  setTabOrder(txtAnnoFatture, btnApriFatture);
  setTabOrder(btnApriFatture, btnApriRiepStats);
  connect(btnApriFatture, &QPushButton::clicked, this, &TfrmMenuFatture::btnApriFattureClick);
  connect(btnApriRiepStats, &QPushButton::clicked, this, &TfrmMenuFatture::btnApriRiepStatsClick);
  connect(imgGuida, &PictureButton::clicked, this, &TfrmMenuFatture::imgGuidaClick);
  connect(imgEsci, &PictureButton::clicked, this, &QWidget::close);
}

void TfrmMenuFatture::formShow() {
  // rightJustified pads the year to four characters. 2024 stays "2024", while a year below 1000
  // would get leading zeros and still pass the four-character check.
  txtAnnoFatture->setText(QString::number(appclock::today().year()).rightJustified(4, QLatin1Char('0')));
  lblMemory->setText(QStringLiteral("avvio"));
  txtAnnoFatture->setFocus(Qt::OtherFocusReason);
}

void TfrmMenuFatture::btnApriFattureClick() {
  // Length is checked on the raw text. With digits-only input, "24" is rejected with
  // kYearOfFourDigits and the focus goes back to the edit, while "2024" goes on.
  if (txtAnnoFatture->text().size() != 4) {
    msg::warning(this, kYearOfFourDigits);
    txtAnnoFatture->setFocus(Qt::OtherFocusReason);
    return;
  }
  const QString year = text::trim(txtAnnoFatture->text());
  // openYear runs before close(), so the editor already holds its year file when formClose shows
  // it. The file name comes from invoice::yearFileName, resolved inside the program folder.
  if (auto* editor = globals::get<TfrmFatture>(QStringLiteral("frmFatture")))
    editor->openYear(programfolder::file(invoice::yearFileName(year)), year);
  lblMemory->setText(QStringLiteral("fatture"));
  close();
}

void TfrmMenuFatture::btnApriRiepStatsClick() {
  lblMemory->setText(QStringLiteral("statistiche_fat"));
  close();
}

// The logo dialog opens modally, owned by the menu. lblMemory is not touched, so the menu stays
// where it is.
void TfrmMenuFatture::lnkWebClick() { windows::openModal(QStringLiteral("frmLogo"), this); }

void TfrmMenuFatture::imgGuidaClick() { ShowHelpPage(this, invoicehelp::editor()); }

void TfrmMenuFatture::formClose() {
  const QString next = text::trim(lblMemory->text());
  // Any other word, including an empty one, maps to nullptr. formClose then shows nothing and only
  // hides the menu.
  const char* target = next == QLatin1String("avvio")             ? "frmAvvio"
                       : next == QLatin1String("fatture")         ? "frmFatture"
                       : next == QLatin1String("statistiche_fat") ? "frmStatistiche"
                                                                  : nullptr;
  if (QWidget* w = target ? globals::get(QLatin1String(target)) : nullptr) showAppForm(w, nullptr);
  hide();
}
