#pragma once
// What the practices tests share: a fresh program folder with the application's windows and the
// practices editor shown, practice records on disk, the card's controls by name, and the rows a
// printout must show.
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

#include <memory>

#include "common/forms.h"
#include "core/layouts/practice.h"
#include "core/record.h"
#include "testsupport.h"

namespace practicetest {

using Fields = testing::Fields;

inline QByteArray record(const Fields& fields) { return testing::recordBytes(practice::layout(), fields); }

inline void writePractices(const testing::ProgramFolder& folder, const QList<Fields>& practices) {
  folder.write(practice::kFileName, testing::archiveBytes(practice::layout(), practices));
}

// The first of the patterns (regular expressions) that the text does not match; empty when it
// matches them all.
inline QString missingRow(const QString& text, const QStringList& patterns) {
  for (const QString& p : patterns)
    if (!text.contains(QRegularExpression(p))) return p;
  return QString();
}

class EditorTest : public QObject, protected testing::EditorSession<> {
 protected:
  // From init(): the windows created as at start-up, the editor shown from the main menu.
  void start() {
    startSession(QStringLiteral("frmPratica"));
    QVERIFY(ed);
    open();
  }
  void stop() { stopSession(); }
  void open() { QVERIFY(testing::Session::open(QStringLiteral("frmPratica"))); }

  QLineEdit* e(const char* n) { return testing::child<QLineEdit>(ed, n); }
  QComboBox* combo(const char* n) { return testing::child<QComboBox>(ed, n); }
  QString label(const char* n) { return testing::child<QLabel>(ed, n)->text(); }
  QString pos() { return label("lblPosizione"); }
  void click(const char* n) { testing::child<QAbstractButton>(ed, n)->click(); }
};

}  // namespace practicetest
