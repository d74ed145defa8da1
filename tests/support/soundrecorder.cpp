/*
 * While a Sound lives, the player factory hands out recording players that all share the
 * recorder's log, adding one entry per load, play or stop; the destructor removes the factory.
 */
#include "soundrecorder.h"

#include <QFileInfo>

#include "platform/sound.h"

namespace testing {
namespace {

class RecordingPlayer : public sound::Player {
 public:
  explicit RecordingPlayer(std::shared_ptr<QStringList> log) : log_(std::move(log)) {}
  void load(const QString& path) override {
    log_->append(QStringLiteral("load ") + path);
    // A player holds a sound only when the path names an existing regular file; the file's
    // contents are never read.
    held_ = QFileInfo(path).isFile();
  }
  bool hasSound() const override { return held_; }
  void play() override { log_->append(QStringLiteral("play")); }
  void stop() override { log_->append(QStringLiteral("stop")); }

 private:
  std::shared_ptr<QStringList> log_;  // shared, so a player outliving its recorder writes nowhere harmful
  bool held_ = false;
};

}  // namespace

Sound::Sound() {
  sound::setFactoryForTesting([log = log_] { return std::make_unique<RecordingPlayer>(log); });
}
Sound::~Sound() { sound::setFactoryForTesting({}); }

}  // namespace testing
