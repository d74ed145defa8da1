#pragma once
// The invoice logo Logo.bmp of the program folder: written by the logo dialog, read by it and by
// the invoice printout, preview and PDF copy. Any picture that cannot be read gives the built-in
// one, silently.
#include <QImage>
#include <QSize>
#include <QString>

namespace invoicelogo {

inline const QString kFileName = QStringLiteral("Logo.bmp");
inline constexpr QSize kBuiltInSize{297, 184};

// A blue euro sign on opaque white (a BMP keeps no transparency), 297 x 184.
QImage builtIn();

// LoadInvoiceLogo: Logo.bmp as a picture, or `fallback` when it is missing, empty, not a picture,
// cut short or too large to decode. `unread`, when given, tells a file whose read broke off (the
// logo may be whole on disk) from one that is no picture.
QImage load(const QImage& fallback, bool* unread = nullptr);
inline QImage load() { return load(builtIn()); }
// Any picture file read the same way (the logo dialog's choice), or `fallback`.
QImage read(const QString& path, const QImage& fallback, bool* unread = nullptr);

}  // namespace invoicelogo
