/*
 * Builds the manual as one HTML text (a title, then each page's heading and its escaped
 * paragraphs) and prints it through QTextDocument into a PDF held in memory. The bytes reach the
 * disk only through fileaccess::replace, and only when printing produced some.
 */
#include "common/helpmanual.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

#include "common/helptexts.h"
#include "core/fileaccess.h"

namespace helpmanual {
namespace {

QString html(const QList<HelpPage>& pages) {
  QString h = QStringLiteral(
      "<html><body style=\"font-family: 'DejaVu Sans', Verdana, sans-serif; font-size: 11pt;\">"
      "<h1 style=\"color: #1F3F7F; font-size: 26pt;\">Corvalis</h1>"
      "<h2 style=\"color: #1F3F7F;\">Guida all'utilizzo del software</h2>");
  for (const HelpPage& page : pages) {
    h += QStringLiteral("<h2 style=\"color: #DC143C; margin-top: 18pt;\">") + page.title.toHtmlEscaped() +
         QStringLiteral("</h2>");
    // Each CR LF CR LF separated paragraph becomes its own escaped <p>.
    for (const QString& paragraph : helptexts::paragraphs(page))
      h += QStringLiteral("<p>") + paragraph.toHtmlEscaped() + QStringLiteral("</p>");
  }
  return h + QStringLiteral("</body></html>");
}

}  // namespace

bool writePdf(const QString& path, const QList<HelpPage>& pages) {
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return false;
    QPdfWriter pdf(&buffer);
    pdf.setTitle(QStringLiteral("Corvalis - Guida all'utilizzo del software"));
    pdf.setCreator(QStringLiteral("Corvalis"));
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                                  QPageLayout::Millimeter));
    QTextDocument doc;
    doc.setHtml(html(pages));
    doc.print(&pdf);
  }
  // An empty buffer means nothing was printed; the file on disk is then left as it was.
  return !bytes.isEmpty() && fileaccess::replace(path, bytes);
}

}  // namespace helpmanual
