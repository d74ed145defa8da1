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
  p.duplicateOpensArchive = true;
  return p;
}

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

  // Toolbar and information strip.
  using SP = QStyle::StandardPixmap;
  using Self = TfrmAltri;
  const QList<QWidget*> shapes = buildFrame(
      {
          editingGroup("shpNuovo", QStringLiteral("la registrazione"), true, on(&Self::cmdTrovaClick)),
          {"shpAnteprima",
           {{"cmdFile", QStringLiteral("Allega file"), SP::SP_DirOpenIcon,
             QStringLiteral("Allega file alla scheda corrente."), on(&Self::cmdFileClick), 76}}},
          {"shpStampa",
           {{"cmdStampa", QStringLiteral("Stampa"), SP::SP_ComputerIcon,
             QStringLiteral("Stampa la scheda corrente."), on(&Self::cmdStampaClick), 76}}},
          navigationGroup("shpRecord"),
          {"shpRiepiloghi",
           {{"cmdEsporta", QStringLiteral("Esporta"), SP::SP_DriveHDIcon,
             QStringLiteral("Esporta tutte le schede in archivio in un file di Microsoft Excel."), on(&Self::cmdEsportaClick)},
            {"cmdDaCompletare", QStringLiteral("Da completare"), SP::SP_FileDialogInfoView,
             QStringLiteral("Visualizza il riepilogo dei documenti non ancora completati."), on(&Self::cmdDaCompletareClick)}}},
          {"shpEsci",
           {{"cmdGuida", QStringLiteral("Guida"), SP::SP_DialogHelpButton,
             QStringLiteral("Visualizza la guida in linea."), on(&Self::cmdGuidaClick), 50},
            {"cmdEsci", QStringLiteral("Esci"), SP::SP_DialogCloseButton,
             QStringLiteral("Esci da questa schermata di lavoro."), [this] { close(); }, 50}}},
      },
      "shpFondo", QStringLiteral("Pronto per archiviare una nuova scheda..."));
  findChild<QToolButton*>(QStringLiteral("cmdDaCompletare"))->setIcon(QIcon(sheetPicture(QSize(24, 24), true)));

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
    input::dateFieldCalendarKeys(d, [this, t = QString::fromLatin1(tag)] { openDatePicker(this, t); });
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

  for (QWidget* bg : shapes + QList<QWidget*>{this, pan, card, body, bkgCopia, shpCopia, icoCopia, icoDaCompletare})
    input::clearsHint(bg, panInfo);

  auto empty = [this](const char* n) { return [this, n] { return text::trim(txt(n)->text()).isEmpty(); }; };
  setRequired({
      {QStringLiteral("txtDocumento"), empty("txtDocumento"), kNoDocument},
      {QStringLiteral("txtProduttore"), empty("txtProduttore"), kNoProducer},
      {QStringLiteral("txtDataPro"), empty("txtDataPro"), kNoDate},
  });

  connect(btnSfoglia, &QPushButton::clicked, this, &TfrmAltri::btnSfogliaClick);
  connect(btnApri, &QPushButton::clicked, this, &TfrmAltri::btnApriClick);
  connect(btnCancella, &PictureButton::clicked, this, &TfrmAltri::btnCancellaClick);
}

void TfrmAltri::setDateField(const QString& tag, const QString& date) {
  if (tag == QLatin1String("datapro")) txt("txtDataPro")->setText(date);
  else if (tag == QLatin1String("datades")) txt("txtDataDes")->setText(date);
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

