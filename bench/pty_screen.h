#pragma once
// A pseudo-terminal of a given size whose output a reader thread drains as a
// terminal would, answering the device attributes query as a terminal
// without pixel graphics does, and noting when the last byte came: what a
// benchmark needs to time a key to the screen it changes.

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <thread>

namespace vantolis::bench {

class PtyScreen {
 public:
  using Clock = std::chrono::steady_clock;

  PtyScreen(int rows, int cols);  // throws std::runtime_error when no pty can be had
  ~PtyScreen();
  PtyScreen(const PtyScreen&) = delete;
  PtyScreen& operator=(const PtyScreen&) = delete;

  // The program's side of the terminal.
  [[nodiscard]] int slave() const { return slave_; }

  // Types bytes as the keyboard does.
  void Send(std::string_view bytes) const;

  // What came between a call and the moment nothing more came for `quiet`
  // (at most `limit`): the bytes and the time of the last one.
  struct Output {
    std::uint64_t bytes = 0;
    Clock::time_point last{};
  };
  Output Settle(std::chrono::milliseconds quiet = std::chrono::milliseconds(30),
                std::chrono::milliseconds limit = std::chrono::seconds(10));

  // Stops the reader and closes the terminal's other side: the program on
  // it reads the end of its input, as when a terminal window is closed.
  void HangUp();

 private:
  void Drain();

  int master_ = -1;
  int slave_ = -1;
  int stop_[2] = {-1, -1};
  std::atomic<std::uint64_t> bytes_{0};
  std::atomic<Clock::rep> last_{0};
  std::thread reader_;
};

// Starts `program` with the pty as its controlling terminal and its standard
// input, output and error, TERM=xterm-256color and a UTF-8 locale.
pid_t SpawnOnPty(const PtyScreen& pty, const std::string& program);

// The processor time of a process's main thread, from /proc.
[[nodiscard]] std::chrono::nanoseconds ProcessCpu(pid_t pid);

}  // namespace vantolis::bench
