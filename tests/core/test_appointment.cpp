/*
 * Checks the byte layout of the appointment archive record and how it travels through ArchiveFile.
 * Each field is stored as a count byte followed by its text, and the rest of the field's width is
 * filled with zeros. Field offsets therefore follow from the widths: Data starts at 0 and is 1 +
 * 10 bytes long, so OreApp starts at 11. The last field, Ottemperata, is 1 + 2 bytes at 1262,
 * which brings the record to 1265 bytes.
 */
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "core/archive.h"
#include "core/layouts/appointment.h"
#include "core/programfolder.h"
#include "core/record.h"

class TestAppointmentRecord : public QObject {
  Q_OBJECT
  QTemporaryDir dir;

  // A record with ten of the sixteen fields filled; the others stay empty, so their bytes are all
  // zeros.
  static Record example() {
    Record r(appointment::layout());
    const std::pair<const char*, QString> fields[] = {
        {"Data", QStringLiteral("05/03/2024")}, {"OreApp", QStringLiteral("09")},
        {"MinutiApp", QStringLiteral("30")},    {"Ora", QStringLiteral("09:30")},
        {"Avviso", QStringLiteral("3")},        {"Tipologia", QStringLiteral("Visita")},
        {"Causale", QStringLiteral("Visita fiscale")}, {"Contatto", QStringLiteral("Mario Rossi")},
        {"Importo", QStringLiteral("0,00")},    {"Ottemperata", flag::Si},
    };
    for (const auto& [name, value] : fields) r.setText(QString::fromLatin1(name), value);
    return r;
  }

 private slots:
  void init() { programfolder::setPathForTesting(dir.path()); }
  void cleanup() { programfolder::setPathForTesting(QString()); }

  void offsetsFollowEachOther() {
    const RecordLayout& l = appointment::layout();
    QCOMPARE(l.size(), 1265);
    QCOMPARE(l.fieldCount(), 16);
    const std::pair<const char*, int> offsets[] = {
        {"Data", 0},       {"OreApp", 11},   {"MinutiApp", 14}, {"Ora", 17},     {"Avviso", 23},
        {"Tipologia", 27}, {"Causale", 78},  {"Dettagli", 329}, {"Contatto", 580}, {"Tel", 631},
        {"Cel", 662},      {"Email", 693},   {"Luogo", 744},    {"Importo", 995},  {"Note", 1011},
        {"Ottemperata", 1262},
    };
    // Each offset is the previous offset plus one count byte plus that field's width.
    for (const auto& [name, offset] : offsets) QCOMPARE(l.offset(l.indexOf(QString::fromLatin1(name))), offset);
    const std::pair<int, const char*> positions[] = {
        {appointment::Data, "Data"},         {appointment::OreApp, "OreApp"}, {appointment::MinutiApp, "MinutiApp"},
        {appointment::Ora, "Ora"},           {appointment::Avviso, "Avviso"}, {appointment::Tipologia, "Tipologia"},
        {appointment::Causale, "Causale"},   {appointment::Dettagli, "Dettagli"}, {appointment::Contatto, "Contatto"},
        {appointment::Tel, "Tel"},           {appointment::Cel, "Cel"},       {appointment::Email, "Email"},
        {appointment::Luogo, "Luogo"},       {appointment::Importo, "Importo"}, {appointment::Note, "Note"},
        {appointment::Ottemperata, "Ottemperata"},
    };
    for (const auto& [at, name] : positions) QCOMPARE(l.indexOf(QString::fromLatin1(name)), at);
    QCOMPARE(appointment::kFileName, QStringLiteral("Archivio_Appuntamenti.pro"));
  }

  void exampleBytes() {
    const QByteArray b = example().bytes();
    QCOMPARE(b.size(), 1265);
    // The first 25 bytes cover Data through Avviso's "3"; Avviso's field holds 1 + 3 bytes, so
    // bytes 25 and 26 stay zero.
    QCOMPARE(b.left(25), QByteArray("\x0A" "05/03/2024" "\x02" "09" "\x02" "30" "\x05" "09:30" "\x01" "3"));
    QCOMPARE(b.right(3), QByteArray("\x02\x53\xEC"));
    // Nothing but zeros after each text.
    QCOMPARE(b.mid(25, 2), QByteArray(2, '\0'));
    QCOMPARE(b.mid(78, 15), QByteArray("\x0EVisita fiscale"));
    // Causale is 251 bytes wide at 78; its 14-character text ends at 92, and zeros run up to
    // Dettagli at 329.
    QCOMPARE(b.mid(93, 329 - 93), QByteArray(329 - 93, '\0'));
    QCOMPARE(Record(appointment::layout(), b).text(u"Ottemperata"), flag::Si);
  }

  void longTextsAreCut() {
    Record r(appointment::layout());
    r.setText(u"Importo", QStringLiteral("999999999999999,00"));
    // Importo has 16 bytes (count + 15), so the 18-character text keeps its first 15 and the count
    // is 15.
    QCOMPARE(r.bytes().mid(995, 16), QByteArray("\x0F" "999999999999999"));
    r.setText(u"Ora", QStringLiteral(" 09: "));
    // The blanks are trimmed, leaving "09:" with a count of 3; the field's last two bytes are
    // zeroed.
    QCOMPARE(r.bytes().mid(17, 6), QByteArray("\x03" "09:\0\0", 6));
  }

  void writtenAndReadThroughTheArchive() {
    ArchiveFile f;
    QVERIFY(f.open(appointment::kFileName, appointment::kLayout.size(), ArchiveFile::Access::ReadWrite));
    QCOMPARE(f.count(), 0);
    // append returns the 1-based number of the record it added.
    QCOMPARE(f.append(example().bytes()), 1);
    Record second = example();
    second.setText(u"Ottemperata", flag::No);
    QCOMPARE(f.append(second.bytes()), 2);
    QCOMPARE(f.count(), 2);
    QByteArray back;
    QVERIFY(f.read(2, back));
    f.close();
    // Two records of 1265 bytes each give 2530 bytes.
    QCOMPARE(QFileInfo(dir.filePath(appointment::kFileName)).size(), 2530);
    const Record r(appointment::layout(), back);
    QCOMPARE(r.text(u"Causale"), QStringLiteral("Visita fiscale"));
    QCOMPARE(back.right(3), QByteArray("\x02No"));
  }
};

QTEST_GUILESS_MAIN(TestAppointmentRecord)
#include "test_appointment.moc"
