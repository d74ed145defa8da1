#pragma once
// Reads a printout back as a user would see its words: pdftotext per page, NFKC-normalised so that
// ligatures compare as their letters.
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace pdftext {

inline QStringList pages(const QString& pdfPath) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                        pdfPath, QStringLiteral("-")});
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
  QStringList out = QString::fromUtf8(p.readAllStandardOutput())
                        .normalized(QString::NormalizationForm_KC)
                        .split(QLatin1Char('\f'));
  if (!out.isEmpty() && out.last().trimmed().isEmpty()) out.removeLast();
  return out;
}

inline QString all(const QString& pdfPath) { return pages(pdfPath).join(QLatin1Char('\n')); }

// The words of every page in reading order, each run of blanks and line ends as one blank: what a
// reader sees, whatever the layout's spacing.
inline QString words(const QString& pdfPath) {
  static const QRegularExpression blanks(QStringLiteral("\\s+"));
  return all(pdfPath).replace(blanks, QStringLiteral(" "));
}

// One entry of pdfinfo's report ("Pages", "Page size"), as it prints it.
inline QString info(const QString& pdfPath, const QString& key) {
  QProcess p;
  p.start(QStringLiteral("pdfinfo"), {pdfPath});
  if (!p.waitForFinished(60000)) return {};
  for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
    if (line.startsWith(key + QLatin1Char(':'))) return line.mid(key.size() + 1).trimmed();
  return {};
}

}  // namespace pdftext
