#include "app/avvio.h"

#include <QApplication>
#include <QFrame>
#include <QPainter>
#include <QPainterPath>

#include "app/apphelp.h"
#include "common/helpwindow.h"
#include "common/outputpictures.h"
#include "common/ui.h"
#include "platform/shell.h"

namespace {

// One row of the tile table: the object names of the disc picture and of the caption button, the
// caption, the disc colour, and the member function that both widgets call when clicked.
struct Tile {
  const char* picture;
  const char* bar;
  const char* caption;
  QColor colour;
  const char* glyph;  // the letters drawn on the round picture
  void (TfrmAvvio::*handler)();
};

// The round tile pictures are drawn here rather than shipped: a coloured disc with the app's initials.
QPixmap tilePicture(QColor c, const QString& glyph) {
  // The size matches the QRect(x, y, 188, 178) each tile picture gets in the constructor. The
  // 174-pixel disc at (7, 2) ends at 181 across and 176 down, so it fits inside.
  QPixmap pm(188, 178);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  // The gradient's centre, (80, 70), sits up and to the left of the disc's centre, (94, 89). The
  // disc is lighter there and darkens towards the opposite edge.
  QRadialGradient g(QPointF(80, 70), 110);
  g.setColorAt(0, c.lighter(150));
  g.setColorAt(1, c.darker(130));
  p.setBrush(g);
  // The rim uses the same blue the window passes to AppWindow as its frame colour.
  p.setPen(QPen(QColor(0x40, 0x8A, 0xB3), 4));
  p.drawEllipse(QRectF(7, 2, 174, 174));
  p.setPen(Qt::white);
  p.setFont(ui::verdana(40, true));
  p.drawText(QRectF(7, 2, 174, 174), Qt::AlignCenter, glyph);
  return pm;
}

// Paints text into a transparent pixmap of exactly the given size, so text longer than the size is
// clipped rather than wrapped.
QPixmap textPicture(QSize size, const QString& text, const QFont& f, QColor fg, Qt::Alignment a = Qt::AlignCenter) {
  QPixmap pm(size);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setPen(fg);
  p.setFont(f);
  p.drawText(QRect(QPoint(0, 0), size), int(a), text);
  return pm;
}

using outputpictures::glyphPicture;

}  // namespace

TfrmAvvio::TfrmAvvio() : AppWindow("frmAvvio", QStringLiteral(" Corvalis"), QSize(995, 692), QColor(0x40, 0x8A, 0xB3)) {
  QFrame* pan = container();
  ui::panel(pan, "shpSfondo", QRect(4, 4, 986, 684), Qt::white);

  ui::label(pan, "icoTitolo", QRect(72, 20, 857, 69), QString())
      ->setPixmap(textPicture(QSize(857, 69), QStringLiteral("CORVALIS"), ui::verdana(40, true),
                              QColor(0x20, 0x50, 0x80)));
  ui::label(pan, "icoSottotitolo", QRect(17, 92, 961, 22), QString())
      ->setPixmap(textPicture(QSize(961, 22),
                              QStringLiteral("Gestione clienti, pratiche di studio, archivio documenti, autocertificazioni, "
                                             "agenda appuntamenti e fatture proforma"),
                              ui::verdana(10), QColor(0x30, 0x30, 0x30)));

  // Static, so the table is built once and its string pointers stay valid for every later
  // construction.
  static const Tile tiles[] = {
      {"imgClienti", "btnClienti", "ANAGRAFICA CLIENTI", QColor(0x2E, 0x86, 0xC1), "CL", &TfrmAvvio::imgClientiClick},
      {"imgPratiche", "btnPratiche", "GESTIONE PRATICHE", QColor(0x28, 0xB4, 0x63), "PR", &TfrmAvvio::imgPraticheClick},
      {"imgDocumenti", "btnDocumenti", "ARCHIVIO DOCUMENTI", QColor(0xCA, 0x6F, 0x1E), "DO", &TfrmAvvio::imgDocumentiClick},
      {"imgAutocertificazioni", "btnAutocertificazioni", "DICHIARAZIONI SOSTITUTIVE", QColor(0x88, 0x4E, 0xA0), "DS",
       &TfrmAvvio::imgAutocertificazioniClick},
      {"imgAgenda", "btnAgenda", "AGENDA IMPEGNI", QColor(0xC0, 0x39, 0x2B), "AG", &TfrmAvvio::imgAgendaClick},
      {"imgRiepiloghi", "btnRiepiloghi", "RIEPILOGHI APPUNTAMENTI", QColor(0x17, 0xA5, 0x89), "RA", &TfrmAvvio::imgRiepiloghiClick},
      {"imgTariffario", "btnTariffario", "TARIFFARIO SERVIZI", QColor(0xD4, 0xAC, 0x0D), "TS", &TfrmAvvio::imgTariffarioClick},
      {"imgFatture", "btnFatture", "FATTURE PROFORMA", QColor(0x34, 0x49, 0x5E), "FP", &TfrmAvvio::imgFattureClick},
  };
  const int xs[] = {42, 284, 526, 768};
  // The count 8 and the two row heights assume the table has eight rows. Adding a tile means
  // changing the count, the xs columns and the row logic.
  for (int i = 0; i < 8; ++i) {
    const Tile& t = tiles[i];
    // Column from i % 4, row from i < 4. For example, i = 5 gives x 284, y 388. Its caption button
    // then starts at 260, 572 and is 234 wide: 24 pixels wider than the disc on the left and 22 on
    // the right, 6 pixels below the disc.
    const int x = xs[i % 4], y = i < 4 ? 150 : 388;
    auto* pic = ui::picture(pan, t.picture, QRect(x, y, 188, 178), tilePicture(t.colour, QLatin1String(t.glyph)));
    auto* bar = ui::button(pan, t.bar, QRect(x - 24, y + 184, 234, 28), QLatin1String(t.caption));
    bar->setStyleSheet(QStringLiteral("QPushButton { background-color: #1F5F9F; color: white; font: bold 9pt 'Verdana'; border: none; }"));
    bar->setCursor(Qt::PointingHandCursor);
    // Disc and caption are connected to the same handler, so either click opens the same window.
    connect(pic, &PictureButton::clicked, this, t.handler);
    connect(bar, &QPushButton::clicked, this, t.handler);
  }

  auto* sito = ui::picture(pan, "icoSito", QRect(17, 630, 961, 22),
                           textPicture(QSize(961, 22), QStringLiteral("\u00a9 Corvalis Software - www.corvalis.it"),
                                       ui::verdana(9), QColor(0x20, 0x50, 0x80)));
  // Keeps the credit text at its painted size instead of stretching it to the widget's rectangle.
  sito->setScaledContents(false);
  connect(sito, &PictureButton::clicked, this, &TfrmAvvio::icoSitoClick);
  connect(ui::picture(pan, "imgInfo", QRect(14, 14, 30, 30), glyphPicture({30, 30}, QColor(0x2E, 0x86, 0xC1), QStringLiteral("i"))),
          &PictureButton::clicked, this, &TfrmAvvio::imgInfoClick);
  connect(ui::picture(pan, "imgGuida", QRect(952, 16, 29, 28), glyphPicture({29, 28}, QColor(0x28, 0xB4, 0x63), QStringLiteral("?"))),
          &PictureButton::clicked, this, &TfrmAvvio::imgGuidaClick);
  connect(ui::picture(pan, "imgCopyright", QRect(16, 660, 23, 22),
                      glyphPicture({23, 22}, QColor(0x80, 0x80, 0x80), QStringLiteral("\u00a9"))),
          &PictureButton::clicked, this, &TfrmAvvio::imgCopyrightClick);
  connect(ui::picture(pan, "imgEsci", QRect(960, 662, 17, 18), glyphPicture({17, 18}, QColor(0xC0, 0x39, 0x2B), QStringLiteral("x"))),
          &PictureButton::clicked, this, &TfrmAvvio::imgEsciClick);
}

// Every name passed here matches a maker that startup::createWindows registers, so the first click
// creates the window and later clicks reuse it.
void TfrmAvvio::openApp(const char* window) { showAppForm(globals::get(QLatin1String(window)), this); }

void TfrmAvvio::imgClientiClick() { openApp("frmAnagrafica"); }
void TfrmAvvio::imgPraticheClick() { openApp("frmPratica"); }
void TfrmAvvio::imgDocumentiClick() { openApp("frmAltri"); }
void TfrmAvvio::imgAutocertificazioniClick() { openApp("frmCertificazioni"); }
void TfrmAvvio::imgAgendaClick() { openApp("frmAgenda"); }
void TfrmAvvio::imgRiepiloghiClick() { openApp("frmMenuRiepCosti"); }
void TfrmAvvio::imgTariffarioClick() { openApp("frmListino_Prezzi"); }
void TfrmAvvio::imgFattureClick() { openApp("frmMenuFatture"); }

void TfrmAvvio::imgInfoClick() { about::showInfo(this); }
void TfrmAvvio::imgGuidaClick() { ShowHelpPage(this, apphelp::manual()); }
void TfrmAvvio::imgCopyrightClick() { about::showSplash(this); }
void TfrmAvvio::icoSitoClick() { TMisc::openWeb(about::kWebSite); }

// Unlike formClose, the window is not hidden first.
void TfrmAvvio::imgEsciClick() { terminateApplication(); }

// Hidden before terminateApplication, so the menu does not stay on screen while the program ends.
void TfrmAvvio::formClose() {
  hide();
  terminateApplication();
}
