#pragma once
// Numbers as the system reads and writes them: a decimal comma, no thousands separator, whatever
// the user's locale. One reader, one 15-digit writer and one rounding for every window, so that a
// quantity, a price or a total reads the same on the card, in the file and in every summary.
// Dates as text live with the clock (datetext::isValid, datetext::normalize in core/clock.h).
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace amounts {

// Blanks, an optional sign, digits with at most one ',' (a lone ',' reads 0), an optional exponent
// ("E"/"e", optional sign, digits), blanks. Anything else, the empty text included, is no number.
std::optional<double> read(const QString& s);
// The same reading of a field's stored bytes in the code page.
std::optional<double> read(QByteArrayView codePage);

// General form with at most 15 significant digits: trailing zeros dropped, ',' only with a
// fraction, fixed from 0.0001 up to fifteen integer digits, "5E-5" / "1E15" outside; never "-0".
QString write(double v);

// Half up to n decimals on the value in base two (2.675 gives 2.67, 2.345 gives 2.35), computed
// with a 64-bit significand; symmetric for negative values (-2.6 gives -3 at n = 0).
double roundDecimals(double x, int n);

// Completes a written amount to at least two decimals: ",00" after a whole number, "0" after one
// decimal; anything else stays.
QString completeDecimals(const QString& s);

// The amount fields: blank or unreadable give "0,00"; otherwise exactly two decimals.
QString normalizeAmountText(const QString& s);
// A price: blank gives "", unreadable "0,00"; otherwise four decimals at most, two at least.
QString normalizePriceText(const QString& s);
// Quantities, discounts and rates: blank stays exactly as it is, unreadable gives "";
// otherwise four decimals at most and no zeros added.
QString normalizeNumberText(const QString& s);
// The first number of the invoice numbering: blank or unreadable give "1"; no decimals.
QString normalizeStartNumber(const QString& s);

}  // namespace amounts
