#pragma once
// A stand-in for the invoice editor frmFatture holding the controls the invoice document is filled
// from, under their names: edits, the two province combo edits, the amount labels and the hidden
// labels of the six further texts. It hands them over as the editor does, each under its field; a
// control it lacks leaves its field out. Registered as the global frmFatture for the length of a
// test.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "common/forms.h"
#include "common/handback.h"
#include "common/ui.h"
#include "core/layouts/invoice.h"
#include "invoices/invoicecard.h"

class EditorStandIn : public QWidget, public InvoiceSource {
 public:
  EditorStandIn() {
    setObjectName(QStringLiteral("frmFatture"));
    for (const char* name : {"txtNumFatt", "txtData", "txtDitta", "txtViaDitta", "txtCapDitta", "txtCittaDitta",
                             "txtIvaDitta", "txtCodFiscDitta", "txtLibero01", "txtLibero02", "txtCliente",
                             "txtViaCliente", "txtCapCliente", "txtCittaCliente", "txtIvaCliente",
                             "txtCodFiscCliente", "txtRiferimenti", "txtPagamento", "txtBanca", "txtIban", "txtNote",
                             "txtPercIva"})
      edit(QLatin1String(name));
    for (const char* name : {"txtProvDitta", "txtProvCliente"}) {
      auto* c = new QComboBox(this);
      c->setObjectName(QLatin1String(name));
      c->setEditable(true);
      c->addItems({QStringLiteral("AG"), QStringLiteral("RM")});
      c->setCurrentIndex(-1);
    }
    for (const char* column : {"txtQuant", "txtCodice", "txtDesc", "txtPrezzo", "txtPercSconto"})
      for (int n = 1; n <= 30; ++n) edit(ui::numbered(QLatin1String(column), n));
    for (int n = 1; n <= 30; ++n) label(ui::numbered(QStringLiteral("txtImporto"), n));
    for (const char* name : {"txtTotImponibile", "txtTotImposta", "txtTotIva", "txtTotEsente", "txtTotFattura"})
      label(QLatin1String(name));
    for (const char* name :
         {"memVeicolo", "memMarca", "memColore", "memImmatricolazione", "memAlimentazione", "memTarga"})
      ui::hiddenLabel(this, name);
    globals::add(this);
  }

  QString yearFile() const override { return {}; }
  QString year() const override { return {}; }
  QHash<QString, QString> invoiceCard() const override {
    QHash<QString, QString> card;
    const RecordLayout& l = invoice::layout();
    for (int i = 0; i < l.fieldCount(); ++i) {
      const QString field = QLatin1String(l.field(i).name);
      QString control = QStringLiteral("txt") + field;
      for (const auto& [f, label] : invoicecard::kOtherInformation)
        if (field == QLatin1String(f)) control = QLatin1String(label);
      if (const QWidget* w = findChild<QWidget*>(control)) card.insert(field, ui::textOf(w));
    }
    return card;
  }

  void set(const QString& control, const QString& text) {
    QWidget* w = findChild<QWidget*>(control);
    Q_ASSERT(w);
    ui::setTextOf(w, text);
  }

 private:
  void edit(const QString& name) { (new QLineEdit(this))->setObjectName(name); }
  void label(const QString& name) { (new QLabel(this))->setObjectName(name); }
};
