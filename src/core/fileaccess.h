#pragma once
// What a data path holds, judged before anything is opened: only a regular file is read or written.
// Opening a pipe would block the one UI thread, and a folder or a dangling link is no data file.
#include <QString>

namespace fileaccess {

enum class Kind {
  Missing,  // nothing at all: may be created
  Regular,  // a regular file, or a link to one
  Other     // a folder, pipe, device, socket or dangling link: unreadable
};

Kind kindOf(const QString& path);

}  // namespace fileaccess
