/*
 * Builds the documents archive editor window and wires its buttons. The constructor lays out a
 * toolbar of button groups, a card of labelled edits on a grid of 54-pixel rows, and a band below
 * the card for the document's digital copy. It then names the three fields a card needs before
 * saving. Toolbar buttons open the search, print, export and to-complete dialogs modally with the
 * editor as owner, and the copy's three buttons all act on the path in txtCopia.
 */
#include "documents/altri.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>

#include "common/attachdialog.h"
#include "common/cardinput.h"
#include "common/helpwindow.h"
#include "common/openers.h"
#include "common/ui.h"
#include "core/layouts/document.h"
#include "core/text.h"
#include "documents/dacompletare.h"
#include "documents/documenthelp.h"
#include "documents/expaltri.h"
#include "documents/stampaaltri.h"
#include "documents/trovaaltri.h"

namespace {

// Warnings for the three required fields, each paired with its field in setRequired in the
// constructor.
const QString kNoDocument =
    QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare il nome del documento.");
const QString kNoProducer =
    QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare il nome del produttore del documento.");
const QString kNoDate =
    QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare la data di produzione del documento.");
// Status hint of the two date edits, whose values arrive through setDateField.
const QString kDateHint =
    QStringLiteral("Fai clic su questo campo e premi un tasto qualsiasi per importare una data dal calendario.");

// Vertical pitch of the card's rows: row i starts at 4 + 54·i. Row 8, which holds the notes and
// the to-complete flag, therefore starts at 436 inside a white card 488 pixels high.
constexpr int kRow = 54;  // label + edit
const QColor kCardArea(0xC8, 0xD6, 0xE3);

// Editor settings for Archivio_Documenti.pro, with txtDocumento as the first field.
// duplicateClears lists the digital-copy path, the to-complete flag, and the attachments' three
// file labels and three description labels.
ArchiveEditorForm::Params documentParams() {
  ArchiveEditorForm::Params p;
  p.fileName = document::kFileName;
  p.layout = &document::layout();
  p.firstField = "txtDocumento";
  p.duplicateClears = {QStringLiteral("txtCopia"),  QStringLiteral("chkDaCompletare"), QStringLiteral("lblFile01"),
                       QStringLiteral("lblFile02"), QStringLiteral("lblFile03"),       QStringLiteral("lblDesc01"),
                       QStringLiteral("lblDesc02"), QStringLiteral("lblDesc03")};
  p.duplicateAccessBox = msg::Kind::Warning;
  p.duplicateOpensArchive = true;
  return p;
}

// Draws the sheet icon at any size, in fractions of that size: a white page 60% wide and centred,
// with three lines at 22%, 44% and 66% of the height, plus an orange pencil stroke when pencil is
// set. At 24×24 the page spans x 4.8 to 19.2.
QPixmap sheetPicture(QSize s, bool pencil) {
  return ui::drawn(s, [s, pencil](QPainter& p) {
    p.setPen(QPen(QColor(0x42, 0x7A, 0xA8), 2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(s.width() * 0.2, 2, s.width() * 0.6, s.height() - 4));
    for (int i = 1; i <= 3; ++i)
      p.drawLine(QPointF(s.width() * 0.3, s.height() * 0.22 * i), QPointF(s.width() * 0.7, s.height() * 0.22 * i));
    if (pencil) {
      p.setPen(QPen(QColor(0xE0, 0x9A, 0x20), 4));
      p.drawLine(QPointF(s.width() * 0.45, s.height() * 0.9), QPointF(s.width() * 0.95, s.height() * 0.35));
    }
  });
}

}  // namespace

TfrmAltri::TfrmAltri()
    : ArchiveEditorForm("frmAltri", QStringLiteral(" Corvalis - Archivio Documenti"), QSize(1004, 700),
                        documentParams()) {
  QFrame* pan = container();

  // Toolbar and information strip.
  using SP = QStyle::StandardPixmap;
  using Self = TfrmAltri;
  buildFrame(
      {
          editingGroup("shpNuovo", QStringLiteral("la registrazione"), true, on(&Self::cmdTrovaClick)),
          attachGroup("shpAnteprima", QStringLiteral("altri")),
          printGroup("shpStampa", on(&Self::cmdStampaClick)),
          navigationGroup("shpRecord"),
          {"shpRiepiloghi",
           {{"cmdEsporta", QStringLiteral("Esporta"), SP::SP_DriveHDIcon,
             QStringLiteral("Esporta tutte le schede in archivio in un file di Microsoft Excel."), on(&Self::cmdEsportaClick)},
            {"cmdDaCompletare", QStringLiteral("Da completare"), SP::SP_FileDialogInfoView,
             QStringLiteral("Visualizza il riepilogo dei documenti non ancora completati."), on(&Self::cmdDaCompletareClick),
             72}}},
          helpExitGroup("shpEsci", on(&Self::cmdGuidaClick), QStringLiteral("Visualizza la guida in linea.")),
      },
      "shpFondo", QStringLiteral("Pronto per archiviare una nuova scheda..."));
  // buildFrame creates cmdDaCompletare just above with a standard icon; here it gets the drawn
  // sheet with a pencil, the picture the help page points users to. If the name in the group list
  // changed, findChild would return null.
  findChild<QToolButton*>(QStringLiteral("cmdDaCompletare"))->setIcon(QIcon(sheetPicture(QSize(24, 24), true)));

  // The card, in the order of the record, and the digital copy below it.
  auto* shpBody = ui::panel(pan, "shpBody", QRect(0, 72, 1004, 500), kCardArea);
  // White card inset 8 px in the band that spans y 72 to 572; the copy band below it spans y 578
  // to 662 of the 700-pixel window.
  auto* body = ui::panel(shpBody, "sfoCard", QRect(8, 6, 988, 488), Qt::white);
  auto* bkgCopia = ui::panel(pan, "bkgCopia", QRect(0, 578, 1004, 84), kCardArea);
  auto* shpCopia = ui::panel(bkgCopia, "shpCopia", QRect(8, 4, 988, 76), Qt::white);
  auto row = [](int i) { return 4 + i * kRow; };
  // The flag's icon sits at x 780, just left of the checkbox at 822, and 12 px below row 8's top,
  // at y 448.
  auto* icoDaCompletare = ui::label(body, "icoDaCompletare", QRect(780, row(8) + 12, 36, 36), QString());
  icoDaCompletare->setPixmap(sheetPicture(QSize(36, 36), true));
  auto* icoCopia = ui::label(shpCopia, "icoCopia", QRect(8, 16, 44, 44), QString());
  icoCopia->setPixmap(sheetPicture(QSize(44, 44), false));

  // An edit whose caption's top is at (x, row i).
  auto cell = [&](int x, int i, int w) { return QRect(x, row(i) + 18, w, 0); };
  using card::Edit;
  constexpr card::Flags date = card::DateField | card::Centred;
  // Rows are listed in record order, which also sets the tab order. Each row gives parent, name,
  // caption and geometry, then optionally kind, flags and a status hint. The two dates are centred
  // date fields, and txtCopia is read-only and not highlighted.
  QList<card::Row> rows = {
      {body, "txtDocumento", QStringLiteral("Documento:"), cell(8, 0, 740)},
      {body, "txtProtocollo", QStringLiteral("Protocollo n."), cell(758, 0, 222)},
      {body, "txtProduttore", QStringLiteral("Produttore:"), cell(8, 1, 330)},
      {body, "txtIndirizzoPro", QStringLiteral("Indirizzo produttore:"), cell(348, 1, 472)},
      {body, "txtDataPro", QStringLiteral("Data produzione:"), cell(830, 1, 150), Edit, date, {}, kDateHint},
      {body, "txtDestinatario", QStringLiteral("Destinatario:"), cell(8, 2, 330)},
      {body, "txtIndirizzoDes", QStringLiteral("Indirizzo destinatario:"), cell(348, 2, 472)},
      {body, "txtDataDes", QStringLiteral("Data ricezione:"), cell(830, 2, 150), Edit, date, {}, kDateHint},
      {body, "txtOggetto", QStringLiteral("Oggetto:"), cell(8, 3, 972)},
      {body, "txtTipo", QStringLiteral("Tipo documento:"), cell(8, 4, 300)},
      {body, "txtClassificazione", QStringLiteral("Classificazione:"), cell(318, 4, 300)},
      {body, "txtFascicolo", QStringLiteral("Fascicolo contenitore del documento:"), cell(628, 4, 352)},
      {body, "txtFormato", QStringLiteral("Formato:"), cell(8, 5, 300)},
      {body, "txtPagine", QStringLiteral("N. pagine:"), cell(318, 5, 140)},
      {body, "txtAllegati", QStringLiteral("Allegati:"), cell(468, 5, 512)},
      {body, "txtRiferimenti", QStringLiteral("Riferimenti:"), cell(8, 6, 610)},
      {body, "txtLivello", QStringLiteral("Livello di riservatezza:"), cell(628, 6, 352)},
      {body, "txtSoftware", QStringLiteral("Software di produzione del documento:"), cell(8, 7, 300)},
      {body, "txtLuogo", QStringLiteral("Luogo conservazione originale cartaceo:"), cell(318, 7, 300)},
      {body, "txtSoggetti", QStringLiteral("Soggetti citati nel documento:"), cell(628, 7, 352)},
      // The flag comes before the notes in the tab order; Enter passes it by.
      {body, "chkDaCompletare", QStringLiteral("Da completare"), QRect(822, row(8) + 18, 158, 28), card::Check, 0, {},
       QStringLiteral("Spunta questa casella per indicare che il documento deve ancora essere completato.")},
      {body, "txtNote", QStringLiteral("Note:"), cell(8, 8, 760)},
      {shpCopia, "txtCopia", QStringLiteral("Copia digitale documento:"), QRect(60, 28, 620, 0), Edit,
       card::ReadOnly | card::NoHighlight},
  };
  // The attachment controls come from card::attachmentRows and sit on the outer container rather
  // than in the card.
  rows += card::attachmentRows(pan);
  card::Style look;
  look.highlight = card::Highlight::Painted;
  look.wrap = false;  // the copy ends the card
  buildCard(rows, look, {icoCopia, icoDaCompletare});

  // Controls of the copy band: a clear picture button and the Sfoglia... and Apri buttons, each
  // with a status hint in panInfo. input::enableOnText ties Apri to txtCopia's text.
  auto* txtCopia = txt("txtCopia");
  auto* btnCancella = ui::picture(shpCopia, "btnCancella", QRect(688, 30, 26, 26),
                                  style()->standardIcon(SP::SP_DialogResetButton).pixmap(24, 24));
  btnCancella->setCursor(Qt::PointingHandCursor);
  auto* btnSfoglia = ui::button(shpCopia, "btnSfoglia", QRect(724, 28, 120, 30), QStringLiteral("Sfoglia..."));
  auto* btnApri = ui::button(shpCopia, "btnApri", QRect(854, 28, 120, 30), QStringLiteral("Apri"));
  input::enableOnText(txtCopia, btnApri);
  input::statusHint(btnSfoglia, panInfo, QStringLiteral("Seleziona il file da allegare alla scheda corrente."));
  input::statusHint(btnApri, panInfo, QStringLiteral("Apri il file allegato alla scheda corrente."));
  input::statusHint(btnCancella, panInfo, QStringLiteral("Cancella il percorso del file allegato alla scheda corrente."));
  // The copy's buttons close the tab order.
  setTabOrder(txtCopia, btnSfoglia);
  // btnCancella, a picture button, is left out of this chain.
  setTabOrder(btnSfoglia, btnApri);

  // Saving checks these three fields with card::filled() and shows the matching warning. The help
  // page names the same three fields as mandatory, so the two change together.
  setRequired({
      {QStringLiteral("txtDocumento"), card::filled(), kNoDocument},
      {QStringLiteral("txtProduttore"), card::filled(), kNoProducer},
      {QStringLiteral("txtDataPro"), card::filled(), kNoDate},
  });

  connect(btnSfoglia, &QPushButton::clicked, this, &TfrmAltri::btnSfogliaClick);
  connect(btnApri, &QPushButton::clicked, this, &TfrmAltri::btnApriClick);
  // btnCancella is a PictureButton, so it is connected through that class's own clicked signal
  // rather than QPushButton's.
  connect(btnCancella, &PictureButton::clicked, this, &TfrmAltri::btnCancellaClick);
}

void TfrmAltri::setDateField(const QString& tag, const QString& date) {
  // The tags are compared case-sensitively, so "DataPro" writes nothing.
  if (tag == QLatin1String("datapro")) txt("txtDataPro")->setText(date);
  else if (tag == QLatin1String("datades")) txt("txtDataDes")->setText(date);
}

// Search gets the caller tag "altri", as openDocumentSearch does; the other dialogs are created
// fresh for each use.
void TfrmAltri::cmdTrovaClick() { showModalTagged<TfrmTrovaAltri>(this, QStringLiteral("altri")); }
void TfrmAltri::cmdStampaClick() { showModalFresh<TfrmStampaAltri>(this); }
void TfrmAltri::cmdEsportaClick() { showModalFresh<TfrmExpAltri>(this); }
void TfrmAltri::cmdDaCompletareClick() { showModalFresh<TfrmDaCompletare>(this); }
void TfrmAltri::cmdGuidaClick() { ShowHelpPage(this, documenthelp::editor()); }

// All three copy actions work on the path in txtCopia; the help page says the card must then be
// saved or updated.
void TfrmAltri::btnSfogliaClick() { BrowseAndCopyAttachment(this, txt("txtCopia")); }
void TfrmAltri::btnApriClick() { OpenAttachedFile(txt("txtCopia")); }
void TfrmAltri::btnCancellaClick() { ClearAttachedFile(txt("txtCopia")); }

void documentsAtStartup() {
  // The window that start-up creates with all the others: its creation fills its list, reading the
  // archive (and creating it when missing); it is never shown.
  TfrmDaCompletare atStartup(nullptr);
}
