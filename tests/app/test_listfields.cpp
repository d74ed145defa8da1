// Every list of the program keeps, of each record, the fields its line reads: the line written from
// what a filled list kept is the line of the whole record, in the list order. A field left out of a
// list's set would print empty there, without a word.
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include "appointments/appointmentlists.h"
#include "appointments/riepcosti.h"
#include "clients/questioni.h"
#include "clients/trovaanagrafica.h"
#include "common/clientpicker.h"
#include "core/layouts/appointment.h"
#include "declarations/certlists.h"
#include "documents/dacompletare.h"
#include "documents/trovaaltri.h"
#include "invoice_output/riepfatture.h"
#include "invoice_output/sospesefat.h"
#include "invoice_output/trovafatture.h"
#include "invoices/importamagazzinofat.h"
#include "practices/practicelists.h"
#include "pricelist/nonerogabili.h"
#include "pricelist/trovalistino.h"
#include "records/listrows.h"
#include "testsupport.h"

using namespace testing;

namespace {

using MakeList = std::function<RecordList()>;

template <typename Window>
MakeList listOf() {
  return [] { return Window(nullptr).recordList(); };
}

template <typename Window>
MakeList summaryOf() {
  return [] { return static_cast<const SummaryListForm&>(Window(nullptr)).recordList(); };
}

const QList<std::pair<const char*, MakeList>>& lists() {
  static const QList<std::pair<const char*, MakeList>> all{
      {"frmTrovaAnagrafica", listOf<TfrmTrovaAnagrafica>()},
      {"frmImportaAnagrafica", listOf<TfrmImportaAnagrafica>()},
      {"frmQuestioni", listOf<TfrmQuestioni>()},
      {"frmTrovaPratica", listOf<TfrmTrovaPratica>()},
      {"frmUrgenti", listOf<TfrmUrgenti>()},
      {"frmTrovaCert", listOf<TfrmTrovaCert>()},
      {"frmCertDaConsegnare", listOf<TfrmCertDaConsegnare>()},
      {"frmTrovaAltri", listOf<TfrmTrovaAltri>()},
      {"frmDaCompletare", listOf<TfrmDaCompletare>()},
      {"frmConfermati", listOf<TfrmConfermati>()},
      {"frmScaduti", listOf<TfrmScaduti>()},
      {"frmAssolti", listOf<TfrmAssolti>()},
      {"frmTrovaScadenze", listOf<TfrmTrovaScadenze>()},
      {"frmAgenda", &appointmentlist::imminent},
      {"frmRiepCosti", summaryOf<TfrmRiepCosti>()},
      {"frmTrovaListino", listOf<TfrmTrovaListino>()},
      {"frmNonErogabili", listOf<TfrmNonErogabili>()},
      {"frmImportaMagazzinoFat", listOf<TfrmImportaMagazzinoFat>()},
      {"frmTrovaFatture", listOf<TfrmTrovaFatture>()},
      {"frmSospeseFat", listOf<TfrmSospeseFat>()},
      {"frmRiepAnnuale", summaryOf<TfrmRiepAnnuale>()},
      {"frmRiepMensile", summaryOf<TfrmRiepMensile>()},
      {"frmRiepTrimestrale", summaryOf<TfrmRiepTrimestrale>()},
  };
  return all;
}

// Records with every field filled, each to a length of its own up to the whole width, from letters,
// digits, marks and the code page's upper half; never a blank first, so no field reads empty.
QList<Record> filledRecords(const RecordLayout& layout) {
  static const QString kAlphabet = QStringLiteral(
      "AbZz09/.-,:' \u00e0\u00e8\u00e9\u00ec\u00f2\u00f9\u00c0\u00c8\u20ac\u0160\u017d\u0153\u0178\u00a9\u00b0\u00b5"
      "\u00bf\u00c6\u00c7\u00d1\u00d8\u00df\u00fe\u00ff");
  QRandomGenerator random(1252);
  QList<Record> records;
  for (int n = 0; n < 40; ++n) {
    Record rec(layout);
    for (int f = 0; f < layout.fieldCount(); ++f) {
      const int width = layout.field(f).width;
      if (width <= 0) continue;
      const int length = n % 4 == 0 ? width : 1 + int(random.bounded(width));
      QString text(1, kAlphabet[int(random.bounded(12))]);
      while (text.size() < length) text += kAlphabet[int(random.bounded(int(kAlphabet.size())))];
      rec.setText(f, text);
    }
    records.append(rec);
  }
  return records;
}

// Appointments whose keys are twelve digits and others whose keys are not (a date typed without
// its zeros, a missing one, an hour of one digit), many alike in their key's first 64 characters,
// and over more than one chunk.
QList<Record> appointments() {
  namespace a = appointment;
  const QStringList dates{"15/12/2026", "15/12/2026", "01/02/2026", "1/2/2026", "", "15 12 2026", "2026", "31/01/2027"};
  const QStringList hours{"09", "9", "10", ""}, minutes{"00", "30", "5"}, times{"09:00", "9:30", ""};
  // Long reasons apart at their 32nd character alone, and at their 51st.
  const QStringList reasons{"Consulenza", "consulenza", "Dichiarazione dei redditi 2026 Bossi",
                            "Dichiarazione dei redditi 2026 Rossi",
                            "Dichiarazione dei redditi 2026 Rossi e Rossi, Maria", "",
                            "Dichiarazione dei redditi 2026 Rossi e Rossi, Mario", "\u20ac Zeta"};
  QRandomGenerator random(2026);
  const auto any = [&random](const QStringList& l) { return l.at(int(random.bounded(int(l.size())))); };
  QList<Record> records;
  for (int n = 0; n < 8000; ++n) {
    Record rec(a::layout());
    rec.setText(a::Data, any(dates));
    rec.setText(a::OreApp, any(hours));
    rec.setText(a::MinutiApp, any(minutes));
    rec.setText(a::Ora, any(times));
    rec.setText(a::Causale, any(reasons));
    rec.setText(a::Contatto, any({"Rossi", "Bianchi"}));
    rec.setText(a::Importo, any({"10", "20,5"}));
    records.append(rec);
  }
  return records;
}

}  // namespace

class TestListFields : public QObject {
  Q_OBJECT
  std::unique_ptr<Session> session;

 private slots:
  void init() { session = std::make_unique<Session>(Session::Windows::Later); }
  void cleanup() { session.reset(); }

  void keptFieldsWriteTheWholeLine_data() {
    QTest::addColumn<int>("which");
    for (int i = 0; i < lists().size(); ++i) QTest::newRow(lists()[i].first) << i;
  }
  void keptFieldsWriteTheWholeLine() {
    QFETCH(int, which);
    const RecordList list = lists()[which].second();
    QVERIFY(list.layout);
    readsInListOrder(list, filledRecords(*list.layout));
  }

  // The agenda's and the cost summary's lines are sorted by a key of their own.
  void agendaLinesInListOrder_data() {
    QTest::addColumn<int>("which");
    for (int i = 0; i < lists().size(); ++i)
      if (lists()[i].second().key.write) QTest::newRow(lists()[i].first) << i;
  }
  void agendaLinesInListOrder() {
    QFETCH(int, which);
    readsInListOrder(lists()[which].second(), appointments());
  }

 private:
  // `records` read through `list`: each row's line, written from what the list kept, is the line
  // of its whole record, and the rows are in the list order (alike lines in file order).
  static void readsInListOrder(RecordList list, const QList<Record>& records) {
    QVERIFY(list.layout && list.line);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Lista.pro"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    for (const Record& rec : records) file.write(rec.bytes());
    file.close();
    list.fileName.clear();
    list.pathNow = [path] { return path; };

    ListRows rows;
    QCOMPARE(readListRows(list, RecordTest(), rows), ListRead::Done);
    QCOMPARE(rows.size(), records.size());
    for (qsizetype r = 0; r < rows.size(); ++r) {
      const qint64 n = rows.number(r);
      QVERIFY(n >= 1 && n <= records.size());
      QCOMPARE(rows.line(r), lineText(list.line, records[n - 1]));
      // Whatever the list's key is made of.
      if (list.sorted && r > 0) {
        const int c = text::compareListText(rows.line(r - 1), rows.line(r));
        QVERIFY2(c < 0 || (c == 0 && rows.number(r - 1) < n), qPrintable(rows.line(r)));
      }
    }
  }
};

QTEST_MAIN(TestListFields)
#include "test_listfields.moc"
