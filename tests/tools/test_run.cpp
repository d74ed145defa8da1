// The README's tools/run: the program folder it installs outside the build tree, what a second
// installation leaves alone, and the one line it prints without a desktop session, the program's
// own when the display does not answer.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The build this test belongs to and the source tree's tools folder (the compiler may name this
// file relative to the build, whatever folder the test runs in).
QString buildFolder() { return QCoreApplication::applicationDirPath() + QStringLiteral("/.."); }
QString toolsFolder() {
  return QFileInfo(QDir(buildFolder()).filePath(QStringLiteral(__FILE__))).absoluteDir().filePath(QStringLiteral("../../tools"));
}

QByteArray bytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void write(const QString& path, const QByteArray& b) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(b);
}

struct Run {
  int code = -1;
  QByteArray output;
};

Run run(const QString& script, const QStringList& args, const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
  QProcess p;
  p.setProcessEnvironment(env);
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(QStringLiteral("bash"), QStringList{toolsFolder() + QLatin1Char('/') + script} + args);
  p.waitForFinished(120000);
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAll()};
}

}  // namespace

class TestRun : public QObject {
  Q_OBJECT
  QTemporaryDir home;
  QString program() const { return home.filePath(QStringLiteral("Corvalis")); }

 private slots:
  // A new folder gets the executable, the manual and the first-access store; a second installation
  // replaces the program files and leaves the store and every data file byte for byte.
  void installsTheProgramFolder() {
    const Run first = run(QStringLiteral("install-program"), {buildFolder(), program()});
    QVERIFY2(first.code == 0, first.output.constData());
    const QString built = buildFolder() + QStringLiteral("/program/");
    QCOMPARE(bytes(program() + QStringLiteral("/Corvalis")), bytes(built + QStringLiteral("Corvalis")));
    QVERIFY(QFileInfo(program() + QStringLiteral("/Corvalis")).isExecutable());
    QVERIFY(bytes(program() + QStringLiteral("/Guida.pdf")).startsWith("%PDF"));
    QCOMPARE(bytes(program() + QStringLiteral("/unins000.dll")),
             QByteArray("[Accesso]\r\nValore=1B6FDAEA1C21602DDD78226CB347\r\n"));

    const QByteArray archive("\x05Rossi\x00\x81\xff", 9);
    const QByteArray store("[Accesso]\r\nValore=$argon2id$changed\r\n");
    write(program() + QStringLiteral("/Anagrafica.pro"), archive);
    write(program() + QStringLiteral("/unins000.dll"), store);
    write(program() + QStringLiteral("/Corvalis"), "old program");
    const Run second = run(QStringLiteral("install-program"), {buildFolder(), program()});
    QVERIFY2(second.code == 0, second.output.constData());
    QCOMPARE(bytes(program() + QStringLiteral("/Anagrafica.pro")), archive);
    QCOMPARE(bytes(program() + QStringLiteral("/unins000.dll")), store);
    QCOMPARE(bytes(program() + QStringLiteral("/Corvalis")), bytes(built + QStringLiteral("Corvalis")));
    QCOMPARE(QDir(program()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             (QStringList{"Anagrafica.pro", "Avviso.mp3", "Corvalis", "Guida.pdf", "unins000.dll"}));
  }

  // An alarm cut short by a full disk is not the office's own sound: the next installation puts
  // the whole one in place. (A build of small stand-ins, the disk a file-size limit.)
  void aCutShortAlarmIsInstalledAgain() {
    const QString build = home.filePath(QStringLiteral("build"));
    QVERIFY(QDir().mkpath(build + QStringLiteral("/program")) && QDir().mkpath(build + QStringLiteral("/alarm")));
    write(build + QStringLiteral("/program/Corvalis"), "program");
    write(build + QStringLiteral("/program/Guida.pdf"), "%PDF");
    write(build + QStringLiteral("/corvalis_install_store"), "#!/bin/sh\nprintf store > \"$1\"\n");
    QVERIFY(QFile::setPermissions(build + QStringLiteral("/corvalis_install_store"), QFile::ReadOwner | QFile::ExeOwner));
    const QByteArray sound(100 * 1024, 'm');
    write(build + QStringLiteral("/alarm/Avviso.mp3"), sound);
    const QString folder = home.filePath(QStringLiteral("Corto"));
    QProcess cut;
    cut.start(QStringLiteral("bash"), {QStringLiteral("-c"), QStringLiteral("ulimit -f 16; trap '' XFSZ; exec bash \"$0\" \"$1\" \"$2\""),
                                       toolsFolder() + QStringLiteral("/install-program"), build, folder});
    QVERIFY(cut.waitForFinished(60000));
    QVERIFY(cut.exitCode() != 0);
    QVERIFY(bytes(folder + QStringLiteral("/Avviso.mp3")) != sound);
    const Run again = run(QStringLiteral("install-program"), {build, folder});
    QVERIFY2(again.code == 0, again.output.constData());
    QCOMPARE(bytes(folder + QStringLiteral("/Avviso.mp3")), sound);
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             (QStringList{"Avviso.mp3", "Corvalis", "Guida.pdf", "unins000.dll"}));
  }

  // Without a display tools/run says so in one line and stops before building or installing.
  void needsADisplay() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(QLatin1String(name));
    const QString folder = home.filePath(QStringLiteral("Ufficio"));
    env.insert(QStringLiteral("CORVALIS_HOME"), folder);
    const Run r = run(QStringLiteral("run"), {}, env);
    QVERIFY(r.code != 0);
    QCOMPARE(r.output.count('\n'), 1);
    QVERIFY(r.output.endsWith('\n'));
    QVERIFY2(r.output.contains("desktop session") && r.output.contains("display"), r.output.constData());
    QVERIFY(!QFileInfo::exists(folder));
  }

  // A display that is named but does not answer: the program itself prints tools/run's line, and
  // nothing else, instead of Qt's complaint about platform plugins and an abort.
  void unreachableDisplayGetsTheSameLine() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(QLatin1String(name));
    env.insert(QStringLiteral("CORVALIS_HOME"), home.filePath(QStringLiteral("Ufficio")));
    const Run none = run(QStringLiteral("run"), {}, env);
    env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":4711"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(buildFolder() + QStringLiteral("/program/Corvalis"), {});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 1);
    QCOMPARE(p.readAll(), none.output);
  }
};

QTEST_GUILESS_MAIN(TestRun)
#include "test_run.moc"
