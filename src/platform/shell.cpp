#include "platform/shell.h"

#include <QDesktopServices>

#include "core/text.h"

namespace TMisc {
namespace {

Opener& opener() {
  static Opener o;
  return o;
}

bool open(const QUrl& url) {
  if (!url.isValid()) return false;
  if (opener()) return opener()(url);
  return QDesktopServices::openUrl(url);
}

QString queryItem(const char* key, const QString& value) {
  // Everything but the unreserved characters is encoded, so '&', '=' and '#' stay in the value.
  return QLatin1String(key) + QLatin1Char('=') + QString::fromLatin1(QUrl::toPercentEncoding(value));
}

}  // namespace

void setOpenerForTesting(Opener o) { opener() = std::move(o); }

bool openFile(const QString& path) { return open(QUrl::fromLocalFile(path)); }

bool openWeb(const QString& url) {
  const QUrl u(url, QUrl::StrictMode);
  if (u.scheme() != QLatin1String("http") && u.scheme() != QLatin1String("https")) return false;
  return open(u);
}

QUrl mailUrl(const QString& address, const QString& subject, const QString& body) {
  // The whole address is the path: '?', '&' and '#' are percent-encoded, so no subject, body or
  // further header can ride along.
  QUrl u;
  u.setScheme(QStringLiteral("mailto"));
  QString path = text::trim(address);
  path.replace(QLatin1Char('%'), QStringLiteral("%25"));
  path.replace(QLatin1Char('?'), QStringLiteral("%3F"));
  path.replace(QLatin1Char('#'), QStringLiteral("%23"));
  path.replace(QLatin1Char('&'), QStringLiteral("%26"));
  u.setPath(path, QUrl::TolerantMode);
  QStringList items;
  if (!subject.isEmpty()) items << queryItem("subject", subject);
  if (!body.isEmpty()) items << queryItem("body", body);
  if (!items.isEmpty()) u.setQuery(items.join(QLatin1Char('&')), QUrl::StrictMode);
  return u;
}

bool openMail(const QString& address, const QString& subject, const QString& body) {
  return open(mailUrl(address, subject, body));
}

}  // namespace TMisc
