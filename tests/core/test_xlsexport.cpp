/*
 * Tests the spreadsheet export: xlsexport::build turns a sheet name, a column list and rows of
 * text into one HTML table file in windows-1252 that a spreadsheet program opens, and buildFrom
 * and writeFile must give the very same bytes. head() rebuilds the fixed preamble up to the
 * opening table tag and kTail the closing tags, so whole files can be compared exactly. singleCell
 * isolates one data cell so the escaping, trimming and encoding rules can be checked byte by byte.
 * The client tests run the same builder over clientexport's 25 columns through fileColumns and
 * gridText. The writing tests work in temporary folders.
 */
#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>

#include "clients/clientexport.h"
#include "core/xlsexport.h"

using xlsexport::Align;
using xlsexport::Column;

namespace {

// The file around the table rows, fragment by fragment as a spreadsheet program expects it.
QByteArray head(const QByteArray& sheet) {
  // The sheet name is the only part that varies; the panes, active row and protection flags are
  // fixed, so any change to the builder's preamble must be mirrored here or every whole-file
  // comparison fails.
  return QByteArray(
             "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
             "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" xmlns=\"http://www.w3.org/TR/REC-html40\">") +
         "<head>" + "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">" +
         "<!--[if gte mso 9]><xml>" + "<x:ExcelWorkbook>" + "<x:ExcelWorksheets>" + "<x:ExcelWorksheet>" +
         "<x:Name>" + sheet + "</x:Name>" + "<x:WorksheetOptions>" + "<x:Selected/>" + "<x:Panes>" +
         "<x:Pane>" + "<x:Number>1</x:Number>" + "<x:ActiveRow>3</x:ActiveRow>" + "</x:Pane>" + "</x:Panes>" +
         "<x:ProtectContents>False</x:ProtectContents>" + "<x:ProtectObjects>False</x:ProtectObjects>" +
         "<x:ProtectScenarios>False</x:ProtectScenarios>" + "</x:WorksheetOptions>" + "</x:ExcelWorksheet>" +
         "</x:ExcelWorksheets>" + "</x:ExcelWorkbook>" + "</xml><![endif]-->" + "</head>" + "<body>" +
         "<table x:str>";
}
// Closes the table, body and document; every built file must end with exactly these bytes.
const QByteArray kTail = "</table></body></html>";
// Opening tag of a left-aligned data cell. Header cells also carry a bold weight and a width, so
// they never match this prefix, which the cell counts below rely on.
const QByteArray kLeft = "<td style=\"text-align: left;\">";

// The cell bytes of a one-column sheet holding value.
QByteArray singleCell(const QString& value) {
  // One left-aligned column named H, so the only data cell opens with kLeft.
  const QByteArray file = xlsexport::build(QStringLiteral("S"), {{QStringLiteral("H"), 10}}, {{value}});
  // The header row closes and the first data row opens with these bytes, so searching for them
  // skips the header cell.
  const QByteArray rowStart = "</tr><tr>" + kLeft;
  // Start of the value, just past the data cell's opening tag.
  const qsizetype from = file.indexOf(rowStart) + rowStart.size();
  // Cuts up to the first closing cell tag after the value; escaping guarantees the value itself
  // holds no raw tag.
  return file.mid(from, file.indexOf("</td>", from) - from);
}

// Returns a marker instead of empty bytes when the file cannot be opened, so a failed read never
// matches an expected empty content.
QByteArray readAll(const QString& path) {
  QFile f(path);
  // The marker cannot equal any built file, because every built file starts with the html tag.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

}  // namespace

class TestXlsExport : public QObject {
  Q_OBJECT
 private slots:
  // With no rows the file is just preamble, header row and tail; the two-row case adds a trimmed
  // name and an empty right-aligned cell from a null string.
  void wholeFile_data() {
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<QByteArray>("expected");
    const QByteArray header =
        "<tr><td style=\"text-align: left; font-weight: bold;\" width=350>Nome</td>"
        "<td style=\"text-align: left; font-weight: bold;\" width=120>Importo</td></tr>";
    const QByteArray sheet = "Riepilogo annuale fatture";
    // An empty row list still writes the header row.
    QTest::newRow("no rows") << QList<QStringList>{} << head(sheet) + header + kTail;
    // " Bianchi " is trimmed to "Bianchi", and the null QString gives an empty cell that keeps the
    // column's right alignment.
    QTest::newRow("two rows") << QList<QStringList>{{QStringLiteral("Rossi Mario"), QStringLiteral("100,50")},
                                                    {QStringLiteral(" Bianchi "), QString()}}
                              << head(sheet) + header +
                                     "<tr><td style=\"text-align: left;\">Rossi Mario</td>"
                                     "<td style=\"text-align: right;\">100,50</td></tr>"
                                     "<tr><td style=\"text-align: left;\">Bianchi</td>"
                                     "<td style=\"text-align: right;\"></td></tr>" +
                                     kTail;
  }
  void wholeFile() {
    QFETCH(QList<QStringList>, rows);
    QFETCH(QByteArray, expected);
    // The second column is right-aligned; the first uses the default left alignment.
    const QList<Column> cols = {{QStringLiteral("Nome"), 350}, {QStringLiteral("Importo"), 120, Align::Right}};
    QCOMPARE(xlsexport::build(QStringLiteral("Riepilogo annuale fatture"), cols, rows), expected);
  }

  // Short rows are filled with empty cells and long ones cut, so every row has one cell per header.
  void rowsFitTheColumns() {
    // Two columns, so every data row must hold exactly two cells.
    const QList<Column> cols = {{QStringLiteral("A"), 1}, {QStringLiteral("B"), 2}};
    const QByteArray file =
        xlsexport::build(QStringLiteral("S"), cols, {{QStringLiteral("x")}, {"1", "2", "3"}});
    // The short row is padded with one empty left cell.
    QVERIFY(file.contains("<tr>" + kLeft + "x</td>" + kLeft + "</td></tr>"));
    QVERIFY(file.contains("<tr>" + kLeft + "1</td>" + kLeft + "2</td></tr>"));
    // The third value of the long row is dropped, not written into an extra cell.
    QVERIFY(!file.contains("3</td>"));
  }

  // Cases for one cell value: markup escaped, quotes kept, outer blanks trimmed, inner CR and LF
  // turned into blanks, characters encoded in windows-1252 as the head declares, and a '?' for
  // anything without a byte there.
  void cellText_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("markup escaped") << QStringLiteral("Rossi & Figli <srl>") << QByteArray("Rossi &amp; Figli &lt;srl&gt;");
    // An entity typed by the user is text: its ampersand is escaped again.
    QTest::newRow("entity kept as typed") << QStringLiteral("&amp;") << QByteArray("&amp;amp;");
    QTest::newRow("quotes as they are") << QStringLiteral("Il \"Faro\" d'oro") << QByteArray("Il \"Faro\" d'oro");
    QTest::newRow("trimmed") << QStringLiteral(" \t Via Roma \r\n") << QByteArray("Via Roma");
    // Each CR and each LF becomes one blank, so the CR LF pair gives two blanks and the bare LF
    // one.
    QTest::newRow("inner line breaks") << QStringLiteral("riga 1\r\nriga 2\nriga 3") << QByteArray("riga 1  riga 2 riga 3");
    QTest::newRow("accented letters") << QStringLiteral("Città è") << QByteArray("Citt\xe0 \xe8");
    // The euro sign has the single byte 0x80 in windows-1252.
    QTest::newRow("euro sign") << QStringLiteral("\u20ac 5") << QByteArray("\x80 5");
    // A letter the code page lacks becomes one question mark.
    QTest::newRow("outside the code page") << QStringLiteral("\u0109") << QByteArray("?");
    // A character outside the basic plane is a surrogate pair in QString but still turns into a
    // single question mark.
    QTest::newRow("outside the plane") << QStringLiteral("a\U0001F600b") << QByteArray("a?b");
    // Typographic quotes map to their windows-1252 bytes, and the no-break space and ÿ keep their
    // one-byte codes.
    QTest::newRow("typographic quotes") << QStringLiteral("\u201cS\u00ec\u201d \u00a0\u00ff") << QByteArray("\x93S\xec\x94 \xa0\xff");
  }
  void cellText() {
    QFETCH(QString, value);
    QFETCH(QByteArray, bytes);
    QCOMPARE(singleCell(value), bytes);
  }

  // Sheet name and headers are members' constants, but get the same treatment as cells.
  void namesAndHeadersAreText() {
    // The sheet name ends in CR LF and the header holds an accented letter and markup.
    const QByteArray file = xlsexport::build(QStringLiteral("A&B\r\n"), {{QStringLiteral("Località <1>"), 5}}, {});
    // The name is escaped, and its trailing CR LF becomes two blanks rather than being trimmed
    // away.
    QVERIFY(file.contains("<x:Name>A&amp;B  </x:Name>"));
    // The header is escaped and encoded like a cell, after its width attribute.
    QVERIFY(file.contains("width=5>Localit\xe0 &lt;1&gt;</td>"));
  }

  void noLineBreakAnywhere() {
    // Ten empty rows before the row of line breaks, and a sheet name with a break, so breaks are
    // looked for in every part of the file.
    QList<QStringList> rows(10);
    // Bare CR, bare LF and a double CR LF, each in its own cell.
    rows += QStringList{QStringLiteral("a\rb"), QStringLiteral("c\nd"), QStringLiteral("e\r\n\r\nf")};
    const QByteArray file = xlsexport::build(QStringLiteral("S\n"), xlsexport::fileColumns(clientexport::columns()), rows);
    // No raw break survives in the output, neither in cells nor in the name nor between tags.
    QVERIFY(!file.contains('\r'));
    QVERIFY(!file.contains('\n'));
  }

  // An empty archive leaves ten empty grid rows: the file has the header row and ten rows of
  // 25 empty cells.
  void clientExportOfEmptyArchive() {
    const auto& cols = clientexport::columns();
    // The count of client columns; the row and cell counts below depend on it.
    QCOMPARE(cols.size(), 25);
    const QByteArray file =
        xlsexport::build(clientexport::sheetName(), xlsexport::fileColumns(cols), QList<QStringList>(10));
    // The header row follows the preamble at once, with each column's width and the accented
    // header encoded.
    QVERIFY(file.startsWith(head("Archivio Anagrafico") +
                            "<tr><td style=\"text-align: left; font-weight: bold;\" width=350>"
                            "Nome, cognome o Ragione sociale</td>"
                            "<td style=\"text-align: left; font-weight: bold;\" width=350>Indirizzo</td>"
                            "<td style=\"text-align: left; font-weight: bold;\" width=180>CAP</td>"
                            "<td style=\"text-align: left; font-weight: bold;\" width=250>Localit\xe0</td>"));
    QVERIFY(file.contains(">Ente rilascio</td>"));
    // One data row of 25 empty left cells.
    const QByteArray emptyRow = "<tr>" + (kLeft + "</td>").repeated(25) + "</tr>";
    // The last header is Note; the ten padded rows and the tail follow it directly.
    QVERIFY(file.endsWith("width=400>Note</td></tr>" + emptyRow.repeated(10) + kTail));
    // One header row plus ten data rows gives 11.
    QCOMPARE(file.count("<tr>"), 11);
    // 25 empty cells in each of 10 rows gives 250; header cells do not match kLeft.
    QCOMPARE(file.count(kLeft + "</td>"), 250);
    // No client column is right-aligned.
    QCOMPARE(file.count("text-align: right"), 0);
  }

  // Joined columns trim each part; the grid keeps the blank after a street without number, the
  // file does not.
  void clientGridTexts() {
    // Field values as a record would hand them over: padded name, address with a trailing blank
    // and empty number, one postal code digit per field with a blank one, one province letter per
    // field.
    const QHash<QString, QString> record = {
        {"Nome", " Rossi Mario "}, {"Indirizzo", "Via Roma "}, {"Num", ""}, {"Cap01", "0"},
        {"Cap02", " "},            {"Cap03", "1"},            {"Cap04", "8"}, {"Cap05", "4"},
        {"Prov01", "R"},           {"Prov02", "M"},           {"EnteRil", "Comune"}};
    // gridText reads each field through this function; a name missing from the hash yields an
    // empty string.
    const auto field = [&](const QString& name) { return record.value(name); };
    const auto& cols = clientexport::columns();
    QStringList row;
    for (const auto& c : cols) row += xlsexport::gridText(c, field);
    // A single-field column is trimmed.
    QCOMPARE(row.value(0), QStringLiteral("Rossi Mario"));
    // The address joined with an empty number keeps the trailing blank of the street.
    QCOMPARE(row.value(1), QStringLiteral("Via Roma "));
    // The five code parts are each trimmed and joined: "0", "", "1", "8", "4" give "0184".
    QCOMPARE(row.value(2), QStringLiteral("0184"));
    // The two province letters joined give "RM".
    QCOMPARE(row.value(4), QStringLiteral("RM"));
    // Column 20 is the issuing body, with its own grid name and header.
    QCOMPARE(cols.value(20).gridName, QStringLiteral("colEnteRil"));
    QCOMPARE(cols.value(20).gridHeader, QStringLiteral("Ente di rilascio"));
    QCOMPARE(row.value(20), QStringLiteral("Comune"));
    const QByteArray file = xlsexport::build(clientexport::sheetName(), xlsexport::fileColumns(cols), {row});
    // Once in the file, the address cell is trimmed to "Via Roma".
    QVERIFY(file.contains("<tr>" + kLeft + "Rossi Mario</td>" + kLeft + "Via Roma</td>" + kLeft + "0184</td>"));
  }

  void writeFile() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Anagrafica.xls"));
    // Leaves a 500-byte file at the target so the test can see whether a shorter write leaves old
    // bytes behind.
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(500, 'x'));
    old.close();
    // The header holds an accented letter and the cell an ampersand, so the written bytes are
    // encoded and escaped.
    const QByteArray bytes = xlsexport::build(QStringLiteral("S"), {{QStringLiteral("Città"), 1}}, {{"&"}});
    QVERIFY(xlsexport::writeFile(path, bytes));
    // The file holds exactly the new bytes, so the longer old content was truncated, not
    // overwritten in place.
    QCOMPARE(readAll(path), bytes);  // replaced whole, nothing of the longer old file left
    // Only the target remains in the folder: no temporary or backup file is left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Anagrafica.xls")});
  }

  // Written as it is made: the same bytes as build(), over many pieces, with the rows read through
  // their owner's accessor; a missing cell is empty.
  void writeFileFromRows() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QList<QStringList> rows;
    // 20000 rows with escaping and an accented letter in each, to make a file well over 2 MiB.
    for (int r = 0; r < 20000; ++r)
      rows.append({QStringLiteral("Rossi & Figli %1").arg(r), QStringLiteral("Citt\u00e0 <%1>").arg(r)});
    // A last row with one cell; the accessor gives a null view for the missing one.
    rows.append({QStringLiteral("solo")});
    const QList<Column> cols = {{QStringLiteral("Nome"), 350}, {QStringLiteral("Citt\u00e0"), 120, Align::Right}};
    // Rows are read cell by cell through the accessor, which must return an empty view beyond a
    // row's end.
    const xlsexport::RowSource source{rows.size(), [&](qsizetype r, qsizetype c) {
                                        return c < rows[r].size() ? QStringView(rows[r][c]) : QStringView();
                                      }};
    const QByteArray expected = xlsexport::build(QStringLiteral("Foglio"), cols, rows);
    // Over 2 097 152 bytes, so the streamed build cannot fit in one small buffer.
    QVERIFY(expected.size() > 2 * (1 << 20));
    // The streamed build must match build() byte for byte.
    QCOMPARE(xlsexport::buildFrom(QStringLiteral("Foglio"), cols, source), expected);
    const QString path = dir.filePath(QStringLiteral("Fatture.xls"));
    QVERIFY(xlsexport::writeFile(path, QStringLiteral("Foglio"), cols, source));
    QCOMPARE(readAll(path), expected);
    // The short last row ends with an empty right-aligned cell.
    QVERIFY(expected.endsWith("<td style=\"text-align: left;\">solo</td><td style=\"text-align: right;\"></td></tr>" +
                              kTail));
    // A directory under the target name makes the streamed write fail.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Pratiche.xls")));
    QVERIFY(!xlsexport::writeFile(dir.filePath(QStringLiteral("Pratiche.xls")), QStringLiteral("Foglio"), cols, source));
  }

  void writeFileFailures() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The parent folder does not exist, so the write fails.
    QVERIFY(!xlsexport::writeFile(dir.filePath(QStringLiteral("missing/Anagrafica.xls")), "x"));
    // A directory in place of the file also makes the write fail.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Pratiche.xls")));
    QVERIFY(!xlsexport::writeFile(dir.filePath(QStringLiteral("Pratiche.xls")), "x"));

    const QString path = dir.filePath(QStringLiteral("Altri_Documenti.xls"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("previous");
    f.close();
    // Owner may only read the file now.
    QVERIFY(f.setPermissions(QFileDevice::ReadOwner));
    // If the file still opens for writing, the process has rights that override the flag, and the
    // failure case cannot be tested.
    if (f.open(QIODevice::WriteOnly | QIODevice::Append)) QSKIP("running with rights that ignore read-only files");
    // The write fails and the old content is left as it was.
    QVERIFY(!xlsexport::writeFile(path, "new"));
    QCOMPARE(readAll(path), QByteArray("previous"));
  }
};

// No widgets are used, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestXlsExport)
#include "test_xlsexport.moc"
