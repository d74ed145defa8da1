#pragma once
#include <QString>
#include <optional>

// The scrambled hexadecimal form of the password store's first-access value.
namespace Crypt {
QString scrambleToHex(const QString& password);
// nullopt when a pair is not hexadecimal; a trailing odd digit is ignored.
std::optional<QString> unscrambleFromHex(const QString& hex);
}  // namespace Crypt
