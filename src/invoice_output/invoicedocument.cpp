#include "invoice_output/invoicedocument.h"

#include <QPixmap>

#include "common/invoicelogo.h"
#include "common/ui.h"
#include "invoice_output/invoicepage.h"

namespace invoicedoc {

namespace {

const QString kEditor = QStringLiteral("frmFatture");

QList<report::CardField> fields(const QString& dueDateLabel) {
  auto f = [](const QString& object, const QString& source = QString()) {
    return report::CardField{QString(), object, source, QString()};
  };
  QList<report::CardField> out = {
      f(QStringLiteral("txtNumFatt"), QStringLiteral("Fattura Proforma n. {txtNumFatt}")),
      f(QStringLiteral("txtData"), QStringLiteral("Data emissione:  {txtData}")),
      f(QStringLiteral("txtDitta")),
      f(QStringLiteral("txtViaDitta")),
      f(QStringLiteral("txtCittaDitta"), QStringLiteral("{txtCapDitta} {txtCittaDitta} {txtProvDitta}")),
      f(QStringLiteral("txtIvaDitta"), QStringLiteral("P.IVA: {txtIvaDitta}  C.F. {txtCodFiscDitta}")),
      f(QStringLiteral("txtLibero01")),
      f(QStringLiteral("txtLibero02")),
      f(QStringLiteral("txtCliente")),
      f(QStringLiteral("txtViaCliente")),
      f(QStringLiteral("txtCittaCliente"), QStringLiteral("{txtCapCliente} {txtCittaCliente} {txtProvCliente}")),
      // txtCodFiscCliente and txtIvaCliente print their prefix only with a number: the extra step
      f(QStringLiteral("txtRiferimenti")),
      f(QStringLiteral("txtPagamento"), QStringLiteral("Pagamento: {txtPagamento}")),
      f(QStringLiteral("txtBanca"), QStringLiteral("Banca d'appoggio: {txtBanca}")),
      f(QStringLiteral("txtIban"), QStringLiteral("IBAN: {txtIban}")),
      f(QStringLiteral("txtNote"), QStringLiteral("Note: {txtNote}")),
  };
  // The rows column by column: the 30 quantities, then codes, descriptions, prices, discounts, amounts.
  for (const char* column : {"txtQuant", "txtCodice", "txtDesc", "txtPrezzo", "txtPercSconto", "txtImporto"})
    for (int n = 1; n <= 30; ++n) out.append(f(ui::numbered(QLatin1String(column), n)));
  for (const char* total : {"txtTotImponibile", "txtPercIva", "txtTotImposta", "txtTotIva", "txtTotEsente", "txtTotFattura"})
    out.append(f(QLatin1String(total)));
  out += {
      f(QStringLiteral("txtVeicolo"), QStringLiteral("Spese accessorie:  {memVeicolo}")),
      f(QStringLiteral("txtMarca"), QStringLiteral("Sconti applicati:  {memMarca}")),
      f(QStringLiteral("txtColore"), dueDateLabel + QStringLiteral("{memColore}")),
      f(QStringLiteral("txtImmatricolazione"), QStringLiteral("Pagamenti insoluti:  {memImmatricolazione}")),
      f(QStringLiteral("txtAlimentazione"), QStringLiteral("Operatore:  {memAlimentazione}")),
      f(QStringLiteral("txtTarga"), QStringLiteral("Raccomandazioni:  {memTarga}")),
  };
  return out;
}

}  // namespace

CardFill invoiceFill(const QString& dueDateLabel, std::function<QImage()> logo) {
  CardFill card;
  card.editor = kEditor;
  card.makeTemplate = [] { return report::invoiceReport(); };
  card.fields = fields(dueDateLabel);
  card.footer = false;
  card.extra = [logo = std::move(logo)](report::Report& r, QWidget*, const report::ControlText& text) {
    // A client without a tax code or VAT number leaves its line empty; the lines below stay put.
    const auto prefixed = [&](const char* prefix, const char* control) {
      const QString value = text(QLatin1String(control));
      return value.isEmpty() ? QString() : QLatin1String(prefix) + value;
    };
    report::PictureObject* imgLogo = r.findPicture(QStringLiteral("imgLogo"));
    if (!imgLogo) return report::Outcome::Failed;
    imgLogo->image = logo ? logo() : QImage();
    if (r.setText(QStringLiteral("txtCodFiscCliente"), prefixed("C.F. ", "txtCodFiscCliente")) != report::Outcome::Done)
      return report::Outcome::Failed;
    return r.setText(QStringLiteral("txtIvaCliente"), prefixed("P.IVA: ", "txtIvaCliente"));
  };
  return card;
}

}  // namespace invoicedoc

report::Outcome FillInvoiceReport(report::Report& r, const QImage& logo, const QString& dueDateLabel) {
  return FillCardReport(r, invoicedoc::invoiceFill(dueDateLabel, [logo] { return logo; }));
}

InvoiceLogoHolders::InvoiceLogoHolders(QWidget* parent)
    : imgLogo_(ui::hiddenLabel(parent, "imgLogo")),
      imgTemp_(ui::hiddenLabel(parent, "imgTemp")),
      builtIn_(invoicelogo::builtIn()),
      logo_(builtIn_) {
  imgTemp_->setPixmap(QPixmap::fromImage(builtIn_));
  imgLogo_->setPixmap(QPixmap::fromImage(builtIn_));
}

void InvoiceLogoHolders::load() {
  logo_ = invoicelogo::load(builtIn_);
  imgLogo_->setPixmap(QPixmap::fromImage(logo_));
}
