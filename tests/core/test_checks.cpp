/*
 * Tests the checks module through data-driven Qt Test slots. Each *_data slot fills a table of
 * typed text, expected Kind, expected message and whether the dialog closes. The matching slot
 * then passes its Code to compareResult, which runs checks::check and compares all three result
 * fields. Expected messages are built from the constants and the two helpers in the anonymous
 * namespace, so any change of wording in checks must be mirrored there. Other slots probe the
 * lower-level helpers on their own: vatOffice, ibanLettersToNumbers, ibanMod97, isValidIban,
 * cardCode and taxCodeButtonTarget.
 */
#include <QTest>

#include "core/checks.h"

using checks::Code;
using checks::Kind;

// Registering Kind and Code as metatypes is what lets them serve as QTest column types and be read
// back with QFETCH.
Q_DECLARE_METATYPE(checks::Kind)
Q_DECLARE_METATYPE(checks::Code)

namespace {

const QString kTaxLength =
    QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.");
const QString kTaxValid = QStringLiteral("Il codice fiscale digitato \u00e8 VALIDO.");
const QString kTaxWrong = QStringLiteral("Attenzione: il codice fiscale digitato \u00e8 ERRATO.");

const QString kVatLength =
    QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.");
const QString kVatValid = QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.");
const QString kVatWrong = QStringLiteral(
    "Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
    "Non \u00e8 quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha "
    "rilasciato.");
// Rows whose office code vatOffice knows expect this longer message, with the office name after
// two CRLF pairs. Rows with an unknown office expect the bare kVatValid.
QString vatValidAt(const QString& office) {
  return kVatValid + QStringLiteral("\r\n\r\nE' stato rilasciato dall'Ufficio IVA del Comune di ") +
         office + QStringLiteral(".");
}

const QString kIbanLength =
    QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.");
const QString kIbanValid = QStringLiteral("L'IBAN digitato \u00e8 VALIDO.");
const QString kIbanWrong = QStringLiteral("Attenzione: l'IBAN digitato \u00e8 ERRATO!");

const QString kCardEmpty = QStringLiteral(
    "Attenzione: immettere il numero di carta di credito prima di premere il pulsante di "
    "controllo.");
const QString kCardWrong = QStringLiteral(
    "Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
    "Non \u00e8 quindi possibile fornire informazioni relative al tipo di carta di credito.");
// The number is echoed as the check shows it: the "blanks around" row expects it trimmed, while
// the dashed row keeps its dashes.
QString cardValid(const QString& number, const QString& brand) {
  return QStringLiteral("Il numero di carta di credito ") + number +
         QStringLiteral(" risulta valido.\r\n\r\nLa carta di credito \u00e8 del tipo ") + brand +
         QStringLiteral(".");
}

// The column order must match the order of the << operands in row and the names fetched in
// compareResult.
void addColumns() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<Kind>("kind");
  QTest::addColumn<QString>("message");
  QTest::addColumn<bool>("closes");
}

// closes defaults to true. Only rows for a wrong length or empty input pass false, expecting the
// dialog to stay open.
void row(const char* name, const QString& typed, Kind kind, const QString& message, bool closes = true) {
  QTest::newRow(name) << typed << kind << message << closes;
}

// QFETCH reads the current row of the matching _data slot, so this may only be called from a test
// slot that has one.
void compareResult(Code which) {
  QFETCH(QString, typed);
  QFETCH(Kind, kind);
  QFETCH(QString, message);
  QFETCH(bool, closes);
  const checks::Result r = checks::check(which, typed);
  QCOMPARE(r.text, message);
  QCOMPARE(r.kind, kind);
  QCOMPARE(r.closesDialog, closes);
}

}  // namespace

class TestChecks : public QObject {
  Q_OBJECT
 private slots:
  void taxCode_data() {
    addColumns();
    const Kind I = Kind::Information, W = Kind::Warning;
    row("valid", "RSSMRA85T10A562S", I, kTaxValid);
    row("valid, typed in lower case", "rssmra85t10a562s", I, kTaxValid);
    // Letters standing in digit places are still accepted, as long as the control character
    // matches.
    row("homonym, one substitution", "RSSMRA85T10A56NH", I, kTaxValid);
    row("homonym, two substitutions", "RSSMRA85T10A5RNS", I, kTaxValid);
    row("valid, woman", "BNCGVN70A41F205O", I, kTaxValid);
    // Only the control character is tested; ':' to '@' count 0 in both tables.
    row("character between 9 and A", "RSSMRA8:T10A562N", I, kTaxValid);
    // The same text as the first row with only the control character changed, so the failure comes
    // from the control character alone.
    row("wrong control character", "RSSMRA85T10A562T", W, kTaxWrong);
    // Out of the tables, where a character counting 0 would fit the control character.
    row("accented letter", "RSSMRA8\u00c8T10A562N", W, kTaxWrong);
    row("character past Z", "RSSMRA8[T10A562N", W, kTaxWrong);
    row("character below 0", "RSSMRA8/T10A562N", W, kTaxWrong);
    // The leading blank keeps the length at 16, so the text reaches the control-character test and
    // fails there instead of on length.
    row("blank inside, not trimmed here", " RSSMRA85T10A562", W, kTaxWrong);
    // A length failure gives its own message and keeps the dialog open, unlike a wrong control
    // character.
    row("15 characters", "RSSMRA85T10A562", W, kTaxLength, false);
    row("17 characters", "RSSMRA85T10A562SX", W, kTaxLength, false);
    row("empty", "", W, kTaxLength, false);
  }
  void taxCode() { compareResult(Code::TaxCode); }

  void vatNumber_data() {
    addColumns();
    const Kind I = Kind::Information, W = Kind::Warning;
    // The eighth to tenth digits pick the office: "001" gives Torino here, and "040" gives Forlì
    // in the next row.
    row("Torino", "01234560017", I, vatValidAt("Torino"));
    row("accented office", "07654320402", I, vatValidAt("Forl\u00ec"));
    row("office with brackets", "00000000968", I, vatValidAt("Monza (Milano 2)"));
    row("101", "12345671015", I, vatValidAt("Bologna 2"));
    // Codes 120 and 101 map to the same office name, so the table may hold one name under more
    // than one code.
    row("120 repeats 101", "12345671205", I, vatValidAt("Bologna 2"));
    row("102", "02130481027", I, vatValidAt("Napoli 2"));
    row("last office", "11111110992", I, vatValidAt("Chiavari (Genova 2)"));
    // A number that passes but has no office in the table still counts as valid, with no office
    // sentence added.
    row("unknown office 110", "12345671106", I, kVatValid);
    row("unknown office 000", "00000000000", I, kVatValid);
    row("unknown office 999", "12345679992", I, kVatValid);
    row("wrong check digit", "01234560018", W, kVatWrong);
    // Eleven characters with a non-digit fail as a wrong number, not as a wrong length.
    row("pre-filled with a letter", "0123456001A", W, kVatWrong);
    row("pre-filled with a blank", "0123456001 ", W, kVatWrong);
    row("10 characters", "0123456001", W, kVatLength, false);
    row("12 characters", "012345600170", W, kVatLength, false);
    row("empty", "", W, kVatLength, false);
  }
  void vatNumber() { compareResult(Code::VatNumber); }

  // Walks every three-digit code from "000" to "999", zero-padded by arg, and counts the names
  // found, which must total 104.
  void officeTable() {
    int known = 0;
    for (int n = 0; n < 1000; ++n)
      if (!checks::vatOffice(QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'))).isEmpty())
        ++known;
    QCOMPARE(known, 104);
    QCOMPARE(checks::vatOffice("058"), QStringLiteral("Roma 1"));
    QCOMPARE(checks::vatOffice("080"), QStringLiteral("Reggio Calabria"));
    QCOMPARE(checks::vatOffice("097"), QStringLiteral("Prato (Firenze 2)"));
    QCOMPARE(checks::vatOffice("121"), QStringLiteral("Napoli 2"));
    // 103 and 119 are gaps between known codes.
    QVERIFY(checks::vatOffice("103").isEmpty());
    QVERIFY(checks::vatOffice("119").isEmpty());
    QVERIFY(checks::vatOffice("1").isEmpty());  // compared as whole three-character texts
  }

  void iban_data() {
    addColumns();
    const Kind I = Kind::Information, W = Kind::Warning;
    // An IBAN must have 27 characters after outer blanks are trimmed. Inner blanks count toward
    // that length but not toward the checksum.
    row("Italian", "IT60X0542811101000000123456", I, kIbanValid);
    row("lower case", "it60x0542811101000000123456", I, kIbanValid);
    row("blanks around are trimmed", "  IT60X0542811101000000123456 ", I, kIbanValid);
    // Twenty-two characters plus five inner blanks make 27, so a shorter foreign IBAN passes the
    // length test only when padded like this.
    row("foreign, padded with inner blanks", "DE89 3704 0044 0532 0130 00", I, kIbanValid);
    row("letters in the account part", "GB82 WEST 1234 5698 7654 32", I, kIbanValid);
    // A leading "IBAN" is dropped before the checksum: 4 + 1 + 22 = 27 characters in all.
    row("IBAN prefix is dropped", "IBAN DE89370400440532013000", I, kIbanValid);
    // An inner "IBAN" is not dropped; its letters are converted and summed like any others, and
    // check digits 26 make it valid.
    row("IBAN inside the account number", "IT26X0542811101000IBAN12345", I, kIbanValid);
    row("IBAN inside, wrong check digits", "IT27X0542811101000IBAN12345", W, kIbanWrong);
    row("wrong check digits", "IT61X0542811101000000123456", W, kIbanWrong);
    // Characters that are neither letters nor digits fail as a wrong IBAN rather than on length.
    row("holding a dash", "IT60X054281110100000012345-", W, kIbanWrong);
    row("holding a slash", "IT60X0542811101/00000123456", W, kIbanWrong);
    row("accented letter", "IT60\u00c80542811101000000123456", W, kIbanWrong);
    row("inner blanks past 27", "IT60 X054 2811 1010 0000 0123 456", W, kIbanLength, false);
    row("26 characters", "IT60X054281110100000012345", W, kIbanLength, false);
    // Twenty-seven blanks trim to nothing, so the failure is on length.
    row("only blanks", "                           ", W, kIbanLength, false);
  }
  void iban() { compareResult(Code::Iban); }

  void ibanPieces() {
    // A becomes 10 and Z becomes 35, while digits are kept. The lower-case b is left as it is, so
    // upper-casing must happen before this call.
    QCOMPARE(checks::ibanLettersToNumbers("AZ09b"), QStringLiteral("103509b"));
    QCOMPARE(checks::ibanMod97(""), 0);
    // A valid IBAN leaves remainder 1, and raising its check digits by one raises the remainder to
    // 2.
    QCOMPARE(checks::ibanMod97("IT60X0542811101000000123456"), 1);
    QCOMPARE(checks::ibanMod97("IT61X0542811101000000123456"), 2);
    // Only a leading "IBAN" is dropped.
    QCOMPARE(checks::ibanMod97("IBANIT60X0542811101000000123456"), 1);
    QCOMPARE(checks::ibanMod97("IT26X0542811101000IBAN12345"), 1);
    QVERIFY(checks::isValidIban("IBAN IT60X0542811101000000123456"));
    QVERIFY(checks::isValidIban("IT26X0542811101000IBAN12345"));
    // Blanks are removed by the caller, not here.
    QCOMPARE(checks::ibanMod97("DE89 3704 0044 0532 0130 00"), 0);
    // A number far longer than any machine integer: 10^44 mod 97.
    QCOMPARE(checks::ibanMod97("0000" + QString("1") + QString(40, '0')), 43);
  }

  // The brand comes from the leading digits: 4 Visa, 5 MasterCard, 6011 Discover, 34/37 American
  // Express, 30/36/38 Diners, 31/33/35 JCB. No length is required.
  void card_data() {
    addColumns();
    const Kind I = Kind::Information, W = Kind::Warning;
    const QString visa = "Visa", mc = "MasterCard", amex = "American Express", jcb = "JCB",
                  diners = "Diner's Club / Carte Blanche", discover = "Discover";
    row("Visa", "4111111111111111", I, cardValid("4111111111111111", visa));
    row("Visa, 13 digits", "4222222222222", I, cardValid("4222222222222", visa));
    // "42" passes because doubling 4 gives 8, and 8 + 2 = 10 passes the Luhn test.
    row("Visa, any length", "42", I, cardValid("42", visa));
    row("MasterCard", "5555555555554444", I, cardValid("5555555555554444", mc));
    row("Discover", "6011111111111117", I, cardValid("6011111111111117", discover));
    row("American Express 37", "378282246310005", I, cardValid("378282246310005", amex));
    row("American Express 34", "3411111111111110", I, cardValid("3411111111111110", amex));
    row("Diners 30", "30569309025904", I, cardValid("30569309025904", diners));
    row("Diners 36", "36227206271667", I, cardValid("36227206271667", diners));
    row("Diners 38", "38520000023237", I, cardValid("38520000023237", diners));
    row("JCB 31", "3111111111111113", I, cardValid("3111111111111113", jcb));
    row("JCB 33", "3311111111111111", I, cardValid("3311111111111111", jcb));
    row("JCB 35", "3530111333300000", I, cardValid("3530111333300000", jcb));
    // Dashes between digit groups are accepted and kept in the message.
    row("pasted with dashes", "4111-1111-1111-1111", I, cardValid("4111-1111-1111-1111", visa));
    row("blanks around, shown trimmed", " 4111111111111111 ", I, cardValid("4111111111111111", visa));
    row("Luhn fails", "4111111111111112", W, kCardWrong);
    // The same sixteen digits with blank-dash-blank separators are rejected, unlike the dashed
    // form above.
    row("separators push digits past 20", "4111 - 1111 - 1111 - 1111", W, kCardWrong);
    // A leading 3 followed by a digit outside the listed prefixes gives the wrong-number message.
    row("3 with no brand", "3211111111111112", W, kCardWrong);
    row("begins with 2", "2223003122003222", W, kCardWrong);
    row("begins with 0", "0111111111111119", W, kCardWrong);
    row("begins with 1", "1111111111111117", W, kCardWrong);
    row("begins with 7", "7111111111111114", W, kCardWrong);
    row("begins with 8", "8111111111111112", W, kCardWrong);
    row("begins with 9", "9111111111111110", W, kCardWrong);
    row("no digit at all", "ABCD", W, kCardWrong);
    // Empty or blank-only input gets its own prompt and leaves the dialog open.
    row("empty", "", W, kCardEmpty, false);
    row("only blanks", "   ", W, kCardEmpty, false);
  }
  void card() { compareResult(Code::Card); }

  // The integers are cardCode's own return codes, compared as they stand.
  void cardCodes() {
    QCOMPARE(checks::cardCode("4111111111111111"), 2);
    QCOMPARE(checks::cardCode("378282246310005"), 1);
    QCOMPARE(checks::cardCode("0"), -2);  // a lone 0 passes the test
    QCOMPARE(checks::cardCode("9111111111111110"), 7);
    QCOMPARE(checks::cardCode(""), 0);
  }

  // The field is trimmed. Digits alone open the VAT check; anything else, including empty input,
  // opens the tax-code check.
  void taxCodeButton_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<Code>("opens");
    QTest::newRow("empty") << "" << Code::TaxCode;
    QTest::newRow("blanks") << "   " << Code::TaxCode;
    QTest::newRow("tax code") << "RSSMRA85T10A562S" << Code::TaxCode;
    QTest::newRow("digits") << " 01234560017 " << Code::VatNumber;
    QTest::newRow("digits and a letter") << "0123456001A" << Code::TaxCode;
  }
  void taxCodeButton() {
    QFETCH(QString, field);
    QFETCH(Code, opens);
    QCOMPARE(checks::taxCodeButtonTarget(field), opens);
  }
};

// QTEST_GUILESS_MAIN supplies main with a QCoreApplication. The moc include is needed because the
// Q_OBJECT class lives in this .cpp.
QTEST_GUILESS_MAIN(TestChecks)
#include "test_checks.moc"
