// The service record and its list line.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "core/archive.h"
#include "core/programfolder.h"

#include "core/layouts/service.h"
#include "core/text.h"

// Checks the service record's field layout, the fixed-width list line built from a record, and
// reads of whole records from the price list file.
class TestService : public QObject {
  Q_OBJECT

 private slots:
  // The offsets of the fields, the attachments' names before their descriptions.
  void layoutOffsets_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("width");
    // The offset is where each field starts and the width is how long it is; each field starts one
    // byte after the previous one ends, for example Codice ends at 20 and Descrizione starts at
    // 21.
    const QList<std::tuple<const char*, int, int>> rows = {
        {"Codice", 0, 20},           {"Descrizione", 21, 55},        {"Prezzo", 77, 10},
        {"Tipologia", 88, 50},       {"Supplementi", 139, 250},      {"TempiRichiesti", 390, 50},
        {"PeriodoErogazione", 441, 50}, {"Documentazione", 492, 250}, {"Responsabile", 743, 250},
        {"Note", 994, 250},          {"NonErogabile", 1245, 2},       {"File01", 1248, 250},
        {"File02", 1499, 250},       {"File03", 1750, 250},           {"Desc01", 2001, 250},
        {"Desc02", 2252, 250},       {"Desc03", 2503, 250}};
    // The row is named after its field, so a failing offset shows which field moved.
    for (const auto& [f, o, w] : rows) QTest::newRow(f) << QString::fromLatin1(f) << o << w;
  }
  void layoutOffsets() {
    QFETCH(QString, field);
    QFETCH(int, offset);
    QFETCH(int, width);
    const RecordLayout& l = service::layout();
    // 2754 is Desc03's start 2503 plus its width 250, plus the one byte that follows each field.
    QCOMPARE(l.size(), 2754);
    QCOMPARE(l.fieldCount(), 17);
    const int i = l.indexOf(field);
    QVERIFY(i >= 0);
    QCOMPARE(l.offset(i), offset);
    QCOMPARE(l.field(i).width, width);
    // The enum constant service::NonErogabile indexes the field of that name.
    QCOMPARE(QLatin1String(l.field(service::NonErogabile).name), QLatin1String("NonErogabile"));
  }

  // Code padded to 20, description cut to 42, type to 25, time to 20, then the whole price at 144.
  void listLine() {
    Record r(service::layout());
    r.setText(service::Codice, QStringLiteral("SRV01"));
    // The 46-character description is longer than the 42 that the line keeps.
    const QString desc = QStringLiteral("Dichiarazione dei redditi con quadro RW e IVIE");  // 46
    QCOMPARE(desc.size(), 46);
    r.setText(service::Descrizione, desc);
    r.setText(service::Tipologia, QStringLiteral("Assistenza fiscale"));
    r.setText(service::TempiRichiesti, QStringLiteral("un mese"));
    r.setText(service::Prezzo, QStringLiteral("120,00"));
    // Note is set only to show that fields outside the line are left out.
    r.setText(service::Note, QStringLiteral("not in the line"));
    const QString line = ServiceListLine(r);
    // "Cod. " plus SRV01 and 15 spaces makes 25. Adding 2, the 42-character description, "  Tipo:
    // " (8) and 25 for the type gives 102. "  Tempi: " (9) and 20 for the time give 131. "
    // Prezzo: € " (12) then brings the total to 143.
    QCOMPARE(line, QStringLiteral("Cod. SRV01") + QString(15, u' ') + QStringLiteral("  ") +
                       QStringLiteral("Dichiarazione dei redditi con quadro RW e ") + QStringLiteral("  Tipo: ") +
                       QStringLiteral("Assistenza fiscale") + QString(7, u' ') + QStringLiteral("  Tempi: ") +
                       QStringLiteral("un mese") + QString(13, u' ') + QStringLiteral("  Prezzo: \u20ac 120,00"));
    QVERIFY(line.endsWith(QStringLiteral("  Prezzo: \u20ac 120,00")));
    // The price starts right after those 143 characters, so its first character is the 144th.
    QCOMPARE(line.indexOf(QStringLiteral("120,00")) + 1, 144);
    // kLineBeforePrice is therefore 143, the length of everything up to the price.
    QCOMPARE(line.left(service::kLineBeforePrice).size(), 143);

    // An empty record keeps the columns; the price is the only part not padded.
    const QString empty = ServiceListLine(Record(service::layout()));
    // An empty price adds nothing after "€ ", so the line is exactly the 143 characters before the
    // price.
    QCOMPARE(empty.size(), 143);
    QVERIFY(empty.endsWith(QStringLiteral("Prezzo: \u20ac ")));

  }

  // Scans read the price list in blocks of records: whole records only, the trailing part left out.
  void blockReads() {
    QTemporaryDir dir;
    programfolder::setPathForTesting(dir.path());
    QByteArray file;
    for (char c : {'A', 'B', 'C'}) {
      Record r(service::layout());
      r.setText(service::Codice, QString(QLatin1Char(c)));
      file += r.bytes();
    }
    // 100 bytes after the last record form a part too short to be a record.
    file += QByteArray(100, 'x');
    QFile f(dir.filePath(service::kFileName));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(file);
    f.close();
    ArchiveFile a;
    // The file is opened with the record size, which readMany uses to count whole records.
    QVERIFY(a.open(service::kFileName, 2754));
    QByteArray block;
    // Records are numbered from 1; asking for 256 gives only the 3 whole records, and the trailing
    // 100 bytes are left out.
    QCOMPARE(a.readMany(1, 256, block), 3);
    QCOMPARE(block, file.left(3 * 2754));
    // From record 3, two are asked for but only one remains; it is the record whose code is C.
    QCOMPARE(a.readMany(3, 2, block), 1);
    QCOMPARE(Record(service::layout(), block).text(service::Codice), QStringLiteral("C"));
    // Starting past the last record, or at 0, reads nothing.
    QCOMPARE(a.readMany(4, 1, block), 0);
    QCOMPARE(a.readMany(0, 1, block), 0);
    a.close();
    // A closed file reads nothing.
    QCOMPARE(a.readMany(1, 1, block), 0);
    programfolder::setPathForTesting(QString());
  }
};

// This test needs no application object, so it uses the appless main.
QTEST_APPLESS_MAIN(TestService)
#include "test_service.moc"
