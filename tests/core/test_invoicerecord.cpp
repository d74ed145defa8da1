/*
 * Tests the invoice record and its storage. The checks cover field offsets and counts in
 * invoice::layout(), how Record stores text into bytes and reads it back trimmed and cut to width,
 * the byte form of a text field and a flag, and ArchiveFile counting only whole records in a year
 * file. The QTemporaryDir member holds that file for the last test and goes away with the test
 * object.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "core/archive.h"
#include "core/layouts/invoice.h"
#include "core/record.h"

// The invoice record: field places, widths, flags, and the year file it lives in.
class TestInvoiceRecord : public QObject {
  Q_OBJECT
  QTemporaryDir dir;

 private slots:
  void placesOfFields() {
    const RecordLayout& l = invoice::layout();
    // A record is 6126 bytes and holds 246 fields.
    QCOMPARE(l.size(), 6126);
    QCOMPARE(l.fieldCount(), 246);
    const auto at = [&](const char* name) { return l.offset(l.indexOf(QString::fromLatin1(name))); };
    QCOMPARE(at("NumFatt"), 0);
    QCOMPARE(at("Iban"), 769);
    QCOMPARE(at("Raccomandazioni"), 2075);
    QCOMPARE(at("Quant01"), 2326);
    QCOMPARE(at("Quant12"), 2403);
    QCOMPARE(at("Codice01"), 2536);
    QCOMPARE(at("Desc30"), 4790);
    QCOMPARE(at("Prezzo30"), 5165);
    QCOMPARE(at("PercSconto30"), 5379);
    QCOMPARE(at("Importo30"), 5705);
    QCOMPARE(at("Esente12"), 5749);
    QCOMPARE(at("TotImponibile"), 5806);
    QCOMPARE(at("PercIva"), 5817);
    QCOMPARE(at("TotImposta"), 5828);
    QCOMPARE(at("TotFattura"), 5861);
    QCOMPARE(at("Note"), 5872);
    QCOMPARE(at("Saldata"), 6123);
    // lineField and closingField must give the same indices as a lookup by name.
    QCOMPARE(invoice::lineField(invoice::Column::Quant, 12), l.indexOf(u"Quant12"));
    QCOMPARE(invoice::closingField(1), l.indexOf(u"PercIva"));
  }

  void fullRecordRoundTrips() {
    const RecordLayout& l = invoice::layout();
    Record r(l);
    QStringList texts;
    int flags = 0, textsCount = 0;
    for (int i = 0; i < l.fieldCount(); ++i) {
      const int w = l.field(i).width;
      // The flag fields are the Esente ones plus Saldata, 31 in all, and are filled with Sì or No.
      const bool isFlag = QByteArray(l.field(i).name).startsWith("Esente") || QByteArray(l.field(i).name) == "Saldata";
      QString t;
      if (isFlag) {
        t = i % 2 ? QStringLiteral("S\u00ec") : QStringLiteral("No");
        ++flags;
      } else {
        // Blanks around, an accented letter, filled to the width.
        t = (QStringLiteral(" \u00e8") + QString::number(i)).leftJustified(w, QLatin1Char('x')) + QStringLiteral("  ");
        ++textsCount;
      }
      texts << t;
      r.setText(i, t);
    }
    QCOMPARE(textsCount, 215);
    QCOMPARE(flags, 31);
    const Record back(l, r.bytes());
    for (int i = 0; i < l.fieldCount(); ++i) {
      const QString trimmed = texts[i].trimmed();
      // Reading back gives the text trimmed and then cut to the field width.
      QCOMPARE(back.text(i), trimmed.left(l.field(i).width));
    }
  }

  void widthsFlagsAndSpareBytes() {
    const RecordLayout& l = invoice::layout();
    Record r(l);
    r.setText(QStringLiteral("Cliente"), QString(60, QLatin1Char('C')));
    r.setText(QStringLiteral("Esente12"), QStringLiteral("S\u00ec"));
    r.setText(QStringLiteral("Quant12"), QStringLiteral("  3 "));
    const QByteArray b = r.bytes();
    // Cliente, at offset 385, takes one length byte plus 50 character bytes, so 60 characters are
    // stored as 50.
    QCOMPARE(b.mid(385, 51), QByteArray(1, char(50)) + QByteArray(50, 'C'));
    QCOMPARE(r.text(QStringLiteral("Cliente")), QString(50, QLatin1Char('C')));
    // Esente12 stores length 2, then one byte per character, with ì as 0xEC.
    QCOMPARE(b.mid(5749, 3), QByteArray("\x02\x53\xEC", 3));
    // Quant12 is trimmed to "3" and the rest of its 6-byte width is zero-filled.
    QCOMPARE(b.mid(2403, 7), QByteArray("\x01" "3\0\0\0\0\0", 7));
    // Every byte outside the three fields is zero.
    QByteArray rest = b;
    // Blanking the three fields must leave an all-zero record, so setText touches no other byte.
    rest.replace(385, 51, QByteArray(51, '\0')).replace(5749, 3, QByteArray(3, '\0')).replace(2403, 7, QByteArray(7, '\0'));
    QCOMPARE(rest, QByteArray(6126, '\0'));
  }

  void yearFileCountsWholeRecords() {
    const QString path = dir.filePath(invoice::yearFileName(QStringLiteral("2025")));
    QCOMPARE(path, dir.path() + QStringLiteral("/2025.fat"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Three whole records plus 100 stray bytes.
    f.write(QByteArray(3 * 6126 + 100, 'a'));
    f.close();
    ArchiveFile a;
    // count() ignores the partial tail and reports 3.
    QVERIFY(a.openPath(path, invoice::kLayout.size(), ArchiveFile::Access::ReadWrite));
    QCOMPARE(a.count(), 3);
    Record r(invoice::layout());
    r.setText(QStringLiteral("NumFatt"), QStringLiteral("4"));
    QCOMPARE(a.append(r.bytes()), 4);
    a.close();
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray all = f.readAll();
    // The new record is written at 3 × 6126 = 18378, over the stray bytes, and the file ends at
    // four whole records.
    QCOMPARE(all.size(), 4 * 6126);
    QCOMPARE(all.mid(18378, 2), QByteArray("\x01" "4"));
    // Byte 18377, the last byte of the third record, is untouched.
    QCOMPARE(all.mid(18377, 1), QByteArray("a"));
  }
};

QTEST_GUILESS_MAIN(TestInvoiceRecord)
#include "test_invoicerecord.moc"
