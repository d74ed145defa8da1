// What a filled list, summary or grid shows is what its fill read: another workstation renaming a
// record, appending one and cutting the archive behind the open window changes no line, order,
// find, printout or export, and the window holds no descriptor on the archive.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

#include "appointments/agenda.h"
#include "appointments/expagenda.h"
#include "appointments/menuriepcosti.h"
#include "appointments/riepcosti.h"
#include "clients/expanagrafica.h"
#include "clients/questioni.h"
#include "clients/trovaanagrafica.h"
#include "common/exportform.h"
#include "common/listform.h"
#include "common/summarylistform.h"
#include "core/clock.h"
#include "core/layouts/appointment.h"
#include "core/layouts/client.h"
#include "core/programfolder.h"
#include "descriptors.h"
#include "exportfile.h"
#include "testsupport.h"

using namespace testing;

namespace {

Fields clientFields(int i) {
  const QString name = QStringLiteral("Cliente %1").arg((i * 37) % 60, 2, 10, QLatin1Char('0'));
  return {{"Nome", name}, {"CodFisc", QStringLiteral("CF%1").arg(i)}, {"Tel", QStringLiteral("06 %1").arg(i)},
          {"Questioni", QStringLiteral("Questione %1").arg(i)}, {"Note", QStringLiteral("nota")}};
}

Fields appointmentOn(int i) {
  const QString day = QStringLiteral("%1/03/2024").arg(1 + (i * 7) % 28, 2, 10, QLatin1Char('0'));
  return {{"Data", day},          {"OreApp", "09"},   {"MinutiApp", QString::number(10 + i % 50)},
          {"Ora", "09:30"},       {"Avviso", "30"},   {"Causale", QStringLiteral("Visita %1").arg(i)},
          {"Contatto", QStringLiteral("Contatto %1").arg((i * 13) % 60)},
          {"Cel", "333"},         {"Importo", QStringLiteral("%1,50").arg(i)}, {"Ottemperata", "No"}};
}

// What a window shows and would print or export, as texts.
struct Shown {
  QStringList painted;  // each row as the view asks for it
  QStringList printed;  // what find and print go through
  QList<QStringList> exported;
};

Shown listShown(const ListLinesModel& m) {
  Shown s;
  for (int r = 0; r < m.rowCount(); ++r) s.painted << m.index(r).data().toString();
  s.printed = m.lines();
  return s;
}

Shown gridShown(ExportForm& w, const ProgramFolder& folder) {
  Shown s;
  for (const QStringList& row : w.model()->rows()) s.painted << row.join(u'|');
  w.cmdEsportaClick();
  s.exported = exportfile::rows(folder.bytes(w.params().exportFile)).mid(1);
  return s;
}

}  // namespace

class TestSnapshot : public QObject {
  Q_OBJECT
  std::unique_ptr<Session> session;

  // Record 1 renamed, one appended and the archive cut to ten records, through a handle of its own.
  void changeBehind(const QString& file, const RecordLayout& layout, const Fields& renamed) {
    QFile f(programfolder::file(file));
    QVERIFY(f.open(QIODevice::ReadWrite));
    const QByteArray bytes = recordBytes(layout, renamed);
    QVERIFY(f.seek(0));
    QCOMPARE(f.write(bytes), bytes.size());
    QVERIFY(f.seek(f.size()));
    QCOMPARE(f.write(bytes), bytes.size());
    QVERIFY(f.resize(qint64(10) * layout.size()));
  }

 private slots:
  void init() {
    appclock::fixForTesting(QDateTime(QDate(2024, 3, 10), QTime(12, 0)));
    session = std::make_unique<Session>();
    session->messages.answer = true;  // export now, and open the file afterwards
    QList<Fields> clients, appointments;
    for (int i = 0; i < 60; ++i) clients << clientFields(i);
    for (int i = 0; i < 60; ++i) appointments << appointmentOn(i);
    session->folder.write(client::kFileName, archiveBytes(client::layout(), clients));
    session->folder.write(appointment::kFileName, archiveBytes(appointment::layout(), appointments));
  }
  void cleanup() {
    session.reset();
    appclock::fixForTesting(QDateTime());
  }

  void whatWasReadStays_data() {
    QTest::addColumn<QString>("kind");
    for (const char* k : {"client search", "pending issues", "agenda", "cost summary", "imminent grid", "client export"})
      QTest::newRow(k) << QString::fromLatin1(k);
  }
  void whatWasReadStays() {
    QFETCH(QString, kind);
    const bool clients = kind.startsWith(QLatin1String("client")) || kind == QLatin1String("pending issues");
    const QString file = clients ? client::kFileName : appointment::kFileName;
    const RecordLayout& layout = clients ? client::layout() : appointment::layout();
    const Fields renamed = clients ? Fields{{"Nome", "Rinominato"}, {"Questioni", "Nuova"}}
                                   : Fields{{"Data", "10/03/2024"}, {"Avviso", "1"}, {"Causale", "Rinominato"},
                                            {"Importo", "999,00"}, {"Ottemperata", "No"}};
    QWidget* owner = App::window(QStringLiteral("frmMenu"));

    // Fills the window, then reads what it shows before and after the change behind it.
    // `selected` gives the row the find selected, for a window with find.
    const auto check = [&](const std::function<Shown()>& shown, QLineEdit* find, QPushButton* trova, QWidget* w,
                           const std::function<int()>& selected = {}) {
      QCOMPARE(descriptors::openOn(programfolder::file(file)), 0);
      const Shown before = shown();
      QVERIFY(before.painted.size() > 10);
      changeBehind(file, layout, renamed);
      w->grab();  // painted again
      const Shown after = shown();
      QCOMPARE(after.painted, before.painted);
      QCOMPARE(after.printed, before.printed);
      QCOMPARE(after.exported, before.exported);
      QVERIFY(!after.painted.join(QString()).contains(QStringLiteral("Rinominato")));
      if (find) {
        find->setText(before.printed.last().toLower());
        trova->click();
        QCOMPARE(selected(), int(before.printed.size()) - 1);
      }
      QCOMPARE(descriptors::openOn(programfolder::file(file)), 0);
    };

    if (kind == QLatin1String("client search")) {
      auto w = std::make_unique<TfrmTrovaAnagrafica>(owner);
      w->show();
      w->MultiFilterSearch();
      check([&] { return listShown(*w->model()); }, w->txtTrova, w->btnTrova, w.get(), [&] { return w->selectedRow(); });
    } else if (kind == QLatin1String("pending issues")) {
      auto w = std::make_unique<TfrmQuestioni>(owner);
      w->show();
      check([&] { return listShown(*w->model()); }, w->txtTrova, w->btnTrova, w.get(), [&] { return w->selectedRow(); });
    } else if (kind == QLatin1String("agenda")) {
      auto* agenda = qobject_cast<TfrmAgenda*>(Session::open(QStringLiteral("frmAgenda")));
      QVERIFY(agenda);
      check([&] { return listShown(*agenda->model()); }, nullptr, nullptr, agenda);
    } else if (kind == QLatin1String("cost summary")) {
      auto* menu = qobject_cast<TfrmMenuRiepCosti*>(App::window(QStringLiteral("frmMenuRiepCosti")));
      QVERIFY(menu);
      menu->show();
      menu->txtGiornoInizio->setEditText(QStringLiteral("01"));
      menu->txtMeseInizio->setEditText(QStringLiteral("Gennaio"));
      menu->txtGiornoFine->setEditText(QStringLiteral("31"));
      menu->txtMeseFine->setEditText(QStringLiteral("Dicembre"));
      bool seen = false;
      const auto answer = onNextModal("frmRiepCosti", [&](QWidget* d) {
        auto* s = qobject_cast<TfrmRiepCosti*>(d);
        QVERIFY(s);
        seen = true;
        const QStringList totals{s->totalLabels.first()->text()};
        check([&] { return listShown(*s->model()); }, s->txtTrova, s->btnTrova, s,
              [&] { return s->lstRecords->selectedRow(); });
        QCOMPARE(QStringList{s->totalLabels.first()->text()}, totals);
        s->close();
      });
      menu->btnVisualizzaClick();
      QVERIFY(seen);
    } else if (kind == QLatin1String("imminent grid")) {
      auto w = std::make_unique<TfrmExpImminenti>(owner);
      w->show();
      check([&] { return gridShown(*w, session->folder); }, nullptr, nullptr, w.get());
    } else {
      auto w = std::make_unique<TfrmExpAnagrafica>(owner);
      w->show();
      check([&] { return gridShown(*w, session->folder); }, nullptr, nullptr, w.get());
    }
  }
};

QTEST_MAIN(TestSnapshot)
#include "test_snapshot.moc"
