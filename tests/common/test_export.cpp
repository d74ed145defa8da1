// The export window pattern: the grid filled on show, the two questions, the file, the failure box,
// the filtered members' choice and sort, typing in the grid, hints and help.
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QClipboard>
#include <QCollator>
#include <QDir>
#include <QLabel>
#include <QRandomGenerator>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <numeric>

#include "common/exportform.h"
#include "exportfile.h"
#include "fulldisk.h"
#include "core/layouts/client.h"
#include "core/programfolder.h"
#include "core/text.h"
#include "testsupport.h"

using namespace testing;

namespace {

const QString kFile = QStringLiteral("Prova.xls");

// Three columns over the client record: one field, two joined fields, one editable field.
QList<xlsexport::ExportColumn> columns() {
  return {
      {"colNome", "Nome", 300, false, {"Nome"}, {}, {"Nome", 350}},
      {"colIndirizzo", "Indirizzo", 300, false, {"Indirizzo", "Num"}, " ", {"Indirizzo", 350}},
      {"colTel", "Tel.", 200, true, {"Tel"}, {}, {"Tel.", 250, xlsexport::Align::Right}},
  };
}

ExportForm::Params params() {
  return {.name = "frmExpProva",
          .caption = QStringLiteral(" Esporta prova"),
          .archive = client::kFileName,
          .layout = &client::layout(),
          .exportFile = kFile,
          .sheetName = QStringLiteral("Foglio Prova"),
          .columns = columns(),
          .help = {QStringLiteral("Titolo prova"), QStringLiteral("Testo prova")}};
}

QByteArray clientRecord(const QString& nome, const QString& indirizzo = {}, const QString& num = {},
                        const QString& tel = {}) {
  Record r(client::layout());
  r.setText(QStringLiteral("Nome"), nome);
  r.setText(QStringLiteral("Indirizzo"), indirizzo);
  r.setText(QStringLiteral("Num"), num);
  r.setText(QStringLiteral("Tel"), tel);
  return r.bytes();
}

// Answers the questions in turn (No once the list runs out) and records every box.
struct Answers {
  QList<bool> queue;
  QList<Message> seen;
  explicit Answers(QList<bool> answers) : queue(std::move(answers)) {
    msg::setHandler([this](msg::Kind k, const QString& t) {
      seen.append({k, t});
      return !queue.isEmpty() && queue.takeFirst();
    });
  }
  ~Answers() { msg::setHandler(nullptr); }
  QStringList texts() const {
    QStringList out;
    for (const Message& m : seen) out << m.text;
    return out;
  }
};

QList<QStringList> fileRows(const QByteArray& bytes) { return exportfile::rows(bytes); }

// The file's rows of grid rows: the exported columns, trimmed (no test text needs escaping).
QList<QStringList> asFiled(const QList<QStringList>& gridRows) {
  QList<QStringList> out;
  for (const QStringList& row : gridRows) {
    QStringList cells;
    for (qsizetype c = 1; c < row.size(); ++c) cells << text::trim(row[c]);
    out << cells;
  }
  return out;
}

// The grid's rows of many client records (several reads of the archive) and their records.
struct ManyClients {
  QByteArray records;
  QList<QStringList> rows;  // "N.", name, address and number joined, telephone
};
ManyClients manyClients(int count) {
  ManyClients all;
  for (int i = 1; i <= count; ++i) {
    // Names in another order than the file's, each once.
    const QString nome = QStringLiteral("Cliente %1 \u00e8").arg((i * 37) % count, 4, 10, QLatin1Char('0'));
    // Addresses of 5 to some 35 characters: cells short and long.
    const QString via = i % 3 ? QStringLiteral("Via %1%2").arg(QString(i % 29, QLatin1Char('a' + i % 26))).arg(i) : QString();
    const QString num = i % 2 ? QString::number(i) : QString();
    const QString tel = QStringLiteral("06 %1").arg(i);
    all.records += clientRecord(nome, via, num, tel);
    all.rows.append({QString::number(i), nome, via + QLatin1Char(' ') + num, tel});
  }
  return all;
}

// What the filtered members below keep: every record but those whose telephone ends in 3, up to
// the record named `stopAt`; the name's number is their key.
struct Kept {
  QString stopAt;
};
ExportForm::Pick keepClient(const Record& rec, const Kept& kept) {
  const QString nome = rec.text(QStringLiteral("Nome"));
  if (nome == kept.stopAt) return ExportForm::Pick::Stop;
  if (rec.text(QStringLiteral("Tel")).endsWith(QLatin1Char('3'))) return ExportForm::Pick::Skip;
  return ExportForm::Pick::Keep;
}
QString clientKey(const Record& rec) { return rec.text(QStringLiteral("Nome")).mid(8, 4); }
void clientKeyCell(const Record& rec, text::CodePageLine& out) { out.append(text::toCp1252(clientKey(rec))); }

// The same for the few records of a test: "skip" in the name leaves a record out, and the name's
// text after its first two characters is the key.
ExportForm::Pick keepTimed(const Record& rec, const Kept& kept) {
  const QString nome = rec.text(QStringLiteral("Nome"));
  if (nome == kept.stopAt) return ExportForm::Pick::Stop;
  if (nome.endsWith(QStringLiteral("skip"))) return ExportForm::Pick::Skip;
  return ExportForm::Pick::Keep;
}
void timedKeyCell(const Record& rec, text::CodePageLine& out) {
  out.append(text::toCp1252(rec.text(QStringLiteral("Nome")).mid(2)));
}

// The key column of the filtered members, written by `cell`.
xlsexport::ExportColumn keyColumn(ListLine cell) {
  return {"colCodice", "Codice univoco", 150, false, {}, {}, {"Codice univoco", 150}, cell};
}

// Qt's rules for a table model checked at every change of `model`, for as long as it lives.
void watch(ExportGridModel* model) {
  new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::QtTest, model);
}

QStringList gridColumn(const ExportForm& w, int column) {
  QStringList out;
  for (int r = 0; r < w.model()->rowCount(); ++r) out << w.model()->index(r, column).data().toString();
  return out;
}

}  // namespace

class TestExport : public QObject {
  Q_OBJECT
  std::unique_ptr<Session> session;
  ProgramFolder* folder = nullptr;
  Shell* shell = nullptr;

  std::unique_ptr<ExportForm> shown(ExportForm::Params p = params()) {
    auto w = std::make_unique<ExportForm>(nullptr, std::move(p));
    watch(w->model());
    w->show();
    return w;
  }

 private slots:
  void init() {
    session = std::make_unique<Session>(Session::Windows::Later);
    folder = &session->folder;
    shell = &session->shell;
  }
  void cleanup() { session.reset(); }

  // An empty or missing archive keeps the ten design rows, filtered member or not, and they are
  // exported as ten rows of empty cells after the header.
  void emptyArchiveExportsTenEmptyRows_data() {
    QTest::addColumn<bool>("missing");
    QTest::addColumn<bool>("filtered");
    QTest::newRow("missing archive") << true << false;
    QTest::newRow("empty archive") << false << false;
    QTest::newRow("empty archive, filtered member") << false << true;
  }
  void emptyArchiveExportsTenEmptyRows() {
    QFETCH(bool, missing);
    QFETCH(bool, filtered);
    if (!missing) folder->write(client::kFileName, {});
    ExportForm::Params p = params();
    if (filtered) p.choose = [] { return ExportForm::Choice([](const Record&) { return ExportForm::Pick::Keep; }); };
    auto w = shown(p);
    QVERIFY(folder->exists(client::kFileName));  // created empty, as every reader does
    QCOMPARE(w->model()->rowCount(), 10);
    QCOMPARE(gridColumn(*w, 0), QStringList(10));

    Answers answers({true, false});
    w->cmdEsportaClick();
    const QByteArray bytes = folder->bytes(kFile);
    QCOMPARE(bytes, xlsexport::build(QStringLiteral("Foglio Prova"), xlsexport::fileColumns(columns()),
                                     QList<QStringList>(10)));
    QVERIFY(!bytes.contains('\r') && !bytes.contains('\n'));
    const QList<QStringList> rows = fileRows(bytes);
    QCOMPARE(rows.size(), 11);
    QCOMPARE(rows.first(), (QStringList{"Nome", "Indirizzo", "Tel."}));
    for (int r = 1; r <= 10; ++r) QCOMPARE(rows[r], QStringList(3));
    QVERIFY(bytes.contains(R"(<td style="text-align: left; font-weight: bold;" width=250>Tel.</td>)"));
    QVERIFY(bytes.contains(R"(<tr><td style="text-align: left;"></td><td style="text-align: left;"></td>)"
                           R"(<td style="text-align: right;"></td></tr>)"));
  }

  // Records fill one numbered row each in file order; joined columns keep the blank in the grid and
  // lose it in the file.
  void gridShowsRecordsAndFileTrimsThem() {
    folder->write(client::kFileName,
                  clientRecord(QStringLiteral("Rossi"), QStringLiteral("Via Roma"), QStringLiteral("12")) +
                      clientRecord(QStringLiteral("Bianchi"), QStringLiteral("Via Po")) +
                      clientRecord(QStringLiteral("A&B <srl> \"uno\"")));
    auto w = shown();
    QCOMPARE(gridColumn(*w, 0), (QStringList{"1", "2", "3"}));
    QCOMPARE(gridColumn(*w, 2), (QStringList{"Via Roma 12", "Via Po ", " "}));
    QCOMPARE(w->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Indirizzo"));

    Answers answers({true, false});
    w->cmdEsportaClick();
    const QList<QStringList> rows = fileRows(folder->bytes(kFile));
    QCOMPARE(rows.size(), 4);
    QCOMPARE(rows[1], (QStringList{"Rossi", "Via Roma 12", ""}));
    QCOMPARE(rows[2], (QStringList{"Bianchi", "Via Po", ""}));
    // Markup characters are escaped so the spreadsheet shows them as typed; quotes go in as they are.
    QCOMPARE(rows[3], (QStringList{"A&amp;B &lt;srl&gt; \"uno\"", "", ""}));
  }

  // A joined cell of characters beyond ASCII, each field trimmed on its own: the grid shows the
  // characters and the file holds their Windows-1252 bytes.
  void joinedCellKeepsItsCharacters() {
    folder->write(client::kFileName, clientRecord(QStringLiteral("Rossi"), QStringLiteral("  Via Citt\u00e0  "),
                                                  QStringLiteral(" 3\u20ac ")));
    auto w = shown();
    QCOMPARE(gridColumn(*w, 2), QStringList{QStringLiteral("Via Citt\u00e0 3\u20ac")});

    Answers answers({true, false});
    w->cmdEsportaClick();
    const QByteArray bytes = folder->bytes(kFile);
    QVERIFY(bytes.contains(QByteArray("Via Citt\xe0 3\x80")));
    QCOMPARE(fileRows(bytes).value(1), (QStringList{"Rossi", QStringLiteral("Via Citt\u00e0 3\u20ac"), ""}));
  }

  void questionsDecideWhatHappens_data() {
    QTest::addColumn<QList<bool>>("replies");
    QTest::addColumn<bool>("written");
    QTest::addColumn<bool>("opened");
    QTest::newRow("no to the first question") << QList<bool>{false} << false << false;
    QTest::newRow("yes, then no") << QList<bool>{true, false} << true << false;
    QTest::newRow("yes, then yes") << QList<bool>{true, true} << true << true;
  }
  void questionsDecideWhatHappens() {
    QFETCH(QList<bool>, replies);
    QFETCH(bool, written);
    QFETCH(bool, opened);
    folder->write(client::kFileName, clientRecord(QStringLiteral("Rossi")));
    folder->write(kFile, "previous export");
    auto w = shown();
    Answers answers(replies);
    QTest::mouseClick(child<QToolButton>(w.get(), "cmdEsporta"), Qt::LeftButton);
    QStringList asked{ExportForm::kAskExport};
    if (written) asked << ExportForm::kAskOpen;
    QCOMPARE(answers.texts(), asked);
    for (const Message& m : answers.seen) QCOMPARE(m.kind, msg::Kind::Confirm);
    QCOMPARE(folder->bytes(kFile) != "previous export", written);
    QCOMPARE(shell->opened.size(), opened ? 1 : 0);
    if (opened) QCOMPARE(shell->opened.first(), QUrl::fromLocalFile(programfolder::file(kFile)));
    QVERIFY(w->isVisible());
  }

  // A file that cannot be written (here a folder stands in its place) gives the plain box; the
  // window stays usable and a later export succeeds.
  void unwritableFileShowsPlainBox() {
    QVERIFY(QDir(folder->path()).mkdir(kFile));
    auto w = shown();
    {
      Answers answers({true, true});
      w->cmdEsportaClick();
      QCOMPARE(answers.texts(), (QStringList{ExportForm::kAskExport, ExportForm::kExportFailure}));
      QCOMPARE(answers.seen.last().kind, msg::Kind::Plain);
      QCOMPARE(ExportForm::kExportFailure.toUtf8(),
               QByteArray("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                          "Accertarsi che il file di Excel non sia gi\xc3\xa0 aperto."));
      QVERIFY(shell->opened.isEmpty());
      QVERIFY(w->isVisible());
    }
    QVERIFY(QDir(folder->path()).rmdir(kFile));
    Answers again({true, false});
    w->cmdEsportaClick();
    QCOMPARE(again.texts(), (QStringList{ExportForm::kAskExport, ExportForm::kAskOpen}));
    QVERIFY(folder->bytes(kFile).startsWith("<html"));
  }

  // An export that cannot replace the earlier file whole writes nothing over it: the plain box, no
  // success question, the earlier file byte for byte and nothing beside it.
  void failedExportKeepsTheEarlierFile_data() {
    QTest::addColumn<bool>("fullDisk");
    QTest::newRow("full disk") << true;
    QTest::newRow("folder closed to new files") << false;
  }
  void failedExportKeepsTheEarlierFile() {
    QFETCH(bool, fullDisk);
    const QByteArray before("<html>export di ieri</html>");
    folder->write(client::kFileName, clientRecord(QStringLiteral("Rossi"), QStringLiteral("Via Roma"), QStringLiteral("1")));
    folder->write(kFile, before);
    auto w = shown();
    const QStringList files = QDir(folder->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    Answers answers({true, true});
    if (fullDisk) {
      FullDisk disk(before.size() + 1);
      QVERIFY(disk.active());
      w->cmdEsportaClick();
    } else {
      // The earlier file itself stays writable: only a write in place could change it.
      QVERIFY(QFile::setPermissions(folder->path(), QFile::ReadOwner | QFile::ExeOwner));
      const bool closed = !QFile(folder->file(QStringLiteral("probe"))).open(QIODevice::WriteOnly);
      if (closed) w->cmdEsportaClick();
      QFile::setPermissions(folder->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
      if (!closed) QSKIP("running with rights that write into any folder");
    }
    QCOMPARE(answers.texts(), (QStringList{ExportForm::kAskExport, ExportForm::kExportFailure}));
    QCOMPARE(answers.seen.last().kind, msg::Kind::Plain);
    QCOMPARE(folder->bytes(kFile), before);
    QCOMPARE(QDir(folder->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), files);
    QVERIFY(shell->opened.isEmpty());
    QVERIFY(w->isVisible());
  }

  // Typing in an editable column reaches the file, never the archive; other columns refuse typing.
  void typingInTheGridReachesTheFileOnly() {
    const QByteArray stored = clientRecord(QStringLiteral("Rossi"), {}, {}, QStringLiteral("06 111"));
    folder->write(client::kFileName, stored);
    auto w = shown();
    QTableView* grid = child<QTableView>(w.get(), "grdRecords");
    QVERIFY(grid);
    const int tel = ExportGridModel::columnNamed(grid->model(), QStringLiteral("colTel"));
    const int nome = ExportGridModel::columnNamed(grid->model(), QStringLiteral("colNome"));
    QCOMPARE(tel, 3);
    QCOMPARE(nome, 1);
    QCOMPARE(ExportGridModel::columnNamed(grid->model(), QStringLiteral("colNum")), 0);
    QVERIFY(!(grid->model()->flags(grid->model()->index(0, nome)) & Qt::ItemIsEditable));
    QVERIFY(!(grid->model()->flags(grid->model()->index(0, 0)) & Qt::ItemIsEditable));

    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, tel));
    // The first key opens the cell's editor, which takes the focus and the other keys.
    for (const QChar c : QStringLiteral("333 999")) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    // What the code page cannot hold is refused, typed or pasted, as in a card's field, and the
    // model takes no such text.
    QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QStringLiteral("\u0141"), Qt::NoModifier);
    QGuiApplication::clipboard()->setText(QStringLiteral(" \u2116 5"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    QVERIFY(!grid->model()->setData(grid->model()->index(0, tel), QStringLiteral("\u0141\u00f3d\u017a")));
    // Exported while the cell is still being typed: what the user sees is what is written.
    Answers answers({true, false});
    w->cmdEsportaClick();
    QCOMPARE(fileRows(folder->bytes(kFile)).value(1), (QStringList{"Rossi", "", "333 999"}));
    QCOMPARE(folder->bytes(client::kFileName), stored);

    grid->setCurrentIndex(grid->model()->index(0, nome));
    QTest::keyClicks(grid, QStringLiteral("X"));
    QCOMPARE(grid->model()->index(0, nome).data().toString(), QStringLiteral("Rossi"));
  }

  // A cell typed longer, shorter or empty changes only itself: the other cells of its row and the
  // other rows read as before, in the grid and in the file.
  void typedCellsChangeOnlyThemselves() {
    folder->write(client::kFileName, clientRecord(QStringLiteral("Rossi"), QStringLiteral("Via Po"), QStringLiteral("1"),
                                                  QStringLiteral("06 1")) +
                                         clientRecord(QStringLiteral("Bianchi"), QStringLiteral("Via Roma"), {},
                                                      QStringLiteral("06 22")));
    auto w = shown();
    ExportGridModel* m = w->model();
    const QList<QStringList> before = m->rows();
    QCOMPARE(before, (QList<QStringList>{{"1", "Rossi", "Via Po 1", "06 1"}, {"2", "Bianchi", "Via Roma ", "06 22"}}));
    for (const QString& typed : {QStringLiteral("06 123 456 789 è"), QStringLiteral("0"), QString()}) {
      QVERIFY(m->setData(m->index(0, 3), typed));
      QList<QStringList> expected = before;
      expected[0][3] = typed;
      QCOMPARE(m->rows(), expected);
      QCOMPARE(m->index(0, 3).data().toString(), typed);
      Answers answers({true, false});
      w->cmdEsportaClick();
      QCOMPARE(fileRows(folder->bytes(kFile)).value(1), (QStringList{"Rossi", "Via Po 1", typed.trimmed()}));
      QCOMPARE(fileRows(folder->bytes(kFile)).value(2), (QStringList{"Bianchi", "Via Roma", "06 22"}));
    }
    QVERIFY(!m->setData(m->index(1, 2), QStringLiteral("x")));
    QCOMPARE(m->index(5, 1).data().toString(), QString());
  }

  // Rows given as texts read back as given, a character outside Windows-1252 and a short row
  // included; the file writes what the code page cannot hold as "?". Sorting moves whole rows.
  void modelKeepsTheTextsItIsGiven() {
    ExportGridModel m(columns());
    watch(&m);
    m.setRows({{"1", "Citt\u00e0 \u20ac", "\u0109", "06"}, {"2", "Arezzo"}, {}});
    QCOMPARE(m.rowCount(), 3);
    QCOMPARE(m.rows(), (QList<QStringList>{{"1", "Citt\u00e0 \u20ac", "\u0109", "06"},
                                           {"2", "Arezzo", "", ""},
                                           {"", "", "", ""}}));
    const QByteArray file = xlsexport::buildFrom(QStringLiteral("S"), xlsexport::fileColumns(columns()), m.exportRows());
    QCOMPARE(fileRows(file).value(1), (QStringList{"Citt\u00e0 \u20ac", "?", "06"}));
    m.sortByColumn(1);
    QCOMPARE(m.rows().value(1), (QStringList{"2", "Arezzo", "", ""}));
    QCOMPARE(m.rows().value(2), (QStringList{"1", "Citt\u00e0 \u20ac", "\u0109", "06"}));

    // A row's cells past 64 KB, which its bounds cannot hold, read back whole.
    const QStringList wide{"1", QString(40000, QLatin1Char('a')), QString(30000, QLatin1Char('b')), "06"};
    m.setRows({wide, {"2", "Arezzo"}});
    QCOMPARE(m.rows().value(0), wide);
    QCOMPARE(m.rows().value(1), (QStringList{"2", "Arezzo", "", ""}));
  }

  // Keys of digits alone sort as their texts compare, whatever their length, alike keys in the
  // order they were given.
  void digitKeysSortAsTexts() {
    ExportGridModel m(columns());
    watch(&m);
    m.setRows({{"1", "10"}, {"2", "9"}, {"3", ""}, {"4", "100"}, {"5", "09"}, {"6", "10"}, {"7", "12345678901234567"}});
    m.sortByColumn(1);
    QStringList order;
    for (int r = 0; r < m.rowCount(); ++r) order << m.cellText(r, 0);
    QCOMPARE(order, (QStringList{"3", "5", "1", "6", "4", "7", "2"}));
    m.setRows({{"1", "10"}, {"2", "9"}, {"3", ""}, {"4", "100"}, {"5", "09"}, {"6", "10"}});
    m.sortByColumn(1);
    order.clear();
    for (int r = 0; r < m.rowCount(); ++r) order << m.cellText(r, 0);
    QCOMPARE(order, (QStringList{"3", "5", "1", "6", "4", "2"}));
    // Keys of sixteen digits differ in their last one.
    m.setRows({{"1", "9999999999999999"}, {"2", "1234567890123457"}, {"3", "1234567890123456"}, {"4", "123456789012345"},
               {"5", "0000000000000000"}});
    m.sortByColumn(1);
    order.clear();
    for (int r = 0; r < m.rowCount(); ++r) order << m.cellText(r, 0);
    QCOMPARE(order, (QStringList{"5", "4", "3", "2", "1"}));
    // Many keys, of every length and often alike: as a stable sort of their texts orders them.
    QRandomGenerator random(7);
    QList<QStringList> rows;
    QStringList keys;
    for (int i = 0; i < 5000; ++i) {
      QString key;
      for (int n = 1 + int(random.bounded(16)); n > 0; --n) key += QChar(u'0' + random.bounded(i % 3 == 0 ? 2 : 10));
      keys << key;
      rows.append({QString::number(i), key});
    }
    QList<int> expected(keys.size());
    std::iota(expected.begin(), expected.end(), 0);
    std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) { return keys[a] < keys[b]; });
    m.setRows(rows);
    m.sortByColumn(1);
    QList<int> sorted;
    for (int r = 0; r < m.rowCount(); ++r) sorted << m.cellText(r, 0).toInt();
    QCOMPARE(sorted, expected);
  }

  // A column of digit keys with a few others (a date typed without its zeros, a text): the order is
  // the collator's over them all, alike keys in the order they were given.
  void mixedKeysSortAsTheCollatorOrdersThem() {
    const QStringList keys{"202401151030", "2024/1", "", "15/3/", "202301010000", "Rossi", "9",
                           "rossi", "2024", "1/", "2024/1", "202401151030", "ab12", "10"};
    QList<QStringList> rows;
    for (qsizetype i = 0; i < keys.size(); ++i) rows.append({QString::number(i), keys[i]});
    QList<qsizetype> expected(keys.size());
    std::iota(expected.begin(), expected.end(), 0);
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(expected.begin(), expected.end(),
                     [&](qsizetype a, qsizetype b) { return collator.compare(keys[a], keys[b]) < 0; });
    ExportGridModel m(columns());
    watch(&m);
    m.setRows(rows);
    m.sortByColumn(1);
    QList<qsizetype> order;
    for (int r = 0; r < m.rowCount(); ++r) order << m.cellText(r, 0).toLongLong();
    QCOMPARE(order, expected);
  }

  // Filtered members: only kept records get rows (numbered in file order), then whole rows are
  // sorted by the key column; a Stop keeps the rows so far, unsorted; nothing kept leaves no rows.
  void filteredMembersChooseAndSort_data() {
    QTest::addColumn<QString>("stopAt");
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("kept and sorted") << QString() << QStringList{"3", "2", "1"}
                                     << QStringList{"c 0900", "d 1830", "a 2000"};
    QTest::newRow("stopped, unsorted") << QStringLiteral("c 0900") << QStringList{"1", "2"}
                                       << QStringList{"a 2000", "d 1830"};
    QTest::newRow("nothing kept") << QStringLiteral("a 2000") << QStringList{} << QStringList{};
  }
  void filteredMembersChooseAndSort() {
    QFETCH(QString, stopAt);
    QFETCH(QStringList, numbers);
    QFETCH(QStringList, names);
    QByteArray all;
    for (const char* n : {"a 2000", "b skip", "d 1830", "c 0900"}) all += clientRecord(QString::fromLatin1(n));
    folder->write(client::kFileName, all);

    ExportForm::Params p = params();
    p.columns.append(keyColumn(&timedKeyCell));
    p.sortColumn = 4;
    p.choose = [stopAt] { return ExportForm::Choice(&keepTimed, Kept{stopAt}); };
    auto w = shown(p);
    QCOMPARE(gridColumn(*w, 0), numbers);
    QCOMPARE(gridColumn(*w, 1), names);

    Answers answers({true, false});
    w->cmdEsportaClick();
    const QList<QStringList> rows = fileRows(folder->bytes(kFile));
    QCOMPARE(rows.size(), names.size() + 1);
    for (int i = 0; i < names.size(); ++i) QCOMPARE(rows[i + 1].first(), names[i]);
  }

  // A grid of many records reads each row back from the archive when it is asked for, in any
  // order: the grid shows every record's cells and the file holds what the grid shows; a typed
  // cell and the numbers follow their rows through a sort.
  void gridOfManyRecordsIsWhatTheFileHolds() {
    ManyClients all = manyClients(600);
    folder->write(client::kFileName, all.records);
    auto w = shown();
    ExportGridModel* m = w->model();
    QCOMPARE(m->rowCount(), 600);
    for (int r = 599; r >= 0; r -= 13) QCOMPARE(m->index(r, 2).data().toString(), all.rows[r][2]);
    QCOMPARE(m->rows(), all.rows);

    QVERIFY(m->setData(m->index(10, 3), QStringLiteral(" 333 \u00e8 ")));
    all.rows[10][3] = QStringLiteral(" 333 \u00e8 ");
    m->sortByColumn(1);
    QList<QStringList> sorted = all.rows;
    std::stable_sort(sorted.begin(), sorted.end(), [](const QStringList& a, const QStringList& b) { return a[1] < b[1]; });
    QCOMPARE(m->rows(), sorted);
    QCOMPARE(m->cellText(0, 0), QStringLiteral("600"));  // the record named 0000
    QVERIFY(m->setData(m->index(1, 3), QStringLiteral("06 999")));
    sorted[1][3] = QStringLiteral("06 999");
    QCOMPARE(m->rows(), sorted);

    Answers answers({true, false});
    w->cmdEsportaClick();
    const QList<QStringList> file = fileRows(folder->bytes(kFile));
    QCOMPARE(file.mid(1), asFiled(sorted));
  }

  // The grid keeps what its fill read: the archive cut short, a record renamed and one appended
  // behind the open window change no row, and the file holds every row as it was filled.
  void theGridKeepsWhatItRead() {
    const ManyClients all = manyClients(300);
    folder->write(client::kFileName, all.records);
    auto w = shown();
    const qint64 size = client::layout().size();
    QVERIFY(QFile::resize(folder->file(client::kFileName), 250 * size + size / 2));
    folder->write(client::kFileName, clientRecord(QStringLiteral("Altro"), QStringLiteral("Via Nuova"), QStringLiteral("9")));
    QCOMPARE(w->model()->rows(), all.rows);

    Answers answers({true, false});
    w->cmdEsportaClick();
    QCOMPARE(fileRows(folder->bytes(kFile)).mid(1), asFiled(all.rows));
  }

  // A member that chooses its records on the pool (over an archive read in several chunks) fills
  // the grid and the file as a plain reading of the archive taking the same decisions: the kept
  // records numbered in file order, then sorted by the key as the collator orders it; a stop keeps
  // the rows before it, unsorted. Keys of digits and keys of letters alike.
  void choosingFillsAsAPlainReading_data() {
    QTest::addColumn<QString>("stopAt");
    QTest::addColumn<bool>("letterKeys");
    QTest::newRow("all chosen, digit keys") << QString() << false;
    QTest::newRow("all chosen, letter keys") << QString() << true;
    QTest::newRow("stopped late") << QStringLiteral("Cliente 2500 \u00e8") << false;  // record 2500
  }
  void choosingFillsAsAPlainReading() {
    QFETCH(QString, stopAt);
    QFETCH(bool, letterKeys);
    const ManyClients all = manyClients(3000);  // 11 MB: read in chunks where there are processors
    const qsizetype size = client::layout().size();
    QByteArray records = all.records;
    QList<QStringList> expected;
    bool stopped = false;
    for (int i = 0; i < 3000 && !stopped; ++i) {
      Record rec(client::layout(), records.mid(i * size, size));
      // Names whose keys mix cases, so that the collator and the characters order them differently.
      if (letterKeys) {
        rec.setText(QStringLiteral("Nome"),
                    QStringLiteral("Cliente %1").arg(QLatin1String(i % 2 ? "B" : "a") + QString::number(i % 97)));
        records.replace(i * size, size, rec.bytes());
      }
      const ExportForm::Pick pick = keepClient(rec, {stopAt});
      stopped = pick == ExportForm::Pick::Stop;
      if (pick == ExportForm::Pick::Keep)
        expected.append({QString::number(expected.size() + 1), rec.text(QStringLiteral("Nome")), all.rows[i][2],
                         all.rows[i][3], clientKey(rec)});
    }
    QCOMPARE(expected.size(), stopAt.isEmpty() ? 2700 : 2499 - 250);
    if (!stopped) {
      QCollator collator;
      collator.setCaseSensitivity(Qt::CaseInsensitive);
      std::stable_sort(expected.begin(), expected.end(),
                       [&](const QStringList& a, const QStringList& b) { return collator.compare(a[4], b[4]) < 0; });
    }
    if (letterKeys) QVERIFY(expected.first()[4].startsWith(QLatin1Char('a')) && expected.last()[4].startsWith(QLatin1Char('B')));

    folder->write(client::kFileName, records);
    ExportForm::Params p = params();
    p.columns.append(keyColumn(&clientKeyCell));
    p.sortColumn = 4;
    p.choose = [stopAt] { return ExportForm::Choice(&keepClient, Kept{stopAt}); };
    auto w = shown(p);
    QCOMPARE(w->model()->rows(), expected);
    Answers answers({true, false});
    w->cmdEsportaClick();
    QCOMPARE(fileRows(folder->bytes(kFile)).mid(1), asFiled(expected));
  }

  void hintsHelpAndExit() {
    auto w = shown();
    QLabel* info = child<QLabel>(w.get(), "panInfo");
    QCOMPARE(info->text(), QStringLiteral("Esportazione archivio in Microsoft Excel."));
    const QList<QPair<const char*, QString>> hints = {
        {"cmdEsporta", QStringLiteral("Esporta l'archivio in formato Microsoft Excel.")},
        {"cmdGuida", QStringLiteral("Visualizza la pagina della guida sensibile al contesto.")},
        {"cmdEsci", QStringLiteral("Esci da questo ambiente di lavoro.")},
    };
    auto moveOver = [&](const char* name) {
      QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(child<QWidget>(w.get(), name), &move);
    };
    for (const auto& [name, hint] : hints) {
      moveOver(name);
      QCOMPARE(info->text(), hint);
      for (const char* bg : {"grdRecords", "shpInfo", "shpSfondo", "panContainer"}) {
        info->setText(hint);
        moveOver(bg);
        QVERIFY2(info->text().isEmpty(), bg);
      }
    }

    QString title;
    const auto answer = onNextModal("frmGuida", [&](QWidget* help) {
      title = child<QLabel>(help, "lblTitolo")->text();
      help->close();
    });
    child<QToolButton>(w.get(), "cmdGuida")->click();
    QCOMPARE(title, QStringLiteral("Titolo prova"));

    child<QToolButton>(w.get(), "cmdEsci")->click();
    QVERIFY(!w->isVisible());
  }
};

QTEST_MAIN(TestExport)
#include "test_export.moc"
