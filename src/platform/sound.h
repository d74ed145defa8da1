#pragma once
// The sound seam: one sound at a time, played from its start. The real player goes through Qt's
// media player; a machine without an audio output gets a silent one. Tests install a recorder.
#include <QString>

#include <functional>
#include <memory>

namespace sound {

class Player {
 public:
  virtual ~Player() = default;
  // Drops the sound held, then takes the file at `path`; holds nothing when the file is missing.
  virtual void load(const QString& path) = 0;
  virtual bool hasSound() const = 0;
  // From the start, whether or not the sound was playing.
  virtual void play() = 0;
  virtual void stop() = 0;
};

// The player of this machine, or the tests' one when a factory is installed.
std::unique_ptr<Player> makePlayer();

using Factory = std::function<std::unique_ptr<Player>()>;
void setFactoryForTesting(Factory f);

}  // namespace sound
