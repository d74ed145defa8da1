/*
 * Checks and changes the access password stored in a settings file of the program folder. Both
 * entry points read the stored value, normalise what was typed, and let verify choose between an
 * Argon2id hash check through libsodium and a hex unscramble and compare. A change writes only a
 * new hash, and only after the old password matched and the new one was confirmed.
 */
#include "core/passwordstore.h"

#include <sodium.h>

#include "core/crypt.h"
#include "core/inifile.h"
#include "core/programfolder.h"
#include "core/text.h"

namespace passwordstore {
namespace {

const QString kSection = QStringLiteral("Accesso");
const QString kKey = QStringLiteral("Valore");

// Applied to every typed password and to the scrambled form, so stored and typed texts compare
// alike.
QString normalised(const QString& typed) { return text::trim(text::upperAscii(typed)); }

enum class Verdict { Match, Mismatch, Unreadable };

// The only hash the program writes. A stored hash naming any other algorithm or cost is damaged or
// crafted: checking it could take minutes or gigabytes, so it is not even tried.
constexpr unsigned long long kOpsLimit = crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr std::size_t kMemLimit = crypto_pwhash_MEMLIMIT_INTERACTIVE;

bool ownParameters(const QByteArray& hash) {
  // Version 19, memory in KiB, one lane: what crypto_pwhash_str_alg writes for these limits.
  static const QByteArray prefix = "$argon2id$v=19$m=" + QByteArray::number(quint64(kMemLimit / 1024)) +
                                   ",t=" + QByteArray::number(quint64(kOpsLimit)) + ",p=1$";
  // Besides the exact prefix, the size must leave room for the terminating zero, and libsodium
  // must report that no rehash is needed, meaning the parameters equal these limits.
  return hash.startsWith(prefix) && hash.size() < crypto_pwhash_STRBYTES &&
         crypto_pwhash_str_needs_rehash(hash.constData(), kOpsLimit, kMemLimit) == 0;
}

// Compares a typed (normalised) password with a stored value of either form.
Verdict verify(const QString& stored, const QString& candidate) {
  if (isHash(stored)) {
    if (sodium_init() < 0) return Verdict::Mismatch;
    const QByteArray hash = stored.toLatin1();
    // A hash with other parameters is reported unreadable, not mismatched, so the caller gets a
    // read error instead of a wrong password.
    if (!ownParameters(hash)) return Verdict::Unreadable;
    // An empty password is rejected before the costly hash check.
    if (candidate.isEmpty()) return Verdict::Mismatch;
    const QByteArray pw = candidate.toUtf8();
    return crypto_pwhash_str_verify(hash.constData(), pw.constData(), quint64(pw.size())) == 0 ? Verdict::Match
                                                                                               : Verdict::Mismatch;
  }
  const auto plain = Crypt::unscrambleFromHex(stored);
  if (!plain) return Verdict::Unreadable;
  // The unscrambled plain text is trimmed before it is compared with the already normalised
  // candidate.
  return text::trim(*plain) == candidate ? Verdict::Match : Verdict::Mismatch;
}

bool readStored(QString& value) {
  IniFile ini;
  if (!ini.load(programfolder::file(kFileName))) return false;
  value = ini.value(kSection, kKey);
  return true;
}

}  // namespace

bool isHash(const QString& value) { return value.startsWith(QLatin1String("$argon2")); }

QString scrambledValue(const QString& password) { return text::trim(Crypt::scrambleToHex(normalised(password))); }

Check check(const QString& typed) {
  QString stored;
  if (!readStored(stored)) return Check::ReadError;
  switch (verify(stored, normalised(typed))) {
    case Verdict::Match: return Check::Match;
    case Verdict::Mismatch: return Check::Mismatch;
    case Verdict::Unreadable: break;
  }
  return Check::ReadError;
}

Change change(const QString& oldTyped, const QString& newTyped, const QString& confirmTyped) {
  QString stored;
  if (!readStored(stored)) return Change::Failed;
  switch (verify(stored, normalised(oldTyped))) {
    case Verdict::Unreadable: return Change::Failed;
    case Verdict::Mismatch: return Change::OldWrong;
    case Verdict::Match: break;
  }
  // The confirmation is compared after trimming only, so its letters must also match the new
  // password in case.
  if (text::trim(newTyped) != text::trim(confirmTyped)) return Change::NotConfirmed;
  if (sodium_init() < 0) return Change::Failed;
  const QByteArray pw = normalised(newTyped).toUtf8();
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str_alg(hash, pw.constData(), quint64(pw.size()), kOpsLimit, kMemLimit,
                            crypto_pwhash_ALG_ARGON2ID13) != 0)
    return Change::Failed;
  const QString path = programfolder::file(kFileName);
  return IniFile::write(path, kSection, kKey, QString::fromLatin1(hash)) ? Change::Done : Change::Failed;
}

}  // namespace passwordstore
