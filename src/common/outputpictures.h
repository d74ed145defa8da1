#pragma once
// The pictures of the export and card printout windows and the menus' round signs, drawn here
// rather than shipped as images.
#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace outputpictures {

// The export window's title picture: a sheet icon and the banner text.
QPixmap bannerPicture(QSize s, const QString& text);
// The small pointing hand beside the export commands.
QPixmap handPicture(QSize s);
// The spreadsheet icon of the export command.
QIcon sheetIcon();
// A magnifying glass (the lists' find box, the search windows' criteria).
QPixmap magnifierPicture(QSize s);
// A printer with a sheet coming out of it.
QPixmap printerPicture(QSize s);
// A printer with a magnifying glass over its sheet (the print previews).
QPixmap previewPicture(QSize s);
// A sheet with a red "PDF" band (the help window's manual link, the invoice PDF copy).
QPixmap pdfPicture(QSize s);
// A small round "i" icon.
QPixmap infoIcon(QSize s);
// A round command picture with a sign in it ("?" for help, "x" to leave).
QPixmap badgePicture(QSize s, QColor fill, const QString& text);
// The menus' round pictures: a filled circle with a white bold glyph half its height in points.
QPixmap glyphPicture(QSize s, QColor fill, const QString& glyph);
// Word-wrapped Verdana text on a transparent picture.
QPixmap textPicture(QSize s, const QString& text, int pixels, bool bold, QColor colour);

}  // namespace outputpictures
