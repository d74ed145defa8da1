/*
 * Implements the run-time layout and record access. A RecordLayout sums each field's width + 1
 * into offsets once; the field codecs convert between QString and code page bytes in the Counted
 * or ZeroTerminated form; Record reads and writes its byte array through those offsets and codecs,
 * picking the codec from the layout's coding.
 */
#include "core/record.h"

#include <algorithm>
#include <cstring>

#include "core/text.h"

RecordLayout::RecordLayout(std::span<const FieldSpec> fields, FieldCoding coding) : fields_(fields), coding_(coding) {
  offsets_.reserve(fields.size());
  for (const auto& f : fields) {
    offsets_.push_back(size_);
    // Each field takes one byte more than its width: widths 10 and 2 give offsets 0 and 11 and a
    // size of 14.
    size_ += f.width + 1;
  }
}

int RecordLayout::indexOf(QStringView name) const {
  for (int i = 0; i < fieldCount(); ++i)
    if (name == QLatin1String(fields_[std::size_t(i)].name)) return i;
  return -1;
}

namespace field {

void writeCounted(char* dst, int width, const QString& value) {
  // The text is cut to 255 characters first because the length byte holds at most 255, then to
  // width bytes; for width 5, a six-letter text stores length 5 and its first five bytes.
  const QByteArray b = text::toCp1252(value.left(255)).left(width);
  std::memset(dst, 0, std::size_t(width) + 1);
  dst[0] = static_cast<char>(b.size());
  std::memcpy(dst + 1, b.constData(), std::size_t(b.size()));
}

QString storedCounted(const char* src, int width) {
  int len = static_cast<unsigned char>(src[0]);
  // A damaged length byte larger than the width is capped, so reading never goes past the field.
  if (len > width) len = width;
  return text::fromCp1252(src + 1, len);
}

QString readCounted(const char* src, int width) { return text::trim(storedCounted(src, width)); }

void writeZeroTerminated(char* dst, int width, const QString& value) {
  const QByteArray b = text::toCp1252(value).left(width);
  std::memset(dst, 0, std::size_t(width) + 1);
  std::memcpy(dst, b.constData(), std::size_t(b.size()));
}

QString storedZeroTerminated(const char* src, int width) {
  // A field without a zero byte (written by another program) is read whole, all width + 1 bytes.
  const void* z = std::memchr(src, 0, std::size_t(width) + 1);
  const int len = z ? int(static_cast<const char*>(z) - src) : width + 1;
  return text::fromCp1252(src, len);
}

QString readZeroTerminated(const char* src, int width) { return text::trim(storedZeroTerminated(src, width)); }

}  // namespace field

Record::Record(const RecordLayout& layout) : layout_(&layout), bytes_(layout.size(), '\0') {}

// Bytes of another length are cut or padded with zeros to the layout size.
Record::Record(const RecordLayout& layout, QByteArray bytes) : layout_(&layout), bytes_(std::move(bytes)) {
  // Resizing detaches even at the same size, which would copy a view into a read block.
  if (bytes_.size() != layout.size()) bytes_.resize(layout.size(), '\0');
}


QString Record::storedText(int i) const {
  const QByteArrayView b = storedBytes(i);
  return text::fromCp1252(b.data(), b.size());
}


QString Record::text(int i) const {
  const QByteArrayView b = field::trimmedBytes(*layout_, bytes_.constData(), i);
  return text::fromCp1252(b.data(), b.size());
}


void Record::appendText(QString& out, int i) const {
  const QByteArrayView b = field::trimmedBytes(*layout_, bytes_.constData(), i);
  text::appendCp1252(out, b.data(), b.size());
}

void Record::appendPadded(QString& out, int i, qsizetype width) const {
  if (width <= 0) return;
  const QByteArrayView b = field::trimmedBytes(*layout_, bytes_.constData(), i);
  const qsizetype k = std::min(b.size(), width);
  text::appendCp1252(out, b.data(), k);
  // Pads with blanks for the part of the width the text does not fill; a longer text was already
  // cut to width bytes.
  out.resize(out.size() + (width - k), QLatin1Char(' '));
}

QString Record::text(QStringView name) const {
  const int i = layout_->indexOf(name);
  Q_ASSERT_X(i >= 0, "Record::text", "unknown field");
  return i < 0 ? QString() : text(i);
}

void Record::setText(int i, const QString& value) {
  char* p = bytes_.data() + layout_->offset(i);
  const int w = layout_->field(i).width;
  if (layout_->coding() == FieldCoding::Counted)
    field::writeCounted(p, w, text::trim(value));
  else
    field::writeZeroTerminated(p, w, value);
}

void Record::setText(QStringView name, const QString& value) {
  const int i = layout_->indexOf(name);
  Q_ASSERT_X(i >= 0, "Record::setText", "unknown field");
  // In release builds an unknown name leaves the record unchanged.
  if (i >= 0) setText(i, value);
}
