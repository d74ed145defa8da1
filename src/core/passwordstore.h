#pragma once
// The access password in unins000.dll, section Accesso, key Valore. A new value is a salted hash;
// the scrambled hexadecimal form that installations write is still accepted until the next change.
#include <QString>

namespace passwordstore {

inline const QString kFileName = QStringLiteral("unins000.dll");

enum class Check { Match, Mismatch, ReadError };
enum class Change { Done, OldWrong, NotConfirmed, Failed };

// typed: as typed; trimmed and upper-cased (a-z only) before it is compared.
Check check(const QString& typed);
[[nodiscard]] Change change(const QString& oldTyped, const QString& newTyped, const QString& confirmTyped);

// The value that the installation writes for a first-access password.
QString scrambledValue(const QString& password);
bool isHash(const QString& value);

}  // namespace passwordstore
