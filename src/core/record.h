#pragma once
// Fixed-size records of the archive files: fields one after another in declared order, no gaps.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include "core/text.h"

enum class FieldCoding {
  Counted,        // length byte + text; written trimmed
  ZeroTerminated  // text + zero byte; written as typed
};

struct FieldSpec {
  const char* name;
  int width;  // characters; the field takes width + 1 bytes in either coding
};

// A record layout known at compile time, so that each archive can static_assert its size.
template <std::size_t N>
struct Layout {
  std::array<FieldSpec, N> fields;
  FieldCoding coding;
  constexpr int size() const {
    int s = 0;
    for (const auto& f : fields) s += f.width + 1;
    return s;
  }
  // The index of a field named at compile time; a name the layout lacks does not compile.
  consteval int indexOf(std::string_view name) const {
    for (std::size_t i = 0; i < N; ++i)
      if (name == fields[i].name) return int(i);
    throw "no such field";
  }
};

// The fields of a card's three attached files, which several records end with.
inline constexpr std::array<FieldSpec, 6> kAttachmentFields{
    {{"File01", 250}, {"File02", 250}, {"File03", 250}, {"Desc01", 250}, {"Desc02", 250}, {"Desc03", 250}}};

// A record's own fields followed by the attachment fields.
template <std::size_t N>
constexpr std::array<FieldSpec, N + 6> withAttachments(const std::array<FieldSpec, N>& own) {
  std::array<FieldSpec, N + 6> all{};
  for (std::size_t i = 0; i < N; ++i) all[i] = own[i];
  for (std::size_t i = 0; i < 6; ++i) all[N + i] = kAttachmentFields[i];
  return all;
}

// Where a field lies in a record: what a reader of every record of an archive looks up once.
struct FieldPlace {
  int offset = -1;  // -1: a field the layout lacks, which reads empty
  int width = 0;
};

// Run-time view of a layout, with the offsets worked out once.
class RecordLayout {
 public:
  template <std::size_t N>
  explicit RecordLayout(const Layout<N>& l) : RecordLayout(std::span<const FieldSpec>(l.fields), l.coding) {}
  RecordLayout(std::span<const FieldSpec> fields, FieldCoding coding);

  int size() const { return size_; }
  int fieldCount() const { return int(fields_.size()); }
  const FieldSpec& field(int i) const { return fields_[std::size_t(i)]; }
  int offset(int i) const { return offsets_[std::size_t(i)]; }
  // Field i's place; i < 0: a place that reads empty.
  FieldPlace place(int i) const { return i < 0 ? FieldPlace{} : FieldPlace{offset(i), field(i).width}; }
  int indexOf(QStringView name) const;  // -1 when the layout has no such field
  FieldCoding coding() const { return coding_; }

 private:
  std::span<const FieldSpec> fields_;
  std::vector<int> offsets_;
  FieldCoding coding_;
  int size_ = 0;
};

// Field codecs on a raw field of width + 1 bytes. Spare bytes are written as zeros.
namespace field {
void writeCounted(char* dst, int width, const QString& text);       // text already as it is to be stored
QString readCounted(const char* src, int width);                     // trimmed; a length over width reads as width
void writeZeroTerminated(char* dst, int width, const QString& text);
QString readZeroTerminated(const char* src, int width);              // trimmed
QString storedCounted(const char* src, int width);                   // untrimmed
QString storedZeroTerminated(const char* src, int width);            // untrimmed
// The bytes as stored, untrimmed, of a field at `p`, `width` characters wide, in that coding.
inline QByteArrayView storedBytes(FieldCoding coding, const char* p, int width) {
  if (coding == FieldCoding::Counted) return QByteArrayView(p + 1, std::min<int>(static_cast<unsigned char>(*p), width));
  const void* z = std::memchr(p, 0, std::size_t(width) + 1);
  return QByteArrayView(p, z ? static_cast<const char*>(z) - p : width + 1);
}
// The same of the field at `place` of a record: what a reader that looked the places up once reads.
inline QByteArrayView storedBytes(FieldCoding coding, const char* record, FieldPlace place) {
  if (place.offset < 0) return {};
  return storedBytes(coding, record + place.offset, place.width);
}
// Field i of a record's bytes as stored, untrimmed (empty for i < 0). Inline, with the trimmed
// form: a list reads some fifteen fields per record of its archive.
inline QByteArrayView storedBytes(const RecordLayout& layout, const char* record, int i) {
  return storedBytes(layout.coding(), record, layout.place(i));
}
// The room a writer of copyBytes keeps past the most it writes.
inline constexpr qsizetype kCopySlack = 32;
// `b`, bytes of a record that ends at `recordEnd`, copied to `to`; where they end there. A short
// text is copied as one block of kCopySlack bytes, past its end (bytes that the next piece writes
// over or that nothing reads): a copy of a fixed size is a few moves, where one of the text's own
// size first picks how to copy, at every field of every row of a fill.
inline char* copyBytes(QByteArrayView b, const char* recordEnd, char* to) {
  if (b.isEmpty()) return to;  // perhaps no bytes at all: a field the layout lacks
  if (b.size() <= kCopySlack && b.data() + kCopySlack <= recordEnd)
    std::memcpy(to, b.data(), std::size_t(kCopySlack));
  else
    std::memcpy(to, b.data(), std::size_t(b.size()));
  return to + b.size();
}
// Field i of a record's bytes as the system reads it back: its stored text without the blanks and
// controls at either end, as bytes (empty for i < 0). Lines and grids are built from these.
inline QByteArrayView trimmedBytes(const RecordLayout& layout, const char* record, int i) {
  return text::trimmed(storedBytes(layout, record, i));
}
}  // namespace field

// One record's bytes with access by field.
class Record {
 public:
  explicit Record(const RecordLayout& layout);
  Record(const RecordLayout& layout, QByteArray bytes);

  const RecordLayout& layout() const { return *layout_; }
  const QByteArray& bytes() const { return bytes_; }
  void clear() { bytes_.fill('\0'); }

  // Read back as the system reads: decoded and trimmed.
  QString text(int i) const;
  QString text(QStringView name) const;
  // The read-back text still in the code page, without a text of its own: what a test of every
  // record of an archive compares.
  QByteArrayView trimmedBytes(int i) const { return field::trimmedBytes(*layout_, bytes_.constData(), i); }
  // The text as stored, not trimmed: what search criteria are matched against.
  QString storedText(int i) const;
  // The same still in the code page.
  QByteArrayView storedBytes(int i) const { return field::storedBytes(*layout_, bytes_.constData(), i); }
  // The read-back text appended to `out`, with no text of its own between: what list lines are
  // built of, one per record of an archive.
  void appendText(QString& out, int i) const;
  // The same in the code page, inline: a list appends some ten pieces per record of its archive.
  void appendText(text::CodePageLine& out, int i) const { out.append(trimmedBytes(i)); }
  // The same, cut or filled with blanks to `width` characters.
  void appendPadded(QString& out, int i, qsizetype width) const;
  void appendPadded(text::CodePageLine& out, int i, qsizetype width) const {  // the same in the code page
    if (width > 0) out.appendPadded(trimmedBytes(i), width);
  }
  // Stored as the system writes: Counted fields trimmed, ZeroTerminated as given; cut to the width.
  void setText(int i, const QString& value);
  void setText(QStringView name, const QString& value);

 private:
  const RecordLayout* layout_;
  QByteArray bytes_;
};

// A line of a record, written in the code page: a plain function of the record, so that a large
// archive is read in chunks on several threads at once (a list's line, a grid's computed cell).
using ListLine = void (*)(const Record&, text::CodePageLine& out);

// How many characters of a table's texts, or of a line's own key, a sorted list compares; lines
// alike in them are compared whole.
inline constexpr int kLineKeyChars = 64;
// A line's own sort key, for a line that is not a table but whose fixed texts stand at the same
// places in nearly every line: `write` appends kLineKeyChars characters or more. Of two records
// whose keys differ in their first kLineKeyChars, the first key is the first line's; lines whose
// keys are alike in their first n characters are alike in their first n + `lead`.
struct LineKey {
  ListLine write = nullptr;
  int lead = 0;
};

// One column of a list line: a fixed text, then a field's read-back text cut or filled with blanks
// to `width` characters (0: whole).
struct LineColumn {
  const char* before;
  int field;
  int width;
};
// One column's text, without its fixed text.
inline void appendColumnText(const Record& rec, text::CodePageLine& out, const LineColumn& c) {
  if (c.width > 0)
    rec.appendPadded(out, c.field, c.width);
  else
    rec.appendText(out, c.field);
}
// The columns appended to `out` in the code page.
inline void appendColumns(const Record& rec, text::CodePageLine& out, std::span<const LineColumn> columns) {
  for (const LineColumn& c : columns) {
    out.append(c.before);
    appendColumnText(rec, out, c);
  }
}
// In a table whose columns all have their width but the last, the fixed texts stand at the same
// places in every line: the columns' texts alone, with none of those, put lines in the same order.
// Appended to `out` until it holds `most` bytes or more.
inline void appendColumnTexts(const Record& rec, text::CodePageLine& out, std::span<const LineColumn> columns,
                              qsizetype most) {
  for (const LineColumn& c : columns) {
    if (out.size() >= most) return;
    appendColumnText(rec, out, c);
  }
}
// Where, in such a table's line, the columns' texts' character `n` (from 0) stands.
inline qsizetype lineColumnOf(std::span<const LineColumn> columns, qsizetype n) {
  qsizetype line = 0;
  for (const LineColumn& c : columns) {
    line += qsizetype(std::strlen(c.before));
    if (c.width <= 0 || n < c.width) return line + n;
    line += c.width;
    n -= c.width;
  }
  return line + n;
}

// The fields those columns read.
inline QList<int> fieldsOf(std::span<const LineColumn> columns) {
  QList<int> fields;
  for (const LineColumn& c : columns) fields.append(c.field);
  return fields;
}

// Yes/no flags are stored as these two-character texts.
namespace flag {
inline const QString Si = QStringLiteral("S\u00ec");
inline const QString No = QStringLiteral("No");
}  // namespace flag
