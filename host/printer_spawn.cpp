/*
 * Runs a child process with its output discarded and waits for it by polling, so that a time limit
 * can be kept. RunProgram checks the program with ProgramExists, spawns it and hands the process
 * id to WaitUntil. When no exit code comes back and the process is still there, EndChild
 * terminates and reaps it.
 */
#include "host/printer_spawn.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <string_view>
#include <thread>

extern char** environ;

namespace vantolis {
namespace {

using SteadyClock = std::chrono::steady_clock;

// Waits for the child until the deadline; nothing when it is still running.
std::optional<int> WaitUntil(pid_t child, SteadyClock::time_point deadline) {
  // The child is polled before the clock is checked, so even a limit of 0 ms gets one look. An
  // empty result covers a child ended by a signal (already reaped here), a failed waitpid and a
  // passed deadline; the caller has to tell them apart.
  for (;;) {
    int status = 0;
    const pid_t done = ::waitpid(child, &status, WNOHANG);
    if (done == child) {
      if (WIFEXITED(status)) return WEXITSTATUS(status);
      return std::nullopt;
    }
    if (done < 0 && errno != EINTR) return std::nullopt;
    if (SteadyClock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

// Gives the child about 200 ms to act on SIGTERM. SIGKILL cannot be caught or ignored, so the last
// waitpid may block; it also reaps the child, which would otherwise stay a zombie.
void EndChild(pid_t child) {
  ::kill(child, SIGTERM);
  int status = 0;
  const auto grace = SteadyClock::now() + std::chrono::milliseconds(200);
  while (SteadyClock::now() < grace) {
    if (::waitpid(child, &status, WNOHANG) == child) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ::kill(child, SIGKILL);
  (void)::waitpid(child, &status, 0);
}

}  // namespace

std::optional<int> RunProgram(const std::vector<std::string>& argv, int stdin_fd,
                              int time_limit_ms) {
  // Checked up front because a failed exec may otherwise show only as exit code 127 from the
  // child, which looks like an answer of the program itself.
  if (argv.empty() || !ProgramExists(argv.front())) return std::nullopt;
  // These pointers borrow the strings in argv, which must stay unchanged until the spawn returns;
  // the list has to end with a null pointer.
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (stdin_fd >= 0) {
    posix_spawn_file_actions_adddup2(&actions, stdin_fd, STDIN_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  }
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  // The child starts with the default signal dispositions, whatever the
  // terminal presenter has set up for itself.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  sigaddset(&defaults, SIGINT);
  sigaddset(&defaults, SIGTERM);
  sigaddset(&defaults, SIGHUP);
  sigset_t none;
  // A blocked signal stays blocked across exec, so an empty mask is set; otherwise the child could
  // inherit a block on SIGTERM.
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setsigmask(&attributes, &none);
  // Without these flags the two sets above are ignored.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

  pid_t child = 0;
  const int spawned =
      ::posix_spawnp(&child, args.front(), &actions, &attributes, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (spawned != 0) return std::nullopt;

  const auto deadline = SteadyClock::now() + std::chrono::milliseconds(time_limit_ms);
  if (auto code = WaitUntil(child, deadline)) return code;
  // Ended by a signal already (reaped), or still running: make sure it is gone.
  if (::kill(child, 0) == 0) EndChild(child);
  return std::nullopt;
}

bool ProgramExists(const std::string& program) {
  if (program.empty()) return false;
  if (program.find('/') != std::string::npos) return ::access(program.c_str(), X_OK) == 0;
  const char* path = std::getenv("PATH");
  std::string_view dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
  while (!dirs.empty()) {
    const auto colon = dirs.find(':');
    const std::string_view dir = dirs.substr(0, colon);
    // An empty entry, as in "/bin::/usr/bin", stands for the current directory.
    std::string candidate(dir.empty() ? std::string_view(".") : dir);
    candidate.push_back('/');
    candidate.append(program);
    if (::access(candidate.c_str(), X_OK) == 0) return true;
    if (colon == std::string_view::npos) break;
    dirs.remove_prefix(colon + 1);
  }
  return false;
}

}  // namespace vantolis
