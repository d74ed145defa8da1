/*
 * Describes the practice printouts as CardFill values for the shared card printing code. card()
 * pairs a template of numbered boxes with an extra step that writes the title and the 24 row
 * titles. documents() builds its titles into the template and has its extra step write the 32
 * document names taken from a callback. print and preview run a fill and turn a Failed outcome
 * into a warning.
 */
#include "practices/practicecard.h"

#include <QImage>
#include <QPainter>
#include <QPointer>

#include "common/cardpreviewform.h"
#include "core/text.h"
#include "platform/messages.h"
#include "common/ui.h"

namespace practicecard {
namespace {

const QString kEditor = QStringLiteral("frmPratica");
const QString kReportName = QStringLiteral("Scheda informativa");

// The picture stored with both templates: a folder with a sheet in it.
QImage logo() {
  // The image is filled with transparent pixels first, so the area outside the rounded shapes
  // stays see-through. Later shapes paint over earlier ones: the orange front, drawn last from y
  // 48, covers the lower part of the white sheet.
  QImage img(170, 130, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 128, 128));
  p.drawRoundedRect(QRectF(8, 14, 64, 26), 6, 6);
  p.drawRoundedRect(QRectF(8, 26, 154, 96), 8, 8);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(40, 8, 90, 70));
  p.setBrush(QColor(255, 140, 0));
  p.drawRoundedRect(QRectF(8, 48, 154, 74), 8, 8);
  return img;
}

// Rows of the editor's card: title, control (a pattern for the VAT number).
struct Row {
  const char* title;
  const char* source;
};
// A row's position n names its boxes txtCampoNN and titCampoNN in both cardFields and the extra
// step, so the two stay in step only while both walk this same array.
const Row kCardRows[] = {
    {"Oggetto pratica:", "{txtOggetto}"},
    {"Tipologia:", "{txtTipologia}"},
    {"Protocollo n.", "{txtProtocollo}"},
    {"Data apertura:", "{txtApertura}"},
    {"Data chiusura:", "{txtChiusura}"},
    {"Stato avanzamento:", "{txtStato}"},
    {"Documenti principali:", "{txtDocumenti}"},
    {"Uffici interessati:", "{txtUffici}"},
    {"Cliente:", "{txtCliente}"},
    {"Recapito preferenziale:", "{txtRecapito}"},
    {"Via e numero civico:", "{txtIndirizzoRes}"},
    {"Comune di residenza:", "{txtComuneRes}"},
    {"Provincia:", "{txtProvRes}"},
    {"CAP:", "{txtCapRes}"},
    {"Codice fiscale:", "{txtCodFisc}"},
    {"Partita IVA:", "N. {txtPartitaIva}"},
    {"Pagamenti saldati:", "{txtSaldati}"},
    {"Pagamenti da effettuare:", "{txtSospesi}"},
    {"Note:", "{txtNote}"},
    {"Documento associato 1:", "{lblDoc01}"},
    {"Documento associato 2:", "{lblDoc02}"},
    {"Documento associato 3:", "{lblDoc03}"},
    {"Documento associato 4:", "{lblDoc04}"},
    {"Documento associato 5:", "{lblDoc05}"},
};

// The card's template keeps generic boxes: its title and row titles come with the fill.
QList<report::CardField> cardFields() {
  QList<report::CardField> fields;
  int n = 0;
  for (const Row& r : kCardRows) {
    ++n;
    // Row 1 becomes box txtCampo01, filled from "{txtOggetto}", with title object titCampo01 and
    // an empty title, which the extra step writes later.
    fields.append({QString(), ui::numbered(QStringLiteral("txtCampo"), n), QLatin1String(r.source), ui::numbered(QStringLiteral("titCampo"), n)});
  }
  return fields;
}

// The documents list's rows 1 to 8, read from the editor; rows 9 to 40 are the window's own.
const char* const kMainData[][3] = {
    {"titOggetto", "Oggetto pratica:", "txtOggetto"},        {"titTipologia", "Tipologia:", "txtTipologia"},
    {"titProtocollo", "Protocollo n.", "txtProtocollo"},      {"titApertura", "Data apertura:", "txtApertura"},
    {"titStato", "Stato avanzamento:", "txtStato"},           {"titConsulente", "Consulente o curatore:", "txtConsulente"},
    {"titCliente", "Cliente:", "txtCliente"},                 {"titRecapito", "Recapito preferenziale:", "txtRecapito"},
};

QList<report::CardField> mainDataFields() {
  QList<report::CardField> fields;
  for (const auto& row : kMainData)
    fields.append({QString::fromUtf8(row[1]), QLatin1String(row[2]), {}, QLatin1String(row[0])});
  return fields;
}

}  // namespace

CardFill card() {
  return CardFill{
      .editor = kEditor,
      .makeTemplate =
          [] {
            return report::titledCardReport(kReportName, QString(), cardFields(), report::TitledCardLayout{24, 10, 6, 9, 10},
                                            logo(), QString());
          },
      .fields = cardFields(),
      .footer = true,
      .extra = [](report::Report& r, QWidget*, const report::ControlText&) {
        // The first write that does not return Done ends the fill as Failed and leaves the later
        // titles unwritten.
        if (r.setText(QStringLiteral("txtTitolo"), QStringLiteral("SCHEDA DETTAGLI PRATICA")) != report::Outcome::Done)
          return report::Outcome::Failed;
        int n = 0;
        for (const Row& row : kCardRows)
          if (r.setText(ui::numbered(QStringLiteral("titCampo"), ++n), QLatin1String(row.title)) != report::Outcome::Done)
            return report::Outcome::Failed;
        return report::Outcome::Done;
      }};
}

CardFill documents(std::function<QString(int n)> document) {
  return CardFill{
      .editor = kEditor,
      .makeTemplate =
          [] {
            QList<report::CardField> fields = mainDataFields();
            // The 32 document rows get the titles "Documento 1:" and onward in the template and
            // have no source; their values come only from the extra step.
            for (int n = 1; n <= 32; ++n)
              fields.append({QStringLiteral("Documento %1:").arg(n), ui::numbered(QStringLiteral("txtDoc"), n), QString(),
                             ui::numbered(QStringLiteral("titDocumento"), n)});
            return report::titledCardReport(kReportName, QStringLiteral("Elenco documenti associati a pratica"), fields,
                                            report::TitledCardLayout{20, 6, 4.4, 8, 8}, logo(),
                                            QStringLiteral("Termine scheda"));
          },
      .fields = mainDataFields(),
      .footer = true,
      .extra = [document = std::move(document)](report::Report& r, QWidget*, const report::ControlText&) {
        for (int n = 1; n <= 32; ++n)
          if (r.setText(ui::numbered(QStringLiteral("txtDoc"), n), text::trim(document(n))) != report::Outcome::Done)
            return report::Outcome::Failed;
        return report::Outcome::Done;
      }};
}

void print(const CardFill& fill, QWidget* parent) {
  // Only Failed is reported; every other outcome passes in silence.
  if (printCard(fill, parent) == report::Outcome::Failed) msg::warning(parent, cardtexts::kPrintFailure);
}

void preview(const CardFill& fill, QWidget* parent) {
  // The print-failure callback may run later, from inside the preview. The QPointer turns null if
  // the parent is destroyed in the meantime, instead of leaving a dangling parent.
  QPointer<QWidget> owner(parent);
  const auto printFailed = [owner] { msg::warning(owner, cardtexts::kPrintFailure); };
  if (previewCard(fill, parent, printFailed) == report::Outcome::Failed) msg::warning(parent, cardtexts::kPreviewFailure);
}

}  // namespace practicecard
