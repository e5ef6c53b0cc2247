#pragma once
// Runs a piece of a test in a forked child: as another user (the tests run as root here, whose rights
// pass every permission check, so a store another user owns can only be shown from an ordinary user's
// side), under a watchdog (a call that blocks would otherwise hang the suite), or where a fault would end
// the whole test program. The child hands back the text its body returns; the parent makes the checks.

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <exception>
#include <functional>
#include <optional>
#include <string>

namespace tonepath::test {

// The user (and group) tests take when they need one who is not root.
constexpr uid_t nobody = 65534;

// The body's text, or a line saying how the child ended otherwise ("killed by signal 14", ...). With a
// user the body runs as that user and group; a child that cannot become it reports "cannot become user".
inline std::string RunInChild(const std::function<std::string()>& body, std::optional<uid_t> user = std::nullopt,
                              unsigned watchdogSeconds = 20) {
  int channel[2];
  if (::pipe2(channel, O_CLOEXEC) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(channel[0]);
    ::alarm(watchdogSeconds);
    std::string report;
    if (user && (::setgroups(0, nullptr) != 0 || ::setgid(static_cast<gid_t>(*user)) != 0 || ::setuid(*user) != 0)) {
      report = "cannot become user " + std::to_string(*user);
    } else {
      // Whatever happens, the child ends here and never goes back into the test program.
      try {
        report = body();
      } catch (const std::exception& error) {
        report = std::string("threw ") + error.what();
      } catch (...) {
        report = "threw";
      }
    }
    for (std::size_t done = 0; done < report.size();) {
      const ssize_t n = ::write(channel[1], report.data() + done, report.size() - done);
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    ::_exit(0);
  }
  ::close(channel[1]);
  if (child < 0) {
    ::close(channel[0]);
    return "no child";
  }
  std::string report;
  char buffer[4096];
  for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;) {
    report.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(channel[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "exit status " + std::to_string(WEXITSTATUS(status));
  return report;
}

}  // namespace tonepath::test
