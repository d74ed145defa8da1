#include "core/crypt.h"

#include "core/text.h"

namespace {
constexpr quint16 kStart = 0x4B1E, kMul = 0x93F5, kAdd = 0x71A3;

int hexDigit(QChar c) {
  const char16_t u = c.unicode();
  if (u >= '0' && u <= '9') return u - '0';
  if (u >= 'A' && u <= 'F') return u - 'A' + 10;
  if (u >= 'a' && u <= 'f') return u - 'a' + 10;
  return -1;
}
}  // namespace

namespace Crypt {

// The scramble works on the password's Windows-1252 bytes, as the store was always written: a euro
// sign is byte 0x80, not the low byte of its code.
QString scrambleToHex(const QString& password) {
  quint16 k = kStart;
  QString out;
  static const char* digits = "0123456789ABCDEF";
  for (const char b : text::toCp1252(password)) {
    const quint8 c = quint8(quint8(b) ^ (k >> 8));
    out += QLatin1Char(digits[c >> 4]);
    out += QLatin1Char(digits[c & 0xF]);
    k = quint16((quint32(c) + k) * quint32(kMul) + kAdd);
  }
  return out;
}

std::optional<QString> unscrambleFromHex(const QString& hex) {
  quint16 k = kStart;
  QByteArray out;
  const qsizetype n = hex.size() / 2;
  for (qsizetype i = 0; i < n; ++i) {
    const int hi = hexDigit(hex.at(2 * i)), lo = hexDigit(hex.at(2 * i + 1));
    if (hi < 0 || lo < 0) return std::nullopt;
    const quint8 c = quint8(hi * 16 + lo);
    out += char(c ^ (k >> 8));
    k = quint16((quint32(c) + k) * quint32(kMul) + kAdd);
  }
  return text::fromCp1252(out);
}

}  // namespace Crypt
