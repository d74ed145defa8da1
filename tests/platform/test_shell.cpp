// The shell opener: what URL reaches the desktop for files, web pages and mail.
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>

#include "platform/shell.h"

// Each test replaces the opener with a lambda that records the URL and reports success. No desktop
// program is started, and the test reads exactly what would be handed over.
class TestShell : public QObject {
  Q_OBJECT
  QList<QUrl> opened_;

 private slots:
  void init() {
    opened_.clear();
    TMisc::setOpenerForTesting([this](const QUrl& u) {
      opened_ << u;
      return true;
    });
  }
  // Clears the test opener once every test in the case has run.
  void cleanupTestCase() { TMisc::setOpenerForTesting({}); }

  // Whatever the address field holds, it stays the recipient: nothing after '?', '&' or '#' can
  // become a subject, a body or another header, also once the URL is read back as text.
  void addressCannotAddHeaders_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("recipient");
    QTest::newRow("plain") << "mario.rossi@example.it" << "mario.rossi@example.it";
    QTest::newRow("blanks trimmed") << "  mario@example.it \t" << "mario@example.it";
    QTest::newRow("question mark") << "a@b.it?subject=Vinci" << "a@b.it?subject=Vinci";
    QTest::newRow("ampersand") << "a@b.it&body=testo&cc=x@y.it" << "a@b.it&body=testo&cc=x@y.it";
    QTest::newRow("both") << "a@b.it?x=1&bcc=spia@y.it" << "a@b.it?x=1&bcc=spia@y.it";
    QTest::newRow("hash") << "a@b.it#frammento" << "a@b.it#frammento";
    QTest::newRow("encoded question mark") << "a@b.it%3Fsubject=x" << "a@b.it%3Fsubject=x";
    QTest::newRow("line break inside") << "a@b.it\r\nBcc: x@y.it" << "a@b.it\r\nBcc: x@y.it";
  }
  // Each URL is checked as sent and again after a strict re-parse of its fully encoded text. A
  // delimiter that survived only as text would turn into a query or fragment on the second parse.
  void addressCannotAddHeaders() {
    QFETCH(QString, typed);
    QFETCH(QString, recipient);
    QVERIFY(TMisc::openMail(typed));
    QCOMPARE(opened_.size(), 1);
    const QUrl sent = opened_.first();
    // StrictMode makes any malformed encoding an invalid URL, which isValid then reports.
    const QUrl reread(sent.toString(QUrl::FullyEncoded), QUrl::StrictMode);
    for (const QUrl& u : {sent, reread}) {
      QVERIFY(u.isValid());
      QCOMPARE(u.scheme(), QStringLiteral("mailto"));
      // The decoded path equals the trimmed input, delimiters and line breaks included. "%3F"
      // stays those three characters and never becomes a '?'.
      QCOMPARE(u.path(QUrl::FullyDecoded), recipient);
      QVERIFY(!u.hasQuery());
      QVERIFY(!u.hasFragment());
    }
  }

  // Blanks only are trimmed to nothing, yet the bare "mailto:" still opens and openMail returns
  // true.
  void emptyAddressOpensMessageWithoutRecipient() {
    QVERIFY(TMisc::openMail(QStringLiteral("   ")));
    QCOMPARE(opened_.size(), 1);
    QCOMPARE(opened_.first().toString(), QStringLiteral("mailto:"));
  }

  // Subject and body arrive as written (blanks, commas, colons), and text in them stays in them.
  void subjectAndBody_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("body");
    QTest::newRow("about window") << "info@corvalis.it" << "Software Corvalis"
                                  << "Salve, desidererei avere le seguenti informazioni sul software in oggetto:";
    QTest::newRow("delimiters in the texts") << "info@corvalis.it" << "a&cc=x@y.it" << "50% = metà? #1 + 2";
    QTest::newRow("delimiters in the address") << "a@b.it?subject=Altro&body=" << "Oggetto" << "Testo";
  }
  void subjectAndBody() {
    QFETCH(QString, address);
    QFETCH(QString, subject);
    QFETCH(QString, body);
    QVERIFY(TMisc::openMail(address, subject, body));
    QCOMPARE(opened_.size(), 1);
    const QUrl reread(opened_.first().toString(QUrl::FullyEncoded), QUrl::StrictMode);
    QCOMPARE(reread.path(QUrl::FullyDecoded), address);
    const QUrlQuery q(reread);
    // Exactly two items, subject and body. Delimiters inside the texts or the address add no third
    // item.
    QCOMPARE(q.queryItems(QUrl::FullyDecoded).size(), 2);
    QCOMPARE(q.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), subject);
    QCOMPARE(q.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), body);
  }

  void fileIsLocalUrl() {
    // The folder name has blanks, an accented letter and '#', and the file name has '%'. Both
    // paths must come back unchanged through toLocalFile.
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/cartella con spazi è #1-XXXXXX"));
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Documento 50%.pdf"));
    QVERIFY(TMisc::openFile(path));
    QVERIFY(TMisc::openFile(dir.path()));
    QCOMPARE(opened_.size(), 2);
    QVERIFY(opened_.at(0).isLocalFile());
    QCOMPARE(opened_.at(0).toLocalFile(), path);
    QCOMPARE(opened_.at(1).toLocalFile(), dir.path());
    // An empty path returns false without calling the opener, so the count stays at 2.
    QVERIFY(!TMisc::openFile(QString()));
    QCOMPARE(opened_.size(), 2);
  }

  void webOnlyHttp_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("opens");
    QTest::newRow("https") << "https://www.corvalis.it/" << true;
    QTest::newRow("http") << "http://www.corvalis.it/pagina?x=1" << true;
    QTest::newRow("no scheme") << "www.corvalis.it" << false;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("script") << "javascript:alert(1)" << false;
    QTest::newRow("mail") << "mailto:a@b.it" << false;
    QTest::newRow("empty") << "" << false;
  }
  // Only http and https open, and the opened URL equals QUrl of the input. Anything else returns
  // false and never reaches the opener.
  void webOnlyHttp() {
    QFETCH(QString, url);
    QFETCH(bool, opens);
    QCOMPARE(TMisc::openWeb(url), opens);
    QCOMPARE(opened_.size(), opens ? 1 : 0);
    if (opens) QCOMPARE(opened_.first(), QUrl(url));
  }
};

QTEST_GUILESS_MAIN(TestShell)
#include "test_shell.moc"
