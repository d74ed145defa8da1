#include "reports/pdfexport.h"

#include <QByteArray>

#include <hpdf.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "core/fileaccess.h"
#include "core/text.h"

namespace report {

namespace {

constexpr double kPointsPerMm = 72.0 / 25.4;
// Pictures are resampled to about this resolution of the area they cover: a logo of any size prints
// sharp without carrying megabytes of pixels in an uncompressed file.
constexpr double kPictureDpi = 300;

// libharu reports through this handler and goes on returning error codes; the first code is kept
// and the whole export fails on it. Nothing may be thrown through the C library.
struct Errors {
  HPDF_STATUS code = HPDF_OK;
};

void HPDF_STDCALL recordError(HPDF_STATUS code, HPDF_STATUS, void* data) noexcept {
  auto* errors = static_cast<Errors*>(data);
  if (errors->code == HPDF_OK) errors->code = code ? code : HPDF_INVALID_PARAMETER;
}

// The base-14 font standing in for a family the page model names; nullptr for one it cannot stand
// in for.
const char* baseFont(const TextStyle& s) {
  auto is = [&](const char* family) { return s.family.compare(QLatin1String(family), Qt::CaseInsensitive) == 0; };
  if (is("Arial") || is("Helvetica")) return s.bold ? "Helvetica-Bold" : "Helvetica";
  if (is("Courier New") || is("Courier")) return s.bold ? "Courier-Bold" : "Courier";
  return nullptr;
}

// Windows-1252 bytes for WinAnsiEncoding; "?" for what the code page cannot hold, as the archives
// store it, and control characters as blanks (a NUL would end the string early).
QByteArray winAnsi(QString s) {
  // As the painter shows them: a letter and its accent typed apart as the one accented letter, a
  // soft hyphen not at all.
  s = s.normalized(QString::NormalizationForm_C);
  s.remove(QChar(0x00AD));
  for (QChar& c : s)
    if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F)) c = QLatin1Char(' ');
  return text::toCp1252(s);
}

// The picture's pixels as packed RGB rows, resampled down to kPictureDpi of `mm` when larger, on
// white where it is transparent (the raw image carries no mask).
QImage rgbPixels(const QImage& source, const QSizeF& mm) {
  const QSize most(qMax(1, qRound(mm.width() / 25.4 * kPictureDpi)), qMax(1, qRound(mm.height() / 25.4 * kPictureDpi)));
  QImage image = source;
  if (image.width() > most.width() || image.height() > most.height())
    image = image.scaled(most, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  PictureObject flat;
  flat.image = image;
  flat.opaque = true;
  return flat.printedImage().convertToFormat(QImage::Format_RGB888);
}

class Writer {
 public:
  Writer() : doc_(HPDF_New(recordError, &errors_)) {}
  ~Writer() {
    if (doc_) HPDF_Free(doc_);
  }
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  bool ok() const { return doc_ && errors_.code == HPDF_OK; }

  bool begin(const PdfInfo& info) {
    if (!doc_) return false;
    HPDF_SetCompressionMode(doc_, HPDF_COMP_NONE);
    setInfo(HPDF_INFO_TITLE, info.title);
    setInfo(HPDF_INFO_SUBJECT, info.subject);
    setInfo(HPDF_INFO_AUTHOR, info.author);
    setInfo(HPDF_INFO_CREATOR, info.creator);
    setInfo(HPDF_INFO_KEYWORDS, QString());
    setInfo(HPDF_INFO_PRODUCER, QString());  // else the library names itself
    return ok();
  }

  bool page(const QPageLayout& layout, const PreparedPage& sheet) {
    const QRectF paper = layout.fullRect(QPageLayout::Millimeter);
    page_ = HPDF_AddPage(doc_);
    if (!ok() || !page_) return false;
    height_ = paper.height() * kPointsPerMm;
    HPDF_Page_SetWidth(page_, HPDF_REAL(paper.width() * kPointsPerMm));
    HPDF_Page_SetHeight(page_, HPDF_REAL(height_));
    for (const Object& o : sheet.objects) {
      bool drawn = false;
      if (const auto* t = std::get_if<TextObject>(&o)) drawn = text(*t);
      else if (const auto* r = std::get_if<RectObject>(&o)) drawn = rect(*r);
      else if (const auto* l = std::get_if<LineObject>(&o)) drawn = line(*l);
      else if (const auto* p = std::get_if<PictureObject>(&o)) drawn = picture(*p);
      if (!drawn || !ok()) return false;
    }
    return true;
  }

  // The finished file, handed on in pieces as the library gives them back.
  bool save(const fileaccess::Put& put) {
    if (!ok() || HPDF_SaveToStream(doc_) != HPDF_OK) return false;
    HPDF_UINT32 left = HPDF_GetStreamSize(doc_);
    if (left == 0) return false;
    QByteArray piece(1 << 16, Qt::Uninitialized);
    while (left > 0) {
      HPDF_UINT32 read = std::min<HPDF_UINT32>(left, HPDF_UINT32(piece.size()));
      if (HPDF_ReadFromStream(doc_, reinterpret_cast<HPDF_BYTE*>(piece.data()), &read) != HPDF_OK || read == 0 ||
          !ok() || !put(QByteArrayView(piece.constData(), read)))
        return false;
      left -= read;
    }
    return true;
  }

 private:
  void setInfo(HPDF_InfoType type, const QString& value) {
    HPDF_SetInfoAttr(doc_, type, winAnsi(value).constData());
  }

  // Page-model millimetres (y down from the sheet's top) to PDF points (y up from its bottom).
  double x(double mm) const { return mm * kPointsPerMm; }
  double y(double mm) const { return height_ - mm * kPointsPerMm; }
  HPDF_Rect box(const QRectF& mm) const {
    return {HPDF_REAL(x(mm.left())), HPDF_REAL(y(mm.bottom())), HPDF_REAL(x(mm.right())), HPDF_REAL(y(mm.top()))};
  }
  void rectangle(const QRectF& mm) {
    const HPDF_Rect b = box(mm);
    HPDF_Page_Rectangle(page_, b.left, b.bottom, b.right - b.left, b.top - b.bottom);
  }
  void fillColour(QColor c) { HPDF_Page_SetRGBFill(page_, HPDF_REAL(c.redF()), HPDF_REAL(c.greenF()), HPDF_REAL(c.blueF())); }
  void strokeColour(QColor c) {
    HPDF_Page_SetRGBStroke(page_, HPDF_REAL(c.redF()), HPDF_REAL(c.greenF()), HPDF_REAL(c.blueF()));
  }

  bool text(const TextObject& t) {
    if (t.style.flow != TextFlow::SingleLine) return false;
    const char* fontName = baseFont(t.style);
    if (!fontName) return false;
    if (t.style.fill.isValid()) {
      fillColour(t.style.fill);
      rectangle(t.box);
      HPDF_Page_Fill(page_);
    }
    const QByteArray bytes = winAnsi(t.text);
    if (bytes.trimmed().isEmpty()) return true;
    HPDF_Font font = HPDF_GetFont(doc_, fontName, "WinAnsiEncoding");
    if (!font || !ok()) return false;
    const double size = t.style.pointSize;
    // The font's whole height, so accented capitals stay inside a box the text fits.
    const HPDF_Box extent = HPDF_Font_GetBBox(font);
    const double ascent = extent.top / 1000.0 * size;
    const double descent = -extent.bottom / 1000.0 * size;
    const HPDF_Rect b = box(t.box);

    // The clip is a path outside the text object, as the PDF operators require.
    HPDF_Page_GSave(page_);
    rectangle(t.box);
    HPDF_Page_Clip(page_);
    HPDF_Page_EndPath(page_);
    HPDF_Page_SetFontAndSize(page_, font, HPDF_REAL(size));
    const double width = HPDF_Page_TextWidth(page_, bytes.constData());
    const Qt::Alignment h = t.style.align & Qt::AlignHorizontal_Mask;
    const Qt::Alignment v = t.style.align & Qt::AlignVertical_Mask;
    double left = b.left;
    if (h & Qt::AlignRight) left = b.right - width;
    else if (h & Qt::AlignHCenter) left = b.left + (b.right - b.left - width) / 2;
    double baseline = b.top - ascent;
    if (v & Qt::AlignBottom) baseline = b.bottom + descent;
    else if (v & Qt::AlignVCenter) baseline = b.top - (b.top - b.bottom - ascent - descent) / 2 - ascent;
    fillColour(t.style.colour);
    HPDF_Page_BeginText(page_);
    HPDF_Page_MoveTextPos(page_, HPDF_REAL(left), HPDF_REAL(baseline));
    showText(bytes);
    HPDF_Page_EndText(page_);
    HPDF_Page_GRestore(page_);
    return true;
  }

  // The library's own text operator escapes "/" and every byte above 0x7E, so a number such as
  // "12/2024" or an accented word would not read in the file as printed. A literal string needs only
  // the backslash and the parentheses escaped; it goes into the page's content stream as such.
  void showText(const QByteArray& bytes) {
    QByteArray literal("(");
    for (char c : bytes) {
      if (c == '\\' || c == '(' || c == ')') literal += '\\';
      literal += c;
    }
    literal += ") Tj\012";
    auto* attr = static_cast<HPDF_PageAttr>(page_->attr);
    if (HPDF_Stream_Write(attr->stream, reinterpret_cast<const HPDF_BYTE*>(literal.constData()),
                          HPDF_UINT(literal.size())) != HPDF_OK && errors_.code == HPDF_OK)
      errors_.code = HPDF_FILE_IO_ERROR;
  }

  bool rect(const RectObject& r) {
    if (r.fill.isValid()) {
      fillColour(r.fill);
      rectangle(r.box);
      HPDF_Page_Fill(page_);
    }
    if (r.outline.isValid() && r.outlineWidth > 0) {
      strokeColour(r.outline);
      HPDF_Page_SetLineWidth(page_, HPDF_REAL(r.outlineWidth * kPointsPerMm));
      rectangle(r.box);
      HPDF_Page_Stroke(page_);
    }
    return true;
  }

  bool line(const LineObject& l) {
    strokeColour(l.colour);
    HPDF_Page_SetLineWidth(page_, HPDF_REAL(l.width * kPointsPerMm));
    HPDF_Page_MoveTo(page_, HPDF_REAL(x(l.from.x())), HPDF_REAL(y(l.from.y())));
    HPDF_Page_LineTo(page_, HPDF_REAL(x(l.to.x())), HPDF_REAL(y(l.to.y())));
    HPDF_Page_Stroke(page_);
    return true;
  }

  bool picture(const PictureObject& p) {
    if (p.image.isNull()) return true;
    const QRectF mm = p.fittedBox();
    const QImage rgb = rgbPixels(p.image, mm.size());
    if (rgb.isNull()) return false;
    const qsizetype row = qsizetype(rgb.width()) * 3;
    // QImage pads its rows to four bytes; the raw image wants them packed.
    QByteArray packed(row * rgb.height(), '\0');
    for (int line = 0; line < rgb.height(); ++line)
      std::memcpy(packed.data() + row * line, rgb.constScanLine(line), size_t(row));
    HPDF_Image image = HPDF_LoadRawImageFromMem(doc_, reinterpret_cast<const HPDF_BYTE*>(packed.constData()),
                                                HPDF_UINT(rgb.width()), HPDF_UINT(rgb.height()), HPDF_CS_DEVICE_RGB, 8);
    if (!image || !ok()) return false;
    const HPDF_Rect b = box(mm);
    HPDF_Page_DrawImage(page_, image, b.left, b.bottom, b.right - b.left, b.top - b.bottom);
    return true;
  }

  Errors errors_;
  HPDF_Doc doc_;
  HPDF_Page page_ = nullptr;
  double height_ = 0;
};

}  // namespace

Outcome writePdf(const Prepared& prepared, const PdfInfo& info, const QString& path) {
  try {
    Writer writer;
    if (!writer.begin(info)) return Outcome::Failed;
    for (const PreparedPage& sheet : prepared.pages)
      if (!writer.page(prepared.layout, sheet)) return Outcome::Failed;
    // A failed export keeps the earlier copy whole.
    return fileaccess::replace(path, [&writer](const fileaccess::Put& put) { return writer.save(put); })
               ? Outcome::Done
               : Outcome::Failed;
  } catch (...) {
    return Outcome::Failed;
  }
}

}  // namespace report
