#pragma once
// Trim (every character up to U+0020 at either end), case changes of ASCII letters only, and the
// list order. They differ in bytes from Qt's trimmed()/toUpper()/QLocale, so every stored, compared
// or sorted text goes through these.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstring>

namespace text {

// Windows-1252; a character the code page cannot hold becomes '?'.
QByteArray toCp1252(const QString& s);
QString fromCp1252(const char* data, qsizetype size);
void appendCp1252(QString& out, const char* data, qsizetype size);
inline QString fromCp1252(const QByteArray& b) { return fromCp1252(b.constData(), b.size()); }
// The characters of bytes 0x80-0x9F; 0 for the five the code page leaves undefined, which stand for
// the control characters of the same code so that every byte survives a read and a write.
inline constexpr char16_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
inline char16_t cp1252Char(unsigned char b) {
  return (b >= 0x80 && b <= 0x9F && kCp1252High[b - 0x80]) ? kCp1252High[b - 0x80] : char16_t(b);
}
// A character's code, of a text or of code-page bytes alike, for the parsers that take both: only
// ASCII digits and letters decide there, and they are the same codes either way.
// Appends bytes to a line being built in the code page, without QByteArray's general insert: a
// list builds some ten pieces per record of its archive.
inline void appendBytes(QByteArray& out, QByteArrayView b) {
  const qsizetype at = out.size();
  out.resize(at + b.size());
  std::memcpy(out.data() + at, b.data(), std::size_t(b.size()));
}

inline unsigned codeOf(QChar c) { return c.unicode(); }
inline unsigned codeOf(char c) { return static_cast<unsigned char>(c); }
// The bytes of s written to out (s.size() of them); false, with out left undefined, when the code
// page cannot hold one of its characters.
bool encodeCp1252(QStringView s, char* out);
// Every byte 00-FF decodes to a character that encodes back to the same byte.
// True when the code page holds the character (half of a surrogate pair never is).
bool isCp1252(QChar c);
bool fitsCp1252(const QString& s);

// Removes every leading and trailing character up to and including U+0020.
QString trim(const QString& s);
// The same as a view of s, without a text of its own.
QStringView trimmed(QStringView s);
// Code-page bytes likewise: blanks and controls are the bytes below 0x21 there too.
QByteArrayView trimmed(QByteArrayView s);
QString trimLeft(const QString& s);
// Only a-z / A-Z change; accented letters never do.
QString upperAscii(const QString& s);
QString lowerAscii(const QString& s);
// Order of list lines: a-z folded to A-Z, then by code.
int compareListText(const QString& a, const QString& b);

// The first n characters, the whole text when shorter.
QString leftCopy(const QString& s, qsizetype n);
// n characters from a 1-based position; empty past the end.
QString midCopy(const QString& s, qsizetype pos, qsizetype n);
// The last n characters, the whole text when shorter.
QString rightCopy(const QString& s, qsizetype n);
// The trimmed text cut to n characters, or filled with blanks up to n.
QString padToWidth(const QString& s, qsizetype n);
// padToWidth(s, n) added to the end of out, without a text of its own (for list lines built by the
// hundred thousand).
void appendPadded(QString& out, const QString& s, qsizetype n);
// True when every character is 0-9; an empty text counts as all digits.
bool isAllDigits(const QString& s);

// Paragraph joins as the messages spell them.
inline const QString LFCR = QStringLiteral("\n\r");
inline const QString CRLF = QStringLiteral("\r\n");
inline const QString LFCRLFCR = QStringLiteral("\n\r\n\r");
inline const QString CRLFCRLF = QStringLiteral("\r\n\r\n");

}  // namespace text
