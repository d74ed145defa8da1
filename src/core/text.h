#pragma once
// Trim (every character up to U+0020 at either end), case changes of ASCII letters only, and the
// list order. They differ in bytes from Qt's trimmed()/toUpper()/QLocale, so every stored, compared
// or sorted text goes through these.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <algorithm>
#include <cstring>
#include <vector>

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
// A line being built in the code page, piece by piece: a list builds some ten pieces per record
// of its archive, so a piece is copied in after a size check and nothing else. Its room only grows,
// and one line kept per thread builds every line of a read.
class CodePageLine {
 public:
  qsizetype size() const { return size_; }
  const char* data() const { return room_.data(); }
  QByteArrayView view() const { return {room_.data(), size_}; }
  void clear() { size_ = 0; }
  void truncate(qsizetype n) { size_ = std::min(size_, n); }
  // What was written from `from` on cut to `width` bytes, or filled with blanks up to it.
  void fitFrom(qsizetype from, qsizetype width) {
    const qsizetype have = size_ - from;
    if (have >= width)
      size_ = from + width;
    else
      blanks(grow(width - have), width - have);
  }
  // Takes out `n` bytes at `at`, those after them moving up.
  void remove(qsizetype at, qsizetype n) {
    std::memmove(room_.data() + at, room_.data() + at + n, std::size_t(size_ - at - n));
    size_ -= n;
  }
  void append(QByteArrayView b) { copy(grow(b.size()), b.data(), b.size()); }
  // `b` cut to `width`, or filled with blanks up to it.
  void appendPadded(QByteArrayView b, qsizetype width) {
    if (width <= 0) return;
    const qsizetype k = std::min(b.size(), width);
    char* p = grow(width);
    copy(p, b.data(), k);
    blanks(p + k, width - k);
  }

 private:
  char* grow(qsizetype n) {
    if (size_ + n > qsizetype(room_.size())) room_.resize(std::size_t(std::max(2 * (size_ + n), qsizetype(256))));
    char* p = room_.data() + size_;
    size_ += n;
    return p;
  }
  // A piece's bytes, most of them a few: copied in two overlapping moves of a fixed size, where the
  // library's copy would first work out which of its ways suits the size.
  static void copy(char* to, const char* from, qsizetype n) {
    const auto both = [&](auto word) {
      constexpr qsizetype w = sizeof word;
      decltype(word) a, b;
      std::memcpy(&a, from, w);
      std::memcpy(&b, from + n - w, w);
      std::memcpy(to, &a, w);
      std::memcpy(to + n - w, &b, w);
    };
    if (n > 16)
      std::memcpy(to, from, std::size_t(n));
    else if (n >= 8)
      both(quint64());
    else if (n >= 4)
      both(quint32());
    else if (n > 0) {
      to[0] = from[0];
      to[n / 2] = from[n / 2];
      to[n - 1] = from[n - 1];
    }
  }

  // `n` blanks, most of them a few words: stored a word at a time, the last word overlapping,
  // where the library's fill would first work out which of its ways suits the size.
  static void blanks(char* to, qsizetype n) {
    constexpr quint64 kWord = 0x2020202020202020ULL;
    if (n >= 8) {
      for (qsizetype i = 0; i + 8 <= n; i += 8) std::memcpy(to + i, &kWord, 8);
      std::memcpy(to + n - 8, &kWord, 8);
    } else if (n >= 4) {
      std::memcpy(to, &kWord, 4);
      std::memcpy(to + n - 4, &kWord, 4);
    } else if (n > 0) {
      to[0] = ' ';
      to[n / 2] = ' ';
      to[n - 1] = ' ';
    }
  }

  std::vector<char> room_;
  qsizetype size_ = 0;
};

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
// The same as a view of s, without a text of its own; code-page bytes likewise, as blanks and
// controls are the bytes below 0x21 there too.
template <typename View>
View trimmedView(View s) {
  qsizetype b = 0, e = s.size();
  while (b < e && codeOf(s[b]) <= 0x20) ++b;
  while (e > b && codeOf(s[e - 1]) <= 0x20) --e;
  return s.sliced(b, e - b);
}
inline QStringView trimmed(QStringView s) { return trimmedView(s); }
inline QByteArrayView trimmed(QByteArrayView s) { return trimmedView(s); }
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
bool isAllDigits(QByteArrayView s);

// Paragraph joins as the messages spell them.
inline const QString LFCR = QStringLiteral("\n\r");
inline const QString CRLF = QStringLiteral("\r\n");
inline const QString LFCRLFCR = QStringLiteral("\n\r\n\r");
inline const QString CRLFCRLF = QStringLiteral("\r\n\r\n");

}  // namespace text
