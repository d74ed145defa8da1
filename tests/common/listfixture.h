#pragma once
// Client records on disk and the list windows' lines, for the search, list and picker tests.
#include <QAbstractItemView>
#include <QListView>
#include <QPrinter>
#include <QTest>

#include <memory>
#include <optional>

#include "common/listform.h"
#include "core/layouts/client.h"
#include "reports/render.h"
#include "testsupport.h"

namespace fixture {

using Fields = testing::Fields;

// Each test's session (testing::Session), started in init() and stopped in cleanup().
struct Session {
  std::optional<testing::Session> session;
  testing::ProgramFolder* folder = nullptr;
  testing::Messages* messages = nullptr;
  void start() {
    session.emplace();
    folder = &session->folder;
    messages = &session->messages;
  }
  void stop() {
    session.reset();
    folder = nullptr;
    messages = nullptr;
  }
};

inline QWidget* clientEditor() { return testing::App::window(QStringLiteral("frmAnagrafica")); }

inline QByteArray clientRecord(const Fields& fields) { return testing::recordBytes(client::layout(), fields); }

inline void writeClients(const testing::ProgramFolder& folder, const QList<Fields>& clients) {
  folder.write(client::kFileName, testing::archiveBytes(client::layout(), clients));
}

inline QStringList lines(const RecordListDialog& w) { return w.model()->lines(); }

// A list or search window owned by `owner`, shown without waiting, with the caller tag in its
// lblMemory when one is given.
template <typename T>
std::unique_ptr<T> shown(QWidget* owner, const QString& tag = QString()) {
  auto w = std::make_unique<T>(owner);
  if (!tag.isNull()) w->lblMemory->setText(tag);
  w->show();
  return w;
}

// The first 28 characters of each line, trimmed: the client names in list order.
inline QStringList names(const RecordListDialog& w) {
  QStringList out;
  for (const QString& l : lines(w)) out << l.left(28).trimmed();
  return out;
}

inline void select(RecordListDialog& w, int row) { w.lstRecords->setCurrentIndex(w.model()->index(row)); }

// A double click as the user gives it: the first press selects, the second one is the double click.
inline void doubleClickAt(RecordListDialog& w, QPoint at) {
  QTest::mouseClick(w.lstRecords->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(w.lstRecords->viewport(), Qt::LeftButton, {}, at);
}

inline void doubleClick(RecordListDialog& w, int row) {
  const QModelIndex i = w.model()->index(row);
  w.lstRecords->scrollTo(i);
  doubleClickAt(w, w.lstRecords->visualRect(i).center());
}

// Prints go to a PDF file instead of the print dialog's printer.
struct PdfPrinter {
  explicit PdfPrinter(const QString& path) {
    report::setPrintDialogForTesting([path](QPrinter& p) {
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(path);
      return true;
    });
  }
  ~PdfPrinter() { report::setPrintDialogForTesting({}); }
};

}  // namespace fixture
