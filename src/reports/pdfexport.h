#pragma once
// The PDF back end of the page model, for the files the user keeps (the invoice copy): streams left
// uncompressed, the base-14 fonts (Helvetica for Arial, Courier for Courier New) not embedded and
// fed Windows-1252 bytes, the document information given, no encryption. Print and preview stay on
// the painter; this writer knows single-line texts, rectangles, lines and pictures, and fails on
// anything else rather than print it wrongly.
#include <QString>

#include "reports/render.h"

namespace report {

struct PdfInfo {
  QString title;
  QString subject;
  QString author;
  QString creator;
};

// Writes the prepared pages to `path`, replacing the file whole or leaving it as it was.
[[nodiscard]] Outcome writePdf(const Prepared& prepared, const PdfInfo& info, const QString& path);
[[nodiscard]] inline Outcome exportPdf(const Report& r, const PdfInfo& info, const QString& path) {
  return writePdf(prepare(r), info, path);
}

}  // namespace report
