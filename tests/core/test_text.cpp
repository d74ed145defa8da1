#include <QTest>

#include "core/archive.h"
#include "core/record.h"
#include "core/text.h"

class TestText : public QObject {
  Q_OBJECT
 private slots:
  void trimAndCase() {
    QCOMPARE(text::trim(QStringLiteral("\t  Rossi \r\n")), QStringLiteral("Rossi"));
    QCOMPARE(text::upperAscii(QStringLiteral("abc\u00e8z")), QStringLiteral("ABC\u00e8Z"));
  }
};

QTEST_GUILESS_MAIN(TestText)
#include "test_text.moc"
