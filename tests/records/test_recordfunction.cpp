// What runs on the pool can reach no window: the compiler refuses a lambda that captures, and the
// values a function is made with are copied when it is made.
#include <QTest>

#include <type_traits>

#include "records/recordfunction.h"

namespace {

constexpr Layout<1> kLayout{{{{"A", 10}}}, FieldCoding::ZeroTerminated};

bool startsWith(const Record& rec, const QString& prefix) { return rec.text(0).startsWith(prefix); }

}  // namespace

class TestRecordFunction : public QObject {
  Q_OBJECT

 private slots:
  // A lambda that captures nothing is a test; one that captures a window's local, by reference or
  // by copy, is refused by the compiler.
  void onlyCapturelessLambdasAreTests() {
    const RecordLayout layout(kLayout);
    const Record rec(layout);
    int seen = 0;
    const auto capturesNothing = [](const Record&) { return true; };
    const auto capturesByReference = [&seen](const Record&) { return ++seen > 0; };
    const auto capturesByCopy = [seen](const Record&) { return seen == 0; };
    static_assert(std::is_constructible_v<RecordTest, decltype(capturesNothing)>);
    static_assert(std::is_convertible_v<decltype(capturesNothing), RecordTest>);
    static_assert(!std::is_constructible_v<RecordTest, decltype(capturesByReference)>);
    static_assert(!std::is_convertible_v<decltype(capturesByReference), RecordTest>);
    static_assert(!std::is_constructible_v<RecordTest, decltype(capturesByCopy)>);
    QVERIFY(RecordTest(capturesNothing)(rec));
    QVERIFY(capturesByReference(rec) && capturesByCopy(rec));
  }

  // The values given are the function's own copy: a change to the caller's afterwards reaches it not.
  void valuesAreCopiedWhenMade() {
    const RecordLayout layout(kLayout);
    Record rec(layout);
    rec.setText(0, QStringLiteral("Rossi"));
    QString prefix = QStringLiteral("Ro");
    const RecordTest test(&startsWith, prefix);
    prefix = QStringLiteral("Bi");
    QVERIFY(test(rec));
    QVERIFY(!RecordTest());
  }
};

QTEST_GUILESS_MAIN(TestRecordFunction)
#include "test_recordfunction.moc"
