#pragma once
// The checks behind the four check dialogs (tax code, VAT number, IBAN, payment card). Pure: the
// dialogs are thin shells that show a Result and either close or put the focus back in their edit.
#include <QString>

namespace checks {

enum class Kind { Information, Warning };

enum class Code { TaxCode, VatNumber, Iban, Card };

struct Result {
  Kind kind = Kind::Warning;
  // Exactly as shown, paragraphs joined by CR LF CR LF.
  QString text;
  // False for a text of the wrong form: the dialog focuses its edit and stays open (the edit keeps
  // its text). True: the dialog closes once the message is answered.
  bool closesDialog = true;
};

// What "Controlla" reports for the edit's text.
Result checkTaxCode(const QString& typed);
Result checkVatNumber(const QString& typed);
Result checkIban(const QString& typed);
Result checkCard(const QString& typed);
Result check(Code which, const QString& typed);

// A tax-code field holding only digits is a VAT number: its button opens that dialog instead.
Code taxCodeButtonTarget(const QString& fieldText);

// The underlying algorithms.
// Control character of a 16-character codice fiscale (upper case); any character outside the
// conversion tables makes the code wrong.
bool isValidTaxCode(const QString& s);
// 11 digits with the partita IVA check digit.
bool isValidVatNumber(const QString& s);
// The issuing VAT office of a three-digit code, empty when the code names none.
QString vatOffice(const QString& code);
// Every letter A-Z replaced by 10-35.
QString ibanLettersToNumbers(const QString& s);
// ISO 7064 remainder (0-96) of an IBAN without blanks; 0 when it cannot be read as a number.
int ibanMod97(const QString& s);
// Remainder 1 once every blank is removed.
bool isValidIban(const QString& s);
// 0 when the digits among the first 20 characters fail the Luhn test, otherwise the first digit's
// value minus 2 (1 = "3", 2 = "4", 3 = "5", 4 = "6").
int cardCode(const QString& s);
// The brand a card code names, chosen by the first two characters for code 1; empty for none.
QString cardBrand(int code, const QString& trimmedText);

}  // namespace checks
