#pragma once
// Two users of an office who share the program folder through a group, as two workstations do.
// Only root can become them: elsewhere a test that needs them is skipped.
// Header only, so the core tests can use it without the window support library.
#include <functional>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing {

// The group the office's users share; each user's own group has the user's number.
inline constexpr gid_t kOfficeGroup = 4242;
inline constexpr uid_t kFirstUser = 4243;
inline constexpr uid_t kSecondUser = 4244;
// What asOfficeUser gives when the process cannot become the user.
inline constexpr int kNoSuchUser = 99;

// In a forked child: becomes `user`, in the user's own group with the office's beside it; false
// where this process cannot.
inline bool becomeOfficeUser(uid_t user) {
  const gid_t groups[] = {kOfficeGroup};
  return ::geteuid() == 0 && ::setgroups(1, groups) == 0 && ::setgid(gid_t(user)) == 0 && ::setuid(user) == 0;
}

// `work` done as `user` in a child process: what it returns, or -1 when the child did not end.
inline int asOfficeUser(uid_t user, const std::function<int()>& work) {
  const pid_t pid = ::fork();
  if (pid == 0) ::_exit(becomeOfficeUser(user) ? work() : kNoSuchUser);
  int status = 0;
  return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Whether `user` may make files in `folder` (a temporary folder can lie where only root reaches).
inline bool officeUserReaches(uid_t user, const char* folder) {
  return asOfficeUser(user, [folder] { return ::access(folder, W_OK | X_OK) == 0 ? 0 : 1; }) == 0;
}

}  // namespace testing
