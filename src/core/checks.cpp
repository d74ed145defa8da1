/*
 * Checks four kinds of identifying code typed by the user (tax code, VAT number, IBAN, card
 * number) and turns each check into a Result holding a kind, an Italian message and a flag. The
 * public checkers first test the length or emptiness, then call the matching validation routine,
 * and the VAT and card checks add a lookup (issuing office, card brand) to the message. check()
 * dispatches on Code, and taxCodeButtonTarget() chooses which code one field's text is checked as.
 */
#include "core/checks.h"

#include <array>
#include <initializer_list>
#include <utility>

#include "core/text.h"

namespace checks {
namespace {

// The third field is false only through wrongForm, which every checker uses for a wrong length or
// an empty field; both outcomes of an actual checksum test set it true.
Result information(const QString& message) { return {Kind::Information, message, true}; }
Result warning(const QString& message) { return {Kind::Warning, message, true}; }
Result wrongForm(const QString& message) { return {Kind::Warning, message, false}; }

bool isDigit(QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; }
int digitValue(QChar c) { return c.unicode() - '0'; }

// The published tables cover '0'..'Z'; the seven characters between '9' and 'A' count 0.
constexpr std::array<int, 26> kOddLetter = {1,  0,  5,  7,  9,  13, 15, 17, 19, 21, 2,  4,  18,
                                            20, 11, 3,  6,  8,  12, 14, 16, 10, 22, 25, 24, 23};

// Rejects lowercase too, since 'a' comes after 'Z': callers upper-case the text first.
bool inTaxCodeTables(QChar c) { return c.unicode() >= '0' && c.unicode() <= 'Z'; }

// Letters and digits share the odd-position table, with a digit indexed like the letter at the
// same distance from 'A'. On even positions the value is the plain offset ('C' gives 2, '7' gives
// 7).
int taxCodeValue(QChar c, bool oddPosition) {
  const char16_t u = c.unicode();
  if (u >= 'A' && u <= 'Z') return oddPosition ? kOddLetter[u - 'A'] : u - 'A';
  if (u >= '0' && u <= '9') return oddPosition ? kOddLetter[u - '0'] : u - '0';
  return 0;
}

// Searched linearly by vatOffice. A code missing from the table gives an empty office, not an
// error.
constexpr std::array<std::pair<const char*, const char*>, 104> kOffices = {{
    {"001", "Torino"},          {"002", "Vercelli"},           {"003", "Novara"},
    {"004", "Cuneo"},           {"005", "Asti"},               {"006", "Alessandria"},
    {"007", "Aosta"},           {"008", "Imperia"},            {"009", "Savona"},
    {"010", "Genova 1"},        {"011", "La Spezia"},          {"012", "Varese"},
    {"013", "Como"},            {"014", "Sondrio"},            {"015", "Milano 1"},
    {"016", "Bergamo"},         {"017", "Brescia 1"},          {"018", "Pavia"},
    {"019", "Cremona"},         {"020", "Mantova"},            {"021", "Bolzano"},
    {"022", "Trento"},          {"023", "Verona"},             {"024", "Vicenza"},
    {"025", "Belluno"},         {"026", "Treviso"},            {"027", "Venezia"},
    {"028", "Padova"},          {"029", "Rovigo"},             {"030", "Udine"},
    {"031", "Gorizia"},         {"032", "Trieste"},            {"033", "Piacenza"},
    {"034", "Parma"},           {"035", "Reggio Emilia"},      {"036", "Modena"},
    {"037", "Bologna 1"},       {"038", "Ferrara"},            {"039", "Ravenna"},
    {"040", "Forl\u00ec"},      {"041", "Pesaro"},             {"042", "Ancona"},
    {"043", "Macerata"},        {"044", "Ascoli Piceno"},      {"045", "Massa Carrara"},
    {"046", "Lucca"},           {"047", "Pistoia"},            {"048", "Firenze 1"},
    {"049", "Livorno"},         {"050", "Pisa"},               {"051", "Arezzo"},
    {"052", "Siena"},           {"053", "Grosseto"},           {"054", "Perugia"},
    {"055", "Terni"},           {"056", "Viterbo"},            {"057", "Rieti"},
    {"058", "Roma 1"},          {"059", "Latina"},             {"060", "Frosinone"},
    {"061", "Caserta"},         {"062", "Benevento"},          {"063", "Napoli 1"},
    {"064", "Avellino"},        {"065", "Salerno"},            {"066", "Aquila"},
    {"067", "Teramo"},          {"068", "Pescara"},            {"069", "Chieti"},
    {"070", "Campobasso"},      {"071", "Foggia"},             {"072", "Bari"},
    {"073", "Taranto"},         {"074", "Brindisi"},           {"075", "Lecce"},
    {"076", "Potenza"},         {"077", "Matera"},             {"078", "Cosenza"},
    {"079", "Catanzaro"},       {"080", "Reggio Calabria"},    {"081", "Trapani"},
    {"082", "Palermo"},         {"083", "Messina"},            {"084", "Agrigento"},
    {"085", "Caltanissetta"},   {"086", "Enna"},               {"087", "Catania"},
    {"088", "Ragusa"},          {"089", "Siracusa"},           {"090", "Sassari"},
    {"091", "Nuoro"},           {"092", "Cagliari"},           {"093", "Pordenone"},
    {"094", "Isernia"},         {"095", "Oristano"},           {"096", "Monza (Milano 2)"},
    {"097", "Prato (Firenze 2)"}, {"098", "Brescia 2"},        {"099", "Chiavari (Genova 2)"},
    {"100", "Roma 2"},          {"101", "Bologna 2"},          {"102", "Napoli 2"},
    {"120", "Bologna 2"},       {"121", "Napoli 2"},
}};

}  // namespace

bool isValidTaxCode(const QString& s) {
  if (s.size() != 16) return false;
  for (QChar c : s)
    if (!inTaxCodeTables(c)) return false;
  int sum = 0;
  // Index 0, 2, 4 and so on are the 1st, 3rd, 5th characters, so `i % 2 == 0` selects the
  // odd-position values.
  for (qsizetype i = 0; i < 15; ++i) sum += taxCodeValue(s.at(i), i % 2 == 0);
  // The 16th character must be the letter at sum % 26. For example, a sum of 53 gives 1, so the
  // code must end in 'B'.
  return s.at(15).unicode() == 'A' + sum % 26;
}

bool isValidVatNumber(const QString& s) {
  if (s.size() != 11) return false;
  for (QChar c : s)
    if (!isDigit(c)) return false;
  int sum = 0;
  for (qsizetype i = 0; i < 10; ++i) {
    const int d = digitValue(s.at(i));
    // Digits at even indexes count as they are; the others are doubled, with 9 taken off a result
    // of 10 or more (7 gives 14, then 5).
    sum += (i % 2 == 0) ? d : (2 * d < 10 ? 2 * d : 2 * d - 9);
  }
  // The check digit completes the sum to a multiple of ten: a sum of 23 needs 7, and a sum of 30
  // needs 0, thanks to the outer % 10.
  return digitValue(s.at(10)) == (10 - sum % 10) % 10;
}

// Exact match on the three-character key only; no trimming or padding is done here.
QString vatOffice(const QString& code) {
  for (const auto& [key, office] : kOffices)
    if (code == QLatin1String(key)) return QString::fromUtf8(office);
  return QString();
}

// Each letter A to Z becomes two digits, 10 to 35, which is why twice the length is reserved.
// Anything else, lowercase included, is copied unchanged.
QString ibanLettersToNumbers(const QString& s) {
  QString out;
  out.reserve(s.size() * 2);
  for (QChar c : s) {
    if (c.unicode() >= 'A' && c.unicode() <= 'Z')
      out += QString::number(c.unicode() - 'A' + 10);
    else
      out += c;
  }
  return out;
}

int ibanMod97(const QString& s) {
  QString t = text::upperAscii(s);
  // Only a leading "IBAN" is a prefix: the letters can stand inside a valid account number.
  if (t.startsWith(QLatin1String("IBAN"))) t.remove(0, 4);
  // The first four characters move to the end before the letters become numbers, as the mod 97
  // test requires.
  t = ibanLettersToNumbers(t.mid(4) + t.left(4));
  // Digit by digit gives the same remainder as reading nine-digit pieces; any other character
  // leaves the text unreadable as a number.
  int r = 0;
  for (QChar c : t) {
    if (!isDigit(c)) return 0;
    // r stays below 97, so r * 10 + 9 is at most 969 and never overflows. A non-digit returns 0,
    // which no caller takes as valid.
    r = (r * 10 + digitValue(c)) % 97;
  }
  return r;
}

// Only spaces are dropped; other separators reach ibanMod97 and make it return 0.
bool isValidIban(const QString& s) {
  QString t = s;
  t.remove(QLatin1Char(' '));
  return ibanMod97(t) == 1;
}

// Gives the first digit minus 2 when the digits pass the Luhn test, and 0 when there are no digits
// or the check digit is wrong. For example, a number starting with 4 gives 2 (Visa).
int cardCode(const QString& s) {
  QString d;
  for (QChar c : text::leftCopy(s, 20))
    if (isDigit(c)) d += c;
  if (d.isEmpty()) return 0;
  int sum = 0;
  bool doubled = true;
  // Doubling starts at the digit just before the check digit and alternates leftwards; the check
  // digit itself is left out of the sum.
  for (qsizetype i = d.size() - 2; i >= 0; --i, doubled = !doubled) {
    int v = digitValue(d.at(i)) * (doubled ? 2 : 1);
    sum += v > 9 ? v - 9 : v;
  }
  if (digitValue(d.back()) != (10 - sum % 10) % 10) return 0;
  // A lone "0" passes the test (empty sum, check digit 0) and returns -2, which cardBrand maps to
  // no brand.
  return digitValue(d.front()) - 2;
}

// Code 1 (first digit 3) needs the first two characters to pick a brand. Other codes are named by
// the first digit alone, and any unlisted code gives an empty string.
QString cardBrand(int code, const QString& trimmedText) {
  switch (code) {
    case 1: {
      const QString two = text::leftCopy(trimmedText, 2);
      const auto is = [&two](std::initializer_list<const char*> prefixes) {
        for (const char* p : prefixes)
          if (two == QLatin1String(p)) return true;
        return false;
      };
      if (is({"30", "36", "38"})) return QStringLiteral("Diner's Club / Carte Blanche");
      if (is({"34", "37"})) return QStringLiteral("American Express");
      if (is({"31", "33", "35"})) return QStringLiteral("JCB");
      return QString();
    }
    case 2: return QStringLiteral("Visa");
    case 3: return QStringLiteral("MasterCard");
    case 4: return QStringLiteral("Discover");
    default: return QString();
  }
}

// The length test runs on the upper-cased text, so the wrong-length message shows before any
// character is examined.
Result checkTaxCode(const QString& typed) {
  const QString t = text::upperAscii(typed);
  if (t.size() != 16)
    return wrongForm(QStringLiteral(
        "Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici."));
  if (isValidTaxCode(t)) return information(QStringLiteral("Il codice fiscale digitato è VALIDO."));
  return warning(QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO."));
}

Result checkVatNumber(const QString& typed) {
  const QString t = text::upperAscii(typed);
  if (t.size() != 11)
    return wrongForm(QStringLiteral(
        "Attenzione: la partita IVA deve essere composta da 11 caratteri numerici."));
  if (!isValidVatNumber(t))
    return warning(QStringLiteral("Attenzione: il numero di partita IVA digitato risulta ERRATO!") +
                   text::CRLFCRLF +
                   QStringLiteral("Non è quindi possibile fornire informazioni relative "
                                  "all'Ufficio IVA che lo ha rilasciato."));
  const QString valid = QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.");
  // Three characters starting at index 8 are looked up. An unknown key gives an empty office,
  // handled just below.
  const QString office = vatOffice(text::midCopy(t, 8, 3));
  // An unknown office would leave "del Comune di ." behind: say only that the number is valid.
  if (office.isEmpty()) return information(valid);
  return information(valid + text::CRLFCRLF +
                     QStringLiteral("E' stato rilasciato dall'Ufficio IVA del Comune di ") +
                     office + QLatin1Char('.'));
}

// Blanks are trimmed before the length test, but inner spaces still count toward the 27 characters
// here, although isValidIban would drop them.
Result checkIban(const QString& typed) {
  const QString t = text::trim(typed);
  if (t.size() != 27)
    return wrongForm(
        QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici."));
  if (isValidIban(t)) return information(QStringLiteral("L'IBAN digitato è VALIDO."));
  return warning(QStringLiteral("Attenzione: l'IBAN digitato è ERRATO!"));
}

// The brand comes from the trimmed text, while the digits come from the first 20 characters of the
// text as typed.
Result checkCard(const QString& typed) {
  const QString t = text::trim(typed);
  if (t.isEmpty())
    return wrongForm(QStringLiteral("Attenzione: immettere il numero di carta di credito prima di "
                                    "premere il pulsante di controllo."));
  // A number that passes the test but names no brand is reported wrong, never left unanswered.
  const QString brand = cardBrand(cardCode(typed), t);
  if (brand.isEmpty())
    return warning(QStringLiteral("Attenzione: il numero digitato risulta ERRATO!") +
                   text::CRLFCRLF +
                   QStringLiteral("Non è quindi possibile fornire informazioni relative al tipo "
                                  "di carta di credito."));
  return information(QStringLiteral("Il numero di carta di credito ") + t +
                     QStringLiteral(" risulta valido.") + text::CRLFCRLF +
                     QStringLiteral("La carta di credito è del tipo ") + brand + QLatin1Char('.'));
}

Result check(Code which, const QString& typed) {
  switch (which) {
    case Code::TaxCode: return checkTaxCode(typed);
    case Code::VatNumber: return checkVatNumber(typed);
    case Code::Iban: return checkIban(typed);
    case Code::Card: return checkCard(typed);
  }
  // Reached only for a Code value outside the four enumerators, which falls back to the tax-code
  // check.
  return checkTaxCode(typed);
}

// Non-empty, all-digit trimmed text goes to the VAT check; empty text and anything containing a
// letter go to the tax-code check.
Code taxCodeButtonTarget(const QString& fieldText) {
  const QString t = text::trim(fieldText);
  return (!t.isEmpty() && text::isAllDigits(t)) ? Code::VatNumber : Code::TaxCode;
}

}  // namespace checks
