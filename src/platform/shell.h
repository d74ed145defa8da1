#pragma once
// The shell opener: files, folders, web pages and mail through the desktop, never through a shell
// or a command string. Tests install a recorder, since a test machine has no desktop to open with.
#include <QString>
#include <QUrl>

#include <functional>

namespace TMisc {

bool openFile(const QString& path);    // a file or a folder, as a local file URL
bool openWeb(const QString& url);      // http(s) only
// A new message to `address`, with an optional subject and body. Whatever the address holds, it
// stays the recipient: it cannot add a subject, a body or any other header.
bool openMail(const QString& address, const QString& subject = QString(), const QString& body = QString());
QUrl mailUrl(const QString& address, const QString& subject = QString(), const QString& body = QString());

using Opener = std::function<bool(const QUrl&)>;
void setOpenerForTesting(Opener o);

}  // namespace TMisc
