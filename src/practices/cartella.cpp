/*
 * Maps a practice's record number to its folder and shows the dialog that opens it. The owner
 * writes the number into lblMemory before the button is pressed. The click turns that text into a
 * path through pathFor, makes the folder if needed, hands it to the desktop and closes the dialog,
 * whatever happened. Until the owner writes a number, lblMemory reads "lblMemory", which pathFor
 * rejects, so nothing opens.
 */
#include "practices/cartella.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QPainter>
#include <QPushButton>

#include "common/ui.h"
#include "core/programfolder.h"
#include "core/text.h"
#include "platform/shell.h"

namespace practicefolder {

QString pathFor(const QString& number) {
  const QString n = text::trim(number);
  // Trimmed text such as " 0042 " passes and becomes record 42, so "42" and "0042" share
  // Pratica_42; the nine-digit cap keeps toInt below the int limit (999999999 < 2147483647).
  if (n.isEmpty() || n.size() > 9 || !text::isAllDigits(n)) return QString();
  const int record = n.toInt();
  // Text made only of zeros, such as "000", parses to 0 and gets no folder.
  if (record <= 0) return QString();
  return programfolder::file(QStringLiteral("Pratica_") + QString::number(record));
}

}  // namespace practicefolder

namespace {

// Every caption is word-wrapped and centred in its rectangle, so a long instruction breaks onto
// more lines instead of being cut.
QLabel* caption(QWidget* parent, const char* name, QRect r, const QString& text, const QFont& f) {
  auto* l = ui::label(parent, name, r, text, f);
  l->setWordWrap(true);
  l->setAlignment(Qt::AlignCenter);
  return l;
}

}  // namespace

TfrmCartella::TfrmCartella(QWidget* owner)
    : FormDialog(owner, "frmCartella", QStringLiteral(" Gestione cartella abbinata alla scheda corrente"),
                 QSize(671, 545)) {
  centreOnScreen();
  auto* back = new GradientPanel(container(), QColor(0x46, 0x82, 0xB4));
  back->setObjectName(QStringLiteral("shpSfondo"));
  back->setGeometry(0, 0, 671, 545);
  auto* white = ui::panel(back, "panBianco", QRect(12, 12, 647, 470), Qt::white);

  caption(white, "imgTitolo", QRect(10, 8, 627, 36), QStringLiteral("Cartella abbinata alla pratica"),
          ui::verdana(16, true))
      ->setStyleSheet(QStringLiteral("color: #4169E1;"));
  // Three bars, at y 50, 208 and 366, named shpBarra01 to shpBarra03.
  for (int i = 0; i < 3; ++i)
    ui::panel(white, qPrintable(QStringLiteral("shpBarra0") + QString::number(i + 1)), QRect(10, 50 + i * 158, 627, 4),
              QColor(0x41, 0x69, 0xE1));
  caption(white, "imgIstruzioni01", QRect(10, 60, 627, 54),
          QStringLiteral("Ogni pratica archiviata dispone di una cartella riservata, nella quale conservare le copie "
                         "digitali dei suoi documenti."),
          ui::verdana(10));
  auto* folder = ui::label(white, "imgCartella", QRect(275, 118, 96, 86), QString());
  folder->setPixmap(QApplication::style()->standardIcon(QStyle::SP_DirIcon).pixmap(86, 86));
  folder->setAlignment(Qt::AlignCenter);
  auto* btnApriCartella = ui::button(white, "btnApriCartella", QRect(221, 218, 205, 34), QStringLiteral("Apri cartella"));
  btnApriCartella->setFont(ui::verdana(12));
  caption(white, "imgIstruzioni02", QRect(10, 268, 627, 90),
          QStringLiteral("Nella finestra che si apre \u00e8 possibile copiare o trascinare file di qualsiasi tipo: "
                         "la cartella non ha limiti di spazio e resta abbinata alla scheda."),
          ui::verdana(10));
  auto* btnChiudi = ui::button(back, "btnChiudi", QRect(516, 496, 143, 34), QStringLiteral("Chiudi"));
  lblMemory = ui::hiddenLabel(back, "lblMemory", QStringLiteral("lblMemory"));

  connect(btnApriCartella, &QPushButton::clicked, this, &TfrmCartella::btnApriCartellaClick);
  connect(btnChiudi, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmCartella::btnApriCartellaClick() {
  const QString path = practicefolder::pathFor(lblMemory->text());
  if (!path.isEmpty()) {
    // Only a folder is opened: one that cannot be made is passed over, and something else under
    // its name (a file, a link to one) would be opened by the shell as what it is.
    if (QDir().mkpath(path) && QFileInfo(path).isDir()) TMisc::openFile(path);
  }
  // Closing through reject, even after a successful open, gives the owner the same result every
  // time.
  reject();
}
