#include "invoices/fatture.h"

#include <QCheckBox>
#include <QDialog>
#include <QPainter>
#include <QPushButton>

#include <optional>

#include "common/cardinput.h"
#include "common/checkdialog.h"
#include "common/helptexts.h"
#include "common/helpwindow.h"
#include "common/openers.h"
#include "common/windowfactory.h"
#include "core/archive.h"
#include "core/clock.h"
#include "core/invoicesettings.h"
#include "core/layouts/invoice.h"
#include "core/provinces.h"
#include "core/text.h"
#include "invoices/numerazionefat.h"

namespace {

using SP = QStyle::StandardPixmap;

constexpr int kLinesPerPage = 5;
const QColor kBlock(0xC8, 0xD6, 0xE3);
const QColor kMaroon(0x80, 0x00, 0x00);

// Where the fields of a line sit on its page, left to right (x, width).
struct Column {
  const char* prefix;
  const char* title;
  int x, width;
  Qt::Alignment align;
};
const Column kColumns[] = {
    {"txtQuant", "Quant.", 44, 54, Qt::AlignCenter},
    {"txtCodice", "Codice articolo:", 108, 142, Qt::AlignLeft | Qt::AlignVCenter},
    {"txtDesc", "Descrizione:", 260, 300, Qt::AlignLeft | Qt::AlignVCenter},
    {"txtPrezzo", "Prezzo:", 570, 108, Qt::AlignRight | Qt::AlignVCenter},
    {"txtPercSconto", "% Sc.", 688, 54, Qt::AlignCenter},
    {"txtImporto", "Importo tot.", 756, 100, Qt::AlignRight | Qt::AlignVCenter},
    {"chkEs", "Es.", 871, 26, Qt::AlignLeft},
};

const QString kPageLetters = QStringLiteral("ABCDEF");

QString pageName(const char* prefix, int page) { return QLatin1String(prefix) + kPageLetters[page - 1]; }

QPixmap arrowPicture(QSize s, bool forward, bool working) {
  return ui::drawn(s, [=](QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(working ? QColor(0x28, 0xA7, 0x45) : QColor(0xC0, 0xC0, 0xC0));
    const qreal w = s.width(), h = s.height();
    const QPolygonF tri = forward ? QPolygonF({QPointF(w * 0.25, h * 0.15), QPointF(w * 0.85, h * 0.5), QPointF(w * 0.25, h * 0.85)})
                                  : QPolygonF({QPointF(w * 0.75, h * 0.15), QPointF(w * 0.15, h * 0.5), QPointF(w * 0.75, h * 0.85)});
    p.drawPolygon(tri);
  });
}

// The green arrow of the import buttons, the calendar of the today button, the round badges.
QPixmap smallPicture(QSize s, QColor c, const QString& glyph) {
  return ui::drawn(s, [=](QPainter& p) {
    p.setBrush(c);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(1, 1, s.width() - 2, s.height() - 2), 4, 4);
    p.setPen(Qt::white);
    QFont f(QStringLiteral("Verdana"));
    f.setPixelSize(std::max(8, s.height() * 3 / 5));
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(0, 0, s.width(), s.height()), Qt::AlignCenter, glyph);
  });
}

QPixmap titlePicture(QSize s, const QString& words) {
  return ui::drawn(s, [=](QPainter& p) {
    QFont f(QStringLiteral("Verdana"));
    f.setPixelSize(s.height() * 3 / 5);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0x1F, 0x3F, 0x7F));
    p.drawText(QRectF(0, 0, s.width(), s.height()), Qt::AlignCenter, words);
  });
}

QLabel* caption(QWidget* parent, const QString& name, QRect r, const QString& text) {
  return ui::label(parent, qPrintable(name), r, text, ui::verdana(8));
}

// A field of the header blocks: its caption above it.
QLineEdit* headerField(QWidget* parent, const char* name, const QString& text, int x, int y, int w) {
  caption(parent, QStringLiteral("lbl") + QLatin1String(name + 3) + QStringLiteral("Caption"), QRect(x, y - 16, w, 16), text);
  return ui::edit(parent, name, QRect(x, y, w, 24), 0, ui::verdana(10, true));
}

QComboBox* provinceField(QWidget* parent, const char* name, int x, int y) {
  caption(parent, QStringLiteral("lbl") + QLatin1String(name + 3) + QStringLiteral("Caption"), QRect(x, y - 16, 60, 16),
          QStringLiteral("Prov."));
  QComboBox* c = ui::combo(parent, name, QRect(x, y, 60, 24), provinceCodes(), true, ui::verdana(10, true));
  c->setCompleter(nullptr);
  c->setInsertPolicy(QComboBox::NoInsert);
  c->setCurrentIndex(-1);
  input::resetComboIndex(c);
  return c;
}

PictureButton* smallButton(QWidget* parent, const char* name, QRect r, QColor c, const QString& glyph) {
  PictureButton* b = ui::picture(parent, name, r, smallPicture(r.size(), c, glyph));
  b->setCursor(Qt::PointingHandCursor);
  return b;
}

// A whole number as the numbering setting holds it: an optional sign and digits.
std::optional<qint64> wholeNumber(const QString& s) {
  const QString t = text::trim(s);
  const QString digits = t.startsWith(QLatin1Char('+')) || t.startsWith(QLatin1Char('-')) ? t.mid(1) : t;
  if (digits.isEmpty() || digits.size() > 15 || !text::isAllDigits(digits)) return std::nullopt;
  const qint64 v = digits.toLongLong();
  return t.startsWith(QLatin1Char('-')) ? -v : v;
}

// The year file is named by lblFile; First and Save report access failures as warnings, the
// other commands as errors.
ArchiveEditorForm::Params editorParams() {
  ArchiveEditorForm::Params p;
  p.layout = &invoice::layout();
  p.firstField = "txtCliente";
  p.accessBox = msg::Kind::Error;
  p.saveAccessBox = msg::Kind::Warning;
  p.firstAccessBox = msg::Kind::Warning;
  return p;
}

}  // namespace

TfrmFatture::TfrmFatture()
    : ArchiveEditorForm("frmFatture", QStringLiteral(" Corvalis - Emissione Fatture Proforma"), QSize(1180, 690),
                        editorParams()) {
  QFrame* pan = container();
  using Self = TfrmFatture;
  const auto open = [this](const char* window) { return [this, window] { openNamed(window); }; };
  const QList<QWidget*> shapes = buildFrame(
      {
          {"shpPulsanti01",
           {{"cmdNuovo", QStringLiteral("Nuovo"), SP::SP_FileIcon,
             QStringLiteral("Prepara la schermata per l'emissione di una nuova fattura proforma."), on(&Self::cmdNuovoClick), 56},
            {"cmdSalva", QStringLiteral("Salva"), SP::SP_DialogSaveButton, QStringLiteral("Salva o aggiorna la fattura proforma corrente."),
             [this] { cmdSalvaClick(); }, 56},
            {"cmdTrova", QStringLiteral("Trova"), SP::SP_FileDialogDetailedView, QStringLiteral("Trova una fattura proforma in archivio."),
             [this] { openNamed("frmTrovaFatture", {{QStringLiteral("lblMemory"), QStringLiteral("fatture")}}); }, 56},
            {"cmdSospese", QStringLiteral("Sospese"), SP::SP_MessageBoxWarning,
             QStringLiteral("Visualizza il riepilogo delle fatture proforma non saldate."), open("frmSospeseFat"), 56}}},
          {"shpPulsanti02",
           {{"cmdAnteprima", QStringLiteral("Anteprima"), SP::SP_FileDialogContentsView,
             QStringLiteral("Visualizza l'anteprima di stampa della fattura proforma corrente."), open("frmAnteprimaFat"), 56},
            {"cmdStampa", QStringLiteral("Stampa"), SP::SP_ComputerIcon, QStringLiteral("Stampa la fattura proforma corrente."),
             open("frmStampaFat"), 56},
            {"cmdPDF", QStringLiteral("PDF"), SP::SP_DriveFDIcon, QStringLiteral("Esporta la fattura proforma corrente in formato PDF."),
             open("frmCrea_PDF_Fat"), 56}}},
          navigationGroup("shpPulsanti03", 56,
                          {QStringLiteral("Visualizza la prima fattura proforma in archivio."),
                           QStringLiteral("Visualizza la fattura proforma precedente in archivio."),
                           QStringLiteral("Visualizza la fattura proforma successiva in archivio."),
                           QStringLiteral("Visualizza l'ultima fattura proforma in archivio.")}),
          {"shpPulsanti04",
           {{"cmdNumerazione", QStringLiteral("Numera"), SP::SP_FileDialogListView,
             QStringLiteral("Imposta il numero iniziale per la numerazione delle fatture proforma."),
             [this] {
               TfrmNumerazioneFat d(this);
               d.lblMemory->setText(QStringLiteral("fatture"));
               d.setWindowTitle(QStringLiteral(" Impostazione inizio numerazione fatture"));
               d.exec();
             },
             56},
            {"cmdEsporta", QStringLiteral("Esporta"), SP::SP_DriveHDIcon,
             QStringLiteral("Esporta le fatture proforma in archivio in un file di Microsoft Excel."), open("frmExpFatture"), 56},
            {"cmdRiepMensile", QStringLiteral("Mensile"), SP::SP_FileDialogInfoView,
             QStringLiteral("Visualizza il riepilogo mensile delle fatture proforma emesse."),
             [this] { openNamed("frmRiepMensile", {{QStringLiteral("lblAnno"), text::trim(lblAnno->text())}}); }, 56},
            {"cmdRiepTrimestrale", QStringLiteral("Trimestre"), SP::SP_FileDialogInfoView,
             QStringLiteral("Visualizza il riepilogo trimestrale delle fatture proforma emesse."),
             [this] { openNamed("frmRiepTrimestrale", {{QStringLiteral("lblAnno"), text::trim(lblAnno->text())}}); }, 56},
            {"cmdRiepAnnuale", QStringLiteral("Annuale"), SP::SP_FileDialogInfoView,
             QStringLiteral("Visualizza il riepilogo annuale delle fatture proforma emesse."), open("frmRiepAnnuale"), 56}}},
          {"shpPulsanti05",
           {{"cmdGuida", QStringLiteral("Guida"), SP::SP_DialogHelpButton,
             QStringLiteral("Visualizza la pagina della guida sensibile al contesto."),
             [this] { ShowHelpPage(this, helptexts::invoices()); }, 50},
            {"cmdEsci", QStringLiteral("Esci"), SP::SP_DialogCloseButton, QStringLiteral("Esci da questa schermata di lavoro."),
             [this] { close(); }, 50}}},
      },
      "shpFondo", QStringLiteral("Pronto per archiviare una nuova scheda..."));
  quiet_ << this << pan << shapes;

  buildHeader(pan);
  buildPages(pan);
  buildTotals(pan);

  lblFile = ui::hiddenLabel(pan, "lblFile");
  lblAnno = ui::hiddenLabel(pan, "lblAnno");
  lblInizio = ui::hiddenLabel(pan, "lblInizio", QStringLiteral("1"));
  lblSolare = ui::hiddenLabel(pan, "lblSolare", QStringLiteral("ANNO"));
  for (const auto& [fieldName, label] : invoice::kOtherInformation) ui::hiddenLabel(pan, label);
  btnFocus = ui::button(pan, "btnFocus", QRect(0, 0, 1, 1), QString());
  btnFocus->hide();
  connect(btnFocus, &QPushButton::clicked, this, [this] { edit(QStringLiteral("txtNumFatt"))->setText(text::trim(edit(QStringLiteral("txtNumFatt"))->text())); });

  QList<QPair<QString, QString>> overrides;
  for (const auto& [fieldName, label] : invoice::kOtherInformation)
    overrides.append({QLatin1String(fieldName), QLatin1String(label)});
  for (int n = 1; n <= invoice::kLines; ++n)
    overrides.append({ui::numbered(QStringLiteral("Esente"), n), ui::numbered(QStringLiteral("chkEs"), n)});
  bindFields(overrides);

  setRequired({
      {QStringLiteral("txtCliente"), [this] { return text::trim(edit(QStringLiteral("txtCliente"))->text()).isEmpty(); }, kNoClient},
      {QStringLiteral("txtNumFatt"), [this] { return text::trim(edit(QStringLiteral("txtNumFatt"))->text()).isEmpty(); }, kNoNumber},
      {QStringLiteral("txtData"), [this] { return text::trim(edit(QStringLiteral("txtData"))->text()).isEmpty(); }, kNoDate},
      {QStringLiteral("txtData"), [this] { return !datetext::isValid(edit(QStringLiteral("txtData"))->text()); }, kBadDate},
  });

  for (QWidget* w : std::as_const(quiet_)) input::clearsHint(w, panInfo);
  showPage(1);
}

QLineEdit* TfrmFatture::edit(const QString& name) const { return findChild<QLineEdit*>(name); }

void TfrmFatture::buildHeader(QFrame* pan) {
  auto* panDitta = ui::panel(pan, "panDitta", QRect(0, 72, 392, 282), Qt::white);
  auto* panCliente = ui::panel(pan, "panCliente", QRect(396, 72, 392, 282), Qt::white);
  // The rows the issuer and the client blocks share: address and the two codes with their checks.
  for (const auto& [who, block] : {std::pair{QStringLiteral("Ditta"), panDitta}, std::pair{QStringLiteral("Cliente"), panCliente}}) {
    const auto name = [&who](const char* prefix) { return QLatin1String(prefix) + who; };
    headerField(block, qPrintable(name("txtVia")), QStringLiteral("Via e numero civico:"), 8, 68, 376);
    headerField(block, qPrintable(name("txtCap")), QStringLiteral("CAP:"), 8, 112, 90);
    headerField(block, qPrintable(name("txtCitta")), QStringLiteral("Citt\u00e0:"), 106, 112, 210);
    provinceField(block, qPrintable(name("txtProv")), 324, 112);
    headerField(block, qPrintable(name("txtIva")), QStringLiteral("Partita IVA:"), 8, 156, 158);
    headerField(block, qPrintable(name("txtCodFisc")), QStringLiteral("Codice fiscale:"), 200, 156, 158);
    const auto check = [&](const char* button, int x, bool taxCode, const char* field) {
      auto* b = smallButton(block, qPrintable(name(button)), QRect(x, 157, 22, 22), QColor(0x28, 0xB4, 0x63), QStringLiteral("\u2713"));
      input::statusHint(b, panInfo, taxCode ? QStringLiteral("Controlla il codice fiscale.") : QStringLiteral("Controlla il numero di partita IVA."));
      connect(b, &PictureButton::clicked, this, [this, taxCode, f = name(field)] { openCheck(taxCode, f); });
    };
    check("btnIva", 170, false, "txtIva");
    check("btnCodFisc", 362, true, "txtCodFisc");
  }
  txtProvDitta = findChild<QComboBox*>(QStringLiteral("txtProvDitta"));
  txtProvCliente = findChild<QComboBox*>(QStringLiteral("txtProvCliente"));

  headerField(panDitta, "txtDitta", QStringLiteral("Ditta emittente:"), 8, 24, 376);
  auto* btnLogo = smallButton(panDitta, "btnLogo", QRect(334, 2, 22, 20), QColor(0x2E, 0x86, 0xC1), QStringLiteral("L"));
  auto* btnCancDitta = smallButton(panDitta, "btnCancDitta", QRect(362, 2, 22, 20), QColor(0xC0, 0x39, 0x2B), QStringLiteral("x"));
  headerField(panDitta, "txtLibero01", QStringLiteral("Campo libero 1:"), 8, 200, 376);
  headerField(panDitta, "txtLibero02", QStringLiteral("Campo libero 2:"), 8, 244, 376);

  headerField(panCliente, "txtCliente", QStringLiteral("Cliente:"), 8, 24, 348);
  auto* impCliente = smallButton(panCliente, "impCliente", QRect(362, 25, 22, 22), QColor(0x28, 0xA7, 0x45), QStringLiteral("\u25b6"));
  headerField(panCliente, "txtRiferimenti", QStringLiteral("Riferimenti:"), 8, 200, 376);
  auto* cmdDatiComputer = ui::button(panCliente, "cmdDatiComputer", QRect(8, 240, 376, 32), QStringLiteral("Altre informazioni"));
  cmdDatiComputer->setFocusPolicy(Qt::NoFocus);

  // The number block.
  auto* panNumFattura = ui::panel(pan, "panNumFattura", QRect(792, 72, 388, 282), Qt::white);
  headerField(panNumFattura, "txtNumFatt", QStringLiteral("Proforma n."), 8, 24, 180);
  headerField(panNumFattura, "txtData", QStringLiteral("Data emissione:"), 196, 24, 152)->setAlignment(Qt::AlignCenter);
  auto* impOggi = smallButton(panNumFattura, "impOggi", QRect(356, 25, 22, 22), QColor(0x2E, 0x86, 0xC1), QStringLiteral("\u25a6"));
  headerField(panNumFattura, "txtPagamento", QStringLiteral("Pagamento:"), 8, 68, 372);
  headerField(panNumFattura, "txtBanca", QStringLiteral("Banca d'appoggio:"), 8, 112, 372);
  headerField(panNumFattura, "txtIban", QStringLiteral("IBAN:"), 8, 156, 372);
  auto* shpNumFattura = ui::panel(panNumFattura, "shpNumFattura", QRect(8, 196, 372, 78), kBlock);
  ui::label(shpNumFattura, "imgNumFattura", QRect(0, 0, 372, 78), QString())
      ->setPixmap(titlePicture(QSize(372, 78), QStringLiteral("FATTURA PROFORMA")));
  quiet_ << panDitta << panCliente << panNumFattura << shpNumFattura << shpNumFattura->findChild<QWidget*>();

  const auto hint = [this](QWidget* w, const char* h) { input::statusHint(w, panInfo, QString::fromUtf8(h)); };
  hint(btnCancDitta, "Cancella i dati della Ditta emittente.");
  hint(btnLogo, "Carica il logo della Ditta emittente.");
  hint(cmdDatiComputer, "Apri la finestra per l'inserimento di ulteriori informazioni.");
  hint(impCliente, "Importa i dati del cliente dall'archivio anagrafico.");
  hint(impOggi, "Inserisci la data corrente.");

  connect(btnCancDitta, &PictureButton::clicked, this, &TfrmFatture::btnCancDittaClick);
  connect(btnLogo, &PictureButton::clicked, this, [this] { openNamed("frmLogo"); });
  connect(impCliente, &PictureButton::clicked, this, [this] { openClientPicker(this, QStringLiteral("fatture")); });
  connect(impOggi, &PictureButton::clicked, this, [this] { edit(QStringLiteral("txtData"))->setText(datetext::today()); });
  connect(cmdDatiComputer, &QPushButton::clicked, this, [this] {
    QList<ControlText> texts{{QStringLiteral("lblMemory"), QStringLiteral("fatture")}};
    for (const auto& [fieldName, label] : invoice::kOtherInformation)
      texts.append({QStringLiteral("txt") + QLatin1String(label).mid(3), text::trim(ui::textOf(control(QLatin1String(label))))});
    openNamed("frmDatiFattura", texts);
  });
}

void TfrmFatture::buildPages(QFrame* pan) {
  for (int page = 1; page <= 6; ++page) {
    QFrame* grp = ui::panel(pan, qPrintable(ui::numbered(QStringLiteral("grpPage"), page)), QRect(0, 360, 945, 230), Qt::white);
    grpPage[std::size_t(page - 1)] = grp;
    quiet_ << grp;

    // The title row: back arrow, title picture, forward arrow, each arrow on a small white square.
    const bool back = page > 1, forward = page < 6;
    auto* shpBack = ui::panel(grp, qPrintable(pageName("shpIndietro_", page)), QRect(4, 2, 28, 28), Qt::white, kBlock);
    auto* shpForward = ui::panel(grp, qPrintable(pageName("shpAvanti_", page)), QRect(913, 2, 28, 28), Qt::white, kBlock);
    auto* title = ui::label(grp, qPrintable(ui::numbered(QStringLiteral("imgPagina"), page)), QRect(40, 2, 865, 28), QString());
    title->setPixmap(titlePicture(title->size(), QStringLiteral("ARTICOLI DA %1 A %2").arg(page * 5 - 4).arg(page * 5)));
    quiet_ << shpBack << shpForward << title;
    const auto arrow = [&](QFrame* square, const QString& name, bool isForward, bool working, int target) {
      const QPixmap pm = arrowPicture(QSize(24, 24), isForward, working);
      if (!working) {
        ui::label(square, qPrintable(name), QRect(2, 2, 24, 24), QString())->setPixmap(pm);
        return;
      }
      PictureButton* b = ui::picture(square, qPrintable(name), QRect(2, 2, 24, 24), pm);
      b->setCursor(Qt::PointingHandCursor);
      input::statusHint(b, panInfo,
                        isForward ? QStringLiteral("Visualizza i prossimi cinque articoli.")
                                  : QStringLiteral("Visualizza i cinque articoli precedenti."));
      connect(b, &PictureButton::clicked, this, [this, target] {
        showPage(target);
        edit(ui::numbered(QStringLiteral("txtQuant"), target * 5 - 4))->setFocus(Qt::OtherFocusReason);
      });
    };
    arrow(shpBack, pageName("imgIndietro_", page), false, back, page - 1);
    arrow(shpForward, pageName("imgAvanti_", page), true, forward, page + 1);

    for (const Column& c : kColumns)
      caption(grp, pageName("tit", page) + QLatin1String(c.prefix + 3), QRect(c.x, 34, c.width + 12, 16), QLatin1String(c.title));

    for (int k = 0; k < kLinesPerPage; ++k) {
      const int n = (page - 1) * kLinesPerPage + k + 1, y = 52 + 32 * k;
      QLabel* num = ui::label(grp, qPrintable(ui::numbered(QStringLiteral("lblNum"), n)), QRect(6, y, 30, 24),
                              QString::number(n) + QLatin1Char('.'), ui::verdana(9, true));
      num->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      num->setStyleSheet(QStringLiteral("color: #800000;"));
      for (const Column& c : kColumns) {
        const QString name = ui::numbered(QLatin1String(c.prefix), n);
        const QRect r(c.x, y, c.width, 24);
        if (QLatin1String(c.prefix) == QLatin1String("txtImporto")) {
          QLabel* amount = ui::label(grp, qPrintable(name), r, QStringLiteral("0,00"), ui::verdana(10, true));
          amount->setAlignment(c.align);
          amount->setAutoFillBackground(true);
          amount->setStyleSheet(QStringLiteral("background-color: #EEF3F8; padding-right: 4px;"));
          quiet_ << amount;
        } else if (QLatin1String(c.prefix) == QLatin1String("chkEs")) {
          QCheckBox* chk = ui::check(grp, qPrintable(name), r, QString());
          input::statusHint(chk, panInfo, QStringLiteral("Contrassegna come articolo esente da IVA."));
        } else {
          ui::edit(grp, qPrintable(name), r, 0, ui::verdana(10, true))->setAlignment(c.align);
        }
      }
      PictureButton* imp = smallButton(grp, qPrintable(ui::numbered(QStringLiteral("impMag"), n)), QRect(910, y + 1, 22, 22),
                                       QColor(0x28, 0xA7, 0x45), QStringLiteral("\u25c0"));
      input::statusHint(imp, panInfo, QStringLiteral("Importa i dati dell'articolo dal magazzino."));
      connect(imp, &PictureButton::clicked, this, [this, n] {
        openNamed("frmImportaMagazzinoFat", {{QStringLiteral("lblMemory"), ui::numbered(QStringLiteral("fat_art_"), n)}});
      });
    }
  }
}

void TfrmFatture::buildTotals(QFrame* pan) {
  auto* panTotali = ui::panel(pan, "panTotali", QRect(953, 360, 227, 230), Qt::white);
  const char* names[] = {"txtTotImponibile", "txtTotImposta", "txtTotIva", "txtTotEsente", "txtTotFattura"};
  const char* titles[] = {"Tot. imponibile:", "Tot. imposta:", "Tot. IVA inclusa:", "Tot. esente:", "TOTALE:"};
  for (int i = 0; i < 5; ++i) {
    caption(panTotali, QStringLiteral("lbl") + QLatin1String(names[i] + 3) + QStringLiteral("Caption"), QRect(8, 10 + 34 * i, 100, 24),
            QLatin1String(titles[i]));
    QLabel* total = ui::label(panTotali, names[i], QRect(108, 10 + 34 * i, 111, 24), QString(), ui::verdana(10, true));
    total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    total->setAutoFillBackground(true);
    total->setStyleSheet(QStringLiteral("background-color: #EEF3F8; padding-right: 4px;"));
    quiet_ << total;
  }
  auto* cmdCalcola = ui::button(panTotali, "cmdCalcola", QRect(8, 188, 100, 32), QStringLiteral("Calcola"));
  cmdCalcola->setFocusPolicy(Qt::NoFocus);
  input::statusHint(cmdCalcola, panInfo, QStringLiteral("Effettua il calcolo dei totali."));
  connect(cmdCalcola, &QPushButton::clicked, this, [this] { cmdCalcolaClick(); });
  QCheckBox* chkSaldata = ui::check(panTotali, "chkSaldata", QRect(120, 188, 100, 32), QStringLiteral("Saldata"));
  input::statusHint(chkSaldata, panInfo, QStringLiteral("Contrassegna come fattura saldata."));

  auto* panFondo = ui::panel(pan, "panFondo", QRect(0, 596, 1180, 54), Qt::white);
  caption(panFondo, QStringLiteral("lblPercIvaCaption"), QRect(8, 14, 40, 24), QStringLiteral("IVA:"));
  ui::edit(panFondo, "txtPercIva", QRect(50, 12, 70, 28), 0, ui::verdana(10, true))->setAlignment(Qt::AlignCenter);
  caption(panFondo, QStringLiteral("lblPercento"), QRect(124, 14, 20, 24), QStringLiteral("%"));
  caption(panFondo, QStringLiteral("lblNoteCaption"), QRect(154, 14, 48, 24), QStringLiteral("NOTE:"));
  ui::edit(panFondo, "txtNote", QRect(205, 12, 967, 28), 0, ui::verdana(10, true));
  quiet_ << panTotali << panFondo;
}

QString TfrmFatture::archivePath() const { return text::trim(lblFile->text()); }

void TfrmFatture::openYear(const QString& path, const QString& year) {
  lblFile->setText(path);
  lblAnno->setText(year);
  setWindowTitle(QStringLiteral(" Corvalis - Emissione fatture proforma anno ") + year);
}

void TfrmFatture::showPage(int n) {
  for (int i = 1; i <= 6; ++i) grpPage[std::size_t(i - 1)]->setVisible(i == n);
}

int TfrmFatture::currentPage() const {
  for (int i = 1; i <= 6; ++i)
    if (!grpPage[std::size_t(i - 1)]->isHidden()) return i;
  return 0;
}

void TfrmFatture::openNamed(const char* window, const QList<ControlText>& tags) {
  windows::openModal(QLatin1String(window), this, [&tags](QDialog* d) { writeControlTexts(d, tags); });
}

void TfrmFatture::openCheck(bool taxCode, const QString& fieldName) {
  const QString t = text::trim(edit(fieldName)->text());
  // A tax-code field holding only digits holds a VAT number.
  const bool vat = !taxCode || (!t.isEmpty() && text::isAllDigits(t));
  OpenCheckDialog(this, vat ? checks::Code::VatNumber : checks::Code::TaxCode, t);
}

void TfrmFatture::btnCancDittaClick() {
  for (const char* name : {"txtDitta", "txtViaDitta", "txtCapDitta", "txtCittaDitta", "txtIvaDitta", "txtCodFiscDitta", "txtLibero01",
                           "txtLibero02"})
    edit(QLatin1String(name))->clear();
  txtProvDitta->setEditText(QString());
  edit(QStringLiteral("txtDitta"))->setFocus(Qt::OtherFocusReason);
}

void TfrmFatture::formShow() {
  invoicesettings::Settings s;
  s.load();
  for (int i = 0; i < int(invoicesettings::kIssuerKeys.size()); ++i)
    ui::setTextOf(control(QLatin1String(invoicesettings::kIssuerKeys[std::size_t(i)].control)), s.issuer(i));
  clearCard();
}

void TfrmFatture::formClose() {
  invoicesettings::Settings s;
  s.load();
  for (int i = 0; i < int(invoicesettings::kIssuerKeys.size()); ++i)
    s.setIssuer(i, text::trim(ui::textOf(control(QLatin1String(invoicesettings::kIssuerKeys[std::size_t(i)].control)))));
  if (!s.save()) msg::warning(this, kIssuerNotSaved);
  returnToMainMenu(this);
}

void TfrmFatture::clearCard() {
  QStringList names{QStringLiteral("txtNumFatt"),    QStringLiteral("txtData"),           QStringLiteral("txtCliente"),
                    QStringLiteral("txtViaCliente"), QStringLiteral("txtCapCliente"),     QStringLiteral("txtCittaCliente"),
                    QStringLiteral("txtProvCliente"), QStringLiteral("txtIvaCliente"),    QStringLiteral("txtCodFiscCliente"),
                    QStringLiteral("txtRiferimenti"), QStringLiteral("txtNote")};
  for (const auto& [fieldName, label] : invoice::kOtherInformation) names << QLatin1String(label);
  for (const char* prefix : {"txtQuant", "txtCodice", "txtDesc", "txtPrezzo", "txtPercSconto", "txtImporto"})
    for (int n = 1; n <= invoice::kLines; ++n) names << ui::numbered(QLatin1String(prefix), n);
  for (const QString& t : invoicecalc::kTotals) names << t;
  for (const QString& name : std::as_const(names)) ui::setTextOf(control(name), QString());
  lblPosizione->clear();
  for (int n = 1; n <= invoice::kLines; ++n) findChild<QCheckBox*>(ui::numbered(QStringLiteral("chkEs"), n))->setChecked(false);
  showPage(1);
  findChild<QCheckBox*>(QStringLiteral("chkSaldata"))->setChecked(false);
  // No item stays selected; an editable combo would lose its text with it.
  for (QComboBox* c : {txtProvDitta, txtProvCliente}) {
    const QString keep = c->currentText();
    c->setCurrentIndex(-1);
    c->setEditText(keep);
  }
  focusFirstField();
}

void TfrmFatture::cmdNuovoClick() {
  invoicesettings::Settings s;
  s.load();
  lblInizio->setText(s.start());
  lblSolare->setText(s.yearSuffix());
  if (text::trim(lblInizio->text()).isEmpty()) lblInizio->setText(QStringLiteral("1"));
  ArchiveFile f;
  if (!openArchive(f)) return accessError(msg::Kind::Error);
  const int count = f.count();
  f.close();
  clearCard();
  const auto start = wholeNumber(lblInizio->text());
  if (!start) return accessError(msg::Kind::Error);
  QString number = QString::number(*start + count);
  if (text::trim(lblSolare->text()) == flag::Si)
    number += QLatin1Char('/') + QString::number(appclock::today().year()).rightJustified(4, QLatin1Char('0'));
  edit(QStringLiteral("txtNumFatt"))->setText(number);
  edit(QStringLiteral("txtData"))->setText(datetext::today());
  focusFirstField();
}

invoicecalc::Result TfrmFatture::cmdCalcolaClick() {
  invoicecalc::Input in;
  for (int n = 1; n <= invoice::kLines; ++n) {
    auto& l = in.lines[std::size_t(n - 1)];
    l.quant = edit(ui::numbered(QStringLiteral("txtQuant"), n))->text();
    l.prezzo = edit(ui::numbered(QStringLiteral("txtPrezzo"), n))->text();
    l.sconto = edit(ui::numbered(QStringLiteral("txtPercSconto"), n))->text();
    l.importo = ui::textOf(control(ui::numbered(QStringLiteral("txtImporto"), n)));
    l.esente = findChild<QCheckBox*>(ui::numbered(QStringLiteral("chkEs"), n))->isChecked();
  }
  in.percIva = edit(QStringLiteral("txtPercIva"))->text();
  invoicecalc::Result r = invoicecalc::calculate(in);
  for (const auto& [name, value] : std::as_const(r.writes)) ui::setTextOf(control(name), value);
  return r;
}

void TfrmFatture::beforeSave() {
  // The edit in use ends first, so that its exit rule has run before the card is read.
  input::endEdit(this);
  btnFocus->click();
  lastCalc_ = cmdCalcolaClick();
}

bool TfrmFatture::beforeWrite() {
  if (!lastCalc_.finished()) {
    msg::warning(this, kNotCalculated);
    if (QWidget* w = control(lastCalc_.stoppedAt)) {
      for (int page = 1; page <= 6; ++page)
        if (grpPage[std::size_t(page - 1)]->isAncestorOf(w)) showPage(page);
      w->setFocus(Qt::OtherFocusReason);
    }
    return false;
  }
  QLineEdit* data = edit(QStringLiteral("txtData"));
  data->setText(datetext::normalize(data->text()));
  return true;
}
