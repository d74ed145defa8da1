#pragma once
// The help pages: a title and paragraphs joined by CR LF CR LF, as the help window shows them.
// Qt Core only, so that the manual's generator can build the same pages into Guida.pdf.
#include <QList>
#include <QString>
#include <QStringList>

struct HelpPage {
  QString title;
  QString text;
};

namespace helptexts {

inline const QString kParagraphJoin = QStringLiteral("\r\n\r\n");

// The first paragraph, then each further one after a CR LF CR LF; no trailing join.
QString join(const QStringList& paragraphs);
QStringList paragraphs(const HelpPage& page);

// The page of an export window: the first paragraph names what it exports ("l'archivio delle
// autocertificazioni"); the other two are those of every export, the second naming the file's
// format as the member spells it ("XLS", ".XLS").
HelpPage exportPage(const QString& title, const QString& whatIsExported,
                    const QString& formatName = QStringLiteral("XLS"));

}  // namespace helptexts
