/*
 * Converts text to and from Windows-1252 bytes and provides the trimming, ASCII case, list-order
 * and copy helpers the header declares. Encoding goes through byteOf, which uses the header's
 * kCp1252High table for bytes 0x80-0x9F. Decoding goes back through cp1252Char, so the table's
 * zero slots round-trip as the controls of the same code. toCp1252 puts '?' for a character the
 * code page cannot hold, while encodeCp1252 and isCp1252 report it as a failure.
 */
#include "core/text.h"

#include <algorithm>
#include <array>

namespace text {
namespace {

// The byte of a character, -1 when the code page cannot hold it.
int byteOf(char32_t c) {
  // Here the byte equals the character's code.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return int(c);
  // A code from 0x80 to 0x9F is its own byte only where the table slot is 0; otherwise that byte
  // stands for another character.
  if (c <= 0x9F) return kCp1252High[c - 0x80] == 0 ? int(c) : -1;
  // Any other character is looked up in the table, and slot i gives byte 0x80 + i.
  for (int i = 0; i < 32; ++i)
    if (kCp1252High[i] != 0 && kCp1252High[i] == c) return 0x80 + i;
  return -1;
}

char encodeOne(char32_t c) {
  const int b = byteOf(c);
  return b < 0 ? '?' : static_cast<char>(b);
}

}  // namespace

QByteArray toCp1252(const QString& s) {
  // Written in place: exports encode whole archives through here.
  QByteArray out(s.size(), Qt::Uninitialized);
  char* d = out.data();
  qsizetype n = 0;
  for (qsizetype i = 0; i < s.size(); ++i) {
    char32_t c = s.at(i).unicode();
    if (c < 0x80) {
      d[n++] = static_cast<char>(c);
      continue;
    }
    if (QChar::isHighSurrogate(c) && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) {
      ++i;  // a character outside the BMP is one '?', not two
      // 0x10000 is above 0xFF and above every table entry, so byteOf returns -1.
      c = 0x10000;
    }
    d[n++] = encodeOne(c);
  }
  // A surrogate pair gives one byte for two characters, so n can be less than s.size().
  out.truncate(n);
  return out;
}

bool encodeCp1252(QStringView s, char* out) {
  for (const QChar ch : s) {
    const char16_t c = ch.unicode();
    if (c < 0x80) {
      *out++ = static_cast<char>(c);
      continue;
    }
    // Surrogates are rejected here, so either every character yields exactly one byte or the call
    // fails.
    const int b = ch.isSurrogate() ? -1 : byteOf(c);
    if (b < 0) return false;
    *out++ = static_cast<char>(b);
  }
  return true;
}

bool isCp1252(QChar c) { return !c.isSurrogate() && byteOf(c.unicode()) >= 0; }

bool fitsCp1252(const QString& s) {
  for (QChar c : s)
    if (!isCp1252(c)) return false;
  return true;
}

QString fromCp1252(const char* data, qsizetype size) {
  // Reserving size characters and then truncating gives an empty, non-null text with room for the
  // append.
  QString out(size, Qt::Uninitialized);  // an empty text, never a null one
  out.truncate(0);
  appendCp1252(out, data, size);
  return out;
}

void appendCp1252(QString& out, const char* data, qsizetype size) {
  const qsizetype at = out.size();
  out.resize(at + size);
  QChar* d = out.data() + at;
  for (qsizetype i = 0; i < size; ++i) d[i] = QChar(cp1252Char(static_cast<unsigned char>(data[i])));
}

QString trim(const QString& s) {
  const QStringView t = trimmed(s);
  // When nothing was trimmed, s itself is returned and no new text is built.
  return t.size() == s.size() ? s : t.toString();
}

QString trimLeft(const QString& s) {
  qsizetype b = 0;
  while (b < s.size() && s.at(b).unicode() <= 0x20) ++b;
  return s.mid(b);
}

QString upperAscii(const QString& s) {
  QString out = s;
  for (QChar& c : out)
    if (c.unicode() >= 'a' && c.unicode() <= 'z') c = QChar(c.unicode() - 32);
  return out;
}

QString lowerAscii(const QString& s) {
  QString out = s;
  for (QChar& c : out)
    if (c.unicode() >= 'A' && c.unicode() <= 'Z') c = QChar(c.unicode() + 32);
  return out;
}

int compareListText(const QString& a, const QString& b) {
  const qsizetype n = std::min(a.size(), b.size());
  auto fold = [](char16_t c) -> char16_t { return (c >= 'a' && c <= 'z') ? c - 32 : c; };
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t x = fold(a.at(i).unicode()), y = fold(b.at(i).unicode());
    // Only a-z are folded. For example, "abc" against "ABD" compares C with D and gives -1.
    if (x != y) return x < y ? -1 : 1;
  }
  // When one text is a prefix of the other, the shorter sorts first.
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

QString leftCopy(const QString& s, qsizetype n) { return n <= 0 ? QString() : s.left(n); }

QString midCopy(const QString& s, qsizetype pos, qsizetype n) {
  if (pos < 1) pos = 1;
  // The position is 1-based, so midCopy("Hello", 2, 3) takes mid(1, 3), which is "ell".
  if (n <= 0 || pos > s.size()) return QString();
  return s.mid(pos - 1, n);
}

QString rightCopy(const QString& s, qsizetype n) { return n <= 0 ? QString() : s.right(n); }

QString padToWidth(const QString& s, qsizetype n) {
  const QString t = trim(s);
  // For example, padToWidth("  ab ", 4) trims to "ab" and then adds two blanks.
  if (t.size() >= n) return t.left(n);
  return t + QString(n - t.size(), QLatin1Char(' '));
}

void appendPadded(QString& out, const QString& s, qsizetype n) {
  if (n <= 0) return;
  const QString t = trim(s);
  const qsizetype k = std::min(t.size(), n);
  out.append(t.constData(), k);
  // The resize fills the n - k added characters with blanks.
  out.resize(out.size() + (n - k), QLatin1Char(' '));
}

bool isAllDigits(const QString& s) {
  return std::all_of(s.cbegin(), s.cend(), [](QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; });
}

bool isAllDigits(QByteArrayView s) {
  return std::all_of(s.cbegin(), s.cend(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace text
