#pragma once
// Service records on disk and the price-list editor, for the price-list tests.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "core/layouts/service.h"
#include "core/record.h"
#include "testsupport.h"

namespace servicefixture {

inline const QString kFile = QStringLiteral("Tariffario_Servizi.pro");
constexpr int kSize = 2754;
inline const QString kSi = QStringLiteral("S\u00ec");

using Fields = QList<QPair<QString, QString>>;

// The ten edits in card order and the record field each is bound to.
inline const QList<QPair<const char*, const char*>> kEdits = {
    {"txtCodice", "Codice"},         {"txtDescrizione", "Descrizione"},
    {"txtPrezzo", "Prezzo"},         {"txtTipologia", "Tipologia"},
    {"txtSupplementi", "Supplementi"}, {"txtLuogo", "TempiRichiesti"},
    {"txtDurata", "PeriodoErogazione"}, {"txtVincoli", "Documentazione"},
    {"txtResponsabile", "Responsabile"}, {"txtNote", "Note"}};

// A record whose text fields read "<Field> di <name>", the code <name>, price "10,00", available,
// with attachments, and the fields given on top.
inline QByteArray record(const QString& name, const Fields& fields = {}) {
  Record r(service::layout());
  for (const auto& [edit, field] : kEdits) {
    const QString f = QLatin1String(field);
    r.setText(f, f + QStringLiteral(" di ") + name);
  }
  r.setText(u"Codice", name);
  r.setText(u"Prezzo", QStringLiteral("10,00"));
  r.setText(u"NonErogabile", flag::No);
  r.setText(u"File01", QStringLiteral("allegato_") + name + QStringLiteral(".pdf"));
  r.setText(u"Desc03", QStringLiteral("descrizione ") + name);
  for (const auto& [field, value] : fields) r.setText(field, value);
  return r.bytes();
}

// A program folder with the application's windows and the price-list editor shown on a new card.
struct Editor {
  testing::Session session;
  testing::ProgramFolder& folder = session.folder;
  testing::Messages& messages = session.messages;
  testing::Shell& shell = session.shell;
  QWidget* w = testing::App::window(QStringLiteral("frmListino_Prezzi"));

  bool show() {
    w->show();
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
  }
  QLineEdit* edit(const char* name) const { return testing::child<QLineEdit>(w, name); }
  QString label(const char* name) const { return testing::child<QLabel>(w, name)->text(); }
  void click(const char* name) const { testing::child<QAbstractButton>(w, name)->click(); }
  QByteArray stored(int n) const { return folder.bytes(kFile).mid((n - 1) * kSize, kSize); }
  void write(const QList<QByteArray>& records) const {
    QByteArray all;
    for (const QByteArray& r : records) all += r;
    folder.write(kFile, all);
  }
};

}  // namespace servicefixture
