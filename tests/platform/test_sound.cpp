// The sound seam and the alarm the installation brings.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "platform/sound.h"
#include "soundrecorder.h"

namespace {

struct Mp3Stream {
  int frames = 0;
  double seconds = 0;
  bool whole = false;  // every byte up to the end belongs to a frame
};

// Walks the MPEG audio layer III frames of a file (after an ID3v2 tag, if any).
Mp3Stream walkFrames(const QByteArray& b) {
  static const int kBitrate[2][16] = {{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0},
                                      {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0}};
  static const int kRate[3][3] = {{44100, 48000, 32000}, {22050, 24000, 16000}, {11025, 12000, 8000}};
  Mp3Stream s;
  qsizetype at = 0;
  if (b.startsWith("ID3") && b.size() >= 10)
    at = 10 + ((b[6] & 0x7F) << 21 | (b[7] & 0x7F) << 14 | (b[8] & 0x7F) << 7 | (b[9] & 0x7F));
  while (at + 4 <= b.size()) {
    const auto u = [&](int i) { return quint32(quint8(b[at + i])); };
    const quint32 h = u(0) << 24 | u(1) << 16 | u(2) << 8 | u(3);
    if ((h >> 21) != 0x7FF || ((h >> 17) & 3) != 1) return s;  // no sync or not layer III
    const int version = (h >> 19) & 3;                          // 3: MPEG 1, 2: MPEG 2, 0: MPEG 2.5
    if (version == 1) return s;
    const int row = version == 3 ? 0 : version == 2 ? 1 : 2;
    const int bitrate = kBitrate[row == 0 ? 0 : 1][(h >> 12) & 15] * 1000;
    const int rateIndex = (h >> 10) & 3;
    if (bitrate == 0 || rateIndex == 3) return s;
    const int rate = kRate[row][rateIndex];
    const int samples = row == 0 ? 1152 : 576;
    const int length = samples / 8 * bitrate / rate + int((h >> 9) & 1);
    at += length;
    ++s.frames;
    s.seconds += double(samples) / rate;
  }
  s.whole = at == b.size();
  return s;
}

}  // namespace

class TestSound : public QObject {
  Q_OBJECT
 private slots:
  // The build encodes our own chime: a short, whole MPEG audio file.
  void alarmIsAShortMp3() {
    QFile f(QStringLiteral(CORVALIS_ALARM_MP3));
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
    const Mp3Stream s = walkFrames(f.readAll());
    QVERIFY(s.frames > 10);
    QVERIFY(s.whole);
    QVERIFY2(s.seconds > 1.0 && s.seconds < 3.0, qPrintable(QString::number(s.seconds)));
  }

  // Whatever this machine has (an audio output or none), a missing file gives no sound and playing
  // or stopping it is harmless.
  void machinePlayerHoldsNoMissingFile() {
    QTemporaryDir dir;
    auto p = sound::makePlayer();
    QVERIFY(p);
    p->load(dir.filePath(QStringLiteral("Avviso.mp3")));
    QVERIFY(!p->hasSound());
    p->play();
    p->stop();
    QVERIFY(!p->hasSound());
  }

  // With a recorder installed every player made writes into it, and the file decides the sound.
  void recorderTakesThePlayers() {
    QTemporaryDir dir;
    const QString there = dir.filePath(QStringLiteral("a.mp3"));
    QFile f(there);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    testing::Sound recorder;
    auto p = sound::makePlayer();
    p->load(dir.filePath(QStringLiteral("missing.mp3")));
    QVERIFY(!p->hasSound());
    p->load(there);
    QVERIFY(p->hasSound());
    p->play();
    p->stop();
    QCOMPARE(recorder.events(), (QStringList{QStringLiteral("load ") + dir.filePath(QStringLiteral("missing.mp3")),
                                             QStringLiteral("load ") + there, QStringLiteral("play"),
                                             QStringLiteral("stop")}));
  }
};

QTEST_MAIN(TestSound)
#include "test_sound.moc"
