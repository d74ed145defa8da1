#include "documents/altri.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>

#include "common/attachdialog.h"
#include "common/cardinput.h"
#include "common/helptexts.h"
#include "common/helpwindow.h"
#include "common/openers.h"
#include "common/ui.h"
#include "core/archive.h"
#include "core/layouts/document.h"
#include "core/text.h"
#include "documents/documentdialogs.h"

namespace {

const QString kNoDocument =
    QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare il nome del documento.");
const QString kNoProducer =
    QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare il nome del produttore del documento.");
const QString kNoDate =
    QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare la data di produzione del documento.");
const QString kDateHint =
    QStringLiteral("Fai clic su questo campo e premi un tasto qualsiasi per importare una data dal calendario.");

constexpr int kRow = 54;  // label + edit
const QColor kCardArea(0xC8, 0xD6, 0xE3);

ArchiveEditorForm::Params documentParams() {
  ArchiveEditorForm::Params p;
  p.fileName = document::kFileName;
  p.layout = &document::layout();
  p.firstField = "txtDocumento";
  p.duplicateClears = {QStringLiteral("txtCopia"),  QStringLiteral("chkDaCompletare"), QStringLiteral("lblFile01"),
                       QStringLiteral("lblFile02"), QStringLiteral("lblFile03"),       QStringLiteral("lblDesc01"),
                       QStringLiteral("lblDesc02"), QStringLiteral("lblDesc03")};
  p.duplicateAccessBox = msg::Kind::Warning;
  return p;
}

// The date fields are never typed: Backspace and Delete empty them, and every other key (Enter
// included) asks the date picker. Tab and bare modifier keys keep moving the focus as usual, so
// that the card can still be crossed from the keyboard.
class DateFieldKeys : public QObject {
 public:
  DateFieldKeys(QLineEdit* e, std::function<void()> openPicker) : QObject(e), e_(e), open_(std::move(openPicker)) {
    e->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* ev) override {
    if (ev->type() != QEvent::KeyPress) return false;
    switch (static_cast<QKeyEvent*>(ev)->key()) {
      case Qt::Key_Backspace:
      case Qt::Key_Delete: e_->clear(); return true;
      case Qt::Key_Tab:
      case Qt::Key_Backtab:
      case Qt::Key_Shift:
      case Qt::Key_Control:
      case Qt::Key_Alt:
      case Qt::Key_AltGr:
      case Qt::Key_Meta: return false;
      default: open_(); return true;
    }
  }

 private:
  QLineEdit* e_;
  std::function<void()> open_;
};

QPixmap sheetPicture(QSize s, bool pencil) {
  QPixmap pm(s);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0x42, 0x7A, 0xA8), 2));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(s.width() * 0.2, 2, s.width() * 0.6, s.height() - 4));
  for (int i = 1; i <= 3; ++i)
    p.drawLine(QPointF(s.width() * 0.3, s.height() * 0.22 * i), QPointF(s.width() * 0.7, s.height() * 0.22 * i));
  if (pencil) {
    p.setPen(QPen(QColor(0xE0, 0x9A, 0x20), 4));
    p.drawLine(QPointF(s.width() * 0.45, s.height() * 0.9), QPointF(s.width() * 0.95, s.height() * 0.35));
  }
  return pm;
}

HelpPage documentsHelp() {
  return {QStringLiteral("App Archivio Documenti"),
          helptexts::join({
              QStringLiteral(
                  "L'app Archivio Documenti \u00e8 un database per l'archiviazione di documenti di qualsiasi genere, "
                  "singoli o facenti parte di un fascicolo pi\u00f9 ampio: contratti, atti legali, direttive, "
                  "circolari, corrispondenza o altro materiale cartaceo."),
              QStringLiteral(
                  "Ogni scheda pu\u00f2 contenere il nome del documento, il numero di protocollo, il produttore con "
                  "il suo indirizzo e la data di produzione, il destinatario con il suo indirizzo e la data di "
                  "ricezione, l'oggetto, il tipo di documento, la classificazione, il fascicolo che lo contiene, il "
                  "formato, il numero di pagine, gli allegati, i riferimenti ad altra documentazione, il livello di "
                  "riservatezza, il software di produzione, il luogo di conservazione dell'originale cartaceo, i "
                  "soggetti citati nel documento, le note e la copia digitale del documento."),
              QStringLiteral(
                  "Per creare una nuova scheda \u00e8 sufficiente fare clic sul pulsante Nuovo, compilare i campi "
                  "desiderati e premere Salva. Il nome del documento, il produttore e la data di produzione sono "
                  "obbligatori."),
              QStringLiteral(
                  "Per modificare una scheda gi\u00e0 archiviata bisogna richiamarla con la funzione di ricerca "
                  "oppure con le frecce di scorrimento dell'archivio, apportare le modifiche e premere nuovamente "
                  "Salva."),
              QStringLiteral(
                  "Con il pulsante Sfoglia... \u00e8 possibile allegare alla scheda la copia digitale del documento "
                  "acquisita con lo scanner; al termine bisogna salvare o aggiornare la scheda."),
              QStringLiteral(
                  "Il pulsante Duplica serve a registrare documenti con dati molto simili: basta richiamare la "
                  "scheda gi\u00e0 archiviata, fare clic su Duplica, modificare i campi desiderati e premere Salva."),
              QStringLiteral(
                  "Il pulsante Allega file consente di associare alla scheda file di qualsiasi tipo contenenti "
                  "materiale digitale a cui il documento fa riferimento."),
              QStringLiteral(
                  "La casella Da completare segnala un documento su cui si sta ancora lavorando; l'elenco di questi "
                  "documenti si apre con il pulsante raffigurante un foglio con una matita."),
              QStringLiteral(
                  "Il pulsante Trova cerca le schede usando uno o pi\u00f9 campi come filtri, ad esempio tutti i "
                  "documenti di un produttore oppure di un certo tipo."),
              QStringLiteral(
                  "La scheda di ciascun documento pu\u00f2 essere stampata su carta mentre l'intero archivio pu\u00f2 "
                  "essere esportato in un file di Microsoft Excel."),
          })};
}

}  // namespace

QLineEdit* TfrmAltri::addField(QWidget* panel, const char* field, const QString& caption, int x, int y, int w) {
  ui::label(panel, qPrintable(QStringLiteral("lbl") + QLatin1String(field) + QStringLiteral("Caption")),
            QRect(x, y, std::max(w, 200), 18), caption, ui::verdana(8));
  return ui::edit(panel, qPrintable(QStringLiteral("txt") + QLatin1String(field)), QRect(x, y + 18, w, 28));
}

TfrmAltri::TfrmAltri()
    : ArchiveEditorForm("frmAltri", QStringLiteral(" Corvalis - Archivio Documenti"), QSize(1004, 700),
                        documentParams()) {
  QFrame* pan = container();
  auto* shpContainer = ui::panel(pan, "shpContainer", QRect(0, 0, 1004, 700), QColor(0, 0, 0, 0));
  shpContainer->setAutoFillBackground(false);

  // Information strip.
  auto* shpFondo = ui::panel(pan, "shpFondo", QRect(0, 668, 1004, 32), QColor(0x30, 0x30, 0xDD));
  panInfo = ui::label(shpFondo, "panInfo", QRect(10, 4, 984, 24), QStringLiteral("Pronto per archiviare una nuova scheda..."),
                      ui::font(QStringLiteral("Tahoma"), 12));
  panInfo->setStyleSheet(QStringLiteral("color: white;"));

  // Toolbar: six white groups.
  struct Group { const char* name; int x, w; };
  const Group groups[] = {{"shpNuovo", 0, 252},     {"shpAnteprima", 258, 84}, {"shpStampa", 348, 84},
                          {"shpRecord", 438, 318},  {"shpRiepiloghi", 762, 126}, {"shpEsci", 894, 110}};
  QList<QFrame*> bars;
  for (const Group& g : groups) bars << ui::panel(pan, g.name, QRect(g.x, 0, g.w, 66), Qt::white);
  const QRect b(4, 3, 60, 60);
  auto at = [&](int i) { return b.translated(i * 62, 0); };
  using SP = QStyle::StandardPixmap;
  auto* cmdNuovo = command(bars[0], "cmdNuovo", at(0), QStringLiteral("Nuovo"), SP::SP_FileIcon,
                           QStringLiteral("Prepara la schermata per la registrazione di una nuova scheda."));
  auto* cmdDuplica = command(bars[0], "cmdDuplica", at(1), QStringLiteral("Duplica"), SP::SP_FileDialogContentsView,
                             QStringLiteral("Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."));
  auto* cmdSalva = command(bars[0], "cmdSalva", at(2), QStringLiteral("Salva"), SP::SP_DialogSaveButton,
                           QStringLiteral("Salva la scheda corrente in archivio."));
  auto* cmdTrova = command(bars[0], "cmdTrova", at(3), QStringLiteral("Trova"), SP::SP_FileDialogDetailedView,
                           QStringLiteral("Trova una scheda in archivio."));
  auto* cmdFile = command(bars[1], "cmdFile", QRect(4, 3, 76, 60), QStringLiteral("Allega file"), SP::SP_DirOpenIcon,
                          QStringLiteral("Allega file alla scheda corrente."));
  auto* cmdStampa = command(bars[2], "cmdStampa", QRect(4, 3, 76, 60), QStringLiteral("Stampa"), SP::SP_ComputerIcon,
                            QStringLiteral("Stampa la scheda corrente."));
  auto* cmdPrimo = command(bars[3], "cmdPrimo", at(0), QStringLiteral("Primo"), SP::SP_MediaSkipBackward,
                           QStringLiteral("Visualizza la prima scheda in archivio."));
  auto* cmdIndietro = command(bars[3], "cmdIndietro", at(1), QStringLiteral("Indietro"), SP::SP_MediaSeekBackward,
                              QStringLiteral("Visualizza la scheda precedente in archivio."));
  lblPosizione = ui::label(bars[3], "lblPosizione", QRect(128, 20, 62, 26), QString(), ui::verdana(12, true));
  lblPosizione->setAlignment(Qt::AlignCenter);
  auto* cmdAvanti = command(bars[3], "cmdAvanti", QRect(192, 3, 60, 60), QStringLiteral("Avanti"), SP::SP_MediaSeekForward,
                            QStringLiteral("Visualizza la scheda successiva in archivio."));
  auto* cmdUltimo = command(bars[3], "cmdUltimo", QRect(254, 3, 60, 60), QStringLiteral("Ultimo"), SP::SP_MediaSkipForward,
                            QStringLiteral("Visualizza l'ultima scheda in archivio."));
  auto* cmdEsporta = command(bars[4], "cmdEsporta", at(0), QStringLiteral("Esporta"), SP::SP_DriveHDIcon,
                             QStringLiteral("Esporta tutte le schede in archivio in un file di Microsoft Excel."));
  auto* cmdDaCompletare = command(bars[4], "cmdDaCompletare", at(1), QStringLiteral("Da completare"),
                                  SP::SP_FileDialogInfoView,
                                  QStringLiteral("Visualizza il riepilogo dei documenti non ancora completati."));
  cmdDaCompletare->setIcon(QIcon(sheetPicture(QSize(24, 24), true)));
  auto* cmdGuida = command(bars[5], "cmdGuida", QRect(4, 3, 50, 60), QStringLiteral("Guida"), SP::SP_DialogHelpButton,
                           QStringLiteral("Visualizza la guida in linea."));
  auto* cmdEsci = command(bars[5], "cmdEsci", QRect(56, 3, 50, 60), QStringLiteral("Esci"), SP::SP_DialogCloseButton,
                          QStringLiteral("Esci da questa schermata di lavoro."));

  // The card, in the order of the record.
  auto* card = ui::panel(pan, "shpBody", QRect(0, 72, 1004, 500), kCardArea);
  auto* body = ui::panel(card, "sfoCard", QRect(8, 6, 988, 488), Qt::white);
  auto row = [](int i) { return 4 + i * kRow; };
  addField(body, "Documento", QStringLiteral("Documento:"), 8, row(0), 740);
  addField(body, "Protocollo", QStringLiteral("Protocollo n."), 758, row(0), 222);
  addField(body, "Produttore", QStringLiteral("Produttore:"), 8, row(1), 330);
  addField(body, "IndirizzoPro", QStringLiteral("Indirizzo produttore:"), 348, row(1), 472);
  addField(body, "DataPro", QStringLiteral("Data produzione:"), 830, row(1), 150);
  addField(body, "Destinatario", QStringLiteral("Destinatario:"), 8, row(2), 330);
  addField(body, "IndirizzoDes", QStringLiteral("Indirizzo destinatario:"), 348, row(2), 472);
  addField(body, "DataDes", QStringLiteral("Data ricezione:"), 830, row(2), 150);
  addField(body, "Oggetto", QStringLiteral("Oggetto:"), 8, row(3), 972);
  addField(body, "Tipo", QStringLiteral("Tipo documento:"), 8, row(4), 300);
  addField(body, "Classificazione", QStringLiteral("Classificazione:"), 318, row(4), 300);
  addField(body, "Fascicolo", QStringLiteral("Fascicolo contenitore del documento:"), 628, row(4), 352);
  addField(body, "Formato", QStringLiteral("Formato:"), 8, row(5), 300);
  addField(body, "Pagine", QStringLiteral("N. pagine:"), 318, row(5), 140);
  addField(body, "Allegati", QStringLiteral("Allegati:"), 468, row(5), 512);
  addField(body, "Riferimenti", QStringLiteral("Riferimenti:"), 8, row(6), 610);
  addField(body, "Livello", QStringLiteral("Livello di riservatezza:"), 628, row(6), 352);
  addField(body, "Software", QStringLiteral("Software di produzione del documento:"), 8, row(7), 300);
  addField(body, "Luogo", QStringLiteral("Luogo conservazione originale cartaceo:"), 318, row(7), 300);
  addField(body, "Soggetti", QStringLiteral("Soggetti citati nel documento:"), 628, row(7), 352);
  addField(body, "Note", QStringLiteral("Note:"), 8, row(8), 760);
  auto* icoDaCompletare = ui::label(body, "icoDaCompletare", QRect(780, row(8) + 12, 36, 36), QString());
  icoDaCompletare->setPixmap(sheetPicture(QSize(36, 36), true));
  auto* chkDaCompletare = ui::check(body, "chkDaCompletare", QRect(822, row(8) + 18, 158, 28), QStringLiteral("Da completare"));
  input::statusHint(chkDaCompletare, panInfo,
                    QStringLiteral("Spunta questa casella per indicare che il documento deve ancora essere completato."));

  // The digital copy.
  auto* bkgCopia = ui::panel(pan, "bkgCopia", QRect(0, 578, 1004, 84), kCardArea);
  auto* shpCopia = ui::panel(bkgCopia, "shpCopia", QRect(8, 4, 988, 76), Qt::white);
  auto* icoCopia = ui::label(shpCopia, "icoCopia", QRect(8, 16, 44, 44), QString());
  icoCopia->setPixmap(sheetPicture(QSize(44, 44), false));
  addField(shpCopia, "Copia", QStringLiteral("Copia digitale documento:"), 60, 10, 620);
  auto* txtCopia = txt("txtCopia");
  txtCopia->setReadOnly(true);
  auto* btnCancella = ui::picture(shpCopia, "btnCancella", QRect(688, 30, 26, 26),
                                  style()->standardIcon(SP::SP_DialogResetButton).pixmap(24, 24));
  btnCancella->setCursor(Qt::PointingHandCursor);
  auto* btnSfoglia = ui::button(shpCopia, "btnSfoglia", QRect(724, 28, 120, 30), QStringLiteral("Sfoglia..."));
  auto* btnApri = ui::button(shpCopia, "btnApri", QRect(854, 28, 120, 30), QStringLiteral("Apri"));
  input::enableOnText(txtCopia, btnApri);
  input::statusHint(btnSfoglia, panInfo, QStringLiteral("Seleziona il file da allegare alla scheda corrente."));
  input::statusHint(btnApri, panInfo, QStringLiteral("Apri il file allegato alla scheda corrente."));
  input::statusHint(btnCancella, panInfo, QStringLiteral("Cancella il percorso del file allegato alla scheda corrente."));

  for (const char* n : {"lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02", "lblDesc03"}) ui::hiddenLabel(pan, n);
  bindFields();

  // Enter chain in three runs; each date field ends its run with the date picker, and txtCopia
  // ends the card.
  const QList<QList<const char*>> runs = {
      {"txtDocumento", "txtProtocollo", "txtProduttore", "txtIndirizzoPro", "txtDataPro"},
      {"txtDestinatario", "txtIndirizzoDes", "txtDataDes"},
      {"txtOggetto", "txtTipo", "txtClassificazione", "txtFascicolo", "txtFormato", "txtPagine", "txtAllegati",
       "txtRiferimenti", "txtLivello", "txtSoftware", "txtLuogo", "txtSoggetti", "txtNote", "txtCopia"}};
  for (const auto& run : runs)
    for (qsizetype i = 0; i + 1 < run.size(); ++i)
      input::enterTo(txt(run[i]), txt(run[i + 1]));
  for (const auto& [name, tag] : {std::pair{"txtDataPro", "datapro"}, std::pair{"txtDataDes", "datades"}}) {
    QLineEdit* d = txt(name);
    d->setReadOnly(true);
    d->setAlignment(Qt::AlignCenter);
    new DateFieldKeys(d, [this, t = QString::fromLatin1(tag)] { openDatePicker(this, t); });
    input::statusHint(d, panInfo, kDateHint);
  }
  // Tab order: the card's order, the flag before the notes, the copy's buttons last.
  QList<QWidget*> tabs;
  for (const auto& run : runs)
    for (const char* n : run) {
      if (QLatin1String(n) == QLatin1String("txtNote")) tabs << chkDaCompletare;
      tabs << txt(n);
    }
  tabs << btnSfoglia << btnApri;
  for (qsizetype i = 1; i < tabs.size(); ++i) setTabOrder(tabs[i - 1], tabs[i]);
  for (QWidget* w : tabs)
    if (auto* e = qobject_cast<QLineEdit*>(w); e && e != txtCopia) input::paintedHighlight(e);

  for (QWidget* bg : {static_cast<QWidget*>(this), static_cast<QWidget*>(pan), static_cast<QWidget*>(shpContainer),
                      static_cast<QWidget*>(shpFondo), static_cast<QWidget*>(card), static_cast<QWidget*>(body),
                      static_cast<QWidget*>(bkgCopia), static_cast<QWidget*>(shpCopia), static_cast<QWidget*>(icoCopia),
                      static_cast<QWidget*>(icoDaCompletare)})
    input::clearsHint(bg, panInfo);
  for (QFrame* bar : bars) input::clearsHint(bar, panInfo);

  auto empty = [this](const char* n) { return [this, n] { return text::trim(txt(n)->text()).isEmpty(); }; };
  setRequired({
      {QStringLiteral("txtDocumento"), empty("txtDocumento"), kNoDocument},
      {QStringLiteral("txtProduttore"), empty("txtProduttore"), kNoProducer},
      {QStringLiteral("txtDataPro"), empty("txtDataPro"), kNoDate},
  });

  connect(cmdNuovo, &QToolButton::clicked, this, &TfrmAltri::cmdNuovoClick);
  connect(cmdDuplica, &QToolButton::clicked, this, &TfrmAltri::cmdDuplicaClick);
  connect(cmdSalva, &QToolButton::clicked, this, &TfrmAltri::cmdSalvaClick);
  connect(cmdTrova, &QToolButton::clicked, this, &TfrmAltri::cmdTrovaClick);
  connect(cmdFile, &QToolButton::clicked, this, &TfrmAltri::cmdFileClick);
  connect(cmdStampa, &QToolButton::clicked, this, &TfrmAltri::cmdStampaClick);
  connect(cmdPrimo, &QToolButton::clicked, this, &TfrmAltri::cmdPrimoClick);
  connect(cmdIndietro, &QToolButton::clicked, this, &TfrmAltri::cmdIndietroClick);
  connect(cmdAvanti, &QToolButton::clicked, this, &TfrmAltri::cmdAvantiClick);
  connect(cmdUltimo, &QToolButton::clicked, this, &TfrmAltri::cmdUltimoClick);
  connect(cmdEsporta, &QToolButton::clicked, this, &TfrmAltri::cmdEsportaClick);
  connect(cmdDaCompletare, &QToolButton::clicked, this, &TfrmAltri::cmdDaCompletareClick);
  connect(cmdGuida, &QToolButton::clicked, this, &TfrmAltri::cmdGuidaClick);
  connect(cmdEsci, &QToolButton::clicked, this, &QWidget::close);
  connect(btnSfoglia, &QPushButton::clicked, this, &TfrmAltri::btnSfogliaClick);
  connect(btnApri, &QPushButton::clicked, this, &TfrmAltri::btnApriClick);
  connect(btnCancella, &PictureButton::clicked, this, &TfrmAltri::btnCancellaClick);
}

void TfrmAltri::setDateField(const QString& tag, const QString& date) {
  if (tag == QLatin1String("datapro")) txt("txtDataPro")->setText(date);
  else if (tag == QLatin1String("datades")) txt("txtDataDes")->setText(date);
}

bool TfrmAltri::duplicateExtra() {
  // The archive is opened (created when missing) and closed again, as the card goes back to new.
  ArchiveFile f;
  if (!f.open(document::kFileName, document::kLayout.size())) return false;
  f.close();
  return true;
}

void TfrmAltri::cmdTrovaClick() { openDocumentSearch(this); }
void TfrmAltri::cmdFileClick() { OpenAttachDialog(this, QStringLiteral("altri")); }
void TfrmAltri::cmdStampaClick() { openDocumentCardPrint(this); }
void TfrmAltri::cmdEsportaClick() { openDocumentExport(this); }
void TfrmAltri::cmdDaCompletareClick() { openDocumentsToComplete(this); }
void TfrmAltri::cmdGuidaClick() { ShowHelpPage(this, documentsHelp()); }

void TfrmAltri::btnSfogliaClick() { BrowseAndCopyAttachment(this, txt("txtCopia")); }
void TfrmAltri::btnApriClick() { OpenAttachedFile(txt("txtCopia")); }
void TfrmAltri::btnCancellaClick() { ClearAttachedFile(txt("txtCopia")); }

