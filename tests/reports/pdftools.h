#pragma once
// The poppler tools a reader of a PDF file would use: document information, fonts, word boxes and
// a rendered page.
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace pdftools {

inline QString run(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

// pdfinfo's lines as key and value (the value trimmed).
inline QMap<QString, QString> info(const QString& pdf) {
  QMap<QString, QString> out;
  for (const QString& line : run(QStringLiteral("pdfinfo"), {pdf}).split(QLatin1Char('\n'))) {
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    if (colon > 0) out.insert(line.left(colon), line.mid(colon + 1).trimmed());
  }
  return out;
}

// pdffonts' fonts, sorted: the name alone for a Type 1 font in WinAnsi, not embedded; the whole row
// for any other.
inline QStringList fonts(const QString& pdf) {
  QStringList out;
  const QStringList rows = run(QStringLiteral("pdffonts"), {pdf}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  for (const QString& row : rows.mid(2)) {
    const QStringList cells = row.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const bool base = cells.mid(1, 4) == QStringList{"Type", "1", "WinAnsi", "no"};
    out << (base ? cells.first() : row);
  }
  out.sort();
  return out;
}

// What pdfinfo must show of a written copy: the information given, nothing of the writer's own, one
// A4 page, not encrypted. Empty when it does; else the first line that differs.
inline QString infoMismatch(const QString& pdf, const QStringList& titleSubjectAuthorCreator) {
  const QMap<QString, QString> shown = info(pdf);
  const QStringList keys = {"Title", "Subject", "Author", "Creator", "Producer", "Keywords", "Pages", "Encrypted",
                            "Page size"};
  const QStringList expected = titleSubjectAuthorCreator +
                               QStringList{QString(), QString(), "1", "no", "595.276 x 841.89 pts (A4)"};
  for (qsizetype i = 0; i < keys.size(); ++i)
    if (shown.value(keys[i]) != expected.value(i)) return keys[i] + QStringLiteral(": ") + shown.value(keys[i]);
  return {};
}

// Each word of page 1 with its box in points from the page's top left corner.
struct Word {
  QString text;
  QRectF box;
};
inline QList<Word> words(const QString& pdf) {
  const QString html = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
  static const QRegularExpression word(QStringLiteral(
      "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
  QList<Word> out;
  for (auto it = word.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    const QPointF tl(m.captured(1).toDouble(), m.captured(2).toDouble());
    const QPointF br(m.captured(3).toDouble(), m.captured(4).toDouble());
    out.append({m.captured(5), QRectF(tl, br)});
  }
  return out;
}

// Page 1 rendered in grey at `dpi`.
inline QImage page(const QString& pdf, int dpi) {
  QTemporaryDir dir;
  const QString base = dir.filePath(QStringLiteral("page"));
  run(QStringLiteral("pdftoppm"), {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(dpi),
                                   QStringLiteral("-singlefile"), pdf, base});
  return QImage(base + QStringLiteral(".pgm"));
}

}  // namespace pdftools
