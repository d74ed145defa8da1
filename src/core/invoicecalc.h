#pragma once
// The invoice calculation: line amounts and the five totals from the texts of the card. The texts
// are the data: each amount is written, read back and rounded, and the totals are summed from the
// amounts as their labels show them. The run reports every text it writes, defaults included, and
// where it stopped when a text could not be read.
#include <QList>
#include <QPair>
#include <QString>

#include <array>

#include "core/layouts/invoice.h"

namespace invoicecalc {

struct Line {
  QString quant, prezzo, sconto, importo;  // as on the card
  bool esente = false;
};

struct Input {
  std::array<Line, invoice::kLines> lines;
  QString percIva;
};

struct Result {
  // Every control written, with its final text, in the order first written.
  QList<QPair<QString, QString>> writes;
  // Empty when the run finished; else the control whose value stopped it.
  QString stoppedAt;
  bool finished() const { return stoppedAt.isEmpty(); }
  QString text(const QString& control) const;  // the text written into control; null when none
};

Result calculate(const Input& in);

// The names of the card controls the run reads and writes.
QString lineControl(const char* prefix, int line);  // ("txtQuant", 7) -> "txtQuant07"
inline const std::array<QString, 5> kTotals{
    QStringLiteral("txtTotImponibile"), QStringLiteral("txtTotImposta"), QStringLiteral("txtTotIva"),
    QStringLiteral("txtTotEsente"), QStringLiteral("txtTotFattura")};

}  // namespace invoicecalc
