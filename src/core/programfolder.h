#pragma once
#include <QString>

// The folder that holds the program and all its data. Tests point it at a temporary folder.
namespace programfolder {
QString path();                       // without a trailing separator
QString file(const QString& name);    // path() + "/" + name
void setPathForTesting(const QString& folder);
}  // namespace programfolder
