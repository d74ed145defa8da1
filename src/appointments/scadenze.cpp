/*
 * Builds the appointments editor on ArchiveEditorForm in three stages: a toolbar of five command
 * groups, a card split into five stacked bands, then the per-field input rules, required-field
 * checks and picker buttons. The time lives in two pick-lists of two-digit items. The hidden label
 * lblOra carries the combined "HH:MM" text, which beforeWrite composes and clearCard preserves.
 * beforeSave and beforeWrite always return true, and duplicateExtra returns false only when the
 * base duplicate fails, so none of these hooks blocks an operation by itself. Each command handler
 * opens a dialog owned by the editor.
 */
#include "appointments/scadenze.h"

#include <QCheckBox>
#include <QPushButton>

#include "appointments/appointmenthelp.h"
#include "appointments/appointmentlists.h"
#include "appointments/expscadenzario.h"
#include "appointments/stampascadenza.h"
#include "common/cardinput.h"
#include "common/helpwindow.h"
#include "common/openers.h"
#include "common/ui.h"
#include "core/amounts.h"
#include "core/layouts/appointment.h"
#include "core/text.h"
#include "platform/shell.h"

namespace {

// Each message is paired with its field in setRequired below, one for each mandatory field.
const QString kNoDate =
    QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare la data dell'appuntamento.");
const QString kNoNotice = QStringLiteral(
    "Attenzione: per salvare la scheda \u00e8 necessario indicare i giorni di preavviso rispetto alla data "
    "dell'appuntamento.");
const QString kNoType =
    QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare la tipologia di impegno.");
const QString kNoReason =
    QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare la causale dell'appuntamento.");
const QString kNoContact =
    QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare il nome del contatto.");

// Text written into both time pick-lists after their selection is cleared, so an empty card reads
// "00" for hour and minute.
const QString kZeroTime = QStringLiteral("00");
// Colour of the band strips; the white cards sit inset on it.
const QColor kBandArea(0xC8, 0xD6, 0xE3);

// Builds zero-padded items from "00" up to count-1: twoDigits(24) gives "00" to "23" for hours and
// twoDigits(60) gives "00" to "59" for minutes. A count of 0 gives an empty list.
QStringList twoDigits(int count) {
  QStringList items;
  for (int i = 0; i < count; ++i) items << QString::number(i).rightJustified(2, QLatin1Char('0'));
  return items;
}

// Sets the record file and layout of the appointments archive and makes txtData the first field.
ArchiveEditorForm::Params appointmentParams() {
  ArchiveEditorForm::Params p;
  p.fileName = appointment::kFileName;
  p.layout = &appointment::layout();
  p.firstField = "txtData";
  p.duplicateOpensArchive = true;
  return p;
}

}  // namespace

TfrmArchivio_Scadenze::TfrmArchivio_Scadenze()
    : ArchiveEditorForm("frmArchivio_Scadenze", QStringLiteral(" Corvalis - Archivio Appuntamenti"), QSize(1004, 700),
                        appointmentParams()) {
  QFrame* pan = container();
  using SP = QStyle::StandardPixmap;
  using Self = TfrmArchivio_Scadenze;
  buildFrame(
      {
          // Narrower commands than the other editors': five groups share the 1004-pixel panel.
          editingGroup("shpNuovo", QStringLiteral("la registrazione"), true, on(&Self::cmdTrovaClick), 50),
          printGroup("shpStampa", on(&Self::cmdStampaClick), 64, on(&Self::cmdAnteprimaClick),
                     QStringLiteral("Visualizza l'anteprima di stampa della scheda corrente.")),
          navigationGroup("shpRecord", 50),
          {"shpRiepiloghi",
           {{"cmdEsporta", QStringLiteral("Esporta"), SP::SP_DriveHDIcon, QStringLiteral("Esporta l'archivio in un file di Excel."),
             on(&Self::cmdEsportaClick), 50},
            {"cmdAssolti", QStringLiteral("Assolti"), SP::SP_DialogApplyButton,
             QStringLiteral("Visualizza il riepilogo degli impegni assolti."), on(&Self::cmdAssoltiClick), 50},
            {"cmdDaAssolvere", QStringLiteral("Da assolvere"), SP::SP_BrowserReload,
             QStringLiteral("Visualizza il riepilogo degli impegni da assolvere, sia scaduti che non."),
             on(&Self::cmdDaAssolvereClick), 64},
            {"cmdScaduti", QStringLiteral("Scaduti"), SP::SP_MessageBoxWarning,
             QStringLiteral("Visualizza il riepilogo degli impegni scaduti e non assolti."), on(&Self::cmdScadutiClick), 50}}},
          helpExitGroup("shpEsci", on(&Self::cmdGuidaClick), QStringLiteral("Visualizza la guida in linea.")),
      },
      "shpFondo", QStringLiteral("Pronto per archiviare una nuova scheda..."));

  // The card in its bands: date and time, the commitment, the contact, the notes, the flag.
  auto band = [pan](const char* name, int y, int h) {
    // Each band is a full-width strip in kBandArea holding a white card 8 px in from the left and
    // 4 px down, 988 wide and h-8 tall, named after the band plus "Card". The bands stack without
    // gaps: 72+68=140, 140+122=262, 262+122=384, 384+68=452, and the last band ends at 508.
    auto* area = ui::panel(pan, name, QRect(0, y, 1004, h), kBandArea);
    return ui::panel(area, qPrintable(QLatin1String(name) + QStringLiteral("Card")), QRect(8, 4, 988, h - 8), Qt::white);
  };
  QWidget* time = band("shpDataOra", 72, 68);
  QWidget* work = band("shpImpegno", 140, 122);
  QWidget* who = band("shpContatto", 262, 122);
  QWidget* notes = band("shpNote", 384, 68);
  QWidget* done = band("shpAssolto", 452, 56);
  using card::Check;
  using card::Combo;
  using card::Edit;
  // Each row gives the parent band, control name, caption and position, then optionally the kind,
  // flags, pick-list items and status hint. lblOra has no caption and is hidden on the panel;
  // beforeWrite writes the composed time into it.
  const card::Card& c = buildCard({
      {time, "txtData", QStringLiteral("Data appuntamento:"), QRect(8, 22, 150, 0), Edit, card::DateField | card::Centred},
      {time, "txtOreApp", QStringLiteral("Ore:"), QRect(220, 22, 80, 0), Combo, 0, twoDigits(24)},
      {time, "txtMinutiApp", QStringLiteral("Minuti:"), QRect(316, 22, 80, 0), Combo, 0, twoDigits(60)},
      {time, "txtAvviso", QStringLiteral("Giorni di preavviso:"), QRect(420, 22, 120, 0), Edit, card::Digits | card::Centred},
      {work, "txtTipologia", QStringLiteral("Tipologia:"), QRect(8, 22, 330, 0)},
      {work, "txtCausale", QStringLiteral("Causale:"), QRect(348, 22, 632, 0)},
      {work, "txtDettagli", QStringLiteral("Dettagli:"), QRect(8, 76, 972, 0)},
      {who, "txtContatto", QStringLiteral("Persona / Ditta:"), QRect(8, 22, 400, 0)},
      {who, "txtTel", QStringLiteral("Telefono:"), QRect(458, 22, 256, 0)},
      {who, "txtCel", QStringLiteral("Cellulare:"), QRect(724, 22, 256, 0)},
      {who, "txtEmail", QStringLiteral("E-mail:"), QRect(8, 76, 400, 0), Edit, card::Trim},
      {who, "txtLuogo", QStringLiteral("Luogo:"), QRect(458, 76, 352, 0)},
      {who, "txtImporto", QStringLiteral("Importo:"), QRect(820, 76, 160, 0), Edit, card::Digits | card::Comma},
      {notes, "txtNote", QStringLiteral("Note:"), QRect(8, 22, 972, 0)},
      {done, "chkOttemperata", QStringLiteral("Impegno assolto"), QRect(8, 8, 300, 32), Check, 0, {},
       QStringLiteral("Spunta questa casella per indicare che l'impegno \u00e8 stato assolto.")},
      {pan, "lblOra", {}, {}, card::Hidden},
  });

  // Beside the table: the small buttons and the hidden button that Save moves to.
  auto* impData = ui::picture(time, "impData", QRect(164, 22, 28, 28),
                              style()->standardIcon(SP::SP_FileDialogContentsView).pixmap(24, 24));
  // The contact picker and the e-mail button sit 6 px right of their edits: txtContatto and
  // txtEmail both end at x 408 and these start at 414. impData follows txtData in the same way,
  // since txtData ends at 158.
  auto* impContatto = ui::picture(who, "impContatto", QRect(414, 22, 28, 28),
                                  style()->standardIcon(SP::SP_ArrowRight).pixmap(24, 24));
  auto* btnEmail = ui::tool(who, "btnEmail", QRect(414, 76, 32, 28), QString(), SP::SP_ArrowRight);
  btnEmail->setToolButtonStyle(Qt::ToolButtonIconOnly);
  ui::button(pan, "btnFocus", QRect(0, 0, 1, 1), QString())->hide();
  input::statusHint(impData, panInfo, QStringLiteral("Importa la data dal calendario."));
  input::statusHint(impContatto, panInfo, QStringLiteral("Importa i dati dall'archivio anagrafico dei contatti."));
  input::statusHint(btnEmail, panInfo, QStringLiteral("Invia una e-mail all'indirizzo indicato."));

  // The deviations of the rows: pick-only time, the notice and amount rules on leaving.
  input::pickOnly(c.get<QComboBox>(QStringLiteral("txtOreApp")));
  input::pickOnly(c.get<QComboBox>(QStringLiteral("txtMinutiApp")));
  auto* txtAvviso = c.get<QLineEdit>(QStringLiteral("txtAvviso"));
  // On leaving, a blank or whitespace-only notice becomes "0", so the field does not stay empty
  // once focus moves on.
  input::onExit(txtAvviso, [txtAvviso] {
    if (text::trim(txtAvviso->text()).isEmpty()) txtAvviso->setText(QStringLiteral("0"));
  });
  auto* txtImporto = c.get<QLineEdit>(QStringLiteral("txtImporto"));
  txtImporto->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Each exit rewrites the amount through amounts::normalizeAmountText, so the field holds
  // whatever form that function returns rather than the raw typing.
  input::onExit(txtImporto, [txtImporto] { txtImporto->setText(amounts::normalizeAmountText(txtImporto->text())); });

  // All five rules use card::filled(). The time, the amount, the flag and the contact details
  // other than the name have no rule.
  setRequired({
      {QStringLiteral("txtData"), card::filled(), kNoDate},
      {QStringLiteral("txtAvviso"), card::filled(), kNoNotice},
      {QStringLiteral("txtTipologia"), card::filled(), kNoType},
      {QStringLiteral("txtCausale"), card::filled(), kNoReason},
      {QStringLiteral("txtContatto"), card::filled(), kNoContact},
  });

  // The date picker is tagged "data", the only tag setDateField acts on, so its result lands in
  // txtData. The client picker is tagged "scadenze".
  connect(impData, &PictureButton::clicked, this, [this] { openDatePicker(this, QStringLiteral("data")); });
  connect(impContatto, &PictureButton::clicked, this, [this] { openClientPicker(this, QStringLiteral("scadenze")); });
  connect(btnEmail, &QToolButton::clicked, this, &TfrmArchivio_Scadenze::btnEmailClick);
}

// Leaves both pick-lists showing "00" with no item selected, even though "00" is also their first
// item.
void TfrmArchivio_Scadenze::resetTime() {
  for (QComboBox* c : {combo("txtOreApp"), combo("txtMinutiApp")}) {
    c->setCurrentIndex(-1);  // clears the text of an editable combo: set it after
    c->setEditText(kZeroTime);
  }
}

// The hidden time label is read before the base clear and written back after it, so lblOra ends
// with the text it had whatever the base does to the card. The time, notice and amount then get
// their defaults instead of staying blank.
void TfrmArchivio_Scadenze::clearCard() {
  QLabel* lblOra = findChild<QLabel*>(QStringLiteral("lblOra"));
  const QString ora = lblOra->text();
  ArchiveEditorForm::clearCard();
  lblOra->setText(ora);
  resetTime();
  txt("txtAvviso")->setText(QStringLiteral("0"));
  txt("txtImporto")->setText(QStringLiteral("0,00"));
}

// Trims the date once the edit has ended. It always returns true, so this hook never stops a save.
bool TfrmArchivio_Scadenze::beforeSave() {
  // Save leaves the field in use before reading the card, so that its exit rule has run.
  input::endEdit(this);
  QLineEdit* txtData = txt("txtData");
  txtData->setText(text::trim(txtData->text()));
  return true;
}

// Fills a blank amount with "0,00" and composes lblOra from the trimmed pick-list texts. For
// example, hour "09" and minute "30" give "09:30", and a reset card gives "00:00". It always
// returns true.
bool TfrmArchivio_Scadenze::beforeWrite() {
  QLineEdit* txtImporto = txt("txtImporto");
  if (text::trim(txtImporto->text()).isEmpty()) txtImporto->setText(QStringLiteral("0,00"));
  findChild<QLabel*>(QStringLiteral("lblOra"))
      ->setText(text::trim(combo("txtOreApp")->currentText()) + QLatin1Char(':') +
                text::trim(combo("txtMinutiApp")->currentText()));
  return true;
}

// On success the copy keeps every other field but gets time "00" and an empty date, so a new date
// must be entered to pass the required-date rule.
bool TfrmArchivio_Scadenze::duplicateExtra() {
  // Date and time change only once the archive has opened: a failure leaves them on the card.
  if (!ArchiveEditorForm::duplicateExtra()) return false;
  resetTime();
  txt("txtData")->clear();
  return true;
}

// Date picker results carrying any tag other than "data" are ignored.
void TfrmArchivio_Scadenze::setDateField(const QString& tag, const QString& date) {
  if (tag == QLatin1String("data")) txt("txtData")->setText(date);
}

void TfrmArchivio_Scadenze::cmdTrovaClick() { showModalTagged<TfrmTrovaScadenze>(this, QStringLiteral("scadenze")); }
// Preview opens TfrmStartup, the appointment card preview form; print opens TfrmStampaScadenza on
// the same card rows.
void TfrmArchivio_Scadenze::cmdAnteprimaClick() { showModalFresh<TfrmStartup>(this); }
void TfrmArchivio_Scadenze::cmdStampaClick() { showModalFresh<TfrmStampaScadenza>(this); }
void TfrmArchivio_Scadenze::cmdEsportaClick() { showModalFresh<TfrmExpScadenzario>(this); }
void TfrmArchivio_Scadenze::cmdAssoltiClick() { showModalFresh<TfrmAssolti>(this); }
// The "Da assolvere" button opens TfrmConfermati.
void TfrmArchivio_Scadenze::cmdDaAssolvereClick() { showModalFresh<TfrmConfermati>(this); }
void TfrmArchivio_Scadenze::cmdScadutiClick() { showModalFresh<TfrmScaduti>(this); }
void TfrmArchivio_Scadenze::cmdGuidaClick() { ShowHelpPage(this, appointmenthelp::editor()); }
// The address is trimmed first, so surrounding spaces never reach the mail call.
void TfrmArchivio_Scadenze::btnEmailClick() { TMisc::openMail(text::trim(txt("txtEmail")->text())); }
