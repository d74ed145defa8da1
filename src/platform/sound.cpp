#include "platform/sound.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

#include "core/fileaccess.h"

namespace sound {
namespace {

Factory& factory() {
  static Factory f;
  return f;
}

// Without an audio output there is nothing to play on: the sound is never taken.
class SilentPlayer : public Player {
 public:
  void load(const QString&) override {}
  bool hasSound() const override { return false; }
  void play() override {}
  void stop() override {}
};

class MediaPlayer : public Player {
 public:
  MediaPlayer() {
    player_.setAudioOutput(&output_);
    // A file the player cannot decode leaves it without a sound, and nothing is said.
    QObject::connect(&player_, &QMediaPlayer::errorOccurred, &player_, [this] { player_.setSource(QUrl()); });
  }
  ~MediaPlayer() override { player_.stop(); }

  void load(const QString& path) override {
    // The player ignores a source equal to the one it holds: clearing it first makes every load
    // take the file afresh.
    player_.stop();
    player_.setSource(QUrl());
    // Only a regular file: a pipe or a folder under the name is no sound.
    if (fileaccess::kindOf(path) == fileaccess::Kind::Regular) player_.setSource(QUrl::fromLocalFile(path));
  }
  bool hasSound() const override {
    return !player_.source().isEmpty() && player_.mediaStatus() != QMediaPlayer::InvalidMedia;
  }
  void play() override {
    if (!hasSound()) return;
    player_.setPosition(0);
    player_.play();
  }
  void stop() override { player_.stop(); }

 private:
  QAudioOutput output_;
  QMediaPlayer player_;
};

}  // namespace

std::unique_ptr<Player> makePlayer() {
  if (factory()) return factory()();
  if (QMediaDevices::audioOutputs().isEmpty()) return std::make_unique<SilentPlayer>();
  return std::make_unique<MediaPlayer>();
}

void setFactoryForTesting(Factory f) { factory() = std::move(f); }

}  // namespace sound
