#pragma once
// What the appointments tests share: a fresh program folder with the application's windows and the
// appointments editor shown, appointment records on disk and the card's controls by name.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

#include "common/forms.h"
#include "core/layouts/appointment.h"
#include "core/record.h"
#include "testsupport.h"

namespace appointmenttest {

using Fields = QList<QPair<QString, QString>>;
constexpr int kSize = 1265;
inline const QString kFile = QStringLiteral("Archivio_Appuntamenti.pro");

inline QByteArray record(const Fields& fields) { return testing::recordBytes(appointment::layout(), fields); }

inline void writeAppointments(const testing::ProgramFolder& folder, const QList<Fields>& appointments) {
  QByteArray all;
  for (const Fields& a : appointments) all += record(a);
  folder.write(kFile, all);
}

class EditorTest : public QObject, protected testing::EditorSession<> {
 protected:
  // From init(): the windows created as at start-up, the editor shown as the agenda shows it.
  void start() {
    startSession(QStringLiteral("frmArchivio_Scadenze"));
    QVERIFY(ed);
    open();
  }
  void stop() { stopSession(); }
  void open() {
    showAppForm(ed, testing::App::window(QStringLiteral("frmAgenda")));
    ed->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(ed));
  }

  QLineEdit* e(const char* n) { return testing::child<QLineEdit>(ed, n); }
  QComboBox* combo(const char* n) { return testing::child<QComboBox>(ed, n); }
  QCheckBox* check() { return testing::child<QCheckBox>(ed, "chkOttemperata"); }
  QString label(const char* n) { return testing::child<QLabel>(ed, n)->text(); }
  QString pos() { return label("lblPosizione"); }
  void click(const char* n) { testing::child<QAbstractButton>(ed, n)->click(); }
  QByteArray stored(int n) const { return folder->bytes(kFile).mid((n - 1) * kSize, kSize); }
  Record storedRecord(int n) const { return Record(appointment::layout(), stored(n)); }
};

}  // namespace appointmenttest
