/*
 * Plays the terminal's end of a pseudo-terminal. A reader thread empties the master side and keeps
 * two atomics, the byte count and the time of the last read, which Settle samples from the
 * caller's thread. The constructor starts that thread only once the pty and the stop pipe exist,
 * and HangUp ends it before the master is closed. SpawnOnPty puts a child program on the slave
 * side, and ProcessCpu reads its processor time so far.
 */
#include "pty_screen.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace vantolis::bench {
namespace {

constexpr std::string_view kDeviceAttributesQuery = "\x1b[c";
constexpr std::string_view kDeviceAttributesAnswer = "\x1b[?62;22c";  // a VT220, colours, no sixel

void WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

}  // namespace

PtyScreen::PtyScreen(int rows, int cols) {
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(cols);
  if (::openpty(&master_, &slave_, nullptr, nullptr, &size) != 0 ||
      ::pipe2(stop_, O_CLOEXEC) != 0) {
    throw std::runtime_error("no pseudo-terminal");
  }
  ::fcntl(master_, F_SETFD, FD_CLOEXEC);
  reader_ = std::thread([this] { Drain(); });
}

PtyScreen::~PtyScreen() {
  HangUp();
  for (const int fd : {slave_, stop_[0], stop_[1]}) {
    if (fd >= 0) ::close(fd);
  }
}

void PtyScreen::Send(std::string_view bytes) const {
  WriteAll(master_, bytes);
}

void PtyScreen::Drain() {
  std::string tail;
  char buffer[65536];
  for (;;) {
    pollfd fds[2] = {{master_, POLLIN, 0}, {stop_[0], POLLIN, 0}};
    if (::poll(fds, 2, -1) < 0) continue;
    if (fds[1].revents != 0) return;
    const ssize_t n = ::read(master_, buffer, sizeof buffer);
    if (n <= 0) return;  // the program's side is closed
    // The time is stored before the count, so whoever sees the new count also sees a time at least
    // as recent.
    last_.store(Clock::now().time_since_epoch().count());
    bytes_.fetch_add(static_cast<std::uint64_t>(n));
    tail.append(buffer, static_cast<std::size_t>(n));
    if (tail.find(kDeviceAttributesQuery) != std::string::npos) {
      WriteAll(master_, kDeviceAttributesAnswer);
      tail.clear();
    }
    // A query can be split between two reads, so the last 8 bytes are kept to be searched together
    // with the next ones.
    if (tail.size() > 8) tail.erase(0, tail.size() - 8);
  }
}

PtyScreen::Output PtyScreen::Settle(std::chrono::milliseconds quiet,
                                    std::chrono::milliseconds limit) {
  const std::uint64_t before = bytes_.load();
  const auto end = Clock::now() + limit;
  for (std::uint64_t seen = before;;) {
    // The count must stand still for one whole `quiet`. With 30 ms and a single burst at 10 ms,
    // the first sleep sees a change and the second none, so the call returns after about 60 ms,
    // while `last` still says 10 ms.
    std::this_thread::sleep_for(quiet);
    const std::uint64_t now = bytes_.load();
    if (now == seen || Clock::now() > end) break;
    seen = now;
  }
  return {bytes_.load() - before, Clock::time_point(Clock::duration(last_.load()))};
}

void PtyScreen::HangUp() {
  if (reader_.joinable()) {
    // The reader polls without a timeout, so a byte in the stop pipe wakes it; joining it first
    // means it never uses a closed master_.
    WriteAll(stop_[1], "x");
    reader_.join();
  }
  if (master_ >= 0) ::close(master_);
  // With this and the joined thread, a second call, such as the destructor's, does nothing.
  master_ = -1;
}

pid_t SpawnOnPty(const PtyScreen& pty, const std::string& program) {
  // Everything the child needs is made before the fork: between fork and exec
  // a threaded process may not allocate.
  std::vector<std::string> environment = {"TERM=xterm-256color", "LC_ALL=C.UTF-8"};
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string_view entry(*e);
    if (!entry.starts_with("TERM=") && !entry.starts_with("LC_ALL="))
      environment.emplace_back(entry);
  }
  std::vector<char*> envp;
  for (std::string& e : environment) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string path = program;
  char* argv[] = {path.data(), nullptr};
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  ::setsid();
  ::ioctl(pty.slave(), TIOCSCTTY, 0);
  for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) ::dup2(pty.slave(), fd);
  ::execve(argv[0], argv, envp.data());
  ::_exit(127);
}

std::chrono::nanoseconds ProcessCpu(pid_t pid) {
  std::int64_t total = 0;
  std::ifstream stat("/proc/" + std::to_string(pid) + "/schedstat");
  stat >> total;  // nanoseconds on the processor
  return std::chrono::nanoseconds(total);
}

}  // namespace vantolis::bench
