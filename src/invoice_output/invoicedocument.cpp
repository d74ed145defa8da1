/*
 * Turns the invoice editor's card into the filled invoice page and holds an output window's logo
 * pictures. invoiceFill builds a CardFill from the template, the objects and patterns that fields
 * lists, a lookup of the editor's card texts at fill time, and an extra step. That step sets the
 * logo and the two client lines that print a prefix only when there is a value. FillInvoiceReport
 * runs that fill with a fixed logo. InvoiceLogoHolders starts both hidden labels on the built-in
 * picture, and load later swaps in the loaded one.
 */
#include "invoice_output/invoicedocument.h"

#include <QPixmap>

#include "common/handback.h"
#include "common/invoicelogo.h"
#include "common/ui.h"
#include "invoice_output/invoicepage.h"

namespace invoicedoc {

namespace {

const QString kEditor = QStringLiteral("frmFatture");

// Each object of the page with its text: "{Field}" stands for the trimmed text of that field of the
// card as the editor shows it.
QList<report::CardField> fields(const QString& dueDateLabel) {
  // Fills only the object and the source pattern; the first and last members stay empty.
  auto f = [](const QString& object, const QString& source) { return report::CardField{QString(), object, source, QString()}; };
  // The objects that print one field as it stands are named after it.
  auto same = [&f](const QString& field) { return f(QStringLiteral("txt") + field, QLatin1Char('{') + field + QLatin1Char('}')); };
  QList<report::CardField> out = {
      f(QStringLiteral("txtNumFatt"), QStringLiteral("Fattura Proforma n. {NumFatt}")),
      f(QStringLiteral("txtData"), QStringLiteral("Data emissione:  {Data}")),
      same(QStringLiteral("Ditta")),
      same(QStringLiteral("ViaDitta")),
      f(QStringLiteral("txtCittaDitta"), QStringLiteral("{CapDitta} {CittaDitta} {ProvDitta}")),
      f(QStringLiteral("txtIvaDitta"), QStringLiteral("P.IVA: {IvaDitta}  C.F. {CodFiscDitta}")),
      same(QStringLiteral("Libero01")),
      same(QStringLiteral("Libero02")),
      same(QStringLiteral("Cliente")),
      same(QStringLiteral("ViaCliente")),
      f(QStringLiteral("txtCittaCliente"), QStringLiteral("{CapCliente} {CittaCliente} {ProvCliente}")),
      // txtCodFiscCliente and txtIvaCliente print their prefix only with a number: the extra step
      same(QStringLiteral("Riferimenti")),
      f(QStringLiteral("txtPagamento"), QStringLiteral("Pagamento: {Pagamento}")),
      f(QStringLiteral("txtBanca"), QStringLiteral("Banca d'appoggio: {Banca}")),
      f(QStringLiteral("txtIban"), QStringLiteral("IBAN: {Iban}")),
      f(QStringLiteral("txtNote"), QStringLiteral("Note: {Note}")),
  };
  // The rows column by column: the 30 quantities, then codes, descriptions, prices, discounts, amounts.
  for (const char* column : {"Quant", "Codice", "Desc", "Prezzo", "PercSconto", "Importo"})
    for (int n = 1; n <= 30; ++n) out.append(same(ui::numbered(QLatin1String(column), n)));
  // After the 180 row objects (six columns of 30 rows) come the six totals, each printed as it
  // stands.
  for (const char* total : {"TotImponibile", "PercIva", "TotImposta", "TotIva", "TotEsente", "TotFattura"})
    out.append(same(QLatin1String(total)));
  // These objects print fields whose names differ from their own. txtColore alone takes its prefix
  // from the caller's dueDateLabel.
  out += {
      f(QStringLiteral("txtVeicolo"), QStringLiteral("Spese accessorie:  {SpeseAccessorie}")),
      f(QStringLiteral("txtMarca"), QStringLiteral("Sconti applicati:  {ScontiApplicati}")),
      f(QStringLiteral("txtColore"), dueDateLabel + QStringLiteral("{ScadenzaPagamento}")),
      f(QStringLiteral("txtImmatricolazione"), QStringLiteral("Pagamenti insoluti:  {PagamentiInsoluti}")),
      f(QStringLiteral("txtAlimentazione"), QStringLiteral("Operatore:  {Operatore}")),
      f(QStringLiteral("txtTarga"), QStringLiteral("Raccomandazioni:  {Raccomandazioni}")),
  };
  return out;
}

}  // namespace

CardFill invoiceFill(const QString& dueDateLabel, std::function<QImage()> logo) {
  CardFill card;
  card.editor = kEditor;
  card.makeTemplate = [] { return report::invoiceReport(); };
  card.fields = fields(dueDateLabel);
  card.texts = [] {
    // The editor is looked up at each fill, not when the CardFill is built; with no frmFatture
    // registered, the texts are empty.
    const InvoiceSource* editor = globals::get<InvoiceSource>(kEditor);
    return editor ? editor->invoiceCard() : QHash<QString, QString>();
  };
  card.footer = false;
  // The logo callback is moved into the lambda, so the CardFill owns it. It is called at each
  // fill, and an empty callback gives an empty image.
  card.extra = [logo = std::move(logo)](report::Report& r, QWidget*, const report::ControlText& text) {
    // A client without a tax code or VAT number leaves its line empty; the lines below stay put.
    const auto prefixed = [&](const char* prefix, const char* field) {
      const QString value = text(QLatin1String(field));
      return value.isEmpty() ? QString() : QLatin1String(prefix) + value;
    };
    report::PictureObject* imgLogo = r.findPicture(QStringLiteral("imgLogo"));
    // Without an imgLogo object the fill fails before any text is set.
    if (!imgLogo) return report::Outcome::Failed;
    imgLogo->image = logo ? logo() : QImage();
    // The tax-code line must succeed before the VAT line is tried; the VAT line's outcome becomes
    // the step's outcome.
    if (r.setText(QStringLiteral("txtCodFiscCliente"), prefixed("C.F. ", "CodFiscCliente")) != report::Outcome::Done)
      return report::Outcome::Failed;
    return r.setText(QStringLiteral("txtIvaCliente"), prefixed("P.IVA: ", "IvaCliente"));
  };
  return card;
}

}  // namespace invoicedoc

report::Outcome FillInvoiceReport(report::Report& r, const QImage& logo, const QString& dueDateLabel) {
  // The image is captured by value, so later changes to the caller's logo do not reach the fill.
  return FillCardReport(r, invoicedoc::invoiceFill(dueDateLabel, [logo] { return logo; }));
}

// logo_ copies builtIn_, which works because builtIn_ is declared before logo_. Both labels show
// the built-in picture until load runs.
InvoiceLogoHolders::InvoiceLogoHolders(QWidget* parent)
    : imgLogo_(ui::hiddenLabel(parent, "imgLogo")),
      imgTemp_(ui::hiddenLabel(parent, "imgTemp")),
      builtIn_(invoicelogo::builtIn()),
      logo_(builtIn_) {
  imgTemp_->setPixmap(QPixmap::fromImage(builtIn_));
  imgLogo_->setPixmap(QPixmap::fromImage(builtIn_));
}

void InvoiceLogoHolders::load() {
  // Only imgLogo and logo_ follow what invoicelogo::load returns; imgTemp keeps the built-in
  // picture.
  logo_ = invoicelogo::load(builtIn_);
  imgLogo_->setPixmap(QPixmap::fromImage(logo_));
}
