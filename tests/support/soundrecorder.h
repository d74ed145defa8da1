#pragma once
// The sound seam's test double: every player made while a recorder lives writes what it is asked
// into the recorder. A player holds a sound when the file it was given exists.
#include <QStringList>

#include <memory>

namespace testing {

class Sound {
 public:
  Sound();
  ~Sound();
  // "load <path>", "play", "stop", in the order asked, from every player.
  QStringList events() const { return *log_; }
  int count(const QString& event) const { return int(log_->count(event)); }
  void clear() { log_->clear(); }

 private:
  std::shared_ptr<QStringList> log_ = std::make_shared<QStringList>();
};

}  // namespace testing
