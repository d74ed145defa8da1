#pragma once
// Document records on disk and the documents editor, for the documents tests.
#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

#include "core/layouts/document.h"
#include "core/record.h"
#include "testsupport.h"

namespace docfixture {

inline const QString kFile = QStringLiteral("Archivio_Documenti.pro");
constexpr int kSize = 3991;

// The 21 text fields other than the digital copy, in card order.
inline const QStringList kTexts = {"Documento", "Protocollo",  "Produttore", "IndirizzoPro", "DataPro",
                                   "Destinatario", "IndirizzoDes", "DataDes", "Oggetto",     "Tipo",
                                   "Classificazione", "Fascicolo", "Formato", "Pagine",       "Allegati",
                                   "Riferimenti", "Livello",      "Software", "Luogo",        "Soggetti",
                                   "Note"};

using Fields = testing::Fields;

// A record whose every text field reads "<Field> di <name>", with a production date, an
// attachment, and the fields given on top.
inline QByteArray record(const QString& name, const Fields& fields = {}) {
  Record r(document::layout());
  for (const QString& f : kTexts) r.setText(f, f + QStringLiteral(" di ") + name);
  r.setText(u"DataPro", QStringLiteral("01/02/2021"));
  r.setText(u"DataDes", QStringLiteral("03/02/2021"));
  r.setText(u"DaCompletare", flag::No);
  r.setText(u"File01", QStringLiteral("allegato_") + name + QStringLiteral(".pdf"));
  r.setText(u"Desc03", QStringLiteral("descrizione ") + name);
  for (const auto& [field, value] : fields) r.setText(field, value);
  return r.bytes();
}

// Chooses `path` in the open dialog as typed into its name box, without the dialog's own checks and
// without waiting for its folder listing, so that the choice does not depend on timing.
inline void chooseFile(QWidget* dialog, const QString& path) {
  auto* fd = qobject_cast<QFileDialog*>(dialog);
  QVERIFY(fd);
  auto* name = fd->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  QVERIFY(name);
  name->setText(path);
  static_cast<QDialog*>(fd)->done(QDialog::Accepted);
}

// A program folder with the application's windows and the documents editor shown on a new card.
struct Editor {
  testing::Session session;
  testing::ProgramFolder& folder = session.folder;
  testing::Messages& messages = session.messages;
  testing::Shell& shell = session.shell;
  QWidget* w = testing::App::window(QStringLiteral("frmAltri"));

  bool show() {
    w->show();
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
  }
  QLineEdit* edit(const QString& field) const {
    return testing::child<QLineEdit>(w, qPrintable(QStringLiteral("txt") + field));
  }
  QString label(const char* name) const { return testing::child<QLabel>(w, name)->text(); }
  void click(const char* name) const { testing::child<QAbstractButton>(w, name)->click(); }
  QByteArray stored(int n) const { return folder.bytes(kFile).mid((n - 1) * kSize, kSize); }
};

}  // namespace docfixture
