#pragma once
// A full disk without privileges or a small filesystem: a file size limit (RLIMIT_FSIZE) with
// SIGXFSZ ignored makes every write past the limit fail, as a full disk fails it, for root too.
// Header only, so the core tests can use it without the window support library.
#include <QtGlobal>

#include <cerrno>
#include <csignal>
#include <functional>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing {

// While it lives, no file of this process can grow past `bytes`.
class FullDisk {
 public:
  explicit FullDisk(qint64 bytes) {
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit limit = old_;
    limit.rlim_cur = rlim_t(bytes);
    active_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  bool active() const { return active_; }

 private:
  rlimit old_{};
  void (*oldHandler_)(int) = SIG_DFL;
  bool active_ = false;
};

// Runs act in a child process whose files cannot grow past `bytes`; the result is what act
// returned, or -1 when the child did not end normally (a crash, a signal). Nothing the child does
// reaches this process but through the files.
inline int onFullDisk(qint64 bytes, const std::function<bool()>& act) {
  const pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    FullDisk disk(bytes);
    _exit(!disk.active() ? 3 : act() ? 1 : 0);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return -1;
  if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) return -1;
  return WEXITSTATUS(status);
}

}  // namespace testing
